// SPDX-License-Identifier: MIT
// Which controls and windows a form opens, in which order, whatever front
// end makes them.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/memory_control_window.h"
#include "session/form_controls.h"
#include "session/window_order.h"
#include "support/make_records.h"
#include "support/recording_host.h"

namespace korset {
namespace {

using testing::MakeControl;
using testing::MakeWindow;
using testing::RecordingHost;
using Lines = std::vector<std::string>;

ControlRec On(std::string form, std::string name, ControlKind kind) {
  ControlRec c = MakeControl(std::move(name));
  c.form_name = std::move(form);
  c.kind = static_cast<std::int32_t>(kind);
  return c;
}

// Makes memory windows, noting each step; it cannot make those named in
// `refused`.
class NotingMaker final : public ControlMaker {
 public:
  bool MakeControlWindow(ControlRec& c) override {
    lines.push_back("make " + c.name);
    if (refused.count(c.name)) return false;
    windows.push_back(std::make_unique<MemoryControlWindow>());
    c.window = windows.back().get();
    return true;
  }
  void ControlMade(ControlRec& c) override { lines.push_back("made " + c.name); }

  Lines lines;
  std::set<std::string> refused;
  std::vector<std::unique_ptr<MemoryControlWindow>> windows;
};

TEST(FormControls, AFormMakesItsOwnControlsWithoutAWindowInFileOrder) {
  Application app;
  app.controls = {On("F", "A", ControlKind::Label),      On("G", "OTHER", ControlKind::Label),
                  On("F", "B", ControlKind::PushButton), On("F", "HAS", ControlKind::Label),
                  On("F", "ODD", ControlKind::Label),    On("F", "NO", ControlKind::Label),
                  On("F", "C", ControlKind::Edit)};
  app.controls[4].kind = 99;  // no window class
  RecordingHost host;
  Player p(std::move(app), "/nonexistent", host);
  MemoryControlWindow open;
  p.app().controls[3].window = &open;  // already has its window
  NotingMaker maker;
  maker.refused = {"NO"};
  CreateFormControls(p, "F", maker, "01/02/03");
  EXPECT_EQ(maker.lines,
            (Lines{"make A", "made A", "make B", "made B", "make NO", "make C", "made C"}));
  // The kind without a class and the window not made each show error 7.
  EXPECT_EQ(host.calls, (Lines{"error_box 7", "error_box 7"}));
  EXPECT_EQ(p.app().controls[1].window, nullptr);
  EXPECT_EQ(p.app().controls[3].window, &open);
}

TEST(FormControls, ANewListGetsItsFirstContentBeforeItIsMade) {
  Application app;
  app.controls = {On("F", "L", ControlKind::ListBox)};
  app.controls[0].option5 = 1;  // its first item selected, of no items
  RecordingHost host;
  Player p(std::move(app), "/nonexistent", host);
  NotingMaker maker;
  CreateFormControls(p, "F", maker, "01/02/03");
  ASSERT_EQ(maker.windows.size(), 1u);
  EXPECT_EQ(maker.windows[0]->calls, Lines{"select 0"});
  EXPECT_EQ(maker.lines.back(), "made L");
}

TEST(FormControls, TheEngineGivesEachNewWindowItsFirstText) {
  Application app;
  app.text_vars = {TextVarRec{.name = "DT", .capacity = 16, .is_date = 1},
                   TextVarRec{.name = "T", .capacity = 16, .data = "hello"}};
  app.controls = {On("F", "DATE", ControlKind::Label), On("F", "EDIT", ControlKind::Edit),
                  On("F", "LIST", ControlKind::ListBox)};
  app.controls[0].content = "DT";
  app.controls[1].content = "T";
  app.controls[2].content = "T";  // a list's content names its item file, not a text
  RecordingHost host;
  Player p(std::move(app), "/nonexistent", host);
  NotingMaker maker;
  CreateFormControls(p, "F", maker, "01/02/03");
  ASSERT_EQ(maker.windows.size(), 3u);
  EXPECT_EQ(maker.windows[0]->calls, Lines{"set_text 01/02/03"});
  EXPECT_EQ(maker.windows[1]->calls, Lines{"set_text hello"});
  EXPECT_EQ(maker.windows[2]->calls, Lines{});
}

// Opens windows by name, noting each step.
class NotingOpener final : public WindowOpener {
 public:
  bool IsWindowOpen(const WindowRec& w) override { return open.count(w.name) != 0; }
  void FocusWindow(const WindowRec& w) override { lines.push_back("focus " + w.name); }
  void OpenWindow(const WindowRec& w, bool form_owned) override {
    open.insert(w.name);
    lines.push_back(std::string(form_owned ? "open " : "nest ") + w.name);
  }
  std::set<std::string> open;
  Lines lines;
};

WindowRec OwnedBy(std::string owner, std::string name) {
  WindowRec w = MakeWindow(std::move(name));
  w.owner_name = std::move(owner);
  return w;
}

TEST(WindowOrder, AFormOpensItsWindowsInListOrderThenTheWindowsNestedInThem) {
  Application app;
  app.windows = {OwnedBy("W1", "N1"),     OwnedBy("F", "W1"),
                 OwnedBy("N1", "DEEP"),   OwnedBy("F", "W2"),
                 OwnedBy("W2", "N2"),     OwnedBy("OTHER", "X"),
                 OwnedBy("F", "ALREADY"), OwnedBy("ALREADY", "SKIPPED"),
                 OwnedBy("LOOP", "LOOP")};
  NotingOpener opener;
  opener.open = {"ALREADY"};
  OpenFormWindows(app, "F", opener);
  // A window already open only takes the focus and opens nothing nested;
  // a window owned by a nested window never opens.
  EXPECT_EQ(opener.lines, (Lines{"open W1", "open W2", "focus ALREADY", "nest N1", "nest N2"}));
}

TEST(WindowOrder, AWindowOwningItselfOpensOnce) {
  Application app;
  app.windows = {OwnedBy("F", "LOOP"), OwnedBy("LOOP", "LOOP")};
  NotingOpener opener;
  OpenFormWindows(app, "F", opener);
  EXPECT_EQ(opener.lines, (Lines{"open LOOP", "focus LOOP"}));
}

}  // namespace
}  // namespace korset
