// SPDX-License-Identifier: MIT
#include "actions/control_ops.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "appfile/control_kinds.h"
#include "appfile/named_values.h"
#include "platform/memory_control_window.h"
#include "support/make_records.h"
#include "support/recording_host.h"

namespace korset {
namespace {

using korset::MemoryControlWindow;
using testing::MakeControl;
using testing::MakeIntVar;
using testing::MakeNumberVar;
using testing::MakeStringVar;
using testing::MakeTextVar;
using testing::RecordingHost;
using Lines = std::vector<std::string>;

// Variables every test can use: text TXT, integer INT (42, width 5),
// number AMOUNT ($, width 8, 3.14), the reserved LISTBOX_INDEX, and the
// integer SEL that names a list index.
Application ControlsApp() {
  // The values -9 and -5 are markers that the operations under test are not expected to store.
  // They let a test tell an index, count or check state that was never written from a stored 0 or
  // -1.
  Application app;
  app.string_vars = {MakeStringVar("STR", "$ 5 read-only")};
  app.text_vars = {MakeTextVar("TXT", 50, "$ 12 ab"), MakeTextVar("EMPTY", 50),
                   MakeTextVar("OUT", 50)};
  app.int_vars = {MakeIntVar("INT", 42, 5), MakeIntVar(std::string(kListBoxIndex), -9),
                  MakeIntVar("SEL", 1), MakeIntVar("COUNT", -5), MakeIntVar("CHECK", -5)};
  app.number_vars = {MakeNumberVar("AMOUNT", 3.14, 8, 2, true)};
  return app;
}

// Holds a player over ControlsApp plus the memory windows of its open controls. Records live in
// the application and windows in a separate deque, so W(i) counts open controls only. With A, B, C
// open, D closed and E open, E is controls[4] but its window is W(3).
class ControlOps : public ::testing::Test {
 protected:
  ControlOps() { p.app().controls.reserve(16); }  // references from Add stay valid
  // Adds a control record; with `open` it gets a window of its own.
  ControlRec& Add(std::string name, bool open = true, ControlKind kind = ControlKind::Label) {
    p.app().controls.push_back(MakeControl(std::move(name)));
    p.app().controls.back().kind = static_cast<std::int32_t>(kind);
    if (open) p.app().controls.back().window = &windows.emplace_back();
    return p.app().controls.back();
  }
  MemoryControlWindow& AddOpen(std::string name, ControlKind kind = ControlKind::Label) {
    // Opening is forced here, so the last window in the deque is the one this control just got.
    Add(std::move(name), true, kind);
    return windows.back();
  }
  MemoryControlWindow& W(std::size_t index) { return windows[index]; }
  // The variable must exist, because the lookup result is dereferenced without a check. Text has
  // the same precondition.
  std::int32_t Int(std::string_view name) { return FindByName(p.app().int_vars, name)->value; }
  const std::string& Text(std::string_view name) {
    return FindByName(p.app().text_vars, name)->data;
  }

