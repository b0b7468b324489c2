// SPDX-License-Identifier: MIT
#pragma once

// A form: the surface that holds a form's controls (the main child, the
// content of a window or of a dialog). It creates its controls when it
// opens, lays them out when it is resized, paints its background, steps
// its marquees on a 100 ms timer of its own and posts its controls' names
// to the session. It keeps its own lists of controls and marquees, so that
// nothing it does walks the controls of other forms.

#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "controls/control_surface.h"
#include "forms/form_look.h"
#include "look/form_context.h"

class QPainter;

namespace korset::ui {

class ControlBase;
class ControlTile;
class Marquee;

class Form : public QWidget, public ControlSurface {
 public:
  Form(FormContext& context, std::string name, QWidget* parent);
  ~Form() override;

  FormContext& context() override { return context_; }
  const std::string& form_name() const { return name_; }
  /// The form as the engine holds it.
  WindowHandle handle() override { return context_.windows().HandleOf(this); }
  QWidget* surface() override { return this; }

  void set_background(FormBackground background);
  /// Draws an etched line along the top, as a window docked at the top does.
  void set_etched_top(bool etched) { etched_top_ = etched; }

  /// Creates the controls of this form that have no window yet, in file
  /// order, and starts the marquee timer when there are marquees.
  void CreateFormControls();
  /// Places every control of this form by the layout rules (-1 and below -1).
  void LayoutControls();
  /// Destroys the controls' windows now.
  void DestroyControls();
  /// The form closes: its controls have no windows from now on, and their
  /// widgets, with whatever holds the form, are deleted once the event that
  /// closed it has been handled (a control's own handler may be running).
  void DetachControls();
  /// Closes the form and the window that holds it, with the windows it
  /// owns: the form is no longer open and its controls lose their windows at
  /// once; the widgets are deleted when the event loop gets back to the
  /// level that closed it.
  void CloseLater();
  bool closing() const { return closing_; }

  /// What holds the form as the user sees it: the main window for the main
  /// child, the dialog for a dialog's form, the outer window for a window's
  /// form. Titles, geometry, pictures and the close box are the holder's.
  QWidget* holder() const { return holder_ ? holder_ : window(); }
  void set_holder(QWidget* holder) { holder_ = holder; }

  /// The first control that takes the focus by Tab, in creation order.
  QWidget* FirstTabStop() const;

  /// Runs `name` after the current event, as a control's click does.
  void PostRunName(const std::string& name) override;

  /// The widget a control of this form is made in: the last of the tiles
  /// that hold the controls, or a new one when that is full.
  QWidget* ControlParent() override;

  // The form's controls, in creation order.
  /// A control created on this form joins its lists.
  void AddControl(ControlBase* control);
  /// A control destroyed on its own leaves them.
  void RemoveControl(ControlBase* control) override;
  const std::vector<ControlBase*>& controls() const override { return controls_; }

  /// One step of every marquee of the form that is shown and not held.
  void StepMarquees();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  void DrawBackgroundBitmap(QPainter& painter);

  FormContext& context_;
  std::string name_;
  FormBackground background_;
  std::vector<ControlBase*> controls_;
  std::vector<ControlTile*> tiles_;
  std::vector<Marquee*> marquees_;
  QTimer fast_timer_;
  QWidget* holder_ = nullptr;
  bool tearing_down_ = false;
  bool closing_ = false;
  bool etched_top_ = false;
};

}  // namespace korset::ui
