// SPDX-License-Identifier: MIT
#include "forms/form_frame.h"

#include <QEvent>
#include <QScrollBar>
#include <algorithm>

#include "controls/border_frame.h"
#include "forms/form.h"

namespace korset::ui {

FormFrame::FormFrame(FormContext& context, std::string form_name, FormLook look, QWidget* parent)
    : QScrollArea(parent), scroll_width_(look.scroll_width), scroll_height_(look.scroll_height) {
  setWidgetResizable(false);
  setFocusPolicy(Qt::NoFocus);  // clicks on controls that take no focus leave it where it is
  setVerticalScrollBarPolicy(scroll_height_ ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(scroll_width_ ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  // The modal-dialog frame outside, the sunken client edge inside it: the
  // same edges a control's border code gives.
  ControlBorder border;
  border.modal_frame = look.modal_frame;
  border.client_edge = look.sunken_frame;
  ApplyBorder(this, border);
  form_ = new Form(context, std::move(form_name), nullptr);
  form_->set_background(std::move(look.background));
  setWidget(form_);
}

void FormFrame::resizeEvent(QResizeEvent* e) {
  QScrollArea::resizeEvent(e);
  QSize viewport = this->viewport()->size();
  // The extents are bounded by the look; a negative one makes the form
  // smaller than its frame, down to nothing.
  form_->resize(std::max(viewport.width() + scroll_width_, 0),
                std::max(viewport.height() + scroll_height_, 0));
  SetSteps();
  for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()}) bar->setValue(0);
}

bool FormFrame::eventFilter(QObject* watched, QEvent* e) {
  const bool handled = QScrollArea::eventFilter(watched, e);
  // The scroll area sets its page step from the viewport whenever the form
  // is resized; ours is fixed.
  if (watched == form_ && e->type() == QEvent::Resize) SetSteps();
  return handled;
}

void FormFrame::SetSteps() {
  // A position runs from 0 to the extent, as the bars' range of extent + 50
  // with a page of 51 gives. The bars clamp every step, the thumb's too, so
  // the form never moves past either end of its range.
  for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()}) {
    bar->setSingleStep(1);
    bar->setPageStep(10);
  }
}

}  // namespace korset::ui
