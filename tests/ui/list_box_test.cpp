// SPDX-License-Identifier: MIT
#include "controls/list_box.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <sstream>

#include "actions/control_ops.h"
#include "actions/text_file_ops.h"
#include "support/make_records.h"
#include "support/resident_memory.h"
#include "support/temp_dir.h"
#include "ui/ui_fixture.h"

namespace korset::ui {
namespace {

using korset::testing::MakeAction;
using korset::testing::MakeIntVar;
using korset::testing::MakeMessageBox;
using korset::testing::MakeStringVar;
using korset::testing::MakeTextVar;
using korset::testing::TempDir;
using testing::RunningPlayer;

const QColor kBack(255, 255, 200);
const QColor kAlt(200, 220, 255);
const QColor kText(200, 0, 0);
const QColor kAltText(0, 0, 200);
constexpr int kRowHeight = 16;

// A list box "L" on the main form, with the two stripe brushes, two text
// colours and rows of 16 pixels; "CLICKED" shows a message box, which
// leaves a line in the log.
ControlRec ListRec(std::string content = {}) {
  ControlRec c;
  c.name = "L";
  c.form_name = "MAIN_WINDOW";
  c.kind = 5;
  c.content = std::move(content);
  c.visible = 1;
  c.x = 10;
  c.y = 10;
  c.width = 200;
  c.height = 120;
  c.border = 1;
  c.back_name = "BACK";
  c.alt_name = "ALT";
  c.colour1 = {kText.red(), kText.green(), kText.blue()};
  c.colour2 = {kAltText.red(), kAltText.green(), kAltText.blue()};
  c.colour4.blue = kRowHeight;
  return c;
}

Application ListApp(ControlRec list) {
  Application app;
  app.header.width = 400;
  app.header.height = 300;
  BrushRec back{"BACK", kBack.red(), kBack.green(), kBack.blue(), {}};
  BrushRec alt{"ALT", kAlt.red(), kAlt.green(), kAlt.blue(), {}};
  app.brushes = {back, alt};
  app.string_vars = {MakeStringVar("CAP", "c"), MakeStringVar("TXT", "clicked")};
  app.text_vars = {MakeTextVar("NEW", 40, "Cherry"), MakeTextVar("FILE", 40, "items.txt"),
                   MakeTextVar("SEL", 40, "none")};
  app.int_vars = {MakeIntVar(std::string(kListBoxIndex), -5), MakeIntVar("N", -1)};
  app.message_boxes = {MakeMessageBox("CLICKED", "CAP", "TXT")};
  app.controls = {std::move(list)};
  return app;
}

ListBox* ListOf(RunningPlayer& p) {
  return dynamic_cast<ListBox*>(p.Widget("L"));
}

std::vector<std::string> Items(const ListBox& l) {
  std::vector<std::string> items;
  for (int i = 0; i < l.ItemCount(); ++i) items.push_back(l.ItemText(i));
  return items;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

int IntVar(RunningPlayer& p, std::string_view name) {
  return FindByName(p.app().int_vars, name)->value;
}

// The centre of row `row` in the list's viewport.
QPoint RowCentre(int row) {
  return QPoint(40, row * kRowHeight + kRowHeight / 2);
}

// Windows-1252 lines in file order.
constexpr std::string_view kItemFile =
    "banana\r\nApple\r\ncherry\r\napple\r\nBanana\r\n\xC9"
    "clair\r\nzebra\r\n10\r\n";

TEST(ListBox, FilledFromItsFileSortedAsTheDesktopDid) {
  struct Case {
    int sorted;
    int select_first;
    std::vector<std::string> items;
    int selected;
  };
  const Case cases[] = {
      // Letter case does not decide the order: an item goes after those equal to it.
      {1,
       0,
       {"10", "Apple", "apple", "banana", "Banana", "cherry",
        "\xC9"
        "clair",
        "zebra"},
       -1},
      {0,
       1,
       {"banana", "Apple", "cherry", "apple", "Banana",
        "\xC9"
        "clair",
        "zebra", "10"},
       0},
  };
  for (const Case& c : cases) {
    TempDir dir;
    dir.Write("items.txt", kItemFile);
    ControlRec rec = ListRec("items.txt");
    rec.option4 = c.sorted;
    rec.option5 = c.select_first;
    RunningPlayer p(ListApp(rec), dir.path());
    ListBox* l = ListOf(p);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(Items(*l), c.items) << "sorted " << c.sorted;
    EXPECT_EQ(l->SelectedIndex(), c.selected);
    EXPECT_EQ(l->model()->index(5, 0).data().toString(),
              QString::fromStdString(p.player().codec().ToUtf8(c.items[5])));
  }
}

// A list filled from a file of millions of short lines holds about their
// bytes and a few more per item, not a Qt object per item; the last item
// can be reached and shown.
TEST(ListBox, MillionsOfItemsCostAFewBytesEach) {
  constexpr int kLines = 4 << 20;
  TempDir dir;
  {
    std::string bytes;
    bytes.reserve(std::size_t{kLines} * 3);
    for (int i = 0; i < kLines; ++i) bytes += "x\r\n";
    dir.Write("items.txt", bytes);
  }
  RunningPlayer p(ListApp(ListRec()), dir.path());
  ListBox* l = ListOf(p);
  ASSERT_NE(l, nullptr);
  const std::size_t before = korset::testing::ResidentBytes();
  LoadItemFile(p.player(), "L", "FILE");
  ASSERT_EQ(l->ItemCount(), kLines);
  l->Select(kLines - 1);
  RunningPlayer::Settle();
  EXPECT_EQ(l->ItemText(kLines - 1), "x");
  EXPECT_EQ(l->SelectedIndex(), kLines - 1);
  (void)l->viewport()->grab();
  const std::size_t held = korset::testing::GrownSince(before);
  // The file read whole, its text and a number per line in the engine and
  // in the list, the view's row positions; the sanitizers' own bookkeeping
  // about doubles it. A Qt item per row costs hundreds of bytes.
  EXPECT_LT(held, std::size_t{kLines} * 64) << held / (1 << 20) << " MiB";
}

TEST(ListBox, CreationStyles) {
  struct Case {
    int option1, option6, option7, option8;
    bool enabled, tab_stop;
    Qt::ScrollBarPolicy vertical, horizontal;
  };
  const Case cases[] = {
      {0, 0, 1, 0, true, true, Qt::ScrollBarAlwaysOn, Qt::ScrollBarAlwaysOff},
      {0, 0, 0, 1, true, true, Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOn},
      {1, 0, 0, 0, false, true, Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOff},
      {0, 1, 0, 0, false, false, Qt::ScrollBarAlwaysOff,
       Qt::ScrollBarAlwaysOff},  // no tab stop: disabled
  };
  for (const Case& c : cases) {
    ControlRec rec = ListRec();
    rec.option1 = c.option1;
    rec.option6 = c.option6;
    rec.option7 = c.option7;
    rec.option8 = c.option8;
    RunningPlayer p(ListApp(rec));
    ListBox* l = ListOf(p);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->isEnabled(), c.enabled);
    EXPECT_EQ(l->HasTabStop(), c.tab_stop);
    EXPECT_EQ(l->verticalScrollBarPolicy(), c.vertical);
    EXPECT_EQ(l->horizontalScrollBarPolicy(), c.horizontal);
    EXPECT_TRUE(l->isVisible());
  }
}

TEST(ListBox, EngineOperationsOnTheRealList) {
  TempDir dir;
  dir.Write("items.txt", "apple\r\nbanana\r\ndate\r\n");
  ControlRec rec = ListRec("items.txt");
  rec.option4 = 1;
  RunningPlayer p(ListApp(rec), dir.path());
  Player& player = p.player();
  ListBox* l = ListOf(p);
  ASSERT_NE(l, nullptr);

  // No selection: a sorted list places the new item in order.
  ListAdd(player, "L", "NEW");
  EXPECT_EQ(Items(*l), (std::vector<std::string>{"apple", "banana", "Cherry", "date"}));
  // With a selection the item goes before the selected one, sorted or not.
  l->Select(1);
  FindByName(p.app().text_vars, "NEW")->data = "zz";
  ListAdd(player, "L", "NEW");
  EXPECT_EQ(Items(*l), (std::vector<std::string>{"apple", "zz", "banana", "Cherry", "date"}));
  EXPECT_EQ(l->currentIndex().data().toString(), "banana");  // the selection stays with its item
  EXPECT_EQ(l->SelectedIndex(), 2);

  ListDeleteSelected(player, "L");
  EXPECT_EQ(Items(*l), (std::vector<std::string>{"apple", "zz", "Cherry", "date"}));
  EXPECT_EQ(IntVar(p, kListBoxIndex), 2);
  EXPECT_EQ(l->SelectedIndex(), 2);  // the next item takes the place
  l->Select(3);
  ListDeleteSelected(player, "L");
  EXPECT_EQ(IntVar(p, kListBoxIndex), 3);
  EXPECT_EQ(l->SelectedIndex(), -1);  // the last one leaves no selection

  l->Select(0);
  ListGetSelected(player, "L", "SEL");
  EXPECT_EQ(FindByName(p.app().text_vars, "SEL")->data, "apple");
  EXPECT_EQ(IntVar(p, kListBoxIndex), 0);
  ListCount(player, "L", "N");
  EXPECT_EQ(IntVar(p, "N"), 3);
  l->Select(7);  // outside the list
  EXPECT_EQ(l->SelectedIndex(), -1);
  ListClear(player, "L");
  EXPECT_EQ(l->ItemCount(), 0);
}

TEST(ListBox, LoadAndSaveItemFiles) {
  TempDir dir;
  dir.Write("items.txt", "one\r\ntwo\r\n\r\nfour\r\n");
  RunningPlayer p(ListApp(ListRec()), dir.path());
  ListBox* l = ListOf(p);
  ASSERT_NE(l, nullptr);
  LoadItemFile(p.player(), "L", "FILE");
  EXPECT_EQ(Items(*l), (std::vector<std::string>{"one", "two", "", "four"}));

  FindByName(p.app().text_vars, "FILE")->data = "out.txt";
  SaveItemFile(p.player(), "L", "FILE");
  EXPECT_EQ(ReadFile(dir.path() / "out.txt"), "one\r\ntwo\r\n\r\nfour\r\n");
  EXPECT_EQ(l->ItemCount(), 0);  // saved, then emptied
}

TEST(ListBox, DoubleClickAndEnterPostTheClickName) {
  TempDir dir;
  dir.Write("items.txt", "a\r\nb\r\nc\r\n");
  ControlRec rec = ListRec("items.txt");
  rec.click_name = "CLICKED";
  RunningPlayer p(ListApp(rec), dir.path());
  ListBox* l = ListOf(p);
  ASSERT_NE(l, nullptr);
  QWidget* vp = l->viewport();

  // A single click selects and raises nothing.
  QTest::mouseClick(vp, Qt::LeftButton, {}, RowCentre(1));
  RunningPlayer::Settle();
  EXPECT_EQ(l->SelectedIndex(), 1);
  EXPECT_TRUE(p.log().isEmpty());

  QTest::mouseDClick(vp, Qt::LeftButton, {}, RowCentre(1));
  EXPECT_TRUE(p.log().isEmpty());  // posted: it runs after the click
  RunningPlayer::Settle();
  EXPECT_EQ(p.log().size(), 1);
  EXPECT_TRUE(p.log().value(0).startsWith("message box")) << p.log().value(0).toStdString();

  l->setFocus();
  QTest::keyClick(l, Qt::Key_Return);
  RunningPlayer::Settle();
  EXPECT_EQ(p.log().size(), 2);

  // Input sent to the list itself, as scripts do, reaches its rows too.
  QTest::mouseDClick(l, Qt::LeftButton, {}, RowCentre(0));
  RunningPlayer::Settle();
  EXPECT_EQ(p.log().size(), 3);
}

TEST(ListBox, RightButtonClearsTheSelectionAndRunsItsEventAtOnce) {
  TempDir dir;
  dir.Write("items.txt", "a\r\nb\r\nc\r\n");
  ControlRec rec = ListRec("items.txt");
  rec.click_name = "CLICKED";
  Application app = ListApp(rec);
  app.actions = {MakeAction("L_RBTN", 97, "L", "SEL"), MakeAction("L_RBTN", 99, "L", "N")};
  RunningPlayer p(std::move(app), dir.path());
  ListBox* l = ListOf(p);
  ASSERT_NE(l, nullptr);
  l->Select(1);

  QTest::mousePress(l->viewport(), Qt::RightButton, {}, RowCentre(2));
  // Ran before the press returned, and saw no selection.
  EXPECT_EQ(IntVar(p, "N"), 3);
  EXPECT_EQ(FindByName(p.app().text_vars, "SEL")->data, "none");
  EXPECT_EQ(l->SelectedIndex(), -1);
  QTest::mouseRelease(l->viewport(), Qt::RightButton, {}, RowCentre(2));
  RunningPlayer::Settle();
  EXPECT_TRUE(p.log().isEmpty());     // the click name is not raised
  EXPECT_EQ(l->SelectedIndex(), -1);  // and the row under the pointer is not selected
}

// The list as painted, with a font drawn without smoothing so that text
// pixels have the text colour.
QImage Painted(ListBox* l) {
  QFont font = l->font();
  font.setPixelSize(12);
  font.setStyleStrategy(QFont::NoAntialias);
  l->setFont(font);
  RunningPlayer::Settle();
  return l->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The left- and rightmost columns of `row` where `colour` shows.
std::pair<int, int> ColumnsOf(const QImage& image, int row, const QColor& colour) {
  int first = -1;
  int last = -1;
  for (int y = row * kRowHeight; y < (row + 1) * kRowHeight; ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == colour) {
        if (first < 0 || x < first) first = x;
        last = std::max(last, x);
      }
  return {first, last};
}

TEST(ListBox, RowsAreStripedInTheTwoColourPairs) {
  TempDir dir;
  dir.Write("items.txt", "one\r\ntwo\r\nthree\r\nfour\r\nfive\r\n");
  RunningPlayer p(ListApp(ListRec("items.txt")), dir.path());
  ListBox* l = ListOf(p);
  ASSERT_NE(l, nullptr);
  QImage image = Painted(l);
  for (int row = 0; row < 5; ++row) {
    const bool odd = row % 2 == 1;
    EXPECT_EQ(image.pixelColor(1, row * kRowHeight + 1), odd ? kAlt : kBack) << "row " << row;
    EXPECT_EQ(image.pixelColor(image.width() - 2, row * kRowHeight + kRowHeight - 2),
              odd ? kAlt : kBack);
    EXPECT_GE(ColumnsOf(image, row, odd ? kAltText : kText).first, 0) << "row " << row;
    EXPECT_LT(ColumnsOf(image, row, odd ? kText : kAltText).first, 0) << "row " << row;
  }
  // Below the rows: the list's own background.
  EXPECT_EQ(image.pixelColor(1, 5 * kRowHeight + 3), kBack);

  // A selected row takes the desktop's selection colours.
  l->Select(3);
  image = Painted(l);
  const QColor highlight = l->look().highlight;
  EXPECT_EQ(image.pixelColor(1, 3 * kRowHeight + 1), highlight);
  EXPECT_LT(ColumnsOf(image, 3, kText).first, 0);
  EXPECT_EQ(image.pixelColor(1, 1 * kRowHeight + 1), kAlt);
}

TEST(ListBox, ItemAlignment) {
  for (int align : {0, 1, 2, 3}) {
    TempDir dir;
    dir.Write("items.txt", "MMMM\r\n");
    ControlRec rec = ListRec("items.txt");
    rec.align = align;
    RunningPlayer p(ListApp(rec), dir.path());
    ListBox* l = ListOf(p);
    ASSERT_NE(l, nullptr);
    const QImage image = Painted(l);
    const auto [first, last] = ColumnsOf(image, 0, kText);
    ASSERT_GE(first, 0) << "align " << align;
    const int width = image.width();
    const QFontMetrics metrics(l->font());
    const int advance = metrics.horizontalAdvance("MMMM");
    // The ink of the last letter stops its right bearing short of the advance.
    const int bearing = std::max(0, metrics.rightBearing('M'));
    switch (align) {
      case 2:  // centred on half the row's width
        EXPECT_NEAR((first + last) / 2.0, width / 2.0, 2.0);
        break;
      case 3:  // ends 5 pixels from the right
        EXPECT_NEAR(last, width - kItemMargin - 1 - bearing, 2);
        EXPECT_GT(first, width - kItemMargin - advance - 2);
        break;
      default:  // 5 pixels from the left
        EXPECT_GE(first, kItemMargin);
        EXPECT_LE(first, kItemMargin + 2);
    }
  }
}

TEST(ListBox, FocusRectangleOnTheCurrentRow) {
  TempDir dir;
  dir.Write("items.txt", "one\r\ntwo\r\n");
  RunningPlayer p(ListApp(ListRec("items.txt")), dir.path());
  ListBox* l = ListOf(p);
  ASSERT_NE(l, nullptr);
  p.window().activateWindow();
  QApplication::setActiveWindow(&p.window());
  l->setFocus();
  l->selectionModel()->setCurrentIndex(l->model()->index(1, 0),
                                       QItemSelectionModel::NoUpdate);  // current, not selected
  const QImage image = Painted(l);
  ASSERT_TRUE(l->hasFocus());
  // The dotted outline inverts the stripe under it, every other pixel.
  const QColor inverted(255 - kAlt.red(), 255 - kAlt.green(), 255 - kAlt.blue());
  EXPECT_EQ(image.pixelColor(0, kRowHeight), inverted);
  EXPECT_EQ(image.pixelColor(1, kRowHeight), kAlt);
  EXPECT_EQ(image.pixelColor(2, kRowHeight), inverted);
  EXPECT_EQ(image.pixelColor(0, 1), kBack);  // the other row has none
}

}  // namespace
}  // namespace korset::ui
