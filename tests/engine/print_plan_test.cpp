// SPDX-License-Identifier: MIT
// What a print puts on paper: lines, tabs, fonts, page geometry, the pages
// drawn on a device, the rich-text rectangle, and the print actions.

#include "actions/print_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/action_kinds.h"
#include "actions/dispatcher.h"
#include "actions/print_ops.h"
#include "appfile/control_kinds.h"
#include "engine/player_in_dir.h"
#include "support/make_records.h"

namespace korset {
namespace {

using namespace korset::testing;

std::string Spaces(std::size_t n) {
  return std::string(n, ' ');
}

TEST(PrintLines, TabsReachTheNextMultipleOfFifteenAndLinesAreCut) {
  struct Case {
    std::string in;
    std::string out;
  } cases[] = {
      {"x\ty\tz", "x" + Spaces(14) + "y" + Spaces(14) + "z"},
      {"\t", Spaces(15)},
      {"\t\t", Spaces(30)},
      {std::string(15, 'a') + "\tb", std::string(15, 'a') + Spaces(15) + "b"},
      {std::string(14, 'a') + "\tb", std::string(14, 'a') + " b"},
      {"no tabs", "no tabs"},
      {"", ""},
      {std::string(3000, 'a'), std::string(kMaxPrintLine, 'a')},
      // Tabs that grow the line past the limit are cut with it.
      {std::string(200, '\t'), Spaces(kMaxPrintLine)},
      {std::string(2040, 'a') + "\tzz", std::string(2040, 'a') + Spaces(7)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExpandPrintTabs(c.in), c.out) << c.in.substr(0, 40);
    EXPECT_LE(ExpandPrintTabs(c.in).size(), kMaxPrintLine);
  }
  EXPECT_EQ(CutPrintLine(std::string(2048, 'b')), std::string(2047, 'b'));
  EXPECT_EQ(CutPrintLine("a\tb"), "a\tb");
}

TEST(PrintFont, HeightIsScaledByTheControlsPrintScale) {
  Application app;
  FontRec font;
  font.name = "F";
  font.logfont.height = -13;
  font.logfont.face_name = "Courier New";
  app.fonts = {font};
  ControlRec edit = MakeControl("E");
  edit.font_name = "F";
  edit.image1 = 4;         // an edit's scale, at offset 352
  edit.colour4.green = 9;  // a list's, which an edit does not use
  std::optional<LogFont> f = PrintFontOf(app, edit, PrintSource::Edit);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->height, -52);
  EXPECT_EQ(f->face_name, "Courier New");
  EXPECT_EQ(PrintFontOf(app, edit, PrintSource::ListBox)->height, -117);
  EXPECT_EQ(app.fonts[0].logfont.height, -13);  // the record keeps its own

  edit.image1 = 0x7fffffff;  // a hostile scale is bounded, not overflowed
  EXPECT_EQ(PrintFontOf(app, edit, PrintSource::Edit)->height, -kMaxPrintFontHeight);

  // No font of that name: the default font, never what an earlier print left.
  edit.font_name = "NONE";
  EXPECT_EQ(PrintFontOf(app, edit, PrintSource::Edit), std::nullopt);
}

TEST(TextPage, QuarterInchMarginsAndLinesThatFitThePrintableArea) {
  const TextPageGeometry g = TextPageGeometryOf({600, 600, 4800, 6600}, 100);
  EXPECT_EQ(g.left_margin, 150);
  EXPECT_EQ(g.top_margin, 150);
  EXPECT_EQ(g.line_height, 100);
  EXPECT_EQ(g.lines_per_page, 64);  // (6600 - 150) / 100
  EXPECT_LE(g.top_margin + g.lines_per_page * g.line_height, 6600);

  // A page whose height holds exactly 50 lines: below a top margin taller
  // than a line, 48 fit; a 49th would end below the printable area.
  const TextPageGeometry fifty = TextPageGeometryOf({600, 600, 4800, 5000}, 100);
  EXPECT_EQ(fifty.lines_per_page, 48);
  EXPECT_LE(fifty.top_margin + fifty.lines_per_page * fifty.line_height, 5000);
  EXPECT_GT(fifty.top_margin + 49 * fifty.line_height, 5000);

  // A font taller than the page still prints, one line a page; a zero
  // height cannot divide by zero.
  EXPECT_EQ(TextPageGeometryOf({600, 600, 4800, 6600}, 9000).lines_per_page, 1);
  EXPECT_EQ(TextPageGeometryOf({600, 600, 4800, 6600}, 0).line_height, 1);
  EXPECT_EQ(TextPageGeometryOf({300, 200, 100, 100}, 10).left_margin, 75);
  EXPECT_EQ(TextPageGeometryOf({300, 200, 100, 100}, 10).top_margin, 50);
}

// A printer kept in memory: pages of lines with their places.
class PageRecorder : public PrintDevice {
 public:
  struct Line {
    int x, y;
    std::string text;
  };
  PageRecorder(PrinterPage page, int line_height) : page_(page), line_height_(line_height) {}
  PrinterPage Page() const override { return page_; }
  int LineHeight() const override { return line_height_; }
  void DrawLine(int x, int y, std::string_view text) override {
    pages.back().push_back({x, y, std::string(text)});
  }
  void NewPage() override { pages.emplace_back(); }

