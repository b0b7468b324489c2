// SPDX-License-Identifier: MIT
// UI tests run on Qt's offscreen platform: no display needed. They see the
// player's own look, as its users do, in faces of their own (not the
// desktop's), and each test starts with no mouse button held, however the
// one before it ended.

#include <QtGui/private/qguiapplication_p.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <cstdlib>

#include "browser/browser_module.h"
#include "shell/player_look.h"
#include "support/temp_dir.h"
#include "ui/pinned_fonts.h"

namespace {

// What the desktop's session may set that changes what the tests measure:
// its platform theme, its scaling and its font resolution.
constexpr const char* kDesktopSettings[] = {
    "QT_QPA_PLATFORMTHEME",     "QT_STYLE_OVERRIDE",           "QT_SCALE_FACTOR",
    "QT_SCREEN_SCALE_FACTORS",  "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_FONT_DPI",
    "QT_ENABLE_HIGHDPI_SCALING"};

// Qt's test helpers and Qt itself keep the buttons last pressed; a double
// click of the helpers leaves its button down in both, and the next test's
// pointer moves would then be drags. Qt's own test runner clears the
// helpers' part before each test function; this clears both.
class NoButtonHeld : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    QTestPrivate::qtestMouseButtons = Qt::NoButton;
    QGuiApplicationPrivate::mouse_buttons = Qt::NoButton;
    // Nor is a first click taken as the second of the last test's.
    QTest::lastMouseTimestamp += 500;
  }
};

}  // namespace

int main(int argc, char** argv) {
  korset::testing::TempDir fonts("fontconfig");
  std::string problem;
  if (!korset::ui::testing::PinFonts(fonts.path(), KORSET_TEST_FONT_DIR, problem)) {
    std::fprintf(stderr, "ui_tests: %s\n", problem.c_str());
    return 1;
  }
  for (const char* setting : kDesktopSettings) unsetenv(setting);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  korset::ui::BrowserModule::PrepareProcess(true, true);
  QApplication app(argc, argv);
  korset::ui::ApplyPlayerLook();
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new NoButtonHeld);
  return RUN_ALL_TESTS();
}
