// SPDX-License-Identifier: MIT
#pragma once

// One set of cases that every ControlWindow implementation must pass, and
// the same engine operations giving the same results on each. A test binary
// instantiates the suite with a factory of its own:
//
//   INSTANTIATE_TYPED_TEST_SUITE_P(Memory, ControlWindowContract, MemoryFactory);
//
// The factory starts ContractApp() from a directory holding
// WriteContractFiles()'s files and gives every control a window the way its
// front end creates controls.

#include <gtest/gtest.h>

#include <concepts>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "actions/click_rules.h"
#include "actions/control_ops.h"
#include "actions/text_file_ops.h"
#include "appfile/control_kinds.h"
#include "appfile/named_values.h"
#include "platform/control_window.h"
#include "support/make_records.h"

namespace korset::testing {

// Holds one set of tests for any ControlWindow implementation, calling the window directly and
// then through the engine's operations. The concept makes the compiler check that a factory offers
// the player, the windows and the visible state that the tests ask for. ContractApp supplies the
// controls, which tests reach by name, and items.txt must be on disk before the factory creates
// them, because FLIST is filled at creation. Each test gets a factory of its own, so nothing
// carries over between tests.
template <typename F>
concept ControlWindowFactory = std::default_initializable<F> && requires(F f, std::string name) {
  { f.player() } -> std::same_as<Player&>;
  /// The window of the control named `name`.
  { f.Window(name) } -> std::same_as<ControlWindow*>;
  /// What the user sees of the control.
  { f.Enabled(name) } -> std::same_as<bool>;
  { f.Visible(name) } -> std::same_as<bool>;
};

// Sets the fields shared by the controls of the contract application; what differs by kind is set
// by the caller on the returned record.
inline ControlRec ContractControl(std::string name, ControlKind kind, std::int32_t y) {
  ControlRec c = MakeControl(std::move(name));
  c.kind = static_cast<std::int32_t>(kind);
  c.form_name = "MAIN_WINDOW";
  c.visible = 1;
  c.x = 10;
  c.y = y;
  c.width = 150;
  c.height = 24;
  return c;
}

/// LIST and COMBO (plain), SLIST and SCOMBO (sorted), DLIST (refusing
/// duplicates), FLIST (sorted, filled from items.txt, first item selected),
/// EDIT, DEDIT (admitting the digits of DIGITS), LABEL, CHECK (initially checked) and two radio
/// buttons R1, R2 of one group; the text T, the integer COUNT (7), and LIST_RBTN counting LIST.
inline Application ContractApp() {
  Application app;
  app.header.width = 400;
  app.header.height = 600;
  app.text_vars = {MakeTextVar("T", 40)};
  app.string_vars = {MakeStringVar("DIGITS", "0123456789")};
  // Starts at 7, a value no count in these tests produces, so a stored result is always visible.
  app.int_vars = {MakeIntVar("COUNT", 7)};
  // The right-button test finds out that this action ran by seeing COUNT become the number of
  // items in LIST.
  app.actions = {MakeAction("LIST_RBTN", 99, "LIST", "COUNT")};
  std::int32_t y = 0;
  auto add = [&](std::string name, ControlKind kind) -> ControlRec& {
    // Each control is placed 30 below the last. With a height of 24 they do not overlap.
    app.controls.push_back(ContractControl(std::move(name), kind, y += 30));
    // Use the reference before the next add, since growing the list can move the records.
    return app.controls.back();
  };
  add("LIST", ControlKind::ListBox);
  add("COMBO", ControlKind::ComboBox);
  add("SLIST", ControlKind::ListBox).option4 = 1;
  add("SCOMBO", ControlKind::ComboBox).option4 = 1;
  add("DLIST", ControlKind::ListBox).option2 = 1;
  ControlRec& filled = add("FLIST", ControlKind::ListBox);
  filled.option4 = 1;
  filled.option5 = 1;
  filled.content = "items.txt";
  add("EDIT", ControlKind::Edit);
  add("DEDIT", ControlKind::Edit).group_name = "DIGITS";
  add("LABEL", ControlKind::Label);
  add("CHECK", ControlKind::CheckBox).option5 = 1;
  // Both buttons name the group G, which is how a click on one finds the other to uncheck.
  for (const char* radio : {"R1", "R2"}) {
    ControlRec& r = add(radio, ControlKind::RadioButton);
    r.group_name = "G";
    r.option2 = 1;
  }
  return app;
}

inline void WriteContractFiles(const std::filesystem::path& dir) {
  // Binary mode keeps the line ends as written on every platform. The lines are out of order and
  // hold a tie but for case, so the sorted fill has something to prove. The temporary stream
  // closes at the end of the statement, so the file is complete on return.
  std::ofstream(dir / "items.txt", std::ios::binary) << "b\r\na\r\nB\r\n";
}

template <ControlWindowFactory F>
class ControlWindowContract : public ::testing::Test {
 protected:
  using Items = std::vector<std::string>;

