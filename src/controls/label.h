// SPDX-License-Identifier: MIT
#pragma once

// The label: a value's text in its first colour, or in its second while it is
// highlighted (hovered with `option3`, or pressed); it can take the focus and
// shows it with a dotted rectangle, and a click posts its click name. With
// `option1` the label is a plain group box instead.

#include <QWidget>

#include "controls/control_base.h"

namespace korset::ui {

class Label : public QWidget, public ControlBase {
 public:
  Label(ControlSurface& form, ControlRec& c);

  /// The label shows the focus mark (cleared by a click that posts a name,
  /// though the keyboard focus stays).
  bool focused() const { return focused_; }
  /// A posted click (`ClickControl`) ends a click as a release does.
  void OnClickReleased() override { Release(); }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  void Press();
  void Release();
  void PointerOutside();
  /// "NULL_BRUSH": nothing painted behind the text.
  bool NullBrush() const;

  bool focused_ = false;
};

/// A label with `option1`: a frame with the text at its top, transparent to
/// the mouse, never focused.
class GroupBox : public QWidget, public ControlBase {
 public:
  GroupBox(ControlSurface& form, ControlRec& c);

 protected:
  void paintEvent(QPaintEvent* e) override;
};

}  // namespace korset::ui
