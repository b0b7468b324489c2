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

// Opens the windows `owner` owns, in list order, each in the parent
// `parent_of` chooses; one already open only gets the focus. Returns the
// windows it opened.
template <class ParentOf>
std::vector<FormWindow*> OpenWindowsOf(Form& owner, bool form_owned, ParentOf parent_of) {
  FormContext& context = owner.context();
  std::vector<FormWindow*> opened;
  auto& windows = context.app().windows;
  for (std::size_t i = 0; i < windows.size(); ++i) {
    const WindowRec& rec = windows[i];
    if (rec.owner_name != owner.form_name()) continue;
    if (FormWindow* open = OpenWindowOf(context, rec)) {
      open->setFocus(Qt::OtherFocusReason);
      continue;
    }
    const bool grip = form_owned && FormWindowHasSizeGrip(context.app(), rec);
    opened.push_back(Open(context, rec, parent_of(rec), grip));
  }
  return opened;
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
  const auto opened = OpenWindowsOf(form, true, [&](const WindowRec& rec) -> QWidget& {
    return rec.dock_top || rec.dock_bottom ? docking_area : static_cast<QWidget&>(form);
  });
  // Windows nested in a form-owned window open inside its form. Only
  // form-owned windows open their nested windows: a window owned by a
  // nested window never opens, which also keeps owners that loop from
  // opening twice.
  for (FormWindow* window : opened) {
    Form& content = *window->form();
    OpenWindowsOf(content, false, [&](const WindowRec&) -> QWidget& { return content; });
  }
}

QRect BetweenBands(const QRect& client, const DockBands& bands) {
  return QRect(client.left(), client.top() + bands.top, client.width(),
               std::max(client.height() - bands.top - bands.bottom, 0));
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
