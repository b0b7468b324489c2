// SPDX-License-Identifier: MIT
// End to end: browser controls showing local pages in headless runs, their
// events driving variables, hints and the busy animation, their actions
// moving through the history, and the limits kept on what pages may do.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cstdlib>

#include "e2e/loopback_server.h"
#include "e2e/player_run.h"
#include "support/temp_dir.h"

namespace korset {
namespace {

// Every browser event counts in a variable of its own; menu items run the
// browser actions.
constexpr const char* kApp = R"(
header: {title: Web, width: 500, height: 420, red: 255, green: 255, blue: 255}
menu_items:
  - {popup: Go, text: B, item_name: to_b, action: to_b}
  - {popup: Go, text: B as address, item_name: to_b_t, action: to_b_t}
  - {popup: Go, text: Slow, item_name: to_slow, action: to_slow}
  - {popup: Go, text: Back, item_name: back, action: back}
  - {popup: Go, text: Forward, item_name: forward, action: forward}
  - {popup: Go, text: Home, item_name: home, action: home}
  - {popup: Go, text: Hide, item_name: hide, action: hide}
  - {popup: Go, text: Show, item_name: show, action: show}
  - {popup: Go, text: Outside, item_name: outside, action: outside}
  - {popup: Go, text: Pages, item_name: pages, action: pages}
  - {popup: Go, text: Pages to B, item_name: pages_to_b, action: pages_to_b}
  - {popup: Go, text: Print, item_name: print, action: print}
  - {popup: Go, text: X, item_name: to_x, action: to_x}
dialogs:
  - {name: pages, title: Pages, mode: 1, frame_style: 7, x: 40, y: 40, width: 300, height: 200}
string_vars:
  - {name: start, text: "a.html"}
  - {name: page_b, text: "b.html"}
  - {name: page_slow, text: "slow.html"}
  - {name: page_out, text: "..\\out.html"}
  - {name: page_x, text: "x.html"}
text_vars:
  - {name: title, capacity: 80}
  - {name: pages_title, capacity: 80}
  - {name: URL_LOCATION, capacity: 30}
  - {name: URL_LOCATION, capacity: 300}
  - {name: hint, capacity: 300, is_hint: 1}
int_vars:
  - {name: titles}
  - {name: began}
  - {name: ended}
  - {name: back_t}
  - {name: back_f}
  - {name: fwd_t}
  - {name: fwd_f}
  - {name: one, value: 1}
controls:
  - {name: web, form_name: MAIN_WINDOW, kind: web_browser, content: start, option6: 1, back_name: title, font_name: busy, visible: 1, x: 10, y: 10, width: 480, height: 330, border: 1}
  - {name: status, form_name: MAIN_WINDOW, kind: label, content: hint, visible: 1, x: 0, y: 350, width: 500, height: 20}
  - {name: pages_web, form_name: pages, kind: web_browser, content: start, option6: 1, back_name: pages_title, visible: 1, x: 0, y: 0, width: -1, height: -1}
  - {name: busy, form_name: MAIN_WINDOW, kind: animation, option7: 1, visible: 1, x: 0, y: 375, width: 20, height: 20}
actions:
  - {name: to_b, kind: browser_navigate, target: web, operand: page_b, text: T}
  - {name: to_b_t, kind: browser_navigate, target: web, operand: page_b, text: t}
  - {name: to_slow, kind: browser_navigate, target: web, operand: page_slow, text: T}
  - {name: outside, kind: browser_navigate, target: web, operand: page_out, text: T}
  - {name: pages_to_b, kind: browser_navigate, target: pages_web, operand: page_b, text: T}
  - {name: to_x, kind: browser_navigate, target: web, operand: page_x, text: T}
  - {name: back, kind: browser_back, target: web}
  - {name: forward, kind: browser_forward, target: web}
  - {name: home, kind: browser_home, target: web}
  - {name: hide, kind: browser_hide, target: web}
  - {name: show, kind: browser_show, target: web}
  - {name: print, kind: browser_print, target: web}
  - {name: web_TITLECHG, kind: var_add, target: one, operand: titles}
  - {name: web_DLBEGIN, kind: var_add, target: one, operand: began}
  - {name: web_DLEND, kind: var_add, target: one, operand: ended}
  - {name: web_NAVBACKT, kind: var_add, target: one, operand: back_t}
  - {name: web_NAVBACKF, kind: var_add, target: one, operand: back_f}
  - {name: web_NAVFWDT, kind: var_add, target: one, operand: fwd_t}
  - {name: web_NAVFWDF, kind: var_add, target: one, operand: fwd_f}
)";

using e2e::Played;
using e2e::ReadFile;

// Gives a test two directories: the application with its pages, and one outside it for the script
// and whatever a run writes. A test may replace a page after SetUp, as long as it does so before
// Play starts the player.
class Browser : public ::testing::Test {
 protected:
  void SetUp() override {
#ifndef KORSET_BROWSER_MODULE
    // The macro returns from SetUp, and a skip raised there also keeps the test's body from
    // running, so no test needs a check of its own.
    GTEST_SKIP() << "built without the browser module";
#endif
    // A link that fills the page, so that the pointer in the middle of the
    // browser rests on it.
    app_.Write("a.html",
               "<html><head><title>Page A</title></head><body style='margin:0'>"
               "<a href='b.html' style='display:block;height:2000px'>to B</a></body></html>");
    // The two pages differ in title, so the variable title tells which one the browser shows.
    app_.Write("b.html", "<html><head><title>Page B</title></head><body>Page B</body></html>");
    e2e::BuildApplication(app_, kApp);
  }

