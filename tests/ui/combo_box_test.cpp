// SPDX-License-Identifier: MIT
#include "controls/combo_box.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QTest>
#include <fstream>
#include <sstream>

#include "actions/control_ops.h"
#include "actions/text_file_ops.h"
#include "support/make_records.h"
#include "support/temp_dir.h"
#include "ui/ui_fixture.h"

namespace korset::ui {
namespace {

using korset::testing::MakeIntVar;
using korset::testing::MakeMessageBox;
using korset::testing::MakeStringVar;
using korset::testing::MakeTextVar;
using korset::testing::TempDir;
using testing::RunningPlayer;

// Exercises the combo box inside a running player: filling and sorting from a file, the engine's
// item operations, mouse presses, the dropped list, the layout and the painted field. ComboRec
// describes one control and ComboApp supplies the brushes, variables and message box its names
// refer to. Tests that need items write items.txt to a temporary directory and hand that directory
// to RunningPlayer, which has to happen before the player is built because the control is filled
// on creation.
const QColor kBack(255, 255, 200);
const QColor kAlt(200, 220, 255);
const QColor kText(200, 0, 0);
const QColor kAltText(0, 0, 200);

ControlRec ComboRec(std::string content = {}) {
  ControlRec c;
  c.name = "C";
  c.form_name = "MAIN_WINDOW";
  c.kind = 6;
  c.content = std::move(content);
  c.visible = 1;
  c.x = 10;
  c.y = 10;
  c.width = 150;
  c.height = 150;  // the field and its dropped list
  c.border = 1;
  c.back_name = "BACK";
  c.alt_name = "ALT";
  c.colour1 = {kText.red(), kText.green(), kText.blue()};
  c.colour2 = {kAltText.red(), kAltText.green(), kAltText.blue()};
  // The item height is carried in the blue part of colour4. The value 20 gives rows of 20 pixels
  // and a field of 20 + 6 = 26.
  c.colour4.blue = 20;
  c.click_name = "CLICKED";
  return c;
}

Application ComboApp(ControlRec combo) {
  Application app;
  app.header.width = 400;
  app.header.height = 300;
  app.brushes = {BrushRec{"BACK", kBack.red(), kBack.green(), kBack.blue(), {}},
                 BrushRec{"ALT", kAlt.red(), kAlt.green(), kAlt.blue(), {}}};
  app.string_vars = {MakeStringVar("CAP", "c"), MakeStringVar("TXT", "clicked")};
  app.text_vars = {MakeTextVar("NEW", 40, "Banana"), MakeTextVar("FILE", 40, "out.txt"),
                   MakeTextVar("SEL", 40, "none")};
  app.int_vars = {MakeIntVar(std::string(kListBoxIndex), -5), MakeIntVar("N", -1)};
  // Bears the control's click name, so a raised click would have something to run; the
  // right-button test expects the log to stay empty.
  app.message_boxes = {MakeMessageBox("CLICKED", "CAP", "TXT")};
  app.controls = {std::move(combo)};
  return app;
}

// Gives null both when C has no widget and when the widget is of another class, so tests assert on
// it before use.
ComboBox* ComboOf(RunningPlayer& p) {
  return dynamic_cast<ComboBox*>(p.Widget("C"));
}

std::vector<std::string> Items(const ComboBox& c) {
  std::vector<std::string> items;
  for (int i = 0; i < c.ItemCount(); ++i) items.push_back(c.ItemText(i));
  return items;
}

TEST(ComboBox, FilledSortedAndFirstItemSelected) {
  struct Case {
    int sorted, select_first;
    std::vector<std::string> items;
    int selected;
  };
  // Sorting ignores case: plain byte order would put "Apple" and "Date" before "apple". Unsorted
  // items keep the order of the file.
  const Case cases[] = {
      {1, 1, {"apple", "Apple", "cherry", "Date"}, 0},
      {0, 0, {"cherry", "apple", "Date", "Apple"}, -1},  // adding never selects
  };
  for (const Case& c : cases) {
    // Declared before the player, so the directory outlives it in each round.
    TempDir dir;
    dir.Write("items.txt", "cherry\r\napple\r\nDate\r\nApple\r\n");
    ControlRec rec = ComboRec("items.txt");
    rec.option4 = c.sorted;
    rec.option5 = c.select_first;
    RunningPlayer p(ComboApp(rec), dir.path());
    ComboBox* box = ComboOf(p);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Items(*box), c.items);
    EXPECT_EQ(box->SelectedIndex(), c.selected);
    // With nothing selected the index is -1, which must not reach the vector; the field's text is
    // then empty.
    EXPECT_EQ(box->Text(), c.selected < 0 ? "" : c.items[c.selected]);
  }
}

TEST(ComboBox, EngineOperationsOnTheRealCombo) {
  TempDir dir;
  dir.Write("items.txt", "apple\r\ncherry\r\n");
  ControlRec rec = ComboRec("items.txt");
  rec.option4 = 1;
  RunningPlayer p(ComboApp(rec), dir.path());
  Player& player = p.player();
  ComboBox* box = ComboOf(p);
  ASSERT_NE(box, nullptr);

  box->Select(1);
  // NEW names the text variable that holds "Banana". The item goes in at index 1, which moves the
  // selected "cherry" from 1 to 2.
  ComboAdd(player, "C", "NEW");  // sorted, whatever is selected
  EXPECT_EQ(Items(*box), (std::vector<std::string>{"apple", "Banana", "cherry"}));
  EXPECT_EQ(box->SelectedIndex(), 2);  // still "cherry"

  ComboGetSelected(player, "C", "SEL");
  EXPECT_EQ(FindByName(p.app().text_vars, "SEL")->data, "cherry");
  ComboDeleteSelected(player, "C");
  EXPECT_EQ(Items(*box), (std::vector<std::string>{"apple", "Banana"}));
  EXPECT_EQ(box->SelectedIndex(), 0);  // the first item takes over
  ComboCount(player, "C", "N");
  EXPECT_EQ(FindByName(p.app().int_vars, "N")->value, 2);

  SaveItemFile(player, "C", "FILE");
  // Binary mode keeps the \r\n pairs as they are on platforms that would translate them.
  std::ifstream f(dir.path() / "out.txt", std::ios::binary);
  std::stringstream saved;
  saved << f.rdbuf();
  EXPECT_EQ(saved.str(), "apple\r\nBanana\r\n");
  // Saving also empties the control, so the items seen after LoadItemFile can only have come from
  // the file.
  EXPECT_EQ(box->count(), 0);
  EXPECT_EQ(box->SelectedIndex(), -1);
  LoadItemFile(player, "C", "FILE");
  EXPECT_EQ(Items(*box), (std::vector<std::string>{"apple", "Banana"}));
}

TEST(ComboBox, RightButtonClearsTheSelectionAndRaisesNothing) {
  TempDir dir;
  dir.Write("items.txt", "a\r\nb\r\n");
  ControlRec rec = ComboRec("items.txt");
  // Starts with the first item selected, so that -1 after the click is a real change.
  rec.option5 = 1;
  RunningPlayer p(ComboApp(rec), dir.path());
  ComboBox* box = ComboOf(p);
  ASSERT_NE(box, nullptr);
  QTest::mouseClick(box, Qt::RightButton);
  RunningPlayer::Settle();
  EXPECT_EQ(box->SelectedIndex(), -1);
  EXPECT_FALSE(box->view()->isVisible());
  EXPECT_TRUE(p.log().isEmpty());
  EXPECT_EQ(FindByName(p.app().controls, "C")->pressed, 0);
}

TEST(ComboBox, TheDroppedListIsMadeWhenItFirstDropsWithThePlayersRowsAndColours) {
  TempDir dir;
  dir.Write("items.txt", "a\r\nb\r\n");
  RunningPlayer p(ComboApp(ComboRec("items.txt")), dir.path());
  ComboBox* box = ComboOf(p);
  ASSERT_NE(box, nullptr);
  box->showPopup();
  RunningPlayer::Settle();
  QAbstractItemView* list = box->view();
  EXPECT_TRUE(list->isVisible());
  EXPECT_EQ(list->sizeHintForRow(0), 20);  // the record's item height
  EXPECT_EQ(list->palette().color(QPalette::Base), kBack);
  EXPECT_EQ(list->font(), box->font());
  box->hidePopup();
}

TEST(ComboBox, AsHighAsItsFieldWithTheRestForTheDroppedList) {
  RunningPlayer p(ComboApp(ComboRec()));
  ComboBox* box = ComboOf(p);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->height(), 20 + 6);  // the item height and the field's frame
  EXPECT_EQ(box->FieldHeight(), box->height());
  EXPECT_EQ(box->width(), 150);
  // The record's 150 less the field's 26 leaves 124 pixels, room for 6 whole rows of 20.
  EXPECT_EQ(box->maxVisibleItems(), (150 - 26) / 20);
  // Laid out again (the form resized), it stays as high as its field.
  p.main_form().resize(p.main_form().size() + QSize(10, 10));
  RunningPlayer::Settle();
  EXPECT_EQ(box->height(), 26);
  // The rows still follow from the record's height of 150. Worked out from the widget's current
  // 26, they would come to (26 - 26) / 20 = 0.
  EXPECT_EQ(box->maxVisibleItems(), (150 - 26) / 20);
}

