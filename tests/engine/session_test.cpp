// SPDX-License-Identifier: MIT
#include "session/session.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "appfile/control_kinds.h"
#include "platform/memory_control_window.h"
#include "support/make_records.h"
#include "support/recording_host.h"

namespace korset {
namespace {

using testing::MakeAction;
using testing::MakeControl;
using testing::MakeIntVar;
using testing::MakeMessageBox;
using testing::RecordingHost;
using Lines = std::vector<std::string>;

constexpr int kShow = 7, kHide = 8, kCloseApp = 152, kCompare = 166;
constexpr int kEqual = 0;
constexpr WindowHandle kMainChild = 1, kFocus = 5, kGoneForm = 9;

// A desktop that notes what the session asks of it; the forms in `gone`
// no longer exist.
class NotingDesktop final : public SessionDesktop {
 public:
  NotingDesktop(Session& session, Lines& lines) : session_(session), lines_(lines) {}
  void CloseMainWindow() override {
    lines_.push_back("close main window");
    session_.Close(*this);
  }
  bool WindowExists(WindowHandle handle) override { return !gone.count(handle); }
  void DestroyControls() override { lines_.push_back("destroy controls"); }
  void DestroyWindows() override { lines_.push_back("destroy windows"); }
  void DestroyDialogs() override { lines_.push_back("destroy dialogs"); }

  std::set<WindowHandle> gone;

 private:
  Session& session_;
  Lines& lines_;
};

// Name "A" posts "SHOW"; "SHOW" and "HIDE" act on control C; "M" names a
// message box, whose owner tells for which window the name ran; the
// header's close name is "M" too.
class SessionTest : public ::testing::Test {
 protected:
  SessionTest() {
    Application app;
    app.header.on_close = "M";
    app.controls.push_back(MakeControl("C"));
    app.int_vars.push_back(MakeIntVar("ONE", 1));
    app.message_boxes.push_back(MakeMessageBox("M", "", ""));
    app.actions = {MakeAction("A", kCompare, "ONE", "ONE", "SHOW", kEqual),
                   MakeAction("SHOW", kShow, "C"), MakeAction("HIDE", kHide, "C"),
                   MakeAction("QUIT", kCloseApp)};
    host.focus = kFocus;
    player = std::make_unique<Player>(std::move(app), "/nonexistent", host);
    player->app().controls[0].window = &window;
    session = std::make_unique<Session>(*player, kMainChild);
    desktop = std::make_unique<NotingDesktop>(*session, lines);
  }

  // Turns the loop until nothing waits; how many entries it handled.
  int Pump() {
    int handled = 0;
    while (session->RunPosted(*desktop)) ++handled;
    return handled;
  }

