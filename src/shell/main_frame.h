// SPDX-License-Identifier: MIT
#pragma once

// The main frame: it scrolls the main form, which is larger than the frame
// by the header's extents, a pixel per line step and ten per page step, and
// goes back to the top-left corner whenever it is resized.

#include <QScrollArea>
#include <QScrollBar>

namespace korset::ui {

class MainFrame : public QScrollArea {
 public:
  MainFrame(int scroll_width, int scroll_height, QWidget* parent)
      : QScrollArea(parent), scroll_width_(scroll_width), scroll_height_(scroll_height) {
    setWidgetResizable(false);
    setFocusPolicy(Qt::NoFocus);  // clicks on controls that take no focus leave it where it is
    setVerticalScrollBarPolicy(scroll_height ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(scroll_width ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QScrollArea::resizeEvent(e);
    if (QWidget* form = widget()) {
      QSize viewport = this->viewport()->size();
      form->resize(viewport.width() + scroll_width_, viewport.height() + scroll_height_);
    }
    for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()}) {
      bar->setSingleStep(1);
      bar->setPageStep(10);
      bar->setValue(0);
    }
  }

 private:
  int scroll_width_;
  int scroll_height_;
};

}  // namespace korset::ui
