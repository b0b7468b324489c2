// SPDX-License-Identifier: MIT
#pragma once

// The operation behind each action kind, taking its operands from the record.

#include "actions/action_kinds.h"

namespace korset::handlers {

// Gives each action kind a function of one shape: a player to act on, a read-only record with the
// names and options, and a RunFlow that says whether the run goes on. Because the shape is the
// same throughout, a caller can hold these functions in a table and call them without knowing the
// kind. The definitions are split: action_handlers.cpp has the control, application, variable and
// menu kinds, while the file and database kinds are defined in both action_handlers_data.cpp and
// action_handlers_pending.cpp, so a program must link just one of those two. Names are in
// alphabetical order.
RunFlow Add(Player& p, const ActionRec& a);
RunFlow AppendText(Player& p, const ActionRec& a);
RunFlow Assign(Player& p, const ActionRec& a);
RunFlow BlinkOff(Player& p, const ActionRec& a);
RunFlow BlinkOn(Player& p, const ActionRec& a);
RunFlow BrowseBack(Player& p, const ActionRec& a);
RunFlow BrowseForward(Player& p, const ActionRec& a);
RunFlow BrowseHide(Player& p, const ActionRec& a);
RunFlow BrowseHome(Player& p, const ActionRec& a);
RunFlow BrowseNavigate(Player& p, const ActionRec& a);
RunFlow BrowsePrint(Player& p, const ActionRec& a);
RunFlow BrowseRefresh(Player& p, const ActionRec& a);
RunFlow BrowseShow(Player& p, const ActionRec& a);
RunFlow BrowseStop(Player& p, const ActionRec& a);
// Separate from Click: it goes through CheckAndClick instead of ClickControl.
RunFlow CheckClick(Player& p, const ActionRec& a);
// Both file choosers end in the same ChooseFile call and differ only in the dialog they ask for.
RunFlow ChooseOpenFile(Player& p, const ActionRec& a);
RunFlow ChooseSaveFile(Player& p, const ActionRec& a);
RunFlow Click(Player& p, const ActionRec& a);
// The record is ignored, so its fields may hold anything.
RunFlow CloseApp(Player& p, const ActionRec& a);
RunFlow CloseDialog(Player& p, const ActionRec& a);
RunFlow ComboAdd(Player& p, const ActionRec& a);
RunFlow ComboClear(Player& p, const ActionRec& a);
RunFlow ComboCount(Player& p, const ActionRec& a);
RunFlow ComboDelete(Player& p, const ActionRec& a);
RunFlow ComboGet(Player& p, const ActionRec& a);
RunFlow ComboSelect(Player& p, const ActionRec& a);
// The one handler whose result depends on data: End when the comparison holds, Continue when it
// doesn't.
RunFlow Compare(Player& p, const ActionRec& a);
RunFlow CopyText(Player& p, const ActionRec& a);
RunFlow CursorOff(Player& p, const ActionRec& a);
RunFlow CursorOn(Player& p, const ActionRec& a);
// The linked source decides what the Db functions do: with action_handlers_pending.cpp they return
// Continue and touch nothing.
RunFlow DbAdd(Player& p, const ActionRec& a);
RunFlow DbClose(Player& p, const ActionRec& a);
RunFlow DbCount(Player& p, const ActionRec& a);
RunFlow DbDelete(Player& p, const ActionRec& a);
RunFlow DbDeleteAll(Player& p, const ActionRec& a);
RunFlow DbFillList(Player& p, const ActionRec& a);
RunFlow DbFind(Player& p, const ActionRec& a);
RunFlow DbFirst(Player& p, const ActionRec& a);
RunFlow DbGoTo(Player& p, const ActionRec& a);
RunFlow DbLast(Player& p, const ActionRec& a);
RunFlow DbNext(Player& p, const ActionRec& a);
RunFlow DbOpen(Player& p, const ActionRec& a);
// Takes an operand like DbGoTo, whereas DbFirst, DbLast, DbNext and DbPrevious work from the
// target alone.
RunFlow DbPosition(Player& p, const ActionRec& a);
RunFlow DbPrevious(Player& p, const ActionRec& a);
RunFlow DbShow(Player& p, const ActionRec& a);
RunFlow DbTotal(Player& p, const ActionRec& a);
RunFlow DbUpdate(Player& p, const ActionRec& a);
RunFlow Disable(Player& p, const ActionRec& a);
RunFlow DisableRepaint(Player& p, const ActionRec& a);
RunFlow Divide(Player& p, const ActionRec& a);
RunFlow Enable(Player& p, const ActionRec& a);
RunFlow EnableRepaint(Player& p, const ActionRec& a);
RunFlow Focus(Player& p, const ActionRec& a);
RunFlow GetText(Player& p, const ActionRec& a);
RunFlow GetTitle(Player& p, const ActionRec& a);
RunFlow Hide(Player& p, const ActionRec& a);
RunFlow HideWindow(Player& p, const ActionRec& a);
RunFlow HighlightOff(Player& p, const ActionRec& a);
RunFlow HighlightOn(Player& p, const ActionRec& a);
RunFlow ListAdd(Player& p, const ActionRec& a);
RunFlow ListClear(Player& p, const ActionRec& a);
RunFlow ListCount(Player& p, const ActionRec& a);
RunFlow ListDelete(Player& p, const ActionRec& a);
RunFlow ListGet(Player& p, const ActionRec& a);
RunFlow ListSelect(Player& p, const ActionRec& a);
// Does the same as LoadListFile, through a shared operation that tells the control types apart
// itself.
RunFlow LoadComboFile(Player& p, const ActionRec& a);
RunFlow LoadEditFile(Player& p, const ActionRec& a);
RunFlow LoadListFile(Player& p, const ActionRec& a);
RunFlow LoadRichText(Player& p, const ActionRec& a);
RunFlow MenuCheck(Player& p, const ActionRec& a);
RunFlow MenuEnable(Player& p, const ActionRec& a);
RunFlow MenuGetText(Player& p, const ActionRec& a);
RunFlow MenuGray(Player& p, const ActionRec& a);
RunFlow MenuSetAction(Player& p, const ActionRec& a);
RunFlow MenuSetText(Player& p, const ActionRec& a);
RunFlow MessageBox(Player& p, const ActionRec& a);
RunFlow Multiply(Player& p, const ActionRec& a);
RunFlow NumberToText(Player& p, const ActionRec& a);
// Ends the run, as CloseDialog and MessageBox do, whether or not a dialog was found.
RunFlow OpenDialog(Player& p, const ActionRec& a);
RunFlow PlayWave(Player& p, const ActionRec& a);
RunFlow PrintEdit(Player& p, const ActionRec& a);
RunFlow PrintList(Player& p, const ActionRec& a);
// The print kinds name the sort of control in the function, not in the record, so the record must
// target a control of that sort.
RunFlow PrintRichEdit(Player& p, const ActionRec& a);
RunFlow RunProgram(Player& p, const ActionRec& a);
RunFlow SaveComboFile(Player& p, const ActionRec& a);
RunFlow SaveEditFile(Player& p, const ActionRec& a);
RunFlow SaveListFile(Player& p, const ActionRec& a);
RunFlow SetCaption(Player& p, const ActionRec& a);
RunFlow SetEditText(Player& p, const ActionRec& a);
RunFlow SetEvent(Player& p, const ActionRec& a);
RunFlow SetTitle(Player& p, const ActionRec& a);
RunFlow Show(Player& p, const ActionRec& a);
RunFlow ShowInGroup(Player& p, const ActionRec& a);
RunFlow ShowValue(Player& p, const ActionRec& a);
RunFlow ShowWindow(Player& p, const ActionRec& a);
RunFlow StartAnim(Player& p, const ActionRec& a);
RunFlow StopAnim(Player& p, const ActionRec& a);
RunFlow StoreCheck(Player& p, const ActionRec& a);
RunFlow Subtract(Player& p, const ActionRec& a);
RunFlow TabStopOff(Player& p, const ActionRec& a);
RunFlow TabStopOn(Player& p, const ActionRec& a);
RunFlow TextToNumber(Player& p, const ActionRec& a);
RunFlow TypeIntoEdit(Player& p, const ActionRec& a);
RunFlow Uncheck(Player& p, const ActionRec& a);

}  // namespace korset::handlers
