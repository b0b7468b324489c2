// SPDX-License-Identifier: MIT
// The operations of the text-file and database kinds. T is the action's
// target, S its operand, X its text, N its option.

#include "actions/action_handlers.h"
#include "actions/text_file_ops.h"
#include "database/record_ops.h"
#include "state/player.h"

namespace korset::handlers {
namespace {
// Forwards the text-file and database kinds to operations that do the work, then lets the run go
// on in every case. A missing file or a failed database step therefore can't stop the actions
// after it through the return value. The target and operand are passed on as names, for the
// operations to resolve against the player.
constexpr RunFlow kGo = RunFlow::Continue;
}  // namespace

// List and combo kinds share LoadItemFile and SaveItemFile, so a change in either operation
// reaches both.
RunFlow LoadListFile(Player& p, const ActionRec& a) {
  return LoadItemFile(p, a.target, a.operand), kGo;
}
RunFlow SaveListFile(Player& p, const ActionRec& a) {
  return SaveItemFile(p, a.target, a.operand), kGo;
}
RunFlow LoadComboFile(Player& p, const ActionRec& a) {
  return LoadItemFile(p, a.target, a.operand), kGo;
}
RunFlow SaveComboFile(Player& p, const ActionRec& a) {
  return SaveItemFile(p, a.target, a.operand), kGo;
}
// Edit controls have operations of their own; the prefix keeps the call from naming this handler.
RunFlow LoadEditFile(Player& p, const ActionRec& a) {
  return korset::LoadEditFile(p, a.target, a.operand), kGo;
}
RunFlow SaveEditFile(Player& p, const ActionRec& a) {
  return korset::SaveEditFile(p, a.target, a.operand), kGo;
}
RunFlow ChooseOpenFile(Player& p, const ActionRec& a) {
  return ChooseFile(p, FileDialog::Open, a.target, a.operand), kGo;
}
RunFlow ChooseSaveFile(Player& p, const ActionRec& a) {
  return ChooseFile(p, FileDialog::Save, a.target, a.operand), kGo;
}

// The database operations have the same names as their handlers, hence the prefix on each call.
RunFlow DbOpen(Player& p, const ActionRec& a) {
  return korset::DbOpen(p, a.target), kGo;
}
RunFlow DbClose(Player& p, const ActionRec& a) {
  return korset::DbClose(p, a.target), kGo;
}
RunFlow DbAdd(Player& p, const ActionRec& a) {
  return korset::DbAdd(p, a.target, a.operand), kGo;
}
RunFlow DbDelete(Player& p, const ActionRec& a) {
  return korset::DbDelete(p, a.target, a.operand), kGo;
}
RunFlow DbUpdate(Player& p, const ActionRec& a) {
  return korset::DbUpdate(p, a.target, a.operand), kGo;
}
RunFlow DbGoTo(Player& p, const ActionRec& a) {
  return korset::DbGoTo(p, a.target, a.operand), kGo;
}
RunFlow DbPosition(Player& p, const ActionRec& a) {
  return korset::DbPosition(p, a.target, a.operand), kGo;
}
// Moves that need no value pass only the target; DbGoTo and DbPosition also pass the operand.
RunFlow DbFirst(Player& p, const ActionRec& a) {
  return korset::DbFirst(p, a.target), kGo;
}
RunFlow DbLast(Player& p, const ActionRec& a) {
  return korset::DbLast(p, a.target), kGo;
}
RunFlow DbShow(Player& p, const ActionRec& a) {
  return korset::DbShow(p, a.target), kGo;
}
RunFlow DbNext(Player& p, const ActionRec& a) {
  return korset::DbNext(p, a.target), kGo;
}
RunFlow DbPrevious(Player& p, const ActionRec& a) {
  return korset::DbPrevious(p, a.target), kGo;
}
RunFlow DbCount(Player& p, const ActionRec& a) {
  return korset::DbCount(p, a.target, a.operand), kGo;
}
RunFlow DbDeleteAll(Player& p, const ActionRec& a) {
  return korset::DbDeleteAll(p, a.target), kGo;
}
// Uses all four fields of the record, the only handler here that does.
RunFlow DbFillList(Player& p, const ActionRec& a) {
  return korset::DbFillList(p, a.target, a.operand, a.text, a.option), kGo;
}
RunFlow DbFind(Player& p, const ActionRec& a) {
  return korset::DbFind(p, a.target, a.operand, a.text), kGo;
}
// Skips the operand: what to total comes from the text, so a value set in the operand has no
// effect.
RunFlow DbTotal(Player& p, const ActionRec& a) {
  return korset::DbTotal(p, a.target, a.text), kGo;
}

}  // namespace korset::handlers
