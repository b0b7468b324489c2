// SPDX-License-Identifier: MIT
#include "actions/browser_ops.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/dispatcher.h"
#include "appfile/control_kinds.h"
#include "player_in_dir.h"
#include "support/make_records.h"

namespace korset {
namespace {

using testing::MakeAction;
using testing::MakeControl;
using testing::MakeStringVar;
using testing::MakeTextVar;
using testing::PlayerInDir;
using Lines = std::vector<std::string>;

// Drives the browser functions with a Player whose host and control windows record what they are
// asked to do. Commands go outwards: a record is chosen by name, its state is checked, and the
// host gets a line such as "browse web back". Events come back in: they update the record, text
// variables or hint, and may run the actions named after the control plus a suffix. Both
// directions share option1 and option2, which the state event sets and Forward and Back consult.
// Each test fills t.app before Start, attaches windows after it, and from then on works on
// p.app().
constexpr int kBrowserPrint = 199;

// The player finds out what a control is from the kind number, so a record without it would not be
// taken for a browser. Tests of hidden browsers pass 0 for visible.
ControlRec Browser(std::string name, std::int32_t visible = 1) {
  ControlRec c = MakeControl(std::move(name));
  c.kind = static_cast<std::int32_t>(ControlKind::WebBrowser);
  c.visible = visible;
  return c;
}

// Every event name the browser raises, each seen through an action that
// says it ran and what the busy animation was doing then.
std::vector<ActionRec> Observers(const std::string& browser) {
  std::vector<ActionRec> out;
  // The control name and the suffix are joined, as in "web_DLEND". Every action prints the
  // browser, so each event that runs adds the same line "browse web print": the host's log tells
  // how many events ran, not which.
  for (const char* suffix :
       {"_DLBEGIN", "_DLEND", "_TITLECHG", "_NAVFWDT", "_NAVFWDF", "_NAVBACKT", "_NAVBACKF"})
    out.push_back(MakeAction(browser + suffix, kBrowserPrint, browser));
  return out;
}

TEST(BrowserRules, ShownOnlyCommandsPassOverHiddenRecordsOfTheName) {
  const struct {
    BrowserCommand command;
    int expected;  // index of the record acted on, -1 for none
  } cases[] = {
      {BrowserCommand::Back, 2},    {BrowserCommand::Forward, 2}, {BrowserCommand::Home, 2},
      {BrowserCommand::Refresh, 2}, {BrowserCommand::Stop, 2},    {BrowserCommand::Navigate, 1},
      {BrowserCommand::Hide, 1},    {BrowserCommand::Show, 1},    {BrowserCommand::Print, 1},
  };
  PlayerInDir t;
  t.app.controls = {Browser("other"), Browser("web", 0), Browser("web", 1), Browser("web", 1)};
  Player& p = t.Start();
  for (std::string_view name : {"other", "web"}) t.Attach(name);
  // Attach takes only a name, and three records are called "web". Giving every record the same
  // window makes sure that visibility alone decides the cases below.
  for (ControlRec& c : p.app().controls) c.window = p.app().controls[0].window;
  for (const auto& c : cases) {
    ControlRec* found = BrowserFor(p, "web", c.command);
    // The pointer difference is the record's index. Back passes over the hidden record 1 and finds
    // 2, while Navigate takes record 1, the first of the name, although it is hidden.
    EXPECT_EQ(found ? found - p.app().controls.data() : -1, c.expected)
        << BrowserCommandName(c.command);
  }
  // A record without a browser takes nothing, and no later one is tried.
  p.app().controls[1].window = nullptr;
  EXPECT_EQ(BrowserFor(p, "web", BrowserCommand::Print), nullptr);
  EXPECT_EQ(BrowserFor(p, "nothing", BrowserCommand::Print), nullptr);
}

TEST(BrowserRules, BackAndForwardGoOnlyWhereTheBrowserLastSaidTheyCan) {
  PlayerInDir t;
  t.app.controls = {Browser("web")};
  Player& p = t.Start();
  t.Attach("web");
  ControlRec& web = p.app().controls[0];
  // Both flags are still 0, so neither command may reach the host.
  RunBrowserCommand(p, "web", BrowserCommand::Back);
  RunBrowserCommand(p, "web", BrowserCommand::Forward);
  EXPECT_TRUE(t.host.calls.empty());

  // Command 2 stands for back and 1 for forward. In the first round only Back may go, in the
  // second only Forward, so four commands leave two lines in the log.
  BrowserCommandStateChange(p, web, 2, true);
  RunBrowserCommand(p, "web", BrowserCommand::Back);
  RunBrowserCommand(p, "web", BrowserCommand::Forward);
  BrowserCommandStateChange(p, web, 1, true);
  BrowserCommandStateChange(p, web, 2, false);
  RunBrowserCommand(p, "web", BrowserCommand::Back);
  RunBrowserCommand(p, "web", BrowserCommand::Forward);
  EXPECT_EQ(t.host.calls, (Lines{"browse web back", "browse web forward"}));
}

TEST(BrowserRules, HideAndShowKeepVisibleAndAHiddenBrowserIgnoresBackButNotNavigate) {
  PlayerInDir t;
  t.app.controls = {Browser("web")};
  // Going back is allowed from the start, so when Back is ignored further down, only the hidden
  // state can be the reason.
  t.app.controls[0].option2 = 1;
  t.app.string_vars = {MakeStringVar("where", "http://example.org/")};
  Player& p = t.Start();
  t.Attach("web");
  RunBrowserCommand(p, "web", BrowserCommand::Hide);
  EXPECT_EQ(p.app().controls[0].visible, 0);
  RunBrowserCommand(p, "web", BrowserCommand::Back);
  RunBrowserCommand(p, "web", BrowserCommand::Print);
  // The third argument is the name of a string variable, not the address itself. A hidden browser
  // still navigates, just as it still prints.
  NavigateBrowser(p, "web", "where", "");
  RunBrowserCommand(p, "web", BrowserCommand::Show);
  EXPECT_EQ(p.app().controls[0].visible, 1);
  RunBrowserCommand(p, "web", BrowserCommand::Back);
  EXPECT_EQ(t.host.calls,
            (Lines{"browse web hide", "browse web print", "browse web navigate http://example.org/",
                   "browse web show", "browse web back"}));

  // Without a browser in the record nothing changes, not even the flag.
  p.app().controls[0].window = nullptr;
  RunBrowserCommand(p, "web", BrowserCommand::Hide);
  EXPECT_EQ(p.app().controls[0].visible, 1);
}

TEST(BrowserRules, ARecordOfTheNameThatIsNoBrowserIgnoresEveryActionItsFlagIncluded) {
  // A label named as a later browser, with a window of its own.
  PlayerInDir t;
  t.app.controls = {MakeControl("web"), Browser("web")};
  t.app.controls[0].kind = static_cast<std::int32_t>(ControlKind::Label);
  t.app.controls[0].visible = 1;
  t.app.controls[0].option2 = 1;
  t.app.string_vars = {MakeStringVar("where", "http://example.org/")};
  Player& p = t.Start();
  t.Attach("web");
  for (BrowserCommand command :
       {BrowserCommand::Back, BrowserCommand::Forward, BrowserCommand::Home,
        BrowserCommand::Refresh, BrowserCommand::Stop, BrowserCommand::Hide,
        BrowserCommand::Print}) {
    EXPECT_EQ(BrowserFor(p, "web", command), nullptr) << BrowserCommandName(command);
    RunBrowserCommand(p, "web", command);
    EXPECT_EQ(p.app().controls[0].visible, 1) << BrowserCommandName(command);
  }
  p.app().controls[0].visible = 0;
  RunBrowserCommand(p, "web", BrowserCommand::Show);
  EXPECT_EQ(p.app().controls[0].visible, 0);
  NavigateBrowser(p, "web", "where", "");
  EXPECT_TRUE(t.host.calls.empty());
}

TEST(BrowserRules, NavigateTakesAPageOfTheDirectoryOnlyWithAnUpperCaseT) {
  PlayerInDir t;
  t.app.controls = {Browser("web")};
  t.app.string_vars = {MakeStringVar("page", "sub\\My Page.html"),
                       MakeStringVar("up", "..\\x.html"), MakeStringVar("abs", "/etc/passwd"),
                       MakeStringVar("empty", "")};
  Player& p = t.Start();
  t.Attach("web");
  const std::string dir_url = FileUrl(t.dir.path());
  // With "T" the value is taken as a path inside the player's directory and turned into a file
  // URL: the backslash becomes a slash and the blank %20. A path that leaves the directory, by
  // ".." or by being absolute, gives no navigation at all. With the other texts tried here the
  // value goes to the host unchanged.
  const struct {
    const char* operand;
    const char* text;
    std::string expected;  // empty: no navigation
  } cases[] = {
      {"page", "T", "browse web navigate " + dir_url + "/sub/My%20Page.html"},  // need not exist
      {"page", "t", "browse web navigate sub\\My Page.html"},
      {"page", "", "browse web navigate sub\\My Page.html"},
      {"up", "T", ""},
      {"abs", "T", ""},
      {"abs", "F", "browse web navigate /etc/passwd"},
      {"empty", "", ""},
      {"nothing", "T", ""},
  };
  for (const auto& c : cases) {
    t.host.calls.clear();
    NavigateBrowser(p, "web", c.operand, c.text);
    EXPECT_EQ(t.host.calls, c.expected.empty() ? Lines{} : Lines{c.expected})
        << c.operand << " " << c.text;
  }
}

TEST(BrowserRules, TheStartPageIsAnAddressOrAnExistingPageOfTheDirectory) {
  PlayerInDir t;
  // The file on disk has a lower-case name while the variable says START.HTML. The expected URL
  // carries the name as it is on disk.
  t.Write("start.html", "<p>hi</p>");
  t.app.string_vars = {MakeStringVar("here", "START.HTML"), MakeStringVar("gone", "none.html"),
                       MakeStringVar("out", "../start.html"), MakeStringVar("addr", "example.org")};
  Player& p = t.Start();
  const std::string dir_url = FileUrl(t.dir.path());
  // With option6 at 1 the value must name an existing page of the directory, so "example.org" is
  // looked for as a file and gives nothing. With 0 it is returned as it stands, without looking at
  // the disk.
  const struct {
    const char* content;
    int option6;
    std::optional<std::string> expected;
  } cases[] = {
      {"here", 1, dir_url + "/start.html"},  // matched without regard to case
      {"gone", 1, std::nullopt},
      {"out", 1, std::nullopt},
      {"addr", 1, std::nullopt},
      {"addr", 0, "example.org"},
      {"here", 0, "START.HTML"},
      {"nothing", 0, std::nullopt},
  };
  for (const auto& c : cases) {
    // The record is passed in directly, so it need not belong to the player or have a window.
    ControlRec web = Browser("web");
    web.content = c.content;
    web.option6 = c.option6;
    EXPECT_EQ(BrowserStartPage(p, web), c.expected) << c.content << " " << c.option6;
  }
}

TEST(BrowserEvents, TheTitleGoesToItsVariableCutToTheCapacityThenItsEventRuns) {
  PlayerInDir t;
  t.app.controls = {Browser("web")};
  // For a browser, back_name holds the name of the text variable that receives the page title.
  t.app.controls[0].back_name = "title";
  t.app.text_vars = {MakeTextVar("title", 6, "old")};
  t.app.actions = Observers("web");
  Player& p = t.Start();
  t.Attach("web");
  BrowserTitleChange(p, p.app().controls[0], "A long title");
  // A capacity of 6 leaves room for five characters.
  EXPECT_EQ(t.Text("title").data, "A lon");
  // Of the seven observing actions exactly one ran.
  EXPECT_EQ(t.host.calls, Lines{"browse web print"});

  // No variable of the name: the title is dropped and no event runs.
  t.host.calls.clear();
  // The action for the title event is still there, so the silence comes from the missing variable
  // alone.
  p.app().controls[0].back_name = "missing";
  BrowserTitleChange(p, p.app().controls[0], "Other");
  EXPECT_EQ(t.Text("title").data, "A lon");
  EXPECT_TRUE(t.host.calls.empty());
}

TEST(BrowserEvents, EveryUrlLocationTakesTheAddressUnrefreshedAndTheAnimationRunsBetween) {
  PlayerInDir t;
  t.app.controls = {Browser("web"), MakeControl("busy"), MakeControl("shows_url", "URL_LOCATION")};
  t.app.controls[0].font_name = "busy";
  t.app.controls[1].kind = static_cast<std::int32_t>(ControlKind::Animation);
  t.app.controls[1].first_frame = 3;
  t.app.controls[1].current_frame = 7;
  t.app.controls[1].colour1.blue = 1;  // stopped
  t.app.text_vars = {MakeTextVar("URL_LOCATION", 12), MakeTextVar("other", 40),
                     MakeTextVar("URL_LOCATION", 40)};
  t.app.actions = Observers("web");
  Player& p = t.Start();
  t.Attach("web");
  auto& anim_window = t.Attach("busy");
  auto& url_window = t.Attach("shows_url");
  const ControlRec& anim = p.app().controls[1];
  std::vector<int> stopped_when_run;
  t.host.on_call = [&](const std::string&) {
    stopped_when_run.push_back(p.run_of(anim).animation_stopped);
  };

  BrowserDownloadBegin(p, p.app().controls[0]);
  EXPECT_EQ(anim.current_frame, 3);
  BrowserDownloadComplete(p, p.app().controls[0], "file:///a/long/address.html");
  EXPECT_EQ(stopped_when_run, (std::vector<int>{0, 1}));  // running at DLBEGIN, stopped at DLEND
  EXPECT_EQ(anim_window.calls, (Lines{"invalidate", "invalidate"}));
  EXPECT_EQ(p.app().text_vars[0].data, "file:///a/");  // capacity - 2
  EXPECT_EQ(p.app().text_vars[1].data, "");
  EXPECT_EQ(p.app().text_vars[2].data, "file:///a/long/address.html");
  EXPECT_TRUE(url_window.calls.empty());
}

TEST(BrowserEvents, HistoryStatesKeepTheirFlagsAndRunTheirEvents) {
  PlayerInDir t;
  t.app.controls = {Browser("web")};
  t.app.actions = {MakeAction("web_NAVFWDT", 7, "f_on"), MakeAction("web_NAVFWDF", 7, "f_off"),
                   MakeAction("web_NAVBACKT", 7, "b_on"), MakeAction("web_NAVBACKF", 7, "b_off")};
  t.app.controls.push_back(MakeControl("f_on"));
  t.app.controls.push_back(MakeControl("f_off"));
  t.app.controls.push_back(MakeControl("b_on"));
  t.app.controls.push_back(MakeControl("b_off"));
  Player& p = t.Start();
  ControlRec& web = p.app().controls[0];
  std::vector<MemoryControlWindow*> shown;
  for (const char* n : {"f_on", "f_off", "b_on", "b_off"}) shown.push_back(&t.Attach(n));
  auto events = [&] {
    std::string s;
    for (auto* w : shown) s += std::to_string(w->calls.size());
    return s;
  };
  const struct {
    int command;
    bool enabled;
    bool can_go_forward, can_go_back;
    const char* events;  // how often each of the four names ran so far
  } steps[] = {
      {1, true, true, false, "1000"},   {2, true, true, true, "1010"},
      {1, false, false, true, "1110"},  {2, false, false, false, "1111"},
      {-1, true, false, false, "1111"}, {3, true, false, false, "1111"},
  };
  const ControlRec as_loaded = web;
  for (const auto& s : steps) {
    BrowserCommandStateChange(p, web, s.command, s.enabled);
    EXPECT_EQ(web, as_loaded) << "the record keeps what the file held";
    EXPECT_EQ(p.run_of(web).can_go_forward, s.can_go_forward) << s.command;
    EXPECT_EQ(p.run_of(web).can_go_back, s.can_go_back) << s.command;
    EXPECT_EQ(events(), s.events) << s.command;
  }
}

TEST(BrowserEvents, TheStatusTextIsTheHintCutTo2046Characters) {
  PlayerInDir t;
  t.app.text_vars = {MakeTextVar("hint", 80)};
  // Marks the variable as the one that shows the hint, so the label naming it as its content must
  // follow the browser's status text.
  t.app.text_vars[0].is_hint = 1;
  t.app.controls = {MakeControl("status", "hint")};
  t.app.controls[0].kind = static_cast<std::int32_t>(ControlKind::Label);
  Player& p = t.Start();
  auto& status = t.Attach("status");
  BrowserStatusText(p, "file:///app/next.html");
  EXPECT_EQ(status.text, "file:///app/next.html");
  BrowserStatusText(p, std::string(3000, 'x'));
  // The stored hint itself is cut, not just what the label shows: of 3000 characters 2046 remain.
  // The variable's capacity of 80 plays no part in this.
  EXPECT_EQ(p.values().hint.size(), 2046u);
  EXPECT_EQ(status.text, std::string(2046, 'x'));
}

}  // namespace
}  // namespace korset
