// SPDX-License-Identifier: MIT
#include "actions/menu_ops.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/dispatcher.h"
#include "platform/memory_control_window.h"
#include "support/make_records.h"
#include "support/recording_host.h"

namespace korset {
namespace {

using korset::MemoryControlWindow;
using testing::MakeAction;
using testing::MakeControl;
using testing::MakeDialog;
using testing::MakeIntVar;
using testing::MakeMenuItem;
using testing::MakeMessageBox;
using testing::MakeTextVar;
using testing::RecordingHost;
using Lines = std::vector<std::string>;

// Exercises menu items from command id to effect: a chosen command finds its item, and the item's
// action name is tried as a message box, a dialog and an action list in turn. Items are also found
// by name to set or read their text, state or action. The player talks to a recording host, and a
// memory window attached to control C logs what show and hide do, so the tests mostly compare
// recorded calls. Tests that need another action list build a second player from a copy of the
// application.
constexpr int kShow = 7, kHide = 8;

// Ids start at 2029 and rise by 5 per real item, so the four real items get 2029, 2034, 2039 and
// 2044. A separator has id 0 and uses up no step. The label must match in capitals: "separator"
// counts as an ordinary item.
TEST(MenuCommandIds, ItemsCountInStepsOfFiveAndSeparatorsTakeNone) {
  Application app;
  app.menu_items = {MakeMenuItem("a", "", "Open", "File"), MakeMenuItem("s", "", "SEPARATOR"),
                    MakeMenuItem("b", "", "Save", "File"), MakeMenuItem("c", "", "Cut", "Edit"),
                    MakeMenuItem("s2", "", "SEPARATOR"),   MakeMenuItem("d", "", "separator")};
  RecordingHost host;
  Player p(std::move(app), "/nonexistent", host);
  std::vector<std::int32_t> ids;
  for (const MenuItemRec& item : p.app().menu_items) ids.push_back(item.command_id);
  EXPECT_EQ(ids, (std::vector<std::int32_t>{2029, 0, 2034, 2039, 0, 2044}));
}

// Items M1 (command 2029) and M2 (2034); "BOTH" is a message box, a dialog
// and an action list, "DLG" a dialog and an action list, "ACT" only actions.
class Menus : public ::testing::Test {
 protected:
  Menus() {
    Application app;
    app.menu_items = {MakeMenuItem("M1", "BOTH"), MakeMenuItem("M2", "ACT"),
                      MakeMenuItem(std::string(29, 'P') + "Q", "ACT"),
                      MakeMenuItem(std::string(29, 'P') + "R", "DLG")};
    app.message_boxes = {MakeMessageBox("BOTH", "", "")};
    app.dialogs = {MakeDialog("BOTH"), MakeDialog("DLG")};
    app.controls = {MakeControl("C")};
    app.text_vars = {MakeTextVar("LABEL", 40, "&Open\tCtrl+O"), MakeTextVar("OUT", 40, "old")};
    app.int_vars = {MakeIntVar("NUM", 7, 3)};
    app.actions = {MakeAction("BOTH", kHide, "C"), MakeAction("DLG", kHide, "C"),
                   MakeAction("ACT", kShow, "C"), MakeAction("NEW", kHide, "C")};
    p = std::make_unique<Player>(std::move(app), "/nonexistent", host);
    // Attached after the move, because the pointer has to go into the control record the player
    // now owns.
    p->app().controls[0].window = &window;
  }
  MenuItemRec& Item(std::size_t i) { return p->app().menu_items[i]; }
  RecordingHost host;
  MemoryControlWindow window;
  // Declared last so that it is destroyed first, while the host and window it refers to still
  // exist.
  std::unique_ptr<Player> p;
};

// The search stops at the first kind that bears the name: BOTH shows its message box but neither
// opens its dialog nor hides C, and DLG opens its dialog without running its actions.
TEST_F(Menus, CommandsTryMessageBoxThenDialogThenActions) {
  RunMenuCommand(*p, 11, 2029);
  EXPECT_EQ(host.calls, Lines{"message_box owner=11 caption=\"\" text=\"\" icon=none"});
  host.calls.clear();
  Item(0).action = "DLG";
  RunMenuCommand(*p, 11, 2029);
  EXPECT_EQ(host.calls, Lines{"open_dialog DLG owner=11"});
  EXPECT_TRUE(window.calls.empty());
  host.calls.clear();
  RunMenuCommand(*p, 11, 2034);
  EXPECT_EQ(window.calls, Lines{"show"});
  EXPECT_TRUE(host.calls.empty());
  // 2030 falls between two steps and 2024 one step below the first id, so no item has these ids
  // and nothing runs.
  for (std::int32_t id : {0, 2030, 2024, 9999}) RunMenuCommand(*p, 11, id);
  EXPECT_TRUE(host.calls.empty());
  EXPECT_EQ(window.calls.size(), 1u);
}

TEST_F(Menus, ItemNamesCompareInTheirFirst29Characters) {
  const std::string p29(29, 'P');
  const struct {
    std::string given;
    const char* found;  ///< the item's name; null: none
  } cases[] = {
      {"M1", "M1"},
      {"M2", "M2"},
      {"m1", nullptr},
      {"M", nullptr},
      {"M1x", nullptr},
      {"", nullptr},
      {p29, "PPPPPPPPPPPPPPPPPPPPPPPPPPPPPQ"},  // the first of the two that share 29
      {p29 + "R", "PPPPPPPPPPPPPPPPPPPPPPPPPPPPPQ"},
      {p29 + "anything else", "PPPPPPPPPPPPPPPPPPPPPPPPPPPPPQ"},
      {std::string(28, 'P'), nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    MenuItemRec* item = FindMenuItemByName(*p, c.given);
    if (!c.found) {
      EXPECT_EQ(item, nullptr);
    } else {
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(item->item_name, c.found);
    }
  }
}

TEST_F(Menus, TextsGoThroughValues) {
  MenuItemSetText(*p, "M1", "LABEL");
  MenuItemSetText(*p, "M2", "nobody");
  MenuItemSetText(*p, "none", "LABEL");
  // A value name that is not found still sets the item, to an empty text; an item name that is not
  // found makes no call at all.
  EXPECT_EQ(host.calls, (Lines{"set_menu_text M1 \"&Open\tCtrl+O\"", "set_menu_text M2 \"\""}));
  host.menu_texts["M2"] = "Save\tCtrl+S";
  MenuItemGetText(*p, "M2", "OUT");
  EXPECT_EQ(FindByName(p->app().text_vars, "OUT")->data, "Save\tCtrl+S");
  host.menu_texts.erase("M1");  // an item whose text cannot be read
  MenuItemGetText(*p, "M1", "OUT");
  EXPECT_EQ(FindByName(p->app().text_vars, "OUT")->data, "Save\tCtrl+S");
  host.menu_texts["M1"] = "12 items";
  // The text is stored as SetValue would store it, so an integer variable takes the leading
  // number, 12.
  MenuItemGetText(*p, "M1", "NUM");
  EXPECT_EQ(FindByName(p->app().int_vars, "NUM")->value, 12);
}

TEST_F(Menus, StateActionsReplaceTheWholeState) {
  p->app().actions = {MakeAction("S", 187, "", "", "M1"), MakeAction("S", 188, "", "", "M1"),
                      MakeAction("S", 186, "", "", "M2"), MakeAction("S", 189, "", "", "M2"),
                      MakeAction("S", 188, "", "", "nobody")};
  // A new player so that its action index sees the replaced list.
  Application app = p->app();
  // The copied record still points at the fixture's window; q starts with its control closed
  // instead.
  app.controls[0].window = nullptr;
  Player q(std::move(app), "/nonexistent", host);
  RunActions(q, "S");
  // M1 goes from grayed to checked and does not stay grayed as well. Codes 186 and 189 both give
  // enabled, and the action for "nobody" records nothing.
  EXPECT_EQ(host.calls, (Lines{"set_menu_state M1 grayed", "set_menu_state M1 checked",
                               "set_menu_state M2 enabled", "set_menu_state M2 enabled"}));
  EXPECT_EQ(host.menu_states["M1"], MenuItemState::Checked);
}

TEST_F(Menus, SetActionChangesWhatTheItemRunsNext) {
  MenuItemSetAction(*p, "M2", "NEW");
  RunMenuCommand(*p, 0, 2034);
  EXPECT_EQ(window.calls, Lines{"hide"});
  MenuItemSetAction(*p, "M2", std::string(30, 'x'));
  // Action names are cut when stored: 23 of the 30 characters remain.
  EXPECT_EQ(Item(1).action, std::string(23, 'x'));
  MenuItemSetAction(*p, "nobody", "ACT");
  EXPECT_EQ(Item(0).action, "BOTH");
}

// The second action points M2 at NEW while ACT is still running from M2. The running list must not
// depend on the item's name field, so the second show still happens; only the next command runs
// NEW and hides C.
TEST_F(Menus, ACommandWhoseActionsChangeItsOwnActionRunsToTheEnd) {
  Application app = p->app();
  app.actions = {MakeAction("ACT", kShow, "C"), MakeAction("ACT", 190, "", "NEW", "M2"),
                 MakeAction("ACT", kShow, "C"), MakeAction("NEW", kHide, "C")};
  app.controls[0].window = nullptr;
  Player q(std::move(app), "/nonexistent", host);
  q.app().controls[0].window = &window;
  RunMenuCommand(q, 0, 2034);
  EXPECT_EQ(window.calls, (Lines{"show", "show"}));
  RunMenuCommand(q, 0, 2034);
  EXPECT_EQ(window.calls, (Lines{"show", "show", "hide"}));
}

TEST_F(Menus, MenuActionsTakeTheItemFromTheTextAndTheValueFromTheOperand) {
  Application app = p->app();
  app.actions = {MakeAction("E", 184, "ignored", "LABEL", "M2"),
                 MakeAction("E", 185, "ignored", "OUT", "M2"),
                 MakeAction("E", 190, "ignored", "NEW", "M1")};
  app.controls[0].window = nullptr;
  Player q(std::move(app), "/nonexistent", host);
  RunActions(q, "E");
  // Code 184 put LABEL's text on M2 and code 185 read it back from the host, so OUT changes from
  // "old" to that text.
  EXPECT_EQ(FindByName(q.app().text_vars, "OUT")->data, "&Open\tCtrl+O");
  EXPECT_EQ(q.app().menu_items[0].action, "NEW");
}

}  // namespace
}  // namespace korset
