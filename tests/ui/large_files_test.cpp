// SPDX-License-Identifier: MIT
// Files of a few bytes that describe pictures of a gigabyte, and files far
// larger than their kind, wherever the player shows them: each costs no
// more than its budget, and what cannot be shown is said or left out.

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "actions/dispatcher.h"
#include "appfile/control_kinds.h"
#include "appfile/limits.h"
#include "controls/animation.h"
#include "controls/rich_edit.h"
#include "richtext/rtf_limits.h"
#include "support/bitmap_bytes.h"
#include "support/make_records.h"
#include "support/temp_dir.h"
#include "ui/bmp_files.h"
#include "ui/ui_fixture.h"

namespace korset::ui {
namespace {

using korset::testing::MakeAction;
using korset::testing::MakePlacedControl;
using korset::testing::TempDir;
using testing::RunningPlayer;

constexpr std::string_view kBox = "message box none \"ERROR\" \"Couldn't create bitmap\"";

// 16384 x 16384 pixels, a gigabyte decoded, in 66 bytes: one run of 255
// red pixels and the end of the picture.
std::string HugeRunLengthBmp() {
  using namespace korset::testing;
  Bytes file = BitmapFile(Concat({InfoHeaderBytes(Header(16384, 16384, 8, kBiRle8, 4, 2)),
                                  Quads({{0, 0, 0}, {255, 0, 0}})}),
                          Bytes{255, 1, 0, 1});
  return std::string(file.begin(), file.end());
}

// The same picture as packed-bitmap hex for RTF, without the file header.
std::string HugeRunLengthDibHex() {
  const std::string file = HugeRunLengthBmp();
  return QByteArray::fromStdString(file.substr(14)).toHex().toStdString();
}

Application FormApp() {
  Application app;
  app.header.width = 300;
  app.header.height = 200;
  return app;
}

ControlRec Placed(std::string name, ControlKind kind, std::string content) {
  ControlRec c = MakePlacedControl(std::move(name), kind, "MAIN_WINDOW", 10, 10, 40, 40);
  c.content = std::move(content);
  return c;
}

TEST(LargeFiles, AHugePictureGivesTheErrorBoxWhereverItIsShown) {
  struct Case {
    const char* where;
    std::function<void(Application&)> use;  ///< names huge.bmp
    int boxes = 1;
  };
  const Case cases[] = {
      {"form background",
       [](Application& app) {
         app.header.bitmap_background = 1;
         app.header.background_bitmap = "huge.bmp";
       }},
      {"window icon", [](Application& app) { app.header.icon_bitmap = "huge.bmp"; }},
      {"bitmap control",
       [](Application& app) { app.controls = {Placed("B", ControlKind::Bitmap, "huge.bmp")}; }},
      {"picture button",
       [](Application& app) {
         ControlRec c = Placed("B", ControlKind::PushButton, "huge.bmp");
         c.transparent = 1;
         app.controls = {c};
       }},
      // Ten frames of one file: each frame's load says so, none makes it.
      {"animation frames",
       [](Application& app) { app.controls = {Placed("ANI", ControlKind::Animation, "")}; }, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    TempDir dir;
    dir.Write("huge.bmp", HugeRunLengthBmp());
    std::string list;
    for (int i = 0; i < 10; ++i) list += "huge.bmp\n";
    dir.Write("ANI.ANM", list);
    Application app = FormApp();
    c.use(app);
    RunningPlayer p(std::move(app), dir.path());
    p.window().grab();
    const QStringList boxes = p.log().filter("message box");
    EXPECT_EQ(boxes.size(), c.boxes);
    EXPECT_EQ(boxes.count(QString::fromUtf8(kBox.data(), kBox.size())), boxes.size());
  }
}

TEST(LargeFiles, FramesOfOneFileShareOnePicture) {
  TempDir dir;
  dir.Write("r.bmp", testing::SolidBmp(4, 4, QColor(255, 0, 0)));
  dir.Write("g.bmp", testing::SolidBmp(4, 4, QColor(0, 255, 0)));
  dir.Write("ANI.ANM", "r.bmp\ng.bmp\nr.bmp\nr.bmp\n");
  Application app = FormApp();
  app.controls = {Placed("ANI", ControlKind::Animation, "")};
  RunningPlayer p(std::move(app), dir.path());
  auto* a = dynamic_cast<Animation*>(p.Widget("ANI"));
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->frame_count(), 4);
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(a->frame(i)) << i;
  EXPECT_EQ(a->frame(0)->cacheKey(), a->frame(2)->cacheKey());
  EXPECT_EQ(a->frame(0)->cacheKey(), a->frame(3)->cacheKey());
  EXPECT_NE(a->frame(0)->cacheKey(), a->frame(1)->cacheKey());
  EXPECT_EQ(a->frame(1)->pixelColor(0, 0), QColor(0, 255, 0));
}

ControlRec RichRec(std::string content) {
  ControlRec c = MakePlacedControl("R", ControlKind::RichEdit, "MAIN_WINDOW", 10, 10, 280, 180);
  c.content = std::move(content);
  return c;
}

RichEdit* RichOf(RunningPlayer& p) {
  return dynamic_cast<RichEdit*>(p.Widget("R"));
}

TEST(LargeFiles, ARichEditFileBeyondItsLimitReadsAsMissing) {
  TempDir dir;
  dir.Write("doc.rtf", "{\\rtf1 shown\\par}");
  // Starts as a document and goes on as a hole, which takes no disk.
  dir.Write("big.rtf", "{\\rtf1 big\\par}");
  std::filesystem::resize_file(dir.path() / "big.rtf", std::uint64_t{8} << 30);
  Application app = FormApp();
  app.controls = {RichRec("doc.rtf")};
  app.actions = {MakeAction("LOAD", 89, "R", {}, "big.rtf")};
  RunningPlayer p(std::move(app), dir.path());
  RichEdit* r = RichOf(p);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->PlainText(), "shown");
  RunActions(p.player(), "LOAD");  // a file that cannot be read keeps the content
  EXPECT_EQ(r->PlainText(), "shown");

