// SPDX-License-Identifier: MIT
#pragma once

// The rich edit (kind 12): a read-only view of a rich-text file. Tab and
// Shift+Tab leave it, Escape goes on to the form, the pointer shows hints.

#include <QTextEdit>
#include <string>
#include <string_view>

#include "controls/control_base.h"

namespace korset::ui {

class RichEdit : public QTextEdit, public ControlBase {
 public:
  RichEdit(Form& form, ControlRec& c);

  std::string Text() const override;
  void SetText(std::string_view text) override;

 protected:
  bool event(QEvent* e) override;
  bool viewportEvent(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace korset::ui
