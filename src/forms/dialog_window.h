// SPDX-License-Identifier: MIT
#pragma once

// A dialog of the application: a top-level window made from one of the
// empty templates, holding the scrolling frame of the dialog's form. It
// opens modal or modeless, runs its opening and closing names, and closes
// by Esc, its close box or the close action as its record allows.

#include <QDialog>
#include <string_view>
#include <vector>

#include "actions/dialog_frame.h"
#include "actions/window_layout.h"
#include "appfile/records.h"
#include "session/dialog_life.h"

class QEventLoop;

namespace korset::ui {

class Form;
class FormContext;
class FormFrame;

class DialogWindow : public QDialog, private DialogSurface {
 public:
  /// Makes the dialog of `record` from template `t` over `parent`, with its
  /// controls, at its designed place; `centre_over` is the window a centred
  /// dialog is centred over (the main window). It is not shown yet.
  DialogWindow(FormContext& context, const DialogRec& record, DialogTemplate t, QWidget* parent,
               QWidget* centre_over);
  ~DialogWindow() override;

  /// The open dialog named `name`, or null.
  static DialogWindow* OpenNamed(FormContext& context, std::string_view name);
  /// The open dialogs, the one opened last first.
  static std::vector<DialogWindow*> OpenNewestFirst(FormContext& context);

  /// Shows the dialog and runs its opening name; a modal dialog then runs
  /// its own event loop until it closes, while the window that opened it
  /// takes no input.
  void Open(DialogMode mode);
  /// Asks the dialog to close, or tells it that it goes; the engine's rules
  /// say what that does.
  void RequestClose(DialogCloseRequest request);

  const DialogRec& record() const { return record_; }
  DialogTemplate dialog_template() const { return template_; }
  Form* form() const;
  FormFrame* frame() const { return frame_; }
  bool closing() const { return life_.closing(); }
  DialogLife& life() { return life_; }
  /// True while the dialog's own modal loop runs.
  bool running_modal() const { return loop_ != nullptr; }

  /// The bands the windows docked in the dialog take, as their layout
  /// reports them; the frame fills the space between them.
  const DockBands& bands() const { return bands_; }
  void set_bands(const DockBands& bands);

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void reject() override;
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  /// The part of the dialog inside its own border.
  QRect ClientRect() const;
  void PlaceFrame();
  void Place(QWidget* centre_over);
  // DialogSurface.
  WindowHandle FormHandle() override;
  /// The dialog becomes the active window with the focus on its first tab
  /// stop.
  void TakeFocus() override;
  void End() override;

  // Windows owned by the dialog: they open with it, are laid out before its
  // frame whenever it is resized (setting the bands) and close before it
  // ends.
  void OpenOwnedWindows();
  void LayoutOwnedWindows();
  void CloseOwnedWindows() override;

  FormContext& context_;
  const DialogRec& record_;
  DialogTemplate template_;
  FormFrame* frame_;
  DockBands bands_;
  DialogLife life_;
  QEventLoop* loop_ = nullptr;  ///< the modal loop, while it runs
};

}  // namespace korset::ui
