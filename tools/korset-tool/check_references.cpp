// SPDX-License-Identifier: MIT
// Names that the header, menu items, message boxes, dialogs, windows and
// controls refer to. The player passes over a name that matches nothing in
// silence, which is what makes these worth reporting. An empty name is
// "not set" and never reported, except where the record cannot work
// without it.

#include <string>
#include <unordered_set>

#include "actions/dialog_frame.h"
#include "appfile/control_kinds.h"
#include "appfile/control_traits.h"
#include "appfile/reserved_names.h"
#include "check_passes.h"

namespace korset::tool {
namespace {

void CheckHeader(CheckContext& cx) {
  const AppHeader& h = cx.app().header;
  Site site{cx, "header", 0, ""};
  site.ExpectEvent("on_open", h.on_open);
  site.ExpectEvent("on_close", h.on_close);
}

void CheckMenuItems(CheckContext& cx) {
  const auto& items = cx.app().menu_items;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const MenuItemRec& m = items[i];
    if (m.text == kMenuSeparator) continue;  // a line, never chosen
    Site site{cx, "menu_items", i, m.item_name};
    site.ExpectValue("hint", m.hint);
    site.ExpectEvent("action", m.action);
  }
}

void CheckMessageBoxes(CheckContext& cx) {
  const auto& boxes = cx.app().message_boxes;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    Site site{cx, "message_boxes", i, boxes[i].name};
    site.ExpectValue("caption_var", boxes[i].caption_var);
    site.ExpectValue("text_var", boxes[i].text_var);
  }
}

void CheckDialogs(CheckContext& cx) {
  const auto& dialogs = cx.app().dialogs;
  for (std::size_t i = 0; i < dialogs.size(); ++i) {
    Site site{cx, "dialogs", i, dialogs[i].name};
    site.ExpectEvent("on_open", dialogs[i].on_open);
    site.ExpectEvent("on_close", dialogs[i].on_close);
    // A dialog that no lookup reaches (a later one of the same name, or one
    // named like the main window) is never created.
    const bool reached =
        dialogs[i].name != kMainWindow && FindByName(dialogs, dialogs[i].name) == &dialogs[i];
    if (reached && !DialogTemplateOf(dialogs[i]))
      site.Report(Severity::Error, "frame_style " + std::to_string(dialogs[i].frame_style) +
                                       " names no dialog template (1, 2 or 7, or caption_template "
                                       "set): the dialog cannot be created (error box 4)");
  }
}

// A window opens only when its owner does, so a window whose chain of
// owners runs in a circle never opens.
bool OwnersFormCycle(const CheckContext& cx, const WindowRec& w) {
  std::unordered_set<std::string> seen{w.name};
  std::string owner = w.owner_name;
  while (owner != kMainWindow && !cx.IsDialog(owner)) {
    const WindowRec* next = FindByName(cx.app().windows, owner);
    if (!next) return false;  // reported as a missing owner
    if (!seen.insert(owner).second) return true;
    owner = next->owner_name;
  }
  return false;
}

void CheckWindows(CheckContext& cx) {
  const auto& windows = cx.app().windows;
  for (std::size_t i = 0; i < windows.size(); ++i) {
    const WindowRec& w = windows[i];
    Site site{cx, "windows", i, w.name};
    if (w.owner_name.empty()) {
      site.Report(Severity::Warning,
                  "owner_name is empty: the window belongs to no form and never opens");
      continue;
    }
    site.Expect(
        "owner_name", w.owner_name, [&](std::string_view n) { return cx.IsForm(n); },
        "dialog or window", Severity::Error, "the window never opens");
    if (cx.IsForm(w.owner_name) && OwnersFormCycle(cx, w))
      site.Report(Severity::Error, "owner_name " + cx.Quoted(w.owner_name) +
                                       " leads to a cycle of windows owning each other, never to "
                                       "MAIN_WINDOW or a dialog: the window never opens");
  }
}

void CheckControls(CheckContext& cx) {
  const auto& controls = cx.app().controls;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const ControlRec& c = controls[i];
    Site site{cx, "controls", i, c.name};
    if (!ControlKindToName(c.kind)) {
      site.Report(Severity::Error, "kind " + std::to_string(c.kind) +
                                       " is no control kind: the control cannot be created");
      continue;  // the other fields have no meaning
    }
    if (c.form_name.empty())
      site.Report(Severity::Warning,
                  "form_name is empty: the control belongs to no form and is never created");
    site.Expect(
        "form_name", c.form_name, [&](std::string_view n) { return cx.IsForm(n); },
        "dialog or window", Severity::Error, "the control is never created");
    if (ContentIsValue(c)) site.ExpectValue("content", c.content);
    site.ExpectValue("hint_name", c.hint_name);
    site.ExpectStringVar("tooltip_name", c.tooltip_name);
    site.ExpectEvent("click_name", c.click_name);
    if (c.kind == static_cast<std::int32_t>(ControlKind::Edit))
      site.ExpectStringVar("group_name (allowed characters)", c.group_name);
    if (c.kind == static_cast<std::int32_t>(ControlKind::WebBrowser)) {
      // Fields the browser reuses; without them it still shows its pages.
      site.Expect(
          "font_name (busy animation)", c.font_name,
          [&](std::string_view n) { return cx.IsControl(n); }, "control", Severity::Warning);
      site.Expect(
          "back_name (title variable)", c.back_name,
          [&](std::string_view n) { return cx.IsTextVar(n); }, "text variable", Severity::Warning);
    }
  }
}

}  // namespace

void CheckRecordReferences(CheckContext& cx) {
  CheckHeader(cx);
  CheckMenuItems(cx);
  CheckMessageBoxes(cx);
  CheckDialogs(cx);
  CheckWindows(cx);
  CheckControls(cx);
}

}  // namespace korset::tool
