// SPDX-License-Identifier: MIT
// Actions: their kinds, and what their target, operand and text name by the
// kind table. The object an action works on (its target, or the menu item
// or file in its text) must be set; other names are checked when given.

#include <string>

#include "actions/action_kinds.h"
#include "check_passes.h"

namespace korset::tool {
namespace {

// What a name of the family must be, for messages; empty for fields that
// name nothing of the application.
std::string_view Expected(ActionRef ref) {
  switch (ref) {
    case ActionRef::Control:
      return "control";
    case ActionRef::Value:
      return "variable";
    case ActionRef::IntVar:
      return "integer variable";
    case ActionRef::Event:
      return "action, dialog or message box";
    case ActionRef::File:
      return "file";
    case ActionRef::Window:
      return "window";
    case ActionRef::TitledWindow:
      return "dialog or window";
    case ActionRef::Dialog:
      return "dialog";
    case ActionRef::MessageBox:
      return "message box";
    case ActionRef::Database:
      return "database";
    case ActionRef::MenuItem:
      return "menu item";
    case ActionRef::None:
    case ActionRef::Any:
    case ActionRef::LoopFlag:
      return {};
  }
  return {};
}

bool Defined(const CheckContext& cx, ActionRef ref, std::string_view n) {
  switch (ref) {
    case ActionRef::Control:
      return cx.IsControl(n);
    case ActionRef::Value:
      return cx.IsValue(n);
    case ActionRef::IntVar:
      return cx.IsIntVar(n);
    case ActionRef::Event:
      return cx.IsEvent(n);
    case ActionRef::Window:
      return cx.IsWindow(n);
    case ActionRef::TitledWindow:
      return cx.IsForm(n);
    case ActionRef::Dialog:
      return cx.IsDialog(n);
    case ActionRef::MessageBox:
      return cx.IsMessageBox(n);
    case ActionRef::Database:
      return cx.IsDatabase(n);
    case ActionRef::MenuItem:
      return cx.IsMenuItem(n);
    default:
      return true;
  }
}

// The families of the object acted on: without it the action does nothing.
bool IsObject(ActionRef ref) {
  switch (ref) {
    case ActionRef::Control:
    case ActionRef::Window:
    case ActionRef::TitledWindow:
    case ActionRef::Dialog:
    case ActionRef::MessageBox:
    case ActionRef::Database:
    case ActionRef::MenuItem:
    case ActionRef::File:
      return true;
    default:
      return false;
  }
}

void CheckField(const Site& site, const ActionKindInfo& info, std::string_view field,
                std::string_view value, ActionRef ref, bool required) {
  std::string_view what = Expected(ref);
  if (what.empty()) return;
  std::string label = std::string(info.name) + ": " + std::string(field);
  if (value.empty()) {
    if (required)
      site.Report(Severity::Error, label + " is empty: the action needs a " + std::string(what) +
                                       " and does nothing");
    return;
  }
  if (ref == ActionRef::File) {
    site.ExpectFile(label, value);
  } else if (ref == ActionRef::Event) {
    site.ExpectEvent(label, value);
  } else {
    site.Expect(
        label, value, [&](std::string_view n) { return Defined(site.cx, ref, n); }, what);
  }
}

}  // namespace

void CheckActions(CheckContext& cx) {
  const auto& actions = cx.app().actions;
  for (std::size_t i = 0; i < actions.size(); ++i) {
    const ActionRec& a = actions[i];
    Site site{cx, "actions", i, a.name};
    const ActionKindInfo* info = ActionKind(a.kind);
    if (!info) {
      site.Report(Severity::Warning,
                  "kind " + std::to_string(a.kind) + " is no action kind: the action does nothing");
      continue;
    }
    CheckField(site, *info, "target", a.target, info->target, IsObject(info->target));
    CheckField(site, *info, "operand", a.operand, info->operand, false);
    CheckField(site, *info, "text", a.text, info->text, IsObject(info->text));
  }
}

}  // namespace korset::tool
