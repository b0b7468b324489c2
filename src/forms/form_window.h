// SPDX-License-Identifier: MIT
#pragma once

// The outer window of a window record: a child of its form (or of the area
// docked windows take, or of the window it is nested in) with the record's
// border or caption bar, holding the scrolling frame of the window's own
// form. The record stays the engine's; the window only reads it.

#include <QWidget>

#include "appfile/records.h"

namespace korset::ui {

class Form;
class FormContext;
class FormFrame;
class SizeGrip;

class FormWindow : public QWidget {
 public:
  /// Makes the window of `rec` in `parent`, its frame and its (still empty)
  /// form; `size_grip` gives the form a sizing corner.
  FormWindow(FormContext& context, const WindowRec& rec, QWidget* parent, bool size_grip);
  ~FormWindow() override;

  const WindowRec& record() const { return rec_; }
  Form* form() const;
  FormFrame* frame() const { return frame_; }
  SizeGrip* size_grip() const { return grip_; }
  /// The id the window's 100 ms timer was given.
  std::int32_t fast_timer_id() const { return fast_timer_id_; }

  /// The title its caption bar shows.
  QString title() const { return windowTitle(); }
  void SetTitle(const QString& title);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void PlaceSizeGrip();

  const WindowRec& rec_;
  FormFrame* frame_ = nullptr;
  SizeGrip* grip_ = nullptr;
  std::int32_t fast_timer_id_ = 0;
};

}  // namespace korset::ui