  // Must be declared before p, whose initializer uses it: members are constructed in declaration
  // order.
  RecordingHost host;
  Player p{ControlsApp(), "/nonexistent", host};
  std::deque<MemoryControlWindow> windows;  // stable addresses
};

TEST_F(ControlOps, TheFirstControlOfTheNameIsActedOn) {
  Add("C");
  Add("C");
  ShowControl(p, "C", false);
  FocusControl(p, "C");
  ClickControl(p, "C");
  EXPECT_EQ(W(0).calls, (Lines{"hide", "focus", "post_click"}));
  EXPECT_TRUE(W(1).calls.empty());
  // No control is called "c", so the first window keeps its three calls.
  ShowControl(p, "c", true);  // names compare exactly
  EXPECT_EQ(W(0).calls.size(), 3u);
}

TEST_F(ControlOps, EditTextAndButtonCaptionSkipTransparentRecords) {
  Add("C").transparent = 1;
  Add("C");
  SetEditText(p, "C", "TXT");
  SetButtonCaption(p, "C", "INT");
  EXPECT_TRUE(W(0).calls.empty());
  // SetEditText only sets the text, while SetButtonCaption also updates the parent. INT is 42 at
  // width 5, so the caption has three leading blanks, which the edit text would lose.
  EXPECT_EQ(W(1).calls, (Lines{"set_text $ 12 ab", "set_text    42", "update_parent"}));
  // The record keeps the name of the variable, not the text shown for it.
  EXPECT_EQ(p.app().controls[1].content, "INT");
  EXPECT_EQ(p.app().controls[0].content, "");
  ShowControl(p, "C", false);  // the others take the first record, transparent or not
  EXPECT_EQ(W(0).calls, Lines{"hide"});
}

TEST_F(ControlOps, AmountsLoseDollarsAndBlanksOnlyWhenNumeric) {
  const struct {
    const char* variable;
    const char* shown;
  } cases[] = {
      {"AMOUNT", "3.14"},       {"INT", "42"},  {"TXT", "$ 12 ab"},
      {"STR", "$ 5 read-only"}, {"nobody", ""},
  };
  Add("E");
  Add("T");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variable);
    // The old text proves that an unknown variable empties the edit instead of leaving it as it
    // was.
    W(0).text = "old";
    // An empty value types nothing, so text left from the case before would make the "nobody" case
    // fail.
    W(1).typed.clear();
    SetEditText(p, "E", c.variable);
    EXPECT_EQ(W(0).text, c.shown);
    TypeIntoEdit(p, "T", c.variable);
    EXPECT_EQ(W(1).typed, c.shown);
  }
}

TEST_F(ControlOps, TypingMeetsAnEditsFilterAndNoOtherKinds) {
  p.app().string_vars.push_back(MakeStringVar("DIGITS", "0123456789"));
  p.app().text_vars.push_back(MakeTextVar("MIXED", 50, "1a-2.b"));
  // For an edit, group_name names the string variable that lists the characters it takes. Of
  // "1a-2.b" the letters are dropped, while the minus and the point get through although DIGITS
  // does not list them. The label carries the same group_name and receives everything.
  Add("E", true, ControlKind::Edit).group_name = "DIGITS";
  Add("L").group_name = "DIGITS";
  TypeIntoEdit(p, "E", "MIXED");
  TypeIntoEdit(p, "L", "MIXED");
  EXPECT_EQ(W(0).typed, "1-2.");
  EXPECT_EQ(W(1).typed, "1a-2.b");
}

TEST_F(ControlOps, TypingAnEmptyValueSendsNothing) {
  Add("T");
  TypeIntoEdit(p, "T", "EMPTY");
  TypeIntoEdit(p, "T", "nobody");
  EXPECT_TRUE(W(0).calls.empty());
  TypeIntoEdit(p, "T", "INT");
  // Characters are sent one call at a time, and the padding of "   42" is gone before typing
  // starts.
  EXPECT_EQ(W(0).calls, (Lines{"type 4", "type 2"}));
}

TEST_F(ControlOps, ShowBoundValueKeepsTheNewContentAndRepaintsBehindTransparentOnes) {
  Add("L").transparent = 1;
  Add("M");
  ShowBoundValue(p, "L", "INT");
  ShowBoundValue(p, "M", "TXT");
  // The transparent control needs what lies behind it repainted after its text changes and before
  // the parent is updated. The opaque one goes straight to the parent.
  EXPECT_EQ(W(0).calls, (Lines{"set_text    42", "invalidate_behind", "update_parent"}));
  EXPECT_EQ(W(1).calls, (Lines{"set_text $ 12 ab", "update_parent"}));
  EXPECT_EQ(p.app().controls[0].content, "INT");
  EXPECT_EQ(p.app().controls[1].content, "TXT");
  // The content field holds 23 characters.
  ShowBoundValue(p, "M", std::string(30, 'n'));
  EXPECT_EQ(p.app().controls[1].content, std::string(23, 'n'));
}

TEST_F(ControlOps, GetControlTextStoresIntoTheVariable) {
  Add("E").window->SetText("17 apples");
  GetControlText(p, "E", "OUT");
  GetControlText(p, "E", "INT");
  EXPECT_EQ(Text("OUT"), "17 apples");
  // Storing into an integer variable takes the leading number of "17 apples" and drops the rest.
  EXPECT_EQ(Int("INT"), 17);
}

