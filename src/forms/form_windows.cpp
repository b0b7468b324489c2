// SPDX-License-Identifier: MIT
#include "forms/form_windows.h"

#include <algorithm>
#include <vector>

#include "forms/form.h"
#include "forms/form_window.h"
#include "session/window_order.h"

namespace korset::ui {
namespace {

WindowRect ClientOf(const QWidget& w) {
  return {0, 0, w.width(), w.height()};
}

void Place(QWidget& w, const WindowPlace& at) {
  w.setGeometry(at.x, at.y, std::max(at.width, 0), std::max(at.height, 0));
}

// The open windows that close with `form`.
std::vector<FormWindow*> OwnedWindows(Form& form) {
  FormContext& context = form.context();
  std::vector<FormWindow*> owned;
  for (const WindowRec* rec :
       WindowsClosingWith(context.app(), form.form_name(),
                          [&](const WindowRec& w) { return OpenWindowOf(context, w) != nullptr; }))
    owned.push_back(OpenWindowOf(context, *rec));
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
  // The engine says which windows open, in which order; each gets its
  // parent here: docked ones the docking area, the other form-owned ones
  // the form, nested ones the form of the window they are nested in.
  struct Opener final : WindowOpener {
    Opener(Form& f, QWidget& area) : form(f), docking_area(area) {}
    bool IsWindowOpen(const WindowRec& w) override {
      return OpenWindowOf(form.context(), w) != nullptr;
    }
    void FocusWindow(const WindowRec& w) override {
      OpenWindowOf(form.context(), w)->setFocus(Qt::OtherFocusReason);
    }
    void OpenWindow(const WindowRec& w, bool form_owned) override {
      FormContext& context = form.context();
      QWidget* parent = &form;
      if (form_owned && (w.dock_top || w.dock_bottom)) parent = &docking_area;
      if (!form_owned) parent = OpenOwner(w);
      if (!parent) return;
      const bool grip = form_owned && FormWindowHasSizeGrip(context.app(), w);
      auto* window = new FormWindow(context, w, parent, grip);
      window->form()->CreateFormControls();
    }
    // The form of the open window `w` is nested in.
    QWidget* OpenOwner(const WindowRec& w) {
      for (Form* open : form.context().open_forms()) {
        auto* window = dynamic_cast<FormWindow*>(open->holder());
        if (window && window->record().name == w.owner_name) return window->form();
      }
      return nullptr;
    }
    Form& form;
    QWidget& docking_area;
  } opener(form, docking_area);
  korset::OpenFormWindows(form.context().app(), form.form_name(), opener);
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
