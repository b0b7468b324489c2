// SPDX-License-Identifier: MIT
#pragma once

// A form: the surface that holds a form's controls (the main child, and
// later the content windows of windows and dialogs). It creates its controls
// when it opens, lays them out when it is resized, paints its background and
// runs the names its controls post to it.

#include <QImage>
#include <QWidget>
#include <optional>
#include <string>

#include "forms/form_context.h"
#include "forms/run_name_event.h"

namespace korset::ui {

/// How a form paints its background.
struct FormBackground {
  QColor colour;                 ///< the fill
  std::optional<QImage> bitmap;  ///< the background bitmap, when one loaded
  enum class Mode { Tiled, Stretched, Centred } mode = Mode::Tiled;
};

class Form : public QWidget {
 public:
  Form(FormContext& context, std::string name, QWidget* parent);
  ~Form() override;

  FormContext& context() { return context_; }
  const std::string& form_name() const { return name_; }
  WindowHandle handle() const { return HandleOf(this); }

  void set_background(FormBackground background);

  /// Creates the controls of this form that have no window yet, in file order.
  void CreateFormControls();
  /// Places every control of this form by the layout rules (-1 and below -1).
  void LayoutControls();
  /// Destroys the controls' windows.
  void DestroyControls();

  /// The first control that takes the focus by Tab, in creation order.
  QWidget* FirstTabStop() const;

  /// Runs `name` after the current event, as a control's click does.
  void PostRunName(const std::string& name);

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  FormContext& context_;
  std::string name_;
  FormBackground background_;
};

/// The rectangle a control takes on a form of `form_size` (-1 means the
/// form's edge; a value below -1 counts from the far edge).
QRect LayoutRect(const ControlRec& c, QSize form_size);

}  // namespace korset::ui