TEST_F(ControlOps, ChecksAndClicks) {
  Add("B");
  CheckAndClick(p, "B");
  EXPECT_EQ(W(0).calls, (Lines{"set_check 1", "post_click"}));
  EXPECT_EQ(W(0).clicks, 1);
  // Only state 1 is stored as checked; state 2 gives 0, the same as unchecked.
  const struct {
    int state;
    std::int32_t stored;
  } cases[] = {{1, 1}, {0, 0}, {2, 0}};
  for (const auto& c : cases) {
    W(0).check_state = c.state;
    StoreCheckState(p, "B", "CHECK");
    EXPECT_EQ(Int("CHECK"), c.stored) << c.state;
  }
  // The last case left the state at 2, so reading 0 afterwards shows that Uncheck really changed
  // it.
  Uncheck(p, "B");
  EXPECT_EQ(W(0).check_state, 0);
}

TEST_F(ControlOps, EnablingWithAndWithoutRepaint) {
  Add("C");
  // The last argument asks for a repaint: without it the window is just disabled, with it an
  // erasing invalidate follows the enable.
  EnableControl(p, "C", false, false);
  EnableControl(p, "C", true, true);
  EXPECT_EQ(W(0).calls, (Lines{"disable", "enable", "invalidate erase"}));
}

TEST_F(ControlOps, ListAddInsertsAtTheSelectionOrAppends) {
  AddOpen("L", ControlKind::ListBox).items = {"a", "b", "c", "d"};
  // The new item takes the selected index and pushes the old one down: with 2 selected it lands
  // between "b" and "c". With -1 it goes to the end.
  W(0).selected = 2;
  ListAdd(p, "L", "TXT");
  EXPECT_EQ(W(0).items, (Lines{"a", "b", "$ 12 ab", "c", "d"}));
  W(0).selected = -1;
  ListAdd(p, "L", "INT");
  // Unlike edits, lists keep the padding of a number.
  EXPECT_EQ(W(0).items.back(), "   42");
  // An empty value adds no item, so the count stays at the four original items plus two.
  ListAdd(p, "L", "EMPTY");
  EXPECT_EQ(W(0).items.size(), 6u);
}

TEST_F(ControlOps, SortedListsPlaceAppendedItems) {
  AddOpen("L", ControlKind::ListBox).items = {"apple", "pear"};
  // With option4 at 1 an appended item goes to its sorted place, so "mango" ends up between
  // "apple" and "pear".
  p.app().controls[0].option4 = 1;
  // SetValue stores the scratch text into the named variable, so the scratch has to be filled
  // first. OUT then feeds ListAdd.
  p.SetScratch("mango");
  SetValue(p, "OUT");
  ListAdd(p, "L", "OUT");
  EXPECT_EQ(W(0).items, (Lines{"apple", "mango", "pear"}));
}

TEST_F(ControlOps, DuplicatesAreRefusedOnlyWithOptionOneAndOnlyWhenExactlyEqual) {
  const struct {
    std::int32_t option2;
    const char* existing;
    bool added;
  } cases[] = {
      {1, "$ 12 ab", false}, {1, "$ 12 AB", true},  {0, "$ 12 ab", true},
      {2, "$ 12 ab", true},  {1, "$ 12 ab ", true},
  };
  Add("L", true, ControlKind::ListBox);
  Add("CB", true, ControlKind::ComboBox);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.option2) + " " + c.existing);
    // Both controls are open, so index 0 is the list box and 1 the combo box among records and
    // windows alike.
    for (std::size_t i : {0u, 1u}) {
      p.app().controls[i].option2 = c.option2;
      W(i).items = {"x", c.existing};
      // Each case starts from two items and no selection, so an accepted item makes three and a
      // refused one leaves two.
      W(i).selected = -1;
    }
    ListAdd(p, "L", "TXT");
    ComboAdd(p, "CB", "TXT");
    EXPECT_EQ(W(0).items.size(), c.added ? 3u : 2u);
    EXPECT_EQ(W(1).items.size(), c.added ? 3u : 2u);
  }
}