  /// Plays `script` headless, or with `mode` instead: the desktop's boxes
  /// on a screen of its own, say.
  Played Play(const std::string& script, const std::string& mode = "--headless") {
    // The script is written anew on every call, so a test can play several scripts in turn against
    // the same application.
    out_.Write("test.script", script);
    return e2e::RunCaught(std::string(KORSET_PATH) + " " + mode + " --script " +
                              (out_.path() / "test.script").string() + " " + app_.path().string(),
                          out_.path());
  }

  korset::testing::TempDir app_{"e2e-browser"};
  korset::testing::TempDir out_{"e2e-browser-out"};  // outside the application
};

// The event actions add the variable one, which is 1, to a counter. Waiting for ended to reach 1
// therefore holds the checks back until the start page has loaded.
TEST_F(Browser, TheStartPageGivesTitleAddressAndHintAsItsEventsRun) {
  const std::string url = "file://" + app_.path().string();
  Played r = Play(
      "wait-for var ended 1\n"
      "expect var title \"Page A\"\n"
      "print var titles\n"
      "expect var began 1\n"
      // The first of the two URL_LOCATION variables holds 28 characters.
      "expect var URL_LOCATION \"" +
      (url + "/a.html").substr(0, 28) +
      "\"\n"
      // The pointer on the link: its address is the status text, the hint.
      "hover web\n"
      "wait-for text status \"" +
      url + "/b.html\"\n");
  // The status covers the expect and wait-for lines of the script; the count of titles is printed
  // instead, because its exact value is not fixed.
  EXPECT_EQ(r.status, 0) << r.err;
  // The title changed at least once, each change running its name.
  EXPECT_EQ(r.out.find("var titles = 0\n"), std::string::npos) << r.out;
}

// The counters trace the place in the history. The start page gives back_f 1 and fwd_f 1; page B
// gives back_t 1 and fwd_f 2; back on A, fwd_t is 1 and back_f 2; forward to B gives back_t 2 and
// fwd_f 3; home makes back_t 3.
TEST_F(Browser, BackAndForwardFollowTheHistoryAndAHiddenBrowserIgnoresBack) {
  // Where nothing should happen, the script waits 300 or 500 ms before it looks, so that a wrong
  // navigation has time to show in the variables.
  Played r = Play(
      "wait-for var ended 1\n"
      "expect var back_f 1\nexpect var fwd_f 1\n"
      "menu back\nwait 300\nexpect var began 1\n"  // nowhere to go back to
      "menu to_b\nwait-for var title \"Page B\"\n"
      "wait-for var back_t 1\nexpect var fwd_f 2\n"
      "menu hide\nexpect state web hidden\nmenu back\nwait 500\nexpect var title \"Page B\"\n"
      "menu show\nexpect state web visible\nmenu back\nwait-for var title \"Page A\"\n"
      "wait-for var fwd_t 1\nexpect var back_f 2\n"
      "menu forward\nwait-for var title \"Page B\"\n"
      "wait-for var back_t 2\nexpect var fwd_f 3\n"
      // Home is the start page, a new step in the history.
      "menu home\nwait-for var title \"Page A\"\nwait-for var back_t 3\n");
  EXPECT_EQ(r.status, 0) << r.err;
}

// The variable pages_title outlives the dialog and still reads Page B after the close. It turns to
// Page A again only because the reopened browser loads its start page instead of the page it was
// left on.
TEST_F(Browser, ABrowserGoesWithItsFormAndStartsAgainWhenItOpensAgain) {
  Played r = Play(
      "menu pages\nwait-for var pages_title \"Page A\"\n"
      "menu pages_to_b\nwait-for var pages_title \"Page B\"\n"
      "close pages\nexpect closed pages\nmenu pages_to_b\nwait 300\n"
      "expect var pages_title \"Page B\"\n"  // no browser while the dialog is closed
      "menu pages\nwait-for var pages_title \"Page A\"\n");
  EXPECT_EQ(r.status, 0) << r.err;
}

// The script takes the picture with no wait after the download's end, so a browser that reported
// the end before its page could be drawn would fail here.
TEST_F(Browser, AScreenshotRightAfterTheDownloadShowsThePage) {
  // A page of one flat colour lets a single pixel stand for the whole page.
  app_.Write("a.html",
             "<html><head><title>Green</title></head>"
             "<body style='background: rgb(20, 200, 40)'></body></html>");
  const std::string shot = (out_.path() / "shot.png").string();
  Played r = Play("wait-for var ended 1\nscreenshot " + shot + "\n");
  EXPECT_EQ(r.status, 0) << r.err;
  QImage image(QString::fromStdString(shot));
  // A null image has no pixels to read, so the test stops here instead of comparing a meaningless
  // colour.
  ASSERT_FALSE(image.isNull());
  // In a 500 by 420 window the middle is (250, 210), well inside the browser, which spans 10 to
  // 490 across and 10 to 340 down. Halving the real size keeps the point there at other scales.
  EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(20, 200, 40));
}

