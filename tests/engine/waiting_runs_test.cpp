// SPDX-License-Identifier: MIT
// Runs under a host that answers later: a run that reaches a box, a file
// chooser or a modal dialog returns at once and goes on from where it stood
// once the question is answered, while timers tick and other runs start and
// end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/dispatcher.h"
#include "appfile/control_kinds.h"
#include "platform/memory_control_window.h"
#include "platform/null_host.h"
#include "session/session.h"
#include "support/make_records.h"
#include "support/temp_dir.h"

namespace korset {
namespace {

using testing::MakeAction;
using testing::MakeControl;
using testing::MakeIntVar;
using testing::MakeMessageBox;
using testing::MakeTextVar;

constexpr int kLoadEditFile = 130, kOpenDialog = 150, kMessageBox = 154, kChooseOpenFile = 155,
              kAssign = 163;
constexpr WindowHandle kMainChild = 1;

int IntOf(Player& p, const std::string& name) {
  return FindByName(p.app().int_vars, name)->value;
}

class NoDesktop final : public SessionDesktop {
 public:
  void CloseMainWindow() override {}
  bool WindowExists(WindowHandle) override { return true; }
  void DestroyControls() override { destroyed = true; }
  void DestroyWindows() override {}
  void DestroyDialogs() override {}
  bool destroyed = false;
};

// "GO" asks for a file, loads an edit from a file that is not there (an
// error box, after which the run goes on), then opens modal dialog D; each
// step marks a variable. "P" marks POSTED. Label T shows the clock.
class WaitingRuns : public ::testing::Test {
 protected:
  WaitingRuns() {
    Application app;
    for (const char* name : {"ONE", "CHOSE", "AFTER_FILE", "AFTER_BOX", "LATE", "POSTED"})
      app.int_vars.push_back(MakeIntVar(name, name == std::string("ONE") ? 1 : 0));
    app.text_vars.push_back(MakeTextVar("FILE", 200));
    app.text_vars.push_back(MakeTextVar("MISSING", 200, "not-there.txt"));
    TextVarRec clock = MakeTextVar("CLOCK", 16);
    clock.is_time = 1;
    app.text_vars.push_back(clock);
    ControlRec label = MakeControl("T", "CLOCK");
    label.kind = static_cast<std::int32_t>(ControlKind::Label);
    label.form_name = "MAIN_WINDOW";
    app.controls.push_back(label);
    ControlRec edit = MakeControl("E");
    edit.kind = static_cast<std::int32_t>(ControlKind::Edit);
    app.controls.push_back(edit);
    app.dialogs.push_back(testing::MakeDialog("D"));
    app.dialogs.back().mode = 0;  // modal
    app.message_boxes.push_back(MakeMessageBox("M", "", ""));
    app.actions = {MakeAction("GO", kChooseOpenFile, "FILE", "CHOSE"),
                   MakeAction("GO", kAssign, "ONE", "AFTER_FILE"),
                   MakeAction("GO", kLoadEditFile, "E", "MISSING"),
                   MakeAction("GO", kAssign, "ONE", "AFTER_BOX"),
                   MakeAction("GO", kOpenDialog, "D"),
                   MakeAction("GO", kAssign, "ONE", "LATE"),  // not reached
                   MakeAction("P", kAssign, "ONE", "POSTED"),
                   MakeAction("BYE", kMessageBox, "M")};
    app.header.on_close = "BYE";
    player = std::make_unique<Player>(std::move(app), dir.path(), host);
    player->app().controls[0].window = &clock_window;
    player->app().controls[1].window = &edit_window;
    session = std::make_unique<Session>(*player, kMainChild);
  }

  // One question is open; it is answered with `answer`.
  void AnswerTheQuestion(UserAnswer answer = {}) {
    ASSERT_EQ(host.asked().size(), 1u);
    const WaitId question = host.asked().front();
    host.asked().pop_front();
    session->Answer(question, std::move(answer));
  }