TEST_F(ControlOps, ComboAddAppendsWhateverIsSelected) {
  AddOpen("CB", ControlKind::ComboBox).items = {"a", "b"};
  // In a list box this selection would put the new item in front of "a"; a combo box ignores it.
  W(0).selected = 0;
  ComboAdd(p, "CB", "TXT");
  EXPECT_EQ(W(0).items, (Lines{"a", "b", "$ 12 ab"}));
}

TEST_F(ControlOps, ListDeleteSelectedReselectsTheIndexAndStoresIt) {
  AddOpen("L", ControlKind::ListBox).items = {"a", "b", "c"};
  W(0).selected = 1;
  // Deleting "b" moves "c" to index 1, and that same index is selected again and stored.
  ListDeleteSelected(p, "L");
  EXPECT_EQ(W(0).items, (Lines{"a", "c"}));
  EXPECT_EQ(W(0).selected, 1);
  EXPECT_EQ(Int(kListBoxIndex), 1);

  // Index 1 is now past the end, since only "a" is left, so the selection becomes -1.
  // LISTBOX_INDEX still receives the index that was deleted.
  ListDeleteSelected(p, "L");  // the last item: nothing is selected afterwards
  EXPECT_EQ(W(0).items, Lines{"a"});
  EXPECT_EQ(W(0).selected, -1);
  EXPECT_EQ(Int(kListBoxIndex), 1);

  // Put back to the marker, because the variable already holds 1 and a wrong store could go
  // unnoticed.
  FindByName(p.app().int_vars, kListBoxIndex)->value = -9;
  ListDeleteSelected(p, "L");  // no selection: nothing
  EXPECT_EQ(W(0).items, Lines{"a"});
  EXPECT_EQ(Int(kListBoxIndex), -9);
}

TEST_F(ControlOps, ComboDeleteSelectedLeavesTheFirstItemSelected) {
  AddOpen("CB", ControlKind::ComboBox).items = {"a", "b", "c"};
  W(0).selected = 2;
  ComboDeleteSelected(p, "CB");
  EXPECT_EQ(W(0).items, (Lines{"a", "b"}));
  EXPECT_EQ(W(0).selected, 0);
  EXPECT_EQ(Int(kListBoxIndex), -9);  // combo boxes store no index
  W(0).items = {"only"};
  // Once the only item is deleted there is no first item to select, so the selection must end at
  // -1.
  W(0).selected = 0;
  ComboDeleteSelected(p, "CB");
  EXPECT_TRUE(W(0).items.empty());
  EXPECT_EQ(W(0).selected, -1);
}

TEST_F(ControlOps, GettingTheSelectedItem) {
  AddOpen("L", ControlKind::ListBox).items = {"a", "17 b"};
  AddOpen("CB", ControlKind::ComboBox).items = {"x", "y"};
  W(0).selected = 1;
  W(1).selected = 0;
  // Besides storing the item, here 17 from "17 b", a list box get writes the selected index to
  // LISTBOX_INDEX.
  ListGetSelected(p, "L", "INT");
  EXPECT_EQ(Int("INT"), 17);
  EXPECT_EQ(Int(kListBoxIndex), 1);
  ComboGetSelected(p, "CB", "OUT");
  EXPECT_EQ(Text("OUT"), "x");
  // The combo box had item 0 selected, so a 1 here shows that its get left the list box's index
  // alone.
  EXPECT_EQ(Int(kListBoxIndex), 1);
  // With nothing selected the get stores nothing, and OUT keeps the "x" from the combo box.
  W(0).selected = -1;
  ListGetSelected(p, "L", "OUT");
  EXPECT_EQ(Text("OUT"), "x");
}

TEST_F(ControlOps, SelectingFromAnIntegerVariable) {
  AddOpen("L", ControlKind::ListBox).items = {"a", "b", "c"};
  ListSelect(p, "L", "SEL");
  EXPECT_EQ(W(0).selected, 1);
  FindByName(p.app().int_vars, "SEL")->value = -1;
  ListSelect(p, "L", "SEL");
  EXPECT_EQ(W(0).selected, -1);
  // Without such a variable the selection stays, whatever was read last.
  W(0).selected = 2;
  // If the selection fell back on the last integer read, this 0 would select item 0. TXT is not an
  // integer and "nobody" does not exist, so item 2 must stay selected.
  p.values().last_integer = 0;
  ListSelect(p, "L", "TXT");
  ListSelect(p, "L", "nobody");
  EXPECT_EQ(W(0).selected, 2);
}

