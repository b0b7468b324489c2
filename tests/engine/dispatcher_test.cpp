// SPDX-License-Identifier: MIT
#include "actions/dispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "actions/action_kinds.h"
#include "appfile/control_kinds.h"
#include "platform/memory_control_window.h"
#include "support/make_records.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

namespace korset {
namespace {

using korset::MemoryControlWindow;
using testing::MakeAction;
using testing::MakeControl;
using testing::MakeDialog;
using testing::MakeIntVar;
using testing::MakeMessageBox;
using testing::MakeStringVar;
using testing::MakeTextVar;
using testing::RecordingHost;
using Lines = std::vector<std::string>;

// Loads small action lists into a Player, runs them by event name and reads back what reached the
// control window and the host. A run takes the matching records in file order until one ends it; a
// comparison that holds posts its name, which runs later when the host's loop is driven. The tests
// then nest runs and dialogs inside one another through host callbacks, up to the depth bounds.
// The last two go through the whole table of action kinds, first for its entries and then for
// operands that match nothing.
constexpr int kShow = 7, kHide = 8, kFocus = 15, kBrowserBack = 191, kCompare = 166;
// The comparison result an action asks for, given as its last operand: ONE against TWO holds for
// kLess and fails for kEqual.
constexpr int kLess = -1, kEqual = 0;

// An application with one control "C" (shown by `window`), the integers
// ONE = 1 and TWO = 2, and the given actions. The focus window is 5.
class Dispatcher : public ::testing::Test {
 protected:
  // The controls are reached below as 0 and 1, so an application passed in must not bring controls
  // of its own. The host and the windows are kept across calls, so a test that loads twice clears
  // their recorded calls itself.
  void Load(std::vector<ActionRec> actions, Application app = {}) {
    app.controls.push_back(MakeControl("C"));
    // A shown browser that can go back.
    app.controls.push_back(MakeControl("BR"));
    app.controls.back().kind = static_cast<std::int32_t>(ControlKind::WebBrowser);
    app.controls.back().visible = 1;
    app.controls.back().option2 = 1;
    app.int_vars.push_back(MakeIntVar("ONE", 1));
    app.int_vars.push_back(MakeIntVar("TWO", 2));
    app.actions = std::move(actions);
    host.focus = 5;
    p = std::make_unique<Player>(std::move(app), "/nonexistent", host);
    // Attached only now, because the application has been moved into the Player and its records
    // live there.
    p->app().controls[0].window = &window;
    p->app().controls[1].window = &browser;
  }
  RecordingHost host;
  MemoryControlWindow window;
  MemoryControlWindow browser;
  // Declared last so that it is destroyed first, while the host and windows it refers to still
  // exist.
  std::unique_ptr<Player> p;
};

TEST_F(Dispatcher, EventNamesMatchExactlyAndCaseSensitively) {
  Load({MakeAction("Go", kShow, "C")});
  for (const char* name : {"go", "GO", "Go ", " Go", "G", "Go2", ""}) RunActions(*p, name);
  EXPECT_TRUE(window.calls.empty());
  RunActions(*p, "Go");
  EXPECT_EQ(window.calls, Lines{"show"});
}

TEST_F(Dispatcher, MatchingRecordsRunOnceEachInFileOrder) {
  Load({MakeAction("E", kShow, "C"), MakeAction("other", kHide, "C"), MakeAction("E", kHide, "C"),
        MakeAction("e", kFocus, "C"), MakeAction("E", kFocus, "C")});
  RunActions(*p, "E");
  EXPECT_EQ(window.calls, (Lines{"show", "hide", "focus"}));
}

TEST_F(Dispatcher, KindsOutsideTheTableAreSkipped) {
  // Both ends of the integer range are tried, so a kind must be checked on both sides before it is
  // used as an index. The valid record at the end proves that the run goes on past them.
  Load({MakeAction("E", -1, "C"), MakeAction("E", 200, "C"),
        MakeAction("E", std::numeric_limits<std::int32_t>::min(), "C"),
        MakeAction("E", std::numeric_limits<std::int32_t>::max(), "C"),
        MakeAction("E", kShow, "C")});
  RunActions(*p, "E");
  EXPECT_EQ(window.calls, Lines{"show"});
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(Dispatcher, DialogsMessageBoxesAndClosingEndTheRunWhetherOrNotTheObjectExists) {
  const struct {
    int kind;
    bool exists;
    Lines host_calls;
  } cases[] = {
      {150, true, {"open_dialog D owner=5"}},
      {150, false, {}},
      {151, true, {"close_dialog D", "invalidate_focus 5"}},
      {151, false, {"invalidate_focus 5"}},
      {152, false, {"wake"}},
      {154, true, {"message_box owner=5 caption=\"\" text=\"\" icon=none"}},
      {154, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + (c.exists ? " present" : " absent"));
    Application app;
    if (c.exists) {
      app.dialogs.push_back(MakeDialog("D"));
      // Both objects are named D, so the one flag serves the dialog kinds and the message box kind
      // alike.
      app.message_boxes.push_back(MakeMessageBox("D", "", ""));
    }
    host.calls.clear();
    window.calls.clear();
    Load({MakeAction("E", c.kind, "D"), MakeAction("E", kShow, "C")}, std::move(app));
    RunActions(*p, "E");
    EXPECT_EQ(host.calls, c.host_calls);
    // The show record follows the kind under test, so an empty list means that the run ended
    // there, even for an absent object.
    EXPECT_TRUE(window.calls.empty());
  }
}

TEST_F(Dispatcher, FalseComparisonGoesOn) {
  Load({MakeAction("E", kCompare, "ONE", "TWO", "J", kEqual), MakeAction("E", kShow, "C")});
  RunActions(*p, "E");
  EXPECT_EQ(window.calls, Lines{"show"});
  // A comparison that fails posts nothing, so J cannot run later either.
  EXPECT_TRUE(p->posted().waiting().empty());
}

TEST_F(Dispatcher, TrueComparisonEndsTheRunAndItsNameRunsLaterFromTheLoop) {
  Load({MakeAction("E", kCompare, "ONE", "TWO", "J", kLess), MakeAction("E", kShow, "C"),
        MakeAction("J", kHide, "C")});
  RunActions(*p, "E");
  EXPECT_TRUE(window.calls.empty());  // neither the record after it nor J yet
  // Posting wakes the loop; the name itself only waits in the queue.
  EXPECT_EQ(host.calls, Lines{"wake"});
  ASSERT_EQ(p->posted().waiting().size(), 1u);
  EXPECT_EQ(p->posted().waiting().front().name, "J");
  EXPECT_EQ(host.RunLoop(*p), 1);
  EXPECT_EQ(window.calls, Lines{"hide"});
}

TEST_F(Dispatcher, AJumpTargetIsADialogElseAMessageBoxElseActions) {
  const struct {
    bool dialog, message_box;
    const char* shown;
    Lines window_calls;
  } cases[] = {
      {true, true, "open_dialog J owner=5", {}},
      {false, true, "message_box owner=5 caption=\"\" text=\"\" icon=none", {}},
      {false, false, nullptr, {"hide"}},
  };
  for (const auto& c : cases) {
    Application app;
    if (c.dialog) app.dialogs.push_back(MakeDialog("J"));
    if (c.message_box) app.message_boxes.push_back(MakeMessageBox("J", "", ""));
    host.calls.clear();
    window.calls.clear();
    // The action named J is loaded in every case, so its hide is missing only where a dialog or
    // message box of that name came before it.
    Load({MakeAction("E", kCompare, "ONE", "ONE", "J", kEqual), MakeAction("J", kHide, "C")},
         std::move(app));
    RunActions(*p, "E");
    // Drops the wake left by the posting, so that only what the loop does is compared.
    host.calls.clear();
    host.RunLoop(*p);
    Lines expected{"loop runs J"};
    if (c.shown) expected.push_back(c.shown);
    EXPECT_EQ(host.calls, expected);
    EXPECT_EQ(window.calls, c.window_calls);
  }
}

TEST_F(Dispatcher, JumpsRunFirstInFirstOut) {
  // E1 posts J1 and E2 posts J2. J1 shows the control and posts J3 behind the waiting J2, so the
  // order is show, hide, focus, in three runs.
  Load({MakeAction("E1", kCompare, "ONE", "ONE", "J1", kEqual),
        MakeAction("E2", kCompare, "ONE", "ONE", "J2", kEqual), MakeAction("J1", kShow, "C"),
        MakeAction("J1", kCompare, "TWO", "TWO", "J3", kEqual), MakeAction("J2", kHide, "C"),
        MakeAction("J3", kFocus, "C")});
  RunActions(*p, "E1");
  RunActions(*p, "E2");
  EXPECT_EQ(host.RunLoop(*p), 3);
  EXPECT_EQ(window.calls, (Lines{"show", "hide", "focus"}));
}

TEST_F(Dispatcher, NestedRunsLeaveTheOuterWalkWhereItWas) {
  Load({MakeAction("Outer", kShow, "C"), MakeAction("Outer", kBrowserBack, "BR"),
        MakeAction("Outer", kFocus, "C"), MakeAction("Inner", kHide, "C"),
        MakeAction("Inner", kShow, "C")});
  // The browser raises an event whose actions run before its operation returns.
  host.on_call = [&](const std::string& line) {
    if (line == "browse BR back") RunActions(*p, "Inner");
  };
  // Outer shows, its browser action runs the whole of Inner (hide, show), and then Outer goes on
  // with its focus.
  RunActions(*p, "Outer");
  EXPECT_EQ(window.calls, (Lines{"show", "hide", "show", "focus"}));

  // The same event run again from inside itself.
  window.calls.clear();
  int depth = 0;
  host.on_call = [&](const std::string& line) {
    // Only the first browser call nests. The inner run shows, goes back without nesting and
    // focuses; the outer run then adds its own focus, which gives two shows followed by two
    // focuses.
    if (line == "browse BR back" && depth++ == 0) RunActions(*p, "Outer");
  };
  RunActions(*p, "Outer");
  EXPECT_EQ(window.calls, (Lines{"show", "show", "focus", "focus"}));
}

TEST_F(Dispatcher, ADialogsOpeningEventRunsInsideTheOpeningAndTheOuterRunStillEnds) {
  Application app;
  app.dialogs.push_back(MakeDialog("D"));
  Load({MakeAction("Outer", kShow, "C"), MakeAction("Outer", 150, "D"),
        MakeAction("Outer", kHide, "C"), MakeAction("Opened", kFocus, "C")},
       std::move(app));
  // Stands in for a front end that runs the opening event before the open call returns, so focus
  // is recorded while Outer is still at its second record. The hide after it must not run.
  host.on_open_dialog = [&](const DialogRec&, WindowHandle) { RunActions(*p, "Opened"); };
  RunActions(*p, "Outer");
  EXPECT_EQ(window.calls, (Lines{"show", "focus"}));
}

struct EndlessNesting {
  const char* what;
  // Zero marks the case that nests through the browser; it also selects how the run is started and
  // which calls are counted below.
  int dialogs;  ///< dialogs D0, D1, … whose opening name opens the next
  std::string start;
  // Called after loading, since the callbacks it sets hold the address of the current Player.
  std::function<void(Player&, RecordingHost&)> nest;  ///< what runs inside each level
  int levels;                                         ///< levels that ran
  std::string line;                                   ///< what standard error says
};

TEST_F(Dispatcher, RunsAndDialogsThatNestWithoutEndStopAtTheirBoundWithALineAndTheOuterOnesGoOn) {
  // Counting starts at D0, so with a bound of n the dialogs D0 to D(n-1) open and Dn is the one
  // named as refused.
  const std::string dialogs_line = "korset: dialogs opened inside one another more than " +
                                   std::to_string(kMaxDialogDepth) + " deep: D" +
                                   std::to_string(kMaxDialogDepth) + " did not open\n";
  const EndlessNesting cases[] = {
      {"a browser event running its own name", 0, "Outer",
       [](Player& player, RecordingHost& h) {
         h.on_call = [at = &player](const std::string& line) {
           if (line == "browse BR back") RunActions(*at, "Outer");
         };
       },
       kMaxRunDepth,
       "korset: names run inside one another more than " + std::to_string(kMaxRunDepth) +
           " deep: Outer did not run\n"},
      {"dialogs whose opening name opens the next", 10000, "D0",
       [](Player& player, RecordingHost& h) {
         h.on_open_dialog = [at = &player](const DialogRec& d, WindowHandle owner) {
           RunNamed(*at, owner, d.on_open);
         };
       },
       kMaxDialogDepth, dialogs_line},
      {"dialogs whose opening actions open the next", 10000, "D0",
       [](Player& player, RecordingHost& h) {
         // Each level here adds a run of actions as well as a dialog, and the expected line says
         // that the dialog bound is the one met.
         h.on_open_dialog = [at = &player](const DialogRec& d, WindowHandle) {
           RunActions(*at, d.on_open + "_OPENED");
         };
       },
       kMaxDialogDepth, dialogs_line},
  };
  for (const EndlessNesting& c : cases) {
    SCOPED_TRACE(c.what);
    Application app;
    std::vector<ActionRec> actions = {MakeAction("Outer", kBrowserBack, "BR"),
                                      MakeAction("Outer", kShow, "C")};
    // The chain has to be longer than kMaxDialogDepth, or it would end by itself at the last
    // dialog. For i = 0, D0 names D1, and the action D1_OPENED opens D1.
    for (int i = 0; i < c.dialogs; ++i) {
      DialogRec d = MakeDialog("D" + std::to_string(i));
      d.on_open = "D" + std::to_string(i + 1);
      app.dialogs.push_back(d);
      actions.push_back(MakeAction(d.on_open + "_OPENED", 150, d.on_open));
    }
    // Also drops the callbacks of the case before, which point to a Player that Load is about to
    // replace.
    host = RecordingHost();
    window.calls.clear();
    Load(actions, std::move(app));
    c.nest(*p, host);
    ::testing::internal::CaptureStderr();
    if (c.dialogs)
      RunNamed(*p, 3, c.start);
    else
      RunActions(*p, c.start);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.line);
    // Both counts must be back at zero after a refusal, or later runs would have less depth left.
    EXPECT_EQ(p->run_nesting().depth(), 0);
    EXPECT_EQ(p->dialog_nesting().depth(), 0);
    // Every level that started ran to its end; the one past the bound did not start.
    const auto levels = static_cast<std::size_t>(c.levels);
    if (c.dialogs) {
      EXPECT_EQ(host.calls.size(), levels);
      // A search held to position 0 is a prefix test. The blank after the number keeps D9 from
      // matching D99.
      EXPECT_EQ(host.calls.back().rfind("open_dialog D" + std::to_string(c.levels - 1) + " ", 0),
                0u);
    } else {
      // Each level shows the control only after its nested run returns, so one show per level
      // proves that the refused run did not stop the levels around it.
      EXPECT_EQ(window.calls, Lines(levels, "show"));
    }
    // The bound is on nesting, not on runs: the next run starts afresh.
    window.calls.clear();
    host.on_call = nullptr;
    host.on_open_dialog = nullptr;
    RunActions(*p, "Outer");
    EXPECT_EQ(window.calls, Lines{"show"});
  }
}

TEST_F(Dispatcher, NamesLongerThanAnActionNameMatchNothing) {
  const std::string longest(23, 'N');  // what an action's name field holds
  Load({MakeAction(longest, kShow, "C")});
  // Names of 24, 31 and 40 letters all begin with the stored one, so cutting the event name to the
  // field's length would wrongly match it.
  for (std::size_t extra : {1, 8, 17}) RunActions(*p, longest + std::string(extra, 'N'));
  EXPECT_TRUE(window.calls.empty());
  RunActions(*p, longest);
  EXPECT_EQ(window.calls, Lines{"show"});
}

TEST_F(Dispatcher, TheEventNameIsCopiedBeforeTheActionsOverwriteTheScratchText) {
  Application app;
  app.text_vars.push_back(MakeTextVar("V", 200, std::string(150, 'v')));
  // The first record puts V's text through the scratch text from which the event name was passed.
  // If the name were still read from there, the second record would no longer match and show would
  // be missing.
  Load({MakeAction("Go", 2, "C", "V"), MakeAction("Go", kShow, "C")}, std::move(app));
  p->SetScratch("Go");
  RunActions(*p, p->values().scratch);
  EXPECT_EQ(window.calls, (Lines{"set_text " + std::string(150, 'v'), "update_parent", "show"}));
}

TEST_F(Dispatcher, RunNamedTriesDialogMessageBoxThenActions) {
  Application app;
  app.dialogs.push_back(MakeDialog("D"));
  // D names a dialog, a message box and an action, and M a message box and an action, so each call
  // shows which kind is tried first.
  app.message_boxes = {MakeMessageBox("D", "", ""), MakeMessageBox("M", "", "")};
  Load({MakeAction("D", kShow, "C"), MakeAction("M", kShow, "C"), MakeAction("A", kShow, "C")},
       std::move(app));
  RunNamed(*p, 9, "D");
  RunNamed(*p, 8, "M");
  EXPECT_EQ(host.calls, (Lines{"open_dialog D owner=9",
                               "message_box owner=8 caption=\"\" text=\"\" icon=none"}));
  EXPECT_TRUE(window.calls.empty());
  RunNamed(*p, 7, "A");
  RunNamed(*p, 7, "nothing");
  EXPECT_EQ(window.calls, Lines{"show"});
  EXPECT_EQ(host.calls.size(), 2u);
}

TEST(ActionKinds, EveryKindHasAHandlerAndItsOwnName) {
  std::set<std::string_view> names;
  for (std::int32_t k = 0; k < kActionKindCount; ++k) {
    const ActionKindInfo* info = ActionKind(k);
    // Stops the test on a null entry, since the lines below read through the pointer.
    ASSERT_NE(info, nullptr) << k;
    EXPECT_EQ(info->kind, k);
    EXPECT_NE(info->run, nullptr) << k;
    EXPECT_FALSE(info->name.empty()) << k;
    // The insert reports false for a name already in the set, which catches two kinds sharing one
    // name; the lookup by name must then lead back to the same number.
    EXPECT_TRUE(names.insert(info->name).second) << info->name;
    EXPECT_EQ(ActionKindByName(info->name), k);
  }
  EXPECT_EQ(ActionKind(-1), nullptr);
  EXPECT_EQ(ActionKind(kActionKindCount), nullptr);
  EXPECT_EQ(ActionKindByName("no_such_kind"), std::nullopt);
}

// Every kind, aimed at names that match nothing, or at a control whose form
// is closed: nothing breaks, and the run goes on unless the kind ends it.
TEST(ActionKinds, MissingObjectsAreSilentAndTheRunGoesOn) {
  testing::TempDir dir("dispatch");
  // These end the run even when their object is absent. A comparison is not among them: with
  // operands that match nothing it does not hold, and the run goes on.
  const std::set<int> ending = {150, 151, 152, 154};
  for (bool closed_control : {false, true}) {
    for (std::int32_t k = 0; k < kActionKindCount; ++k) {
      SCOPED_TRACE(std::to_string(k) + (closed_control ? " on a closed form" : " on nothing"));
      Application app;
      if (closed_control) app.controls.push_back(MakeControl("X", "Y"));
      app.int_vars = {MakeIntVar("ONE", 1), MakeIntVar("RAN", 0)};
      // The second record is the marker: it copies ONE into RAN, so RAN is 1 exactly when the run
      // got past the kind under test.
      app.actions = {MakeAction("E", k, "X", "Y", "Z"), MakeAction("E", 163, "ONE", "RAN")};
      RecordingHost host;
      Player p(std::move(app), dir.path(), host);
      RunActions(p, "E");
      EXPECT_EQ(FindByName(p.app().int_vars, "RAN")->value, ending.count(k) ? 0 : 1);
      if (!closed_control && k != 155 && k != 156) {
        // Nothing to act on: only the dispatcher's own work reaches the host.
        Lines expected;
        // No focus window is set on this host, so the handle is 0.
        if (k == 151) expected = {"invalidate_focus 0"};
        if (k == 152) expected = {"wake"};
        // The sound is asked for by path although no file Z was put in the directory.
        if (k == 145) expected = {"play_wave " + (dir.path() / "Z").generic_string() + " once"};
        EXPECT_EQ(host.calls, expected);
      }
    }
  }
}

}  // namespace
}  // namespace korset
