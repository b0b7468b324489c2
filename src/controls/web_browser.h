// SPDX-License-Identifier: MIT
#pragma once

// The host of a web browser control. It is made at the rectangle the record
// gives within the form and follows the form's layout; the browser it holds
// binds the record's window once it exists. Without a browser engine in the
// build the host stays empty and the record keeps no window, as when the
// browser cannot be created.

#include <QRect>
#include <QSize>
#include <QWidget>

#include "controls/control_base.h"
#include "controls/control_border.h"

namespace korset::ui {

class WebBrowserHost : public QWidget, public ControlBase {
 public:
  WebBrowserHost(Form& form, ControlRec& record);

  /// Whether a browser lives in the host.
  bool has_browser() const { return false; }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  ControlBorder border_;
};

/// The rectangle a host is created with: the form's client area, where each
/// of `x`, `y`, `width` and `height` that is not -1 takes the place of its
/// left, top, right and bottom.
QRect BrowserCreationRect(const ControlRec& c, QSize form_size);

}  // namespace korset::ui