  // Names must belong to controls that have a window. ASSERT_NE cannot stand here because it needs
  // a function returning void.
  ControlWindow& W(const std::string& name) {
    ControlWindow* w = f.Window(name);
    EXPECT_NE(w, nullptr) << name;
    return *w;
  }
  // Reads the items back through the interface itself, so a comparison covers their number, text
  // and order.
  Items ItemsOf(const std::string& name) {
    Items items;
    ControlWindow& w = W(name);
    for (int i = 0; i < w.ItemCount(); ++i) items.push_back(w.ItemText(i));
    return items;
  }
  // Inserts straight into the window at -1, so the items keep the given order and the engine's
  // sorting and duplicate rules are not involved.
  void Fill(const std::string& name, const Items& items) {
    W(name).ClearItems();
    for (const std::string& item : items) W(name).InsertItem(-1, item);
  }
  /// T := text, then `op` on `control` with T.
  void AddThroughT(void (*op)(Player&, std::string_view, std::string_view),
                   const std::string& control, const std::string& text) {
    // The scratch text has to be set first, as SetValue takes the value for T from it. The
    // operation then reads T by name, the way an action would.
    f.player().SetScratch(text);
    SetValue(f.player(), "T");
    op(f.player(), control, "T");
  }

  F f;
};

// No types are named here; the tests are compiled for a factory only where a binary instantiates
// the suite.
TYPED_TEST_SUITE_P(ControlWindowContract);

TYPED_TEST_P(ControlWindowContract, TextRoundTrip) {
  for (const char* name : {"EDIT", "LABEL"}) {
    SCOPED_TRACE(name);
    // The byte above 0x7f must come back unchanged, so a window that keeps its text in another
    // encoding has to convert both ways. The space after it also ends the hex escape.
    this->W(name).SetText("caf\xe9 1");
    EXPECT_EQ(this->W(name).Text(), "caf\xe9 1");
  }
}

// With two items the valid places are 0 to 2, and 2 is the same as appending. Of the negative
// values only -1 appends; -2 and 3 insert nothing.
TYPED_TEST_P(ControlWindowContract, InsertAtAnIndexAppendsAtMinusOneAndNotPastTheEnd) {
  const struct {
    int index;
    std::vector<std::string> after;
  } cases[] = {
      {0, {"x", "a", "b"}},  {1, {"a", "x", "b"}}, {2, {"a", "b", "x"}},
      {-1, {"a", "b", "x"}}, {3, {"a", "b"}},      {-2, {"a", "b"}},
  };
  for (const char* name : {"LIST", "COMBO"})
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(name) + " at " + std::to_string(c.index));
      // Filled again for each case, since the insert before may have changed the list.
      this->Fill(name, {"a", "b"});
      this->W(name).InsertItem(c.index, "x");
      EXPECT_EQ(this->ItemsOf(name), c.after);
    }
}

// The selection belongs to the item, not to the index. Here "b" is selected at 1, moves to 2 when
// "z" goes in before it and returns to 1 when "z" is deleted.
TYPED_TEST_P(ControlWindowContract, TheSelectionMovesWithItsItem) {
  for (const char* name : {"LIST", "COMBO"}) {
    SCOPED_TRACE(name);
    ControlWindow& w = this->W(name);
    this->Fill(name, {"a", "b", "c"});
    w.Select(1);
    w.InsertItem(0, "z");  // z a b c
    EXPECT_EQ(w.SelectedIndex(), 2);
    w.DeleteItem(0);  // a b c
    EXPECT_EQ(w.SelectedIndex(), 1);
    w.DeleteItem(2);  // after the selection: it stays
    EXPECT_EQ(w.SelectedIndex(), 1);
    w.DeleteItem(1);  // the selected item: nothing is selected
    EXPECT_EQ(w.SelectedIndex(), -1);
    EXPECT_EQ(this->ItemsOf(name), (std::vector<std::string>{"a"}));
    w.DeleteItem(5);  // out of range: nothing
    EXPECT_EQ(w.ItemCount(), 1);
  }
}