  // One byte more than the limit is too large already.
  std::filesystem::resize_file(dir.path() / "big.rtf", limits::kMaxRichEditFile + 1);
  RunActions(p.player(), "LOAD");
  EXPECT_EQ(r->PlainText(), "shown");
  // At the limit it is read; what follows the document's end is not text.
  const std::string document = "{\\rtf1 big\\par}";
  dir.Write("big.rtf", document + std::string(limits::kMaxRichEditFile - document.size(), '\n'));
  RunActions(p.player(), "LOAD");
  EXPECT_TRUE(r->PlainText().startsWith("big")) << r->PlainText().left(20).toStdString();
}

TEST(LargeFiles, ARichEditParagraphHoldsWhatAnEditHolds) {
  const int limit = static_cast<int>(limits::kMaxControlText);
  struct Case {
    const char* what;
    std::string file;
  };
  const std::string line(limit + 5000, 'x');
  const Case cases[] = {
      {"plain text", line + "\r\nnext"},
      {"one run", "{\\rtf1 " + line + "\\par next}"},
      {"runs that reach the limit together", "{\\rtf1 {\\b " + line.substr(0, limit - 10) +
                                                 "}{\\i " + line.substr(0, 100) + "}" +
                                                 line.substr(0, 100) + "\\par next}"},
      {"a list marker and the text", "{\\rtf1{\\pntext 1.\\tab}" + line + "\\par next}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    dir.Write("doc.rtf", c.file);
    Application app = FormApp();
    app.controls = {RichRec("doc.rtf")};
    RunningPlayer p(std::move(app), dir.path());
    RichEdit* r = RichOf(p);
    ASSERT_NE(r, nullptr);
    const QTextBlock first = r->document()->begin();
    // A block's length counts its end, and the view's own break chances in
    // a long word (zero-width spaces) are no text of the file.
    EXPECT_EQ(first.length() - 1 - first.text().count(QChar(0x200B)), limit);
    EXPECT_EQ(first.next().text(), "next");
  }
}

// Each picture character of the document with the image it shows.
std::vector<std::pair<QTextImageFormat, QImage>> PicturesOf(QTextDocument& doc) {
  std::vector<std::pair<QTextImageFormat, QImage>> out;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      if (!f.isImageFormat()) continue;
      const QTextImageFormat image = f.toImageFormat();
      out.emplace_back(
          image, doc.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>());
    }
  return out;
}

TEST(LargeFiles, APictureInARichEditCostsNoMoreThanItsBudget) {
  TempDir dir;
  // A packed bitmap of a gigabyte is left out; a metafile (never drawn)
  // keeps the box of the size it asks, held to the largest page, for nothing.
  dir.Write("doc.rtf", "{\\rtf1 A{\\pict\\dibitmap0 " + HugeRunLengthDibHex() + "}B" +
                           "{\\pict\\wmetafile8\\picwgoal245760\\pichgoal245760 0100}C\\par}");
  Application app = FormApp();
  app.controls = {RichRec("doc.rtf")};
  RunningPlayer p(std::move(app), dir.path());
  RichEdit* r = RichOf(p);
  ASSERT_NE(r, nullptr);
  auto pictures = PicturesOf(*r->document());
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_DOUBLE_EQ(pictures[0].first.width(), richtext::kMaxMeasure / 15);
  EXPECT_DOUBLE_EQ(pictures[0].first.height(), richtext::kMaxMeasure / 15);
  EXPECT_LE(pictures[0].second.sizeInBytes(), 64);
  EXPECT_TRUE(p.log().filter("message box").isEmpty());
}

}  // namespace
}  // namespace korset::ui
