// SPDX-License-Identifier: MIT
#include "forms/form_windows.h"

#include <algorithm>
#include <vector>

#include "forms/form.h"
#include "forms/form_window.h"

namespace korset::ui {
namespace {

WindowRect ClientOf(const QWidget& w) {
  return {0, 0, w.width(), w.height()};
}

void Place(QWidget& w, const WindowPlace& at) {
  w.setGeometry(at.x, at.y, std::max(at.width, 0), std::max(at.height, 0));
}

FormWindow* Open(FormContext& context, const WindowRec& rec, QWidget& parent, bool size_grip) {
  auto* window = new FormWindow(context, rec, &parent, size_grip);
  window->form()->CreateFormControls();
  return window;
}

// Windows nested in a form-owned window open inside its form. Only
// form-owned windows open their nested windows: a window owned by a nested
// window never opens, which also keeps owners that loop from opening twice.
void OpenNestedWindows(FormContext& context, Form& owner) {
  auto& windows = context.app().windows;
  for (std::size_t i = 0; i < windows.size(); ++i) {
    const WindowRec& rec = windows[i];
    if (rec.owner_name != owner.form_name()) continue;
    if (FormWindow* open = OpenWindowOf(context, rec)) {
      open->setFocus(Qt::OtherFocusReason);
      continue;
    }
    Open(context, rec, owner, false);
  }
}

// The open windows whose owner is `form`, in list order.
std::vector<FormWindow*> OwnedWindows(Form& form) {
  std::vector<FormWindow*> owned;
  FormContext& context = form.context();
  for (const WindowRec& rec : context.app().windows) {
    if (rec.owner_name != form.form_name()) continue;
    if (FormWindow* open = OpenWindowOf(context, rec)) owned.push_back(open);
  }
  return owned;
}

}  // namespace

FormWindow* OpenWindowOf(FormContext& context, const WindowRec& rec) {
  for (Form* form : context.open_forms()) {
    auto* window = dynamic_cast<FormWindow*>(form->holder());
    if (window && &window->record() == &rec) return window;
  }
  return nullptr;
}

void OpenFormWindows(Form& form, QWidget& docking_area) {
  FormContext& context = form.context();
  auto& windows = context.app().windows;
  for (std::size_t i = 0; i < windows.size(); ++i) {
    const WindowRec& rec = windows[i];
    if (rec.owner_name != form.form_name()) continue;
    if (FormWindow* open = OpenWindowOf(context, rec)) {
      open->setFocus(Qt::OtherFocusReason);
      continue;
    }
    QWidget& parent = rec.dock_top || rec.dock_bottom ? docking_area : form;
    FormWindow* window = Open(context, rec, parent, FormWindowHasSizeGrip(context.app(), rec));
    OpenNestedWindows(context, *window->form());
  }
}

void LayoutFormWindows(Form& form, QWidget& docking_area, DockBands& bands, bool inset) {
  // Every owned window moves the bands, open or not.
  FormContext& context = form.context();
  for (const WindowRec& rec : context.app().windows) {
    if (rec.owner_name != form.form_name()) continue;
    WindowPlace at = LayoutFormWindow(rec, ClientOf(docking_area), inset, bands);
    if (FormWindow* open = OpenWindowOf(context, rec)) Place(*open, at);
  }
}

void LayoutNestedWindows(FormContext& context) {
  const Application& app = context.app();
  for (const WindowRec& rec : app.windows) {
    if (!IsNestedWindow(app, rec)) continue;
    FormWindow* open = OpenWindowOf(context, rec);
    if (open && open->parentWidget())
      Place(*open, LayoutNestedWindow(rec, ClientOf(*open->parentWidget())));
  }
}

void CloseFormWindowsLater(Form& form) {
  // Each window's form closes its own nested windows in turn.
  for (FormWindow* window : OwnedWindows(form)) window->form()->CloseLater();
}

void DestroyFormWindows(Form& form) {
  for (FormWindow* window : OwnedWindows(form)) delete window;
}

}  // namespace korset::ui