TEST_F(ControlOps, CountingAndClearing) {
  AddOpen("L", ControlKind::ListBox).items = {"a", "b", "c"};
  ListCount(p, "L", "COUNT");
  EXPECT_EQ(Int("COUNT"), 3);
  ListClear(p, "L");
  ListCount(p, "L", "COUNT");
  EXPECT_EQ(Int("COUNT"), 0);
}

// A list or combo operation aimed at a control of another kind gets what the
// desktop's default window procedure answers: 0 for every message. A count
// stores 0; the "selection" is item 0, so deleting stores index 0 and
// getting stores whatever the scratch text held; nothing is added or cleared.
TEST_F(ControlOps, ItemOperationsOnAnotherKindAnswerZero) {
  AddOpen("LBL").items = {"kept"};  // a label
  AddOpen("L", ControlKind::ListBox).items = {"list item"};
  AddOpen("CB", ControlKind::ComboBox).items = {"combo item"};
  const struct {
    const char* name;
    // The lambdas capture nothing, so they convert to plain function pointers and work on the
    // player passed to them.
    void (*op)(Player&);
    const char* count;   // COUNT afterwards
    const char* out;     // OUT afterwards
    std::int32_t index;  // LISTBOX_INDEX afterwards
  } cases[] = {
      {"ListCount on a label", [](Player& pl) { ListCount(pl, "LBL", "COUNT"); }, "0", "", -9},
      {"ComboCount on a list", [](Player& pl) { ComboCount(pl, "L", "COUNT"); }, "0", "", -9},
      {"ListCount on a combo", [](Player& pl) { ListCount(pl, "CB", "COUNT"); }, "0", "", -9},
      {"ListDeleteSelected on a label", [](Player& pl) { ListDeleteSelected(pl, "LBL"); }, "-5", "",
       0},
      {"ListGetSelected on a combo",
       [](Player& pl) {
         // Item 0 supplies no text here, so what the get stores is whatever the scratch holds.
         // Setting it makes that visible in OUT.
         pl.SetScratch("stale");
         ListGetSelected(pl, "CB", "OUT");
       },
       "-5", "stale", 0},
      {"ComboGetSelected on a label",
       [](Player& pl) {
         pl.SetScratch("stale");
         ComboGetSelected(pl, "LBL", "OUT");
       },
       "-5", "stale", -9},
      {"adds and clears",
       [](Player& pl) {
         ListAdd(pl, "LBL", "TXT");
         ComboAdd(pl, "L", "TXT");
         ListAdd(pl, "CB", "TXT");
         ComboClear(pl, "L");
         ListClear(pl, "CB");
         ComboDeleteSelected(pl, "LBL");
       },
       "-5", "", -9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one player, so the three variables go back to their starting values before
    // each operation.
    FindByName(p.app().int_vars, "COUNT")->value = -5;
    FindByName(p.app().int_vars, kListBoxIndex)->value = -9;
    FindByName(p.app().text_vars, "OUT")->data.clear();
    c.op(p);
    EXPECT_EQ(std::to_string(Int("COUNT")), c.count);
    EXPECT_EQ(Text("OUT"), c.out);
    EXPECT_EQ(Int(kListBoxIndex), c.index);
    // No operation in the table may touch the items of any control, whether it was the target or
    // not.
    EXPECT_EQ(W(0).items, Lines{"kept"});
    EXPECT_EQ(W(1).items, Lines{"list item"});
    EXPECT_EQ(W(2).items, Lines{"combo item"});
  }
}

TEST_F(ControlOps, ShowControlInGroupHidesTheGroupThenShowsTheControl) {
  Add("A").back_name = "G";
  Add("B").back_name = "G";
  Add("C").back_name = "H";
  Add("D", false).back_name = "G";  // closed form: nothing to hide
  Add("E");
  ShowControlInGroup(p, "B");
  EXPECT_EQ(W(0).calls, Lines{"hide"});
  // The target belongs to the group as well, so it is hidden with the others before it is shown.
  EXPECT_EQ(W(1).calls, (Lines{"hide", "show"}));
  EXPECT_TRUE(W(2).calls.empty());
  // An empty group name hides nothing else, not even other ungrouped controls.
  ShowControlInGroup(p, "E");
  // D has no window, so the window of E is the fourth one, W(3).
  EXPECT_EQ(W(3).calls, Lines{"show"});
  EXPECT_EQ(W(0).calls.size(), 1u);
}

TEST_F(ControlOps, TabStopsChangeTheRecordAndTheStyle) {
  ControlRec& c = Add("C");
  W(0).tab_stop = false;
  SetTabStop(p, "C", false);
  EXPECT_FALSE(W(0).tab_stop);
  // option6 stores the opposite of the argument: 1 takes the control out of the tab order and 0
  // puts it back.
  EXPECT_EQ(c.option6, 1);
  SetTabStop(p, "C", true);
  EXPECT_TRUE(W(0).tab_stop);
  EXPECT_EQ(c.option6, 0);
}

TEST_F(ControlOps, AnimationsRestartAndStopAtTheFirstFrame) {
  ControlRec& c = Add("A");
  c.first_frame = 3;
  c.current_frame = 7;
  c.colour1.green = 2;
  c.colour1.blue = 1;
  StartAnimation(p, "A");
  EXPECT_EQ(c.current_frame, 3);
  EXPECT_EQ(p.run_of(c).animation_passes, 0);
  EXPECT_FALSE(p.run_of(c).animation_stopped);
  c.current_frame = 5;
  StopAnimation(p, "A");
  EXPECT_EQ(c.current_frame, 3);
  EXPECT_TRUE(p.run_of(c).animation_stopped);
  // The run is the player's; the record keeps the file's channels.
  EXPECT_EQ(c.colour1.green, 2);
  EXPECT_EQ(c.colour1.blue, 1);
  EXPECT_EQ(W(0).calls, (Lines{"invalidate", "invalidate"}));
}

// A control whose form is closed has no window: its record still changes and
// nothing else happens.
TEST_F(ControlOps, ClosedFormsStillTakeRecordChanges) {
  ControlRec& c = Add("C", false);
  // SetButtonCaption passes over transparent records, so this one must be opaque for its content
  // to change to "TXT" below.
  c.transparent = 0;
  SetBlink(p, "C", true);
  SetHoverHighlight(p, "C", true);
  SetPointerCursor(p, "C", true);
  SetTabStop(p, "C", false);
  SetControlEvent(p, "C", std::string(30, 'e'));
  ShowBoundValue(p, "C", "INT");
  EXPECT_EQ(c.colour3.blue, 1);
  EXPECT_EQ(c.option3, 1);
  EXPECT_EQ(c.option4, 1);
  // This flag is 1 because the tab stop was switched off; the three above are 1 because their
  // settings were switched on.
  EXPECT_EQ(c.option6, 1);
  // The event name is cut to 23 characters, the same limit as the content field.
  EXPECT_EQ(c.click_name, std::string(23, 'e'));
  EXPECT_EQ(c.content, "INT");
  SetButtonCaption(p, "C", "TXT");
  EXPECT_EQ(c.content, "TXT");
  SetBlink(p, "C", false);
  SetHoverHighlight(p, "C", false);
  SetPointerCursor(p, "C", false);
  SetTabStop(p, "C", true);
  EXPECT_EQ(c.colour3.blue, 0);
  EXPECT_EQ(c.option3, 0);
  EXPECT_EQ(c.option4, 0);
  EXPECT_EQ(c.option6, 0);

  // Operations that only reach the window leave the variables alone.
  Application before = p.app();
  GetControlText(p, "C", "OUT");
  ListGetSelected(p, "C", "OUT");
  ListDeleteSelected(p, "C");
  ListCount(p, "C", "COUNT");
  StoreCheckState(p, "C", "CHECK");
  ListAdd(p, "C", "TXT");
  ComboAdd(p, "C", "TXT");
  TypeIntoEdit(p, "C", "TXT");
  SetEditText(p, "C", "TXT");
  ShowControlInGroup(p, "C");
  EXPECT_TRUE(p.app() == before);
}

}  // namespace
}  // namespace korset
