// SPDX-License-Identifier: MIT
// The operation behind each action kind. T is the action's target, S its
// operand, X its text, N its option.

#include "actions/action_handlers.h"

#include "actions/app_ops.h"
#include "actions/browser_ops.h"
#include "actions/control_ops.h"
#include "actions/menu_ops.h"
#include "actions/print_ops.h"
#include "actions/variable_ops.h"
#include "appfile/named_values.h"
#include "state/player.h"

namespace korset::handlers {
namespace {

// Each handler here turns one action record into a call on the player, its host or its queue of
// posted work, and its return value tells the caller whether the run of actions goes on. Most hand
// the record's names straight to an operation and return this value whatever came of it, so a name
// that matches nothing does not stop the run from here. The handlers that open or close a dialog,
// show a message box, close the application or find a comparison true return End instead. No state
// is kept between calls; everything lasting lives behind the Player.
constexpr RunFlow kGo = RunFlow::Continue;

// The result can be null when no control bears the target's name, so the caller has to test it
// before dereferencing.
ControlRec* TargetControl(Player& p, const ActionRec& a) {
  return p.names().First(p.app().controls, a.target);
}

}  // namespace

// Controls.
RunFlow Click(Player& p, const ActionRec& a) {
  // The comma runs the operation first, drops any result it has and then yields kGo. The handlers
  // below written this way therefore cannot report a failure through their return value.
  return ClickControl(p, a.target), kGo;
}
RunFlow GetText(Player& p, const ActionRec& a) {
  return GetControlText(p, a.target, a.operand), kGo;
}
RunFlow ShowValue(Player& p, const ActionRec& a) {
  return ShowBoundValue(p, a.target, a.operand), kGo;
}
RunFlow SetCaption(Player& p, const ActionRec& a) {
  return SetButtonCaption(p, a.target, a.operand), kGo;
}
RunFlow BlinkOn(Player& p, const ActionRec& a) {
  return SetBlink(p, a.target, true), kGo;
}
RunFlow BlinkOff(Player& p, const ActionRec& a) {
  return SetBlink(p, a.target, false), kGo;
}
// Four handlers share EnableControl and differ only in its two flags: the first is the new enabled
// state, the second asks for the repaint. Enable passes true, false and DisableRepaint passes
// false, true, so swapping the flags would turn one into the other.
RunFlow Enable(Player& p, const ActionRec& a) {
  return EnableControl(p, a.target, true, false), kGo;
}
RunFlow Disable(Player& p, const ActionRec& a) {
  return EnableControl(p, a.target, false, false), kGo;
}
RunFlow EnableRepaint(Player& p, const ActionRec& a) {
  return EnableControl(p, a.target, true, true), kGo;
}
RunFlow DisableRepaint(Player& p, const ActionRec& a) {
  return EnableControl(p, a.target, false, true), kGo;
}
RunFlow Show(Player& p, const ActionRec& a) {
  return ShowControl(p, a.target, true), kGo;
}
RunFlow Hide(Player& p, const ActionRec& a) {
  return ShowControl(p, a.target, false), kGo;
}
RunFlow ShowInGroup(Player& p, const ActionRec& a) {
  return ShowControlInGroup(p, a.target), kGo;
}
RunFlow HighlightOn(Player& p, const ActionRec& a) {
  return SetHoverHighlight(p, a.target, true), kGo;
}
RunFlow HighlightOff(Player& p, const ActionRec& a) {
  return SetHoverHighlight(p, a.target, false), kGo;
}
RunFlow CursorOn(Player& p, const ActionRec& a) {
  return SetPointerCursor(p, a.target, true), kGo;
}
RunFlow CursorOff(Player& p, const ActionRec& a) {
  return SetPointerCursor(p, a.target, false), kGo;
}
RunFlow TabStopOn(Player& p, const ActionRec& a) {
  return SetTabStop(p, a.target, true), kGo;
}
RunFlow TabStopOff(Player& p, const ActionRec& a) {
  return SetTabStop(p, a.target, false), kGo;
}
RunFlow Focus(Player& p, const ActionRec& a) {
  return FocusControl(p, a.target), kGo;
}
RunFlow SetEvent(Player& p, const ActionRec& a) {
  return SetControlEvent(p, a.target, a.operand), kGo;
}
RunFlow CheckClick(Player& p, const ActionRec& a) {
  return CheckAndClick(p, a.target), kGo;
}
// The qualifier names the operation in korset rather than this handler, which shares its name. The
// same holds wherever korset:: appears in a call below.
RunFlow Uncheck(Player& p, const ActionRec& a) {
  return korset::Uncheck(p, a.target), kGo;
}
RunFlow StoreCheck(Player& p, const ActionRec& a) {
  return StoreCheckState(p, a.target, a.operand), kGo;
}
RunFlow StartAnim(Player& p, const ActionRec& a) {
  return StartAnimation(p, a.target), kGo;
}
RunFlow StopAnim(Player& p, const ActionRec& a) {
  return StopAnimation(p, a.target), kGo;
}

// The list handlers and the combo handlers after them run in parallel but call separate
// operations, so a change to one family does not reach the other.
RunFlow ListAdd(Player& p, const ActionRec& a) {
  return korset::ListAdd(p, a.target, a.operand), kGo;
}
RunFlow ListDelete(Player& p, const ActionRec& a) {
  return ListDeleteSelected(p, a.target), kGo;
}
RunFlow ListGet(Player& p, const ActionRec& a) {
  return ListGetSelected(p, a.target, a.operand), kGo;
}
RunFlow ListSelect(Player& p, const ActionRec& a) {
  return korset::ListSelect(p, a.target, a.operand), kGo;
}
RunFlow ListCount(Player& p, const ActionRec& a) {
  return korset::ListCount(p, a.target, a.operand), kGo;
}
RunFlow ListClear(Player& p, const ActionRec& a) {
  return korset::ListClear(p, a.target), kGo;
}
RunFlow ComboAdd(Player& p, const ActionRec& a) {
  return korset::ComboAdd(p, a.target, a.operand), kGo;
}
RunFlow ComboDelete(Player& p, const ActionRec& a) {
  return ComboDeleteSelected(p, a.target), kGo;
}
RunFlow ComboGet(Player& p, const ActionRec& a) {
  return ComboGetSelected(p, a.target, a.operand), kGo;
}
RunFlow ComboSelect(Player& p, const ActionRec& a) {
  return korset::ComboSelect(p, a.target, a.operand), kGo;
}
RunFlow ComboCount(Player& p, const ActionRec& a) {
  return korset::ComboCount(p, a.target, a.operand), kGo;
}
RunFlow ComboClear(Player& p, const ActionRec& a) {
  return korset::ComboClear(p, a.target), kGo;
}
RunFlow SetEditText(Player& p, const ActionRec& a) {
  return korset::SetEditText(p, a.target, a.operand), kGo;
}
RunFlow TypeIntoEdit(Player& p, const ActionRec& a) {
  return korset::TypeIntoEdit(p, a.target, a.operand), kGo;
}

// Work the front end does for a control.
RunFlow LoadRichText(Player& p, const ActionRec& a) {
  ControlRec* c = TargetControl(p, a);
  if (!c) return kGo;
  // AppFile may give no path for the action's text. The host is then not called, and the run goes
  // on just as it does for an unknown control.
  if (std::optional<std::filesystem::path> file = p.AppFile(a.text))
    p.host().LoadRichText(*c, *file);
  return kGo;
}

// The source comes from the action kind, not from looking at the control, so PrintList on any
// target still asks for ListBox.
static RunFlow PrintAs(Player& p, const ActionRec& a, PrintSource source) {
  return PrintControl(p, a.target, source), kGo;
}
RunFlow PrintRichEdit(Player& p, const ActionRec& a) {
  return PrintAs(p, a, PrintSource::RichEdit);
}
RunFlow PrintList(Player& p, const ActionRec& a) {
  return PrintAs(p, a, PrintSource::ListBox);
}
RunFlow PrintEdit(Player& p, const ActionRec& a) {
  return PrintAs(p, a, PrintSource::Edit);
}

// Carries the commands that need nothing but the browser's name.
static RunFlow Browse(Player& p, const ActionRec& a, BrowserCommand command) {
  return RunBrowserCommand(p, a.target, command), kGo;
}
RunFlow BrowseBack(Player& p, const ActionRec& a) {
  return Browse(p, a, BrowserCommand::Back);
}
RunFlow BrowseForward(Player& p, const ActionRec& a) {
  return Browse(p, a, BrowserCommand::Forward);
}
RunFlow BrowseHome(Player& p, const ActionRec& a) {
  return Browse(p, a, BrowserCommand::Home);
}
RunFlow BrowseRefresh(Player& p, const ActionRec& a) {
  return Browse(p, a, BrowserCommand::Refresh);
}
RunFlow BrowseStop(Player& p, const ActionRec& a) {
  return Browse(p, a, BrowserCommand::Stop);
}
RunFlow BrowseHide(Player& p, const ActionRec& a) {
  return Browse(p, a, BrowserCommand::Hide);
}
RunFlow BrowseShow(Player& p, const ActionRec& a) {
  return Browse(p, a, BrowserCommand::Show);
}
RunFlow BrowsePrint(Player& p, const ActionRec& a) {
  return Browse(p, a, BrowserCommand::Print);
}
// Bypasses Browse because it has two more inputs. Both the operand and the text are passed on, and
// NavigateBrowser decides between them.
RunFlow BrowseNavigate(Player& p, const ActionRec& a) {
  return NavigateBrowser(p, a.target, a.operand, a.text), kGo;
}

// The application.
RunFlow PlayWave(Player& p, const ActionRec& a) {
  return korset::PlayWave(p, a.target, a.text), kGo;
}
RunFlow SetTitle(Player& p, const ActionRec& a) {
  return SetWindowTitle(p, a.target, a.operand), kGo;
}
RunFlow GetTitle(Player& p, const ActionRec& a) {
  return GetWindowTitle(p, a.target, a.operand), kGo;
}
RunFlow ShowWindow(Player& p, const ActionRec& a) {
  return ShowFormWindow(p, a.target, true), kGo;
}
RunFlow HideWindow(Player& p, const ActionRec& a) {
  return ShowFormWindow(p, a.target, false), kGo;
}
// The focus window is asked for when the action runs, not earlier. End is returned whether or not
// a dialog of that name was opened.
RunFlow OpenDialog(Player& p, const ActionRec& a) {
  OpenDialogByName(p, p.host().FocusWindow(), a.target);
  return RunFlow::End;
}
RunFlow CloseDialog(Player& p, const ActionRec& a) {
  CloseDialogByName(p, a.target);
  // Comes after the close, so the repaint is asked of the window that has the focus once the
  // dialog has been dealt with.
  p.host().InvalidateFocusWindow();
  return RunFlow::End;
}
// Only posts the close, so the player is still intact when this returns. End keeps the run from
// carrying on in the meantime.
RunFlow CloseApp(Player& p, const ActionRec&) {
  p.posted().PostClose();
  return RunFlow::End;
}
RunFlow RunProgram(Player& p, const ActionRec& a) {
  return korset::RunProgram(p, a.target), kGo;
}
// Ends the run whatever the user answers, since the answer is not looked at here.
RunFlow MessageBox(Player& p, const ActionRec& a) {
  ShowMessageBox(p, p.host().FocusWindow(), a.target);
  return RunFlow::End;
}

// Variables.
RunFlow CopyText(Player& p, const ActionRec& a) {
  return korset::CopyText(p, a.target, a.operand), kGo;
}
RunFlow AppendText(Player& p, const ActionRec& a) {
  return korset::AppendText(p, a.target, a.operand), kGo;
}
// The target is the left side: with target 7 and operand 2, Subtract asks for 7 - 2, not 2 - 7.
// The run continues whatever Calculate makes of the operands, a zero divisor included.
RunFlow Add(Player& p, const ActionRec& a) {
  return Calculate(p, Arithmetic::Add, a.target, a.operand), kGo;
}
RunFlow Subtract(Player& p, const ActionRec& a) {
  return Calculate(p, Arithmetic::Subtract, a.target, a.operand), kGo;
}
RunFlow Multiply(Player& p, const ActionRec& a) {
  return Calculate(p, Arithmetic::Multiply, a.target, a.operand), kGo;
}
RunFlow Divide(Player& p, const ActionRec& a) {
  return Calculate(p, Arithmetic::Divide, a.target, a.operand), kGo;
}
// Assignment goes through Calculate too, as one more Arithmetic case.
RunFlow Assign(Player& p, const ActionRec& a) {
  return Calculate(p, Arithmetic::Assign, a.target, a.operand), kGo;
}
RunFlow NumberToText(Player& p, const ActionRec& a) {
  return korset::NumberToText(p, a.target, a.operand), kGo;
}
RunFlow TextToNumber(Player& p, const ActionRec& a) {
  return korset::TextToNumber(p, a.target, a.operand), kGo;
}
// Works as a branch. In a run of Compare then SetTitle, a false comparison goes on to set the
// title, while a true one posts the event named by the text and ends the run, leaving the title
// alone.
RunFlow Compare(Player& p, const ActionRec& a) {
  if (!CompareValues(p, a.target, a.operand, a.option)) return kGo;
  // The named event runs from the loop, after this run and what is queued.
  p.posted().PostName(a.text);
  return RunFlow::End;
}

// Menus.
RunFlow MenuSetText(Player& p, const ActionRec& a) {
  return MenuItemSetText(p, a.text, a.operand), kGo;
}
RunFlow MenuGetText(Player& p, const ActionRec& a) {
  return MenuItemGetText(p, a.text, a.operand), kGo;
}
// Each of the three state handlers passes a single MenuItemState, not a set of flags to combine.
RunFlow MenuEnable(Player& p, const ActionRec& a) {
  return MenuItemSetState(p, a.text, MenuItemState::Enabled), kGo;
}
RunFlow MenuGray(Player& p, const ActionRec& a) {
  return MenuItemSetState(p, a.text, MenuItemState::Grayed), kGo;
}
RunFlow MenuCheck(Player& p, const ActionRec& a) {
  return MenuItemSetState(p, a.text, MenuItemState::Checked), kGo;
}
RunFlow MenuSetAction(Player& p, const ActionRec& a) {
  return MenuItemSetAction(p, a.text, a.operand), kGo;
}

}  // namespace korset::handlers
