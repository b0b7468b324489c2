// SPDX-License-Identifier: MIT
#pragma once

// The widgets that hold a form's controls, a bounded number each. Qt paints
// the children of a widget with one level of recursion per child, so a form
// of some tens of thousands of controls as direct children would overflow
// the stack; in tiles no widget has more children than a tile holds. Each
// tile covers the whole form, so a control's place in its tile is its place
// on the form, and tiles made later lie above earlier ones as later controls
// lie above earlier ones. A tile takes the pointer only where one of its
// own controls is shown (its mask); elsewhere the pointer reaches what lies
// below it, as if the controls were the form's own.

#include <QWidget>

namespace korset::ui {

class ControlTile : public QWidget {
 public:
  /// How many controls one tile holds.
  static constexpr int kCapacity = 512;

  /// A tile over the whole of `form`.
  explicit ControlTile(QWidget* form);

  bool full() const { return count_ >= kCapacity; }

 protected:
  void childEvent(QChildEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  /// The mask follows the controls once the current event is over: a
  /// layout moves every control, and the mask is made once for all.
  void UpdateMaskLater();
  void UpdateMask();

  bool mask_pending_ = false;
  int count_ = 0;
};

}  // namespace korset::ui