TYPED_TEST_P(ControlWindowContract, BatchInsertPutsAllInOrderAtOnePlace) {
  for (const char* name : {"LIST", "COMBO"}) {
    SCOPED_TRACE(name);
    ControlWindow& w = this->W(name);
    this->Fill(name, {"a", "b"});
    w.Select(1);
    // The batch goes in as a block: inserting one by one at 1 would give z, y, x. The selected "b"
    // moves from 1 to 4.
    w.InsertItems(1, {"x", "y", "z"});
    EXPECT_EQ(this->ItemsOf(name), (std::vector<std::string>{"a", "x", "y", "z", "b"}));
    EXPECT_EQ(w.SelectedIndex(), 4);
    w.InsertItems(-1, {"end"});
    // The list has six items by now, so 9 is past the end and the whole batch is dropped.
    w.InsertItems(9, {"never"});
    EXPECT_EQ(this->ItemsOf(name), (std::vector<std::string>{"a", "x", "y", "z", "b", "end"}));
  }
}

TYPED_TEST_P(ControlWindowContract, SelectingOutOfRangeAndClearing) {
  for (const char* name : {"LIST", "COMBO"}) {
    SCOPED_TRACE(name);
    ControlWindow& w = this->W(name);
    this->Fill(name, {"a", "b"});
    w.Select(1);
    EXPECT_EQ(w.SelectedIndex(), 1);
    // With two items, 2 is out of range. That clears the selection instead of leaving it at 1.
    w.Select(2);
    EXPECT_EQ(w.SelectedIndex(), -1);
    // Selects an item again, so that the -1 after it has something to clear.
    w.Select(0);
    w.Select(-1);
    EXPECT_EQ(w.SelectedIndex(), -1);
    w.Select(0);
    w.ClearItems();
    EXPECT_EQ(w.ItemCount(), 0);
    EXPECT_EQ(w.SelectedIndex(), -1);
    // Asking for an item of an empty list gives the empty text.
    EXPECT_EQ(w.ItemText(0), "");
  }
}

TYPED_TEST_P(ControlWindowContract, CheckStates) {
  ControlWindow& check = this->W("CHECK");
  // CHECK starts out as 1, so beginning with 0 makes each step a real change of state.
  for (int state : {0, 2, 1}) {
    check.SetCheckState(state);
    EXPECT_EQ(check.CheckState(), state);
  }
  ControlWindow& radio = this->W("R1");
  radio.SetCheckState(1);
  EXPECT_EQ(radio.CheckState(), 1);
  radio.SetCheckState(0);
  EXPECT_EQ(radio.CheckState(), 0);
}

// Asks the factory what the user sees, because ControlWindow is used here only to set these
// states. Switching off first matters, as the control starts out visible.
TYPED_TEST_P(ControlWindowContract, EnablingAndShowing) {
  ControlWindow& w = this->W("EDIT");
  w.SetEnabled(false);
  w.SetVisible(false);
  EXPECT_FALSE(this->f.Enabled("EDIT"));
  EXPECT_FALSE(this->f.Visible("EDIT"));
  w.SetEnabled(true);
  w.SetVisible(true);
  EXPECT_TRUE(this->f.Enabled("EDIT"));
  EXPECT_TRUE(this->f.Visible("EDIT"));
}

// The engine's operations on each implementation.

TYPED_TEST_P(ControlWindowContract, SortedAddsPlaceCaseInsensitivelyWithTiesAfter) {
  // "b" goes in first, "a" before it, and "B" ties with "b" and goes after it. Sorting comes from
  // the engine's add, which both kinds of list must carry out alike.
  for (auto [name, op] : {std::pair{"SLIST", &ListAdd}, std::pair{"SCOMBO", &ComboAdd}}) {
    SCOPED_TRACE(name);
    for (const char* text : {"b", "a", "B"}) this->AddThroughT(op, name, text);
    EXPECT_EQ(this->ItemsOf(name), (std::vector<std::string>{"a", "b", "B"}));
  }
}

// Nothing is filled in this test: the items come from the file b, a, B, read when the control was
// created. The selection is the first item after sorting, "a", and not the first line of the file.
TYPED_TEST_P(ControlWindowContract, AnItemFileFillsSortedAndSelectsTheFirstAtCreation) {
  EXPECT_EQ(this->ItemsOf("FLIST"), (std::vector<std::string>{"a", "b", "B"}));
  EXPECT_EQ(this->W("FLIST").SelectedIndex(), 0);
  EXPECT_EQ(this->W("CHECK").CheckState(), 1);  // initially checked
  EXPECT_EQ(this->W("R1").CheckState(), 0);
}

