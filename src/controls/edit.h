// SPDX-License-Identifier: MIT
#pragma once

// The edit control (kind 2): a single-line or multi-line edit with the
// player's input rules — letter case, maximum length, the allowed-characters
// filter, Enter (run the click name at once, or move to the next field),
// Tab in multi-line edits, the jump from a full field — and its focus colours.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <string>
#include <string_view>
#include <vector>

#include "controls/control_base.h"

class QKeyEvent;
class QMimeData;

namespace korset::ui {

/// What both edit widgets share; each widget supplies the text operations.
class EditControl : public ControlBase {
 public:
  EditControl(ControlSurface& form, ControlRec& c, QWidget* widget);

  /// One character that the allowed-characters filter has let through, as
  /// the keyboard would type it: the edit's own case and length rules, then
  /// inserted at the caret.
  void TypeChar(unsigned char c) override;

 protected:
  // The widget's side.
  virtual bool IsMultiLine() const = 0;
  virtual bool IsReadOnly() const = 0;
  /// Length as the desktop counts it: a line break is two characters.
  virtual int TextLength() const = 0;
  virtual int SelectedLength() const = 0;
  /// The caret is at the end of the text and nothing is selected.
  virtual bool CaretAtEnd() const = 0;
  virtual void InsertAtCaret(const QString& text) = 0;
  virtual void Backspace() = 0;
  /// Moves the caret `n` characters left, dropping the selection.
  virtual void CaretLeft(int n) = 0;
  /// Moves the focus to the next (or previous) field in tab order.
  virtual void FocusNextField(bool previous) = 0;
  virtual void SelectAllText() = 0;
  virtual void CaretToEnd() = 0;

  // Handlers the widgets call from their event handlers.
  /// True when the key was handled and the widget must not see it.
  bool HandleKeyPress(QKeyEvent* e);
  void HandleKeyRelease(QKeyEvent* e);
  void HandleFocusChange(bool focused);
  /// Pasted (or dropped) text: case and length rules, no character filter.
  void InsertPasted(const QString& text);

  /// `text` in the edit's letter case.
  QString Cased(const QString& text) const;
  /// Applies the colours of the current focus state.
  void ApplyColours();

 private:
  const std::string* AllowedChars() const;
  /// A character typed from the keyboard: through the filter, then TypeChar.
  void TypeFiltered(unsigned char c);
  void InsertText(const QString& text);

  int max_length_;  ///< 0: no limit
  bool focused_ = false;
};

class LineEdit : public QLineEdit, public EditControl {
 public:
  LineEdit(ControlSurface& form, ControlRec& c);

  std::string Text() const override;
  void SetText(std::string_view text) override;
  std::vector<std::string> Lines() const override { return {Text()}; }

 protected:
  bool IsMultiLine() const override { return false; }
  bool IsReadOnly() const override { return isReadOnly(); }
  int TextLength() const override { return static_cast<int>(text().size()); }
  int SelectedLength() const override { return static_cast<int>(selectedText().size()); }
  bool CaretAtEnd() const override;
  void InsertAtCaret(const QString& text) override { insert(text); }
  void Backspace() override { backspace(); }
  void CaretLeft(int n) override;
  void FocusNextField(bool previous) override { focusNextPrevChild(!previous); }
  void SelectAllText() override { selectAll(); }
  void CaretToEnd() override { setCursorPosition(static_cast<int>(text().size())); }

  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
};

class TextEdit : public QPlainTextEdit, public EditControl {
 public:
  TextEdit(ControlSurface& form, ControlRec& c);

  /// The text with the desktop's line breaks (carriage return, line feed).
  std::string Text() const override;
  void SetText(std::string_view text) override;
  /// The lines as shown: a wrapped line gives a line of its own.
  std::vector<std::string> Lines() const override;

 protected:
  bool IsMultiLine() const override { return true; }
  bool IsReadOnly() const override { return isReadOnly(); }
  int TextLength() const override;
  int SelectedLength() const override;
  bool CaretAtEnd() const override;
  void InsertAtCaret(const QString& text) override { insertPlainText(text); }
  void Backspace() override;
  void CaretLeft(int n) override;
  void FocusNextField(bool previous) override { QWidget::focusNextPrevChild(!previous); }
  void SelectAllText() override { selectAll(); }
  void CaretToEnd() override { moveCursor(QTextCursor::End); }

  /// Tab belongs to the edit, read-only or not: it inserts spaces.
  bool focusNextPrevChild(bool) override { return false; }
  bool event(QEvent* e) override;
  bool viewportEvent(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace korset::ui