  std::vector<std::vector<Line>> pages{1};

 private:
  PrinterPage page_;
  int line_height_;
};

std::vector<std::string> Numbered(int n) {
  std::vector<std::string> lines;
  for (int i = 0; i < n; ++i) lines.push_back("line " + std::to_string(i));
  return lines;
}

TEST(TextPages, PagesFollowEachOtherAndNoEmptyPageFollowsAFullOne) {
  // 600 dpi, 10 lines a page: (1150 - 150) / 100.
  const PrinterPage page{600, 600, 4800, 1150};
  struct Case {
    int lines;
    std::vector<std::size_t> per_page;
  } cases[] = {
      {1, {1}}, {10, {10}}, {11, {10, 1}}, {20, {10, 10}}, {25, {10, 10, 5}}, {0, {0}},
  };
  for (const Case& c : cases) {
    PageRecorder device(page, 100);
    const int pages = DrawTextPages(Numbered(c.lines), device);
    std::vector<std::size_t> got;
    for (const auto& p : device.pages) got.push_back(p.size());
    EXPECT_EQ(got, c.per_page) << c.lines << " lines";
    EXPECT_EQ(pages, static_cast<int>(c.per_page.size()));
    int next = 0;
    for (const auto& p : device.pages) {
      for (std::size_t i = 0; i < p.size(); ++i) {
        EXPECT_EQ(p[i].text, "line " + std::to_string(next++));  // in order, none lost
        EXPECT_EQ(p[i].x, 150);
        EXPECT_EQ(p[i].y, 150 + static_cast<int>(i) * 100);
        EXPECT_LE(p[i].y + 100, page.height) << "below the printable area";
      }
    }
  }
}

TEST(RichTextRect, TwipsOfTheFormatRectangleAndTheirPixels) {
  const PrinterPage at300{300, 300, 2400, 3150};
  EXPECT_EQ(RichTextFormatTwips(at300), (PrintRect{700, 600, 4 * 2400 + 700, 4 * 3150 + 900}));
  // At 300 pixels per inch the rectangle lies on the page as it is.
  EXPECT_EQ(RichTextFormatRect(at300),
            (PrintRect{700 * 300 / 1440, 600 * 300 / 1440, (4 * 2400 + 700) * 300 / 1440,
                       (4 * 3150 + 900) * 300 / 1440}));

  // At 600 it would reach past the page: it stops as far inside as its
  // left and top edges lie.
  const PrinterPage at600{600, 600, 4800, 6300};
  const PrintRect r = RichTextFormatRect(at600);
  EXPECT_EQ(r.left, 291);
  EXPECT_EQ(r.top, 250);
  EXPECT_EQ(r.right, 4800 - 291);
  EXPECT_EQ(r.bottom, 6300 - 250);

  // Different resolutions across and down; a page smaller than its margins.
  const PrintRect mixed = RichTextFormatRect({300, 600, 2400, 6300});
  EXPECT_EQ(mixed.left, 145);
  EXPECT_EQ(mixed.top, 250);
  const PrintRect tiny = RichTextFormatRect({600, 600, 100, 100});
  EXPECT_GT(tiny.width(), 0);
  EXPECT_GT(tiny.height(), 0);
}

class PrintActions : public ::testing::Test {
 protected:
  PrintActions() {
    FontRec font;
    font.name = "MONO";
    font.logfont.height = -10;
    t.app.fonts = {font};
    ControlRec edit = MakeControl("ED");
    edit.kind = static_cast<std::int32_t>(ControlKind::Edit);
    edit.font_name = "MONO";
    edit.image1 = 3;
    ControlRec list = MakeControl("LIST");
    list.kind = static_cast<std::int32_t>(ControlKind::ListBox);
    list.colour4.green = 5;
    ControlRec rich = MakeControl("RICH");
    rich.kind = static_cast<std::int32_t>(ControlKind::RichEdit);
    ControlRec closed = MakeControl("CLOSED");
    closed.kind = static_cast<std::int32_t>(ControlKind::ListBox);
    t.app.controls = {edit, list, rich, closed};
    t.app.actions = {MakeAction("pe", 136, "ED"),         MakeAction("pl", 106, "LIST"),
                     MakeAction("pr", 90, "RICH"),        MakeAction("pc", 106, "CLOSED"),
                     MakeAction("pl_on_edit", 106, "ED"), MakeAction("pe_on_list", 136, "LIST"),
                     MakeAction("none", 106, "NO_SUCH")};
    Player& p = t.Start();
    (void)p;
    edit_ = &t.Attach("ED");
    list_ = &t.Attach("LIST");
    t.Attach("RICH");
    t.host.focus = 5;
  }

