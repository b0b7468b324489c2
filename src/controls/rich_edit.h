// SPDX-License-Identifier: MIT
#pragma once

// The rich edit (kind 12): a read-only view of a rich-text file. Tab and
// Shift+Tab leave it, Escape goes on to the form, the pointer shows hints.

#include <QTextEdit>
#include <filesystem>
#include <string>
#include <string_view>

#include "controls/control_base.h"

namespace korset::ui {

class RichEdit : public QTextEdit, public ControlBase {
 public:
  RichEdit(ControlSurface& form, ControlRec& c);

  std::string Text() const override;
  void SetText(std::string_view text) override;

  /// Shows the rich-text (or plain-text) file at `file` in place of all it
  /// showed; false, the old content kept, when the file cannot be read.
  bool ShowFile(const std::filesystem::path& file);
  /// The text shown, paragraphs on lines, in full: not cut down to the
  /// application's code page.
  QString PlainText() const;

 protected:
  bool event(QEvent* e) override;
  bool viewportEvent(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace korset::ui
