// SPDX-License-Identifier: MIT
// Starting the player as a user or a launcher does: what the command line
// names, the status and the one line on standard error when it cannot
// start, the scaled window and the recent list it keeps.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cstdlib>
#include <utility>

#include "e2e/player_run.h"
#include "support/temp_dir.h"

namespace korset {
namespace {

using e2e::Played;
using e2e::ReadFile;

class Start : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return (dir_.path() / name).string(); }

  void Build(const std::string& yaml) { e2e::BuildApplication(dir_, yaml); }

  /// Runs `prefix korset args` in the test's directory.
  Played Run(const std::string& args, const std::string& prefix = {}) {
    return e2e::RunCaught(
        "cd " + dir_.path().string() + " && " + prefix + " " + KORSET_PATH + " " + args,
        dir_.path());
  }

  /// Runs a script headless against `app`.
  Played Play(const std::string& script, const std::string& app, const std::string& flags = {}) {
    dir_.Write("test.script", script);
    return Run("--headless " + flags + " --script=" + Path("test.script") + " " + app);
  }

  korset::testing::TempDir dir_{"start"};
};

constexpr char kApp[] = "header: {title: Started, width: 200, height: 150}\n";

TEST_F(Start, TheApplicationIsItsFolderItsSettingsFileOrItsFile) {
  Build(kApp);
  for (const std::string& named : {Path(""), Path("SS01.INI"), Path("app.dat"), std::string(".")}) {
    SCOPED_TRACE(named);
    Played r = Play("print title\n", named);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "title = Started\n");
  }
}

TEST_F(Start, AFailedStartSaysWhichFileAndWhyAndEndsWithStatus2) {
  Build(kApp);
  std::string bytes = ReadFile(Path("app.dat"));
  dir_.Write("short/SS01.INI", "Data=app.dat\r\n");
  dir_.Write("short/app.dat", bytes.substr(0, 400));
  dir_.Write("none/SS01.INI", "Data=gone.dat\r\n");
  dir_.Write("empty/readme.txt", "");
  const std::string root = std::filesystem::canonical(dir_.path()).string();
  struct Case {
    std::string named;
    std::string line;  ///< the whole of standard error
  } cases[] = {
      {"missing", "korset: Couldn't read data file: " + root + "/missing: not found\n"},
      {"empty", "korset: Couldn't read data file: " + root + "/empty/SS01.INI: not found\n"},
      {"none", "korset: Couldn't read data file: " + root + "/none/gone.dat: not found\n"},
      {"short", "korset: Couldn't read data file: " + root +
                    "/short/app.dat: cut short at offset 400: section controls count at offset "
                    "400 needs 4 bytes, 0 are left\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    // With a script and without one: the box is shown (logged) either way.
    for (const std::string& script : {std::string(), " --script=" + Path("test.script")}) {
      dir_.Write("test.script", "print title\n");
      Played r = Run("--headless" + script + " " + c.named);
      EXPECT_EQ(r.status, 2);
      EXPECT_EQ(r.err, c.line);
      EXPECT_EQ(r.out, "message box exclamation \"ERROR\" \"Couldn't read data file\"\n");
    }
  }
}

TEST_F(Start, ACommandLineMistakeOrNoDisplayIsOneLineAndStatus2) {
  Build(kApp);
  struct Case {
    std::string args, prefix, err;
  } cases[] = {
      {"--scale=0 .", "", "korset: --scale takes a whole number from 1 to 8 or fit, not '0'\n"},
      {"--bogus .", "", "korset: unknown option --bogus (see korset --help)\n"},
      {". other", "", "korset: one application only (see korset --help)\n"},
      {".", "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM",
       "korset: no display: use --headless, or set DISPLAY\n"},
      // A display that is named but cannot be reached ends the same way.
      {".", "env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4242",
       "korset: no display: use --headless, or set DISPLAY\n"},
      {"-platform nosuchsystem .", "",
       "korset: the window system named by -platform or QT_QPA_PLATFORM could not be started\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefix + " " + c.args);
    Played r = Run(c.args, c.prefix);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, "");
  }
  Played help = Run("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--scale-filter"), std::string::npos);
}

// A 2 x 2 checkerboard tiled over the main form shows the scaling plainly:
// by pixel every pixel is black or white, smoothed the edges are grey.
TEST_F(Start, ScaleEnlargesTheWindowAndItsBitmapsByPixelOrSmoothly) {
  QImage checker(2, 2, QImage::Format_RGB32);
  checker.setPixelColor(0, 0, Qt::black);
  checker.setPixelColor(1, 1, Qt::black);
  checker.setPixelColor(1, 0, Qt::white);
  checker.setPixelColor(0, 1, Qt::white);
  ASSERT_TRUE(checker.save(QString::fromStdString(Path("CHECK.BMP")), "BMP"));
  Build(
      "header: {title: Scaled, width: 200, height: 150, bitmap_background: 1, "
      "background_bitmap: CHECK.BMP}\n");
  auto shot = [&](const std::string& flags, const std::string& name) {
    Played r = Play("screenshot " + Path(name) + "\n", ".", flags);
    EXPECT_EQ(r.status, 0) << r.err;
    return QImage(QString::fromStdString(Path(name)));
  };
  auto greys = [](const QImage& image, QRect area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) {
        QColor c = image.pixelColor(x, y);
        if (c != QColor(Qt::black) && c != QColor(Qt::white)) ++n;
      }
    return n;
  };
  const QImage one = shot("", "one.png");
  const QImage pixel = shot("--scale 3 --scale-filter=pixel", "pixel.png");
  const QImage smooth = shot("--scale=3", "smooth.png");
  ASSERT_FALSE(one.isNull());
  EXPECT_EQ(pixel.size(), one.size() * 3);
  EXPECT_EQ(smooth.size(), one.size() * 3);

  // Deep inside the form, away from the frame's edges.
  const QRect inner(30, 30, 60, 60);
  EXPECT_EQ(greys(one, inner), 0);
  EXPECT_EQ(greys(pixel, QRect(inner.topLeft() * 3, inner.size() * 3)), 0);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x)  // each pixel of the bitmap is a 3 x 3 block
      EXPECT_EQ(pixel.pixelColor(90 + x, 90 + y), one.pixelColor(30 + x / 3, 30 + y / 3));
  EXPECT_GT(greys(smooth, QRect(inner.topLeft() * 3, inner.size() * 3)), 1000);
}

