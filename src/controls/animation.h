// SPDX-License-Identifier: MIT
#pragma once

// The animation control: the frames listed in "NAME.ANM", one shown per
// period of its own timer (`font_name` milliseconds), through the list
// `colour1.red` times (-1: endlessly). The record keeps the frames the
// actions change, `first_frame` and `current_frame` (1-based frame numbers,
// 0 for none); the player keeps the passes done and whether it is stopped.

#include <QImage>
#include <QTimer>
#include <optional>
#include <string_view>
#include <vector>

#include "controls/drawn_control.h"

namespace korset::ui {

class Animation : public DrawnControl {
 public:
  Animation(ControlSurface& form, ControlRec& record);
  ~Animation() override;

  /// One period of the frame timer: the next frame, or the end of a pass.
  void Tick();
  /// The frame the control shows now (index into the list), or -1.
  int ShownFrame() const;
  int frame_count() const { return static_cast<int>(frames_.size()); }
  /// The picture of frame `index` (into the list), if its file loaded.
  const std::optional<QImage>& frame(int index) const { return frames_[index]; }
  const QTimer& timer() const { return timer_; }
  /// Whether its list file was read; without it the control shows nothing.
  bool frames_loaded() const { return frames_loaded_; }

  void OnClickReleased() override;

 protected:
  void PaintClient(QPainter& p, const QRect& client) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;

 private:
  bool LoadFrames();
  void Press();

  /// One entry per name in the list; a file that did not load draws nothing.
  std::vector<std::optional<QImage>> frames_;
  bool frames_loaded_ = false;
  /// The last frame painted that had a picture: a frame without one leaves it.
  int painted_ = -1;
  QTimer timer_;
};

}  // namespace korset::ui