  void Run(std::string_view name) { RunActions(t.player(), name); }
  void ExpectNothingToPrint(std::string_view caption) {
    ASSERT_EQ(t.host.message_boxes.size(), 1u);
    const auto& box = t.host.message_boxes[0];
    EXPECT_EQ(box.text, "Nothing to print");
    EXPECT_EQ(box.caption, caption);
    EXPECT_EQ(box.icon, MessageIcon::Exclamation);
    EXPECT_EQ(box.owner, 5u);
    EXPECT_TRUE(t.host.prints.empty());
  }

  PlayerInDir t{"print"};
  MemoryControlWindow* edit_ = nullptr;
  MemoryControlWindow* list_ = nullptr;
};

TEST_F(PrintActions, AnEditPrintsItsLinesWithTabsExpandedInItsScaledFont) {
  edit_->text = "x\ty\tz\r\nsecond\r\n";
  Run("pe");
  ASSERT_EQ(t.host.prints.size(), 1u);
  const PrintRequest& r = t.host.prints[0];
  EXPECT_EQ(r.source, PrintSource::Edit);
  EXPECT_EQ(r.document_name, "Edit-Text");
  EXPECT_EQ(r.lines,
            (std::vector<std::string>{"x" + Spaces(14) + "y" + Spaces(14) + "z", "second", ""}));
  ASSERT_TRUE(r.font);
  EXPECT_EQ(r.font->height, -30);
  EXPECT_TRUE(t.host.message_boxes.empty());
}

TEST_F(PrintActions, AnEditOfOneLineHasNothingToPrint) {
  for (const char* text : {"", "one line without a break"}) {
    t.host.message_boxes.clear();
    edit_->text = text;
    Run("pe");
    ExpectNothingToPrint("INFORMATION");
  }
}

TEST_F(PrintActions, AListPrintsItsItemsAsTheyAre) {
  list_->items = {"a\tb", std::string(3000, 'q')};
  Run("pl");
  ASSERT_EQ(t.host.prints.size(), 1u);
  const PrintRequest& r = t.host.prints[0];
  EXPECT_EQ(r.document_name, "ListBox-Text");
  EXPECT_EQ(r.lines, (std::vector<std::string>{"a\tb", std::string(2047, 'q')}));
  EXPECT_EQ(r.font, std::nullopt);  // it names no font: the default one
}

TEST_F(PrintActions, AnEmptyListHasNothingToPrint) {
  Run("pl");
  ExpectNothingToPrint("NO INFORMATION");
}

TEST_F(PrintActions, APrintAimedAtAnotherKindHasNothingToPrint) {
  edit_->text = "a\r\nb";
  Run("pl_on_edit");
  ExpectNothingToPrint("NO INFORMATION");
  t.host.message_boxes.clear();
  list_->items = {"a", "b"};
  Run("pe_on_list");
  ExpectNothingToPrint("INFORMATION");
}

TEST_F(PrintActions, ARichEditLeavesItsDocumentToTheFrontEnd) {
  Run("pr");
  ASSERT_EQ(t.host.prints.size(), 1u);
  EXPECT_EQ(t.host.prints[0].source, PrintSource::RichEdit);
  EXPECT_EQ(t.host.prints[0].document_name, "(RTF Document)");
  EXPECT_TRUE(t.host.prints[0].lines.empty());
}

TEST_F(PrintActions, MissingOrClosedControlsPrintNothingAndSayNothing) {
  Run("none");
  Run("pc");
  EXPECT_TRUE(t.host.prints.empty());
  EXPECT_TRUE(t.host.message_boxes.empty());
}

// The application runs while a print makes its pages; a click that would
// print the same control again meanwhile does nothing, another control's
// print goes ahead, and once the print is over the control prints again.
TEST_F(PrintActions, AClickDuringAPrintDoesNotPrintTheSameControlAgain) {
  list_->items = {"a"};
  edit_->text = "a\r\nb";
  int nested = 0;
  t.host.on_call = [&](const std::string& line) {
    if (line.rfind("print LIST", 0) != 0 || nested++ > 0) return;
    Run("pl");
    Run("pe");
  };
  Run("pl");
  ASSERT_EQ(t.host.prints.size(), 2u);
  EXPECT_EQ(t.host.prints[0].source, PrintSource::ListBox);
  EXPECT_EQ(t.host.prints[1].source, PrintSource::Edit);
  EXPECT_FALSE(t.player().app().controls[1].printing);
  t.host.on_call = nullptr;
  Run("pl");
  EXPECT_EQ(t.host.prints.size(), 3u);
}

}  // namespace
}  // namespace korset