TEST_F(Start, FullScreenFillsTheScreenWithTheMainWindow) {
  Build("header: {title: Full, width: 200, height: 150, red: 10, green: 120, blue: 200}\n");
  dir_.Write("test.script", "screenshot " + Path("full.png") + "\n");
  Played r = Run("--headless --fullscreen --script " + Path("test.script") + " .");
  EXPECT_EQ(r.status, 0) << r.err;
  const QImage full(QString::fromStdString(Path("full.png")));
  // The virtual screen is larger than the designed window; the form's
  // colour reaches the far corner.
  EXPECT_GT(full.width(), 400);
  EXPECT_GT(full.height(), 300);
  EXPECT_EQ(full.pixelColor(full.width() - 20, full.height() - 20), QColor(10, 120, 200));
}

// On a desktop screen of a known size (Qt's offscreen platform, not
// headless, with a screen of 1280 x 900): a scale that makes the window
// larger than the screen is lowered, with a line that says so; full screen
// centres the fixed-size window, as large as fits with --scale fit.
TEST_F(Start, OnTheDesktopTheScaleFitsTheScreen) {
  Build(R"(
header: {title: Big, width: 520, height: 430, red: 0, green: 0, blue: 255}
brushes: [{name: RED, red: 255}]
controls:
  - {name: mark, form_name: MAIN_WINDOW, kind: label, visible: 1, x: 0, y: 0, width: 40, height: 20, back_name: RED}
)");
  dir_.Write("screen.json",
             R"({"screens": [{"name": "desk", "x": 0, "y": 0, "width": 1280, "height": 900,)"
             R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  auto shot = [&](const std::string& flags, const std::string& name) {
    dir_.Write("test.script", "screenshot " + Path(name) + "\n");
    Played r = Run(flags + " --script " + Path("test.script") + " .");
    EXPECT_EQ(r.status, 0) << r.err;
    return std::pair{QImage(QString::fromStdString(Path(name))), r.err};
  };
  const std::string desktop = "-platform offscreen:configfile=" + Path("screen.json");
  const auto [one, quiet] = shot("--headless", "one.png");
  ASSERT_FALSE(one.isNull());
  ASSERT_GT(one.width() * 3, 1280);

  const auto [lowered, said] = shot(desktop + " --scale 3", "lowered.png");
  EXPECT_EQ(lowered.size(), one.size() * 2);
  EXPECT_NE(said.find("korset: at --scale 3 the window (1560 x 1290) does not fit the screen "
                      "(1280 x 900): drawn at --scale 2\n"),
            std::string::npos)
      << said;
  // Headless runs draw as asked.
  EXPECT_EQ(shot("--headless --scale 3", "headless.png").first.size(), one.size() * 3);

  const auto [full, nothing] = shot(desktop + " --fullscreen --scale fit", "full.png");
  EXPECT_EQ(full.size(), QSize(1280, 900));
  EXPECT_EQ(nothing.find("--scale"), std::string::npos) << nothing;
  // The window twice as large in the middle of the screen: the mark at its
  // client area's top-left corner, the form's colour around it.
  const QPoint corner((1280 - 2 * one.width()) / 2, (900 - 2 * one.height()) / 2);
  EXPECT_EQ(full.pixelColor(corner + QPoint(4, 4)), QColor(255, 0, 0));
  EXPECT_EQ(full.pixelColor(corner + QPoint(76, 36)), QColor(255, 0, 0));
  EXPECT_EQ(full.pixelColor(corner + QPoint(84, 4)), QColor(0, 0, 255));
  EXPECT_EQ(full.pixelColor(corner - QPoint(4, 4)), QColor(0, 0, 255));
  EXPECT_EQ(full.pixelColor(2, 2), QColor(0, 0, 255));
}

TEST_F(Start, AnApplicationPlayedOnTheDesktopIsRemembered) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
  // The application closes itself as soon as it is open.
  Build(R"(
header: {title: Quick, width: 200, height: 150, on_open: bye}
actions: [{name: bye, kind: app_close_app}]
)");
  korset::testing::TempDir config("config");
  const std::filesystem::path recent = config.path() / "korset" / "recent.ini";
  const std::string env = "env XDG_CONFIG_HOME=" + config.path().string();
  dir_.Write("test.script", "wait 10\n");

  // Headless and scripted runs are tests, not something the user played.
  Played r = Run("--headless .", env);
  EXPECT_EQ(r.status, 0) << r.err;
  r = Run("--script " + Path("test.script") + " .", env + " xvfb-run -a");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(std::filesystem::exists(recent));

  r = Run(Path("SS01.INI"), env + " xvfb-run -a");
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string kept = ReadFile(recent);
  EXPECT_NE(kept.find(std::filesystem::canonical(dir_.path() / "SS01.INI").string()),
            std::string::npos)
      << kept;
}

}  // namespace
}  // namespace korset
