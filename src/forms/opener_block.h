// SPDX-License-Identifier: MIT
#pragma once

// While a modal dialog runs, the window that opened it takes no input: no
// clicks, keys, wheel or close box reach it or its controls, and no menu
// accelerator works anywhere. Every other window goes on as before, the
// other dialogs it opened among them, and timers and posted names run
// everywhere. Qt's own window modality would also block the windows above
// the opener and beside it, and disabling the opener would reach the
// windows it owns, so the input is held back on its way instead.

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace korset::ui {

class OpenerBlock : public QObject {
 public:
  /// Blocks `opener` (a top-level window) for as long as this lives.
  explicit OpenerBlock(QWidget* opener);
  ~OpenerBlock() override;
  OpenerBlock(const OpenerBlock&) = delete;
  OpenerBlock& operator=(const OpenerBlock&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  QPointer<QWidget> opener_;
};

}  // namespace korset::ui
