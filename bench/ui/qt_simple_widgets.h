// SPDX-License-Identifier: MIT
#pragma once

// The plain Qt programs' form of labels, push buttons and line edits, in
// grid.h's cells.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "ui/grid.h"

namespace korset::bench {

struct SimpleTexts {
  const char* label = "Caption";
  const char* button = "Caption";
  const char* edit = "Some text";
};

/// `n` widgets cycling through QLabel, QPushButton and QLineEdit on `form`,
/// each in its cell moved down by `dy`.
inline void AddLabelsButtonsEdits(QWidget* form, int n, int dy = 0, SimpleTexts texts = {}) {
  for (int i = 0; i < n; ++i) {
    const Kind kind = kSimpleKinds[static_cast<std::size_t>(i) % kSimpleKinds.size()];
    QWidget* w = nullptr;
    if (kind == Kind::Label)
      w = new QLabel(texts.label, form);
    else if (kind == Kind::PushButton)
      w = new QPushButton(texts.button, form);
    else
      w = new QLineEdit(texts.edit, form);
    const Cell c = CellOf(i, kind);
    w->setGeometry(c.x, c.y + dy, c.width, c.height);
  }
}

}  // namespace korset::bench