// How many pixels of the combo box show `colour`.
int PixelsOf(const QImage& image, const QColor& colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
  return n;
}

TEST(ComboBox, FieldShowsTheSelectedItemSelectedWhileFocused) {
  TempDir dir;
  dir.Write("items.txt", "MMMM\r\n");
  ControlRec rec = ComboRec("items.txt");
  rec.option5 = 1;
  RunningPlayer p(ComboApp(rec), dir.path());
  ComboBox* box = ComboOf(p);
  ASSERT_NE(box, nullptr);
  QFont font = box->font();
  // PixelsOf counts exact matches only, and smoothed glyph edges would be blends that match
  // neither text colour nor background.
  font.setStyleStrategy(QFont::NoAntialias);
  box->setFont(font);
  p.window().activateWindow();
  // The selected look depends on focus, and a widget has focus only while its window is the active
  // one.
  QApplication::setActiveWindow(&p.window());
  auto grab = [&] {
    RunningPlayer::Settle();
    return box->grab().toImage().convertToFormat(QImage::Format_RGB32);
  };

  box->clearFocus();
  QImage image = grab();
  EXPECT_GT(PixelsOf(image, kText), 0);
  EXPECT_GT(PixelsOf(image, kBack), 100);

  box->setFocus();
  image = grab();
  EXPECT_EQ(PixelsOf(image, kText), 0);
  EXPECT_EQ(PixelsOf(image, kBack), 0);
  // The focused field swaps both its colours, so text and background counts drop to 0. Asking for
  // more than 100 highlight pixels means a filled area and not a few stray dots.
  EXPECT_GT(PixelsOf(image, box->look().highlight), 100);
}

TEST(ComboBox, FirstLeftPressKeepsThePressedColours) {
  RunningPlayer p(ComboApp(ComboRec()));
  ComboBox* box = ComboOf(p);
  ASSERT_NE(box, nullptr);
  QTest::mouseClick(box, Qt::LeftButton);
  RunningPlayer::Settle();
  const ControlRec& c = *FindByName(p.app().controls, "C");
  // The pressed state is kept in the player's run data and is still set after the button was
  // released.
  EXPECT_TRUE(p.player().run_of(c).pressed);
  EXPECT_EQ(c.pressed, 0);  // the record keeps the file's field
  box->hidePopup();
}

}  // namespace
}  // namespace korset::ui