TEST_F(Browser, ALowerCaseTIsAnAddressNotAPageOfTheDirectory) {
  Played r = Play(
      "wait-for var ended 1\nmenu to_b_t\nwait-for var ended 2\n"
      "expect var URL_LOCATION http://b.html/\n");
  EXPECT_EQ(r.status, 0) << r.err;
}

// Counts start at 1 for the start page, so began 2 and ended 2 mark the slow page's own download.
TEST_F(Browser, TheBusyAnimationRunsFromTheDownloadsBeginToItsEnd) {
  // The page holds its loading up for a while with a script of its own.
  app_.Write("slow.html",
             "<html><head><title>Slow</title></head><body>slow"
             "<script>var t = Date.now(); while (Date.now() - t < 1500) {}</script>"
             "</body></html>");
  // The page's script spins for 1500 ms while loading, which holds the end event back long enough
  // for the script to find the animation running in between.
  Played r = Play(
      "wait-for var ended 1\nexpect state busy stopped\n"
      "menu to_slow\nwait-for var began 2\nexpect state busy running\n"
      "wait-for var ended 2\nexpect state busy stopped\n");
  EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(Browser, PagesReadOnlyTheDirectorysFilesAndNewWindowsOpenInPlace) {
  // This file lies outside the application's directory and inside.js within it; the page asks for
  // both in the same way, so the place alone decides which is read.
  out_.Write("outside.js", "window.outside = 1;");
  app_.Write("inside.js", "window.inside = 1;");
  const std::string outside = "file://" + (out_.path() / "outside.js").string();
  // The two scripts may report in either order. The title is set once both have, from the sorted
  // list, so it reads the same either way.
  app_.Write("a.html",
             "<html><head><title>start</title></head><body style='margin:0'>"
             "<script>var seen = []; function saw(s) { seen.push(s);"
             " if (seen.length == 2) document.title = seen.sort().join(' '); }</script>"
             "<script src='inside.js' onload=\"saw('in-read')\" onerror=\"saw('in-refused')\">"
             "</script><script src='" +
                 outside +
                 "' onload=\"saw('out-read')\" onerror=\"saw('out-refused')\"></script>"
                 "<a href='b.html' target='_blank' style='display:block;height:2000px'>new</a>"
                 "</body></html>");
  // The start page alone has made began 1, so a navigation to the outside name would show as 2.
  // The click lands on the link that fills the page, and its new window's page must turn up in
  // this browser's own title.
  Played r = Play(
      "wait-for var title \"in-read out-refused\"\n"
      // A name that leaves the directory is not navigated to.
      "menu outside\nwait 300\nexpect var began 1\n"
      "click web\nwait-for var title \"Page B\"\n"
      "print title\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // Looks for the full address, so that a refusal of some other file does not satisfy the check.
  EXPECT_NE(r.err.find("browser refused " + outside), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("title = Web\n"), std::string::npos) << r.out;  // no window of its own
}

TEST_F(Browser, DownloadsAreRefusedWithALineInTheLog) {
  app_.Write("data.bin", std::string(100, 'x'));
  // The download attribute makes the click ask for a file to save instead of a page to show.
  app_.Write("a.html",
             "<html><head><title>Page A</title></head><body style='margin:0'>"
             "<a href='data.bin' download style='display:block;height:2000px'>get</a>"
             "</body></html>");
  // The last wait gives a download that was let through by mistake time to write its file before
  // the checks.
  Played r = Play("wait-for var ended 1\nclick web\nwait 1500\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("browser refused to download file://"), std::string::npos) << r.err;
  // Looked for outside the application, whose own directory holds the original data.bin in any
  // case.
  EXPECT_FALSE(std::filesystem::exists(out_.path() / "data.bin"));
}

TEST_F(Browser, ThePagePrintsToTheAnsweredPdfWithItsTextAndACancelPrintsNothing) {
  const std::filesystem::path pdf = out_.path() / "page.pdf";
  // An answer is queued before the action that asks for it: the path goes to the first print, the
  // cancel to the second.
  Played r = Play(
      "wait-for var ended 1\nmenu to_b\nwait-for var ended 2\n"
      "answer print " +
      pdf.string() +
      "\nmenu print\n"
      "answer cancel\nmenu print\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // Stops the test here, since the text extraction below needs the file.
  ASSERT_TRUE(std::filesystem::exists(pdf)) << r.out << r.err;
  const std::filesystem::path text = out_.path() / "page.txt";
  // Text inside a PDF may be compressed, so its bytes cannot be searched for the words. The
  // pdftotext tool must be installed where the tests run; without it this test fails and is not
  // skipped.
  const std::string cmd = "pdftotext " + pdf.string() + " " + text.string();
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  EXPECT_NE(ReadFile(text).find("Page B"), std::string::npos) << ReadFile(text);
  // The job's name, then the cancelled second print: no file of its own.
  EXPECT_NE(r.out.find("printer dialog \"(Web Page)\" -> \"" + pdf.string() + "\""),
            std::string::npos)
      << r.out;
  // Neither the finished print nor the cancelled one may leave a temporary file beside the PDF.
  for (const auto& entry : std::filesystem::directory_iterator(out_.path()))
    EXPECT_EQ(entry.path().filename().string().find(".korset-tmp"), std::string::npos)
        << entry.path();
}

// Following the link changes the frame but not the page around it, so the title stays Frames while
// the history gains a step: back_t goes from 0 to 1.
TEST_F(Browser, BackComesAvailableWhenALinkIsFollowedInsideAFrame) {
  // The frame is 40 pixels high and the browser 330, so a click in the middle, near 165, falls on
  // the link below the frame.
  app_.Write("a.html",
             "<html><head><title>Frames</title></head><body style='margin:0'>"
             "<iframe name='f' src='f1.html' style='height:40px'></iframe>"
             "<a href='f2.html' target='f' style='display:block;height:2000px'>in the frame</a>"
             "</body></html>");
  app_.Write("f1.html", "<p>one</p>");
  app_.Write("f2.html", "<p>two</p>");
  // The start page had already made back_f 1; going back leaves nothing further behind and makes
  // it 2.
  Played r = Play(
      "wait-for var ended 1\nexpect var back_t 0\n"
      "click web\nwait-for var back_t 1\nexpect var title Frames\n"
      // Back within the frame, and forward is possible then.
      "menu back\nwait-for var back_f 2\nwait-for var fwd_t 1\n");
  EXPECT_EQ(r.status, 0) << r.err;
}

// Seven boxes meet five answers. The alert uses up the cancel, the first confirm gets ok, Ann Lee
// goes to the first prompt, ok accepts the default 40, and a text counts as a refusal for a
// confirm. The last two boxes find no answer left and are cancelled.
TEST_F(Browser, APagesBoxesAreLoggedAndAnsweredFromTheScriptInOrder) {
  // Each result goes through String before the join, because join alone would turn the null of a
  // cancelled prompt into an empty text.
  app_.Write("x.html",
             "<html><head><title>x</title></head><body><script>"
             "var r = [];"
             "alert('Hello \"you\"');"
             "r.push(confirm('Sure?'));"
             "r.push(prompt('Name?', 'Bob'));"
             "r.push(prompt('Age?', '40'));"
             "r.push(confirm('Really?'));"
             "r.push(confirm('Again?'));"
             "r.push(prompt('Other?', 'x'));"
             "document.title = r.map(String).join(',');"
             "</script></body></html>");
  Played r = Play(
      "wait-for var ended 1\n"
      // The alert takes the first answer, whatever it is, as its OK.
      "answer cancel\nanswer ok\nanswer text \"Ann Lee\"\nanswer ok\nanswer text no\n"
      "menu to_x\nwait-for var title \"true,Ann Lee,40,false,false,null\"\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // The lines are searched for as one block, which checks their order and that nothing is logged
  // between them.
  EXPECT_NE(
      r.out.find("page box alert \"Hello \\\"you\\\"\" -> ok\n"
                 "page box confirm \"Sure?\" -> ok\n"
                 "page box prompt \"Name?\" \"Bob\" -> \"Ann Lee\"\n"
                 "page box prompt \"Age?\" \"40\" -> ok \"40\"\n"
                 "page box confirm \"Really?\" -> cancelled (the answer names a text, not ok)\n"
                 "page box confirm \"Again?\" -> cancelled\n"
                 "page box prompt \"Other?\" \"x\" -> cancelled\n"),
      std::string::npos)
      << r.out;
}

// The box comes about 100 ms after the page's script runs and the title changes 600 ms later, near
// 700 ms, well within the wait of 1500. A wait cut short by the box would still find the title x.
TEST_F(Browser, APagesBoxCutsNoWaitOfTheScriptShort) {
  // The page goes on after its box; the line after the wait sees it only
  // when the wait ran to its end.
  app_.Write("x.html",
             "<html><head><title>x</title></head><body><script>"
             "setTimeout(function () { alert('late');"
             " setTimeout(function () { document.title = 'waited'; }, 600); }, 100);"
             "</script></body></html>");
  Played r = Play("wait-for var ended 1\nmenu to_x\nwait 1500\nexpect var title waited\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("page box alert \"late\" -> ok\n"), std::string::npos) << r.out;
}

// The box opens 50 ms after the page's script runs, so the 3000 ms wait leaves it standing when
// the close arrives.
TEST_F(Browser, ThePlayerClosedUnderAPagesBoxOnTheDesktopEndsAsUsual) {
  // The box's loop runs the script's next line: the player closes while
  // the page waits in its box.
  app_.Write("a.html",
             "<html><head><title>Before</title></head><body><script>"
             "setTimeout(function () { alert('Closing under me'); document.title = 'After'; }, 50);"
             "</script></body></html>");
  // The second argument replaces --headless, so the page gets a real box, drawn by Qt's offscreen
  // platform without a screen.
  Played r = Play("wait 3000\nclose\n", "-platform offscreen");
  // A crash while the windows go down under the open box would show in this status.
  EXPECT_EQ(r.status, 0) << r.err;
}

// The chosen file lies outside the application: a file that the user picks is handed to the page,
// although the page could not load it by itself.
TEST_F(Browser, TheFileChooserOfAPageGivesItTheAnsweredFile) {
  out_.Write("chosen.txt", "hello");
  // The input is invisible and its label fills the page, so a click in the middle of the browser
  // opens the chooser. The title joins the file's name and its contents, which proves that the
  // page could read it.
  app_.Write("x.html",
             "<html><head><title>x</title></head><body style='margin:0'>"
             "<input type='file' id='f' style='position:absolute;left:0;top:0;opacity:0'>"
             "<label for='f' style='display:block;height:2000px'>pick</label><script>"
             "document.getElementById('f').onchange = function () {"
             " var file = this.files[0]; var reader = new FileReader();"
             " reader.onload = function () { document.title = file.name + ' ' + reader.result; };"
             " reader.readAsText(file); };"
             "</script></body></html>");
  const std::string chosen = (out_.path() / "chosen.txt").string();
  // One answer is given for two clicks, so the second chooser finds none and is cancelled.
  Played r = Play(
      "wait-for var ended 1\nmenu to_x\nwait-for var ended 2\n"
      "answer file " +
      chosen +
      "\nclick web\nwait-for var title \"chosen.txt hello\"\n"
      "click web\nwait 300\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("page box file -> \"" + chosen + "\"\npage box file -> cancelled\n"),
            std::string::npos)
      << r.out;
}

// The same page is played twice: left alone it must reach nothing, and after a click on its link
// the server must see that request. The second run also proves that the server can be reached,
// without which the empty lists of the first would mean little.
TEST_F(Browser, ALocalPagesOwnScriptsReachNoRemoteAddressButALinkTheUserClicksOpens) {
  e2e::LoopbackServer server;
  // Without a port the addresses would lead nowhere, and finding no requests would prove nothing.
  ASSERT_NE(server.port(), 0);
  // Each channel in turn, then the title says that the page ran and what
  // it found of WebRTC. A frame made empty has RTCPeerConnection still,
  // but no UDP to send its STUN packets by.
  std::string page =
      "<html><head><title>start</title></head><body style='margin:0'>"
      "<a href='HTTP/clicked' style='display:block;height:2000px'>remote</a><script>"
      "window.open('HTTP/opened');"
      "var a = document.createElement('a'); a.href = 'HTTP/blank'; a.target = '_blank';"
      " document.body.appendChild(a); a.click();"
      "try { new WebSocket('WS/socket'); } catch (e) {}"
      "new Worker(URL.createObjectURL(new Blob([\"try { new WebSocket('WS/worker'); }"
      " catch (e) {}\"])));"
      "var s = document.createElement('iframe'); s.sandbox = 'allow-scripts';"
      " s.srcdoc = \"<script>new WebSocket('WS/frame')<\\/script>\"; document.body.appendChild(s);"
      "var rtc = typeof RTCPeerConnection;"
      "var g = document.createElement('iframe'); document.body.appendChild(g);"
      "var pc = new g.contentWindow.RTCPeerConnection({iceServers: [{urls: 'STUN'}]});"
      "pc.createDataChannel('x');"
      "pc.createOffer().then(function (o) { return pc.setLocalDescription(o); });"
      "setTimeout(function () { document.title = 'ran ' + rtc; }, 1500);"
      "</script></body></html>";
  // The page is written with tokens because the port is known only now: HTTP/clicked becomes the
  // server's http address followed by /clicked.
  const std::pair<std::string, std::string> addresses[] = {
      {"HTTP", server.Address("http")},
      {"WS", server.Address("ws")},
      {"STUN", "stun:127.0.0.1:" + std::to_string(server.port())}};
  // The search goes on behind the inserted address, so text already replaced is not searched again
  // for the same token.
  for (const auto& [token, address] : addresses)
    for (std::size_t at = page.find(token); at != std::string::npos;
         at = page.find(token, at + address.size()))
      page.replace(at, token.size(), address);
  app_.Write("a.html", page);

  // Not one connection reaches the server, however it would be used.
  Played r = Play("wait-for var title \"ran undefined\"\nwait 300\n");
  // The title is set by the last statement of the page's script, so a run that passes the wait
  // shows that the channels before it were tried and threw no uncaught error.
  EXPECT_EQ(r.status, 0) << r.err;
  // A connection that sent nothing is listed as an empty text, so comparing with an empty list
  // rules out unused connections too.
  EXPECT_EQ(server.Requests(), std::vector<std::string>{}) << r.err;
  // The STUN address uses the server's port over UDP, which the list of requests does not cover.
  EXPECT_EQ(server.UdpPackets(), 0);
  // The refusals in the log show that the page did try, so the silence at the server is not that
  // of a page whose script did not run.
  for (const char* refused : {"browser refused to open ", "browser refused ws://"})
    EXPECT_NE(r.err.find(refused), std::string::npos) << refused << "\n" << r.err;

  // The remote page that the user opens asks for its icon too; the
  // engine may open a connection ahead that it never uses.
  r = Play("wait-for var title \"ran undefined\"\nclick web\nwait-for var title Remote\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // The first run left this list empty, so whatever it holds now comes from the click.
  std::vector<std::string> requests = server.Requests();
  std::erase(requests, "");
  // Taking the front of an empty vector is undefined, so the test must stop here if nothing came.
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.front(), "GET /clicked HTTP/1.1");
  // Repeats of the two requests are allowed; a request from another channel of the page, such as
  // /opened or /socket, fails.
  for (const std::string& request : requests)
    EXPECT_TRUE(request == "GET /clicked HTTP/1.1" || request == "GET /favicon.ico HTTP/1.1")
        << request;
}

// Tells two failures apart: a value that does not come in time ends the run with status 1, a line
// that cannot be parsed with status 2. Both messages name the script's line.
TEST_F(Browser, WaitForFailsTheRunWhenTheValueDoesNotCome) {
  Played r = Play("wait-for var title \"Never\" 300\nexpect var title \"Page A\"\n");
  EXPECT_EQ(r.status, 1);
  // The expected text stops at the opening quote, because the title found after 300 ms depends on
  // how far the page has loaded.
  EXPECT_NE(r.err.find(":1: expected var title \"Never\" within 300 ms, got \""), std::string::npos)
      << r.err;
  r = Play("wait-for var title\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find(":1: wait-for takes: var NAME VALUE [MS]"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace korset