  RecordingHost host;
  MemoryControlWindow window;
  std::unique_ptr<Player> player;
  std::unique_ptr<Session> session;
  Lines lines;
  std::unique_ptr<NotingDesktop> desktop;
};

TEST_F(SessionTest, PostedNamesRunAfterTheRunFirstInFirstOutEachWakingTheLoop) {
  player->posted().PostName("A");
  player->posted().PostName("HIDE");
  EXPECT_EQ(host.calls, (Lines{"wake", "wake"}));
  EXPECT_TRUE(window.calls.empty());  // nothing runs before the loop turns
  // A runs and posts SHOW, which runs after HIDE, posted before it.
  EXPECT_EQ(Pump(), 3);
  EXPECT_EQ(window.calls, (Lines{"hide", "show"}));
  EXPECT_EQ(host.calls.size(), 3u);  // one wake for each post
}

TEST_F(SessionTest, ANameRunsForTheWindowItWasPostedToOrForTheFocusWindowWhenItGoes) {
  const struct {
    WindowHandle posted_to;
    bool gone;
    std::vector<WindowHandle> owners;  ///< of the message boxes shown
  } cases[] = {
      {0, false, {kFocus}},               // the focus window when it runs
      {kMainChild, false, {kMainChild}},  // the form it was posted to
      {kGoneForm, true, {}},              // a form that has gone takes its names along
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.posted_to);
    host.message_boxes.clear();
    desktop->gone.clear();
    if (c.gone) desktop->gone.insert(c.posted_to);
    player->posted().PostName("M", c.posted_to);
    EXPECT_EQ(Pump(), 1);
    std::vector<WindowHandle> owners;
    for (const auto& box : host.message_boxes) owners.push_back(box.owner);
    EXPECT_EQ(owners, c.owners);
  }
}

TEST_F(SessionTest, APostedCloseClosesOnceAndNothingPostedRunsAfterIt) {
  player->posted().PostName("QUIT");
  player->posted().PostName("SHOW");  // posted before the close
  EXPECT_EQ(Pump(), 3);               // QUIT, SHOW, the close
  EXPECT_EQ(window.calls, Lines{"show"});
  player->posted().PostName("HIDE");  // before and after a second close
  player->posted().PostClose();
  session->Close(*desktop);
  player->posted().PostName("HIDE");
  EXPECT_EQ(Pump(), 0);
  EXPECT_EQ(window.calls, Lines{"show"});
  // The close name ran once, for the main child, before the desktop went.
  EXPECT_EQ(lines,
            (Lines{"close main window", "destroy controls", "destroy windows", "destroy dialogs"}));
  ASSERT_EQ(host.message_boxes.size(), 1u);
  EXPECT_EQ(host.message_boxes[0].owner, kMainChild);
  EXPECT_TRUE(player->closed());
}

TEST_F(SessionTest, APostedClickEndsByTheClickRulesAndPostsItsName) {
  ControlRec& c = player->app().controls[0];
  c.kind = static_cast<std::int32_t>(ControlKind::CheckBox);
  c.option2 = 1;  // toggles
  c.click_name = "HIDE";
  player->posted().PostClick(c);
  player->posted().PostName("SHOW");
  EXPECT_EQ(Pump(), 3);
  // The mark changes with the click; its name runs after what was posted
  // before the click ended.
  EXPECT_EQ(window.CheckState(), 1);
  EXPECT_EQ(window.calls.back(), "hide");
  EXPECT_EQ(window.calls[window.calls.size() - 2], "show");
}

TEST(SessionTicks, TheSlowAndClockTicksReachTheLabelsOfOpenFormsUntilTheClose) {
  Application app;
  TextVarRec clock = testing::MakeTextVar("CLOCK", 16);
  clock.is_time = 1;
  app.text_vars.push_back(clock);
  for (const char* form : {"MAIN_WINDOW", "D", "CLOSED"}) {
    ControlRec blinking = MakeControl(std::string("B_") + form);
    blinking.kind = static_cast<std::int32_t>(ControlKind::Label);
    blinking.form_name = form;
    blinking.colour3.blue = 1;  // blinks
    ControlRec shows_time = MakeControl(std::string("T_") + form, "CLOCK");
    shows_time.kind = static_cast<std::int32_t>(ControlKind::Label);
    shows_time.form_name = form;
    app.controls.push_back(blinking);
    app.controls.push_back(shows_time);
  }
  RecordingHost host;
  Player player(std::move(app), "/nonexistent", host);
  // The controls of the forms that are open have windows.
  std::vector<MemoryControlWindow> windows(4);
  for (std::size_t i = 0; i < windows.size(); ++i) {
    windows[i].text = "on";
    player.app().controls[i].window = &windows[i];
  }
  Session session(player, kMainChild);
  session.TickSlow();
  session.TickClock(13, 5, 9);
  for (std::size_t i : {0u, 2u}) EXPECT_EQ(windows[i].text, "") << i;  // blinked off
  for (std::size_t i : {1u, 3u}) EXPECT_EQ(windows[i].text, "01:05:09 PM") << i;

  class NoDesktop final : public ClosingDesktop {
    void DestroyControls() override {}
    void DestroyWindows() override {}
    void DestroyDialogs() override {}
  } none;
  session.Close(none);
  windows[0].text = "on";
  session.TickSlow();
  session.TickClock(14, 0, 0);
  EXPECT_EQ(windows[0].text, "on");  // nothing blinks after the close
  EXPECT_EQ(windows[1].text, "01:05:09 PM");
}

}  // namespace
}  // namespace korset
