// SPDX-License-Identifier: MIT
#pragma once

// What a control knows of the form it sits on. The form implements it; the
// controls include nothing of the form itself, so that forms, which create
// controls, stand above them.

#include <QWidget>
#include <string>
#include <vector>

#include "platform/host.h"

namespace korset::ui {

class ControlBase;
class FormContext;

class ControlSurface {
 public:
  /// The context of the running player that the form was made with.
  virtual FormContext& context() = 0;
  /// The form as the engine holds it.
  virtual WindowHandle handle() = 0;
  /// The form's own widget: what lies beneath its controls.
  virtual QWidget* surface() = 0;
  /// The widget a new control of the form is made in.
  virtual QWidget* ControlParent() = 0;
  /// Runs `name` after the current event, as a control's click does.
  virtual void PostRunName(const std::string& name) = 0;
  /// A control destroyed on its own leaves the form's lists.
  virtual void RemoveControl(ControlBase* control) = 0;
  /// The form's controls, in creation order.
  virtual const std::vector<ControlBase*>& controls() const = 0;

 protected:
  ~ControlSurface() = default;
};

}  // namespace korset::ui