TYPED_TEST_P(ControlWindowContract, CountsOnAnotherKindStoreZero) {
  this->Fill("LIST", {"a", "b"});
  ListCount(this->f.player(), "LIST", "COUNT");
  EXPECT_EQ(FindByName(this->f.player().app().int_vars, "COUNT")->value, 2);
  // Each operation counts only its own kind. LIST holds two items, yet the combo count stores 0
  // for it.
  for (auto [name, op] : {std::pair{"LABEL", &ListCount}, std::pair{"EDIT", &ComboCount},
                          std::pair{"LIST", &ComboCount}}) {
    SCOPED_TRACE(name);
    // Set back to 7 each time, because the 0 left by the row before would hide a missing write.
    FindByName(this->f.player().app().int_vars, "COUNT")->value = 7;
    op(this->f.player(), name, "COUNT");
    EXPECT_EQ(FindByName(this->f.player().app().int_vars, "COUNT")->value, 0);
  }
}

// The second "a" is refused, while "A" differs by case and is kept. The empty text is not added at
// all. DLIST is not sorted, so the order is that of the adds.
TYPED_TEST_P(ControlWindowContract, DuplicatesAreRefusedExactly) {
  for (const char* text : {"a", "a", "A", ""}) this->AddThroughT(&ListAdd, "DLIST", text);
  EXPECT_EQ(this->ItemsOf("DLIST"), (std::vector<std::string>{"a", "A"}));
}

TYPED_TEST_P(ControlWindowContract, ARadioClickUnchecksItsGroup) {
  Player& p = this->f.player();
  // R1 is marked directly, without a click, so the group rule is exercised only by the click on
  // R2.
  this->W("R1").SetCheckState(1);
  ApplyClickToMarks(p, *FindByName(p.app().controls, "R2"));
  EXPECT_EQ(this->W("R1").CheckState(), 0);
  EXPECT_EQ(this->W("R2").CheckState(), 1);
}

TYPED_TEST_P(ControlWindowContract, TheRightButtonClearsTheSelectionAndRunsAtOnce) {
  Player& p = this->f.player();
  this->Fill("LIST", {"a", "b", "c"});
  this->W("LIST").Select(1);
  // COUNT is checked right after the call, with no events handled in between, so the action has to
  // finish before this returns.
  RightButtonOnList(p, *FindByName(p.app().controls, "LIST"));
  EXPECT_EQ(this->W("LIST").SelectedIndex(), -1);
  EXPECT_EQ(FindByName(p.app().int_vars, "COUNT")->value, 3);  // LIST_RBTN ran
}

TYPED_TEST_P(ControlWindowContract, TypingMeetsAnEditsFilter) {
  // DIGITS lists only digits, yet "-" and "." pass the filter too; just the letters are dropped.
  // EDIT names no filter variable and takes everything.
  for (auto [name, shown] : {std::pair{"DEDIT", "1-2."}, std::pair{"EDIT", "1a-2.b"}}) {
    SCOPED_TRACE(name);
    this->W(name).SetText("");
    this->AddThroughT(&TypeIntoEdit, name, "1a-2.b");
    EXPECT_EQ(this->W(name).Text(), shown);
  }
}

// A new test must be added to this list as well. GoogleTest compares the list with the tests
// defined above and stops with an error if one is left out.
REGISTER_TYPED_TEST_SUITE_P(ControlWindowContract, TextRoundTrip,
                            InsertAtAnIndexAppendsAtMinusOneAndNotPastTheEnd,
                            TheSelectionMovesWithItsItem, BatchInsertPutsAllInOrderAtOnePlace,
                            SelectingOutOfRangeAndClearing, CheckStates, EnablingAndShowing,
                            SortedAddsPlaceCaseInsensitivelyWithTiesAfter,
                            AnItemFileFillsSortedAndSelectsTheFirstAtCreation,
                            CountsOnAnotherKindStoreZero, DuplicatesAreRefusedExactly,
                            ARadioClickUnchecksItsGroup,
                            TheRightButtonClearsTheSelectionAndRunsAtOnce,
                            TypingMeetsAnEditsFilter);

}  // namespace korset::testing
