// SPDX-License-Identifier: MIT
#pragma once

// The scrolling frame around a form: the main frame of the main window,
// and the frame of a window or a dialog. The form is larger than the frame
// by its look's extents; the frame scrolls it a pixel per line step and ten
// per page step, and goes back to the top-left corner whenever it is
// resized. Its frame is sunken or a modal frame as the look says.

#include <QScrollArea>
#include <string>

#include "forms/form_look.h"

namespace korset::ui {

class Form;
class FormContext;

class FormFrame : public QScrollArea {
 public:
  /// Makes the frame and its form named `form_name`, painted by `look`.
  /// The form's controls are created by CreateFormControls.
  FormFrame(FormContext& context, std::string form_name, FormLook look, QWidget* parent);

  Form* form() const { return form_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void SetSteps();

  Form* form_;
  int scroll_width_;
  int scroll_height_;
};

}  // namespace korset::ui