  // While a run waits the clock ticks and a posted name runs to its end.
  void TimersAndPostedNamesRun(int second) {
    session->TickClock(13, 5, second);
    EXPECT_EQ(clock_window.text, "01:05:0" + std::to_string(second) + " PM");
    FindByName(player->app().int_vars, "POSTED")->value = 0;
    player->posted().PostName("P");
    NoDesktop desktop;
    EXPECT_TRUE(session->RunPosted(desktop));
    EXPECT_EQ(IntOf(*player, "POSTED"), 1);
  }

  testing::TempDir dir{"waits"};
  NullHost host{NullHost::Answers::Later};
  MemoryControlWindow clock_window, edit_window;
  std::unique_ptr<Player> player;
  std::unique_ptr<Session> session;
};

TEST_F(WaitingRuns, ARunGoesOnAfterEachAnswerWhileTimersAndOtherRunsGoOn) {
  bool ended = false;
  AfterWait(*player, RunNamed(*player, kMainChild, "GO"), [&] { ended = true; });

  // Stopped before the chooser's action is done: nothing of it is set yet.
  EXPECT_EQ(IntOf(*player, "CHOSE"), 0);
  EXPECT_EQ(IntOf(*player, "AFTER_FILE"), 0);
  TimersAndPostedNamesRun(1);
  AnswerTheQuestion({true, "/tmp/chosen.txt"});
  // The chooser's action ran again with the answer, without asking again;
  // the run then stopped at the error box, after its action.
  EXPECT_EQ(FindByName(player->app().text_vars, "FILE")->data, "/tmp/chosen.txt");
  EXPECT_EQ(IntOf(*player, "CHOSE"), 1);
  EXPECT_EQ(IntOf(*player, "AFTER_FILE"), 1);
  EXPECT_EQ(IntOf(*player, "AFTER_BOX"), 0);
  TimersAndPostedNamesRun(2);
  AnswerTheQuestion();
  // On to the modal dialog, which ends the run once it closes.
  EXPECT_EQ(IntOf(*player, "AFTER_BOX"), 1);
  EXPECT_FALSE(ended);
  TimersAndPostedNamesRun(3);
  AnswerTheQuestion();
  EXPECT_TRUE(ended);
  EXPECT_EQ(IntOf(*player, "LATE"), 0);  // the run ended at the dialog
  // A posted name that waits for its box, which nobody else waits on.
  player->posted().PostName("BYE");
  NoDesktop desktop;
  EXPECT_TRUE(session->RunPosted(desktop));
  AnswerTheQuestion();
  EXPECT_EQ(player->waits().waiting(), 0u);
  EXPECT_EQ(player->waits().kept(), 0u);  // nothing piles up
}

TEST_F(WaitingRuns, ACancelledChooserAndAHostThatAnswersAtOnceRunTheSameActions) {
  // The same run under a host that answers at once, and under one that
  // answers later with the same answers, ends in the same state.
  NullHost at_once;
  Player blocking(Application(player->app()), dir.path(), at_once);
  blocking.app().controls[0].window = &clock_window;
  blocking.app().controls[1].window = &edit_window;
  RunNamed(blocking, kMainChild, "GO");

  RunNamed(*player, kMainChild, "GO");
  for (int i = 0; i < 3; ++i) AnswerTheQuestion({false, std::nullopt});
  for (const char* name : {"CHOSE", "AFTER_FILE", "AFTER_BOX"})
    EXPECT_EQ(IntOf(*player, name), IntOf(blocking, name)) << name;
  EXPECT_EQ(IntOf(*player, "AFTER_BOX"), 1);
}

TEST_F(WaitingRuns, TheCloseTakesTheWindowsDownOnceTheCloseNamesBoxIsAnswered) {
  NoDesktop desktop;
  session->Close(desktop);
  EXPECT_FALSE(player->closed());
  EXPECT_FALSE(desktop.destroyed);
  TimersAndPostedNamesRun(4);
  AnswerTheQuestion();
  EXPECT_TRUE(player->closed());
  EXPECT_TRUE(desktop.destroyed);
  EXPECT_EQ(player->waits().kept(), 0u);
}

}  // namespace
}  // namespace korset
