// SPDX-License-Identifier: MIT
#pragma once

// Texts between the application's code page and Qt.

#include <QString>
#include <string>
#include <string_view>

#include "platform/codec.h"

namespace korset::ui {

inline QString ToQt(const Codec& codec, std::string_view bytes) {
  return QString::fromStdString(codec.ToUtf8(bytes));
}

/// The code-page bytes of a text; characters the code page lacks become "?".
inline std::string FromQt(const Codec& codec, const QString& text) {
  if (auto bytes = codec.FromUtf8(text.toStdString())) return *bytes;
  std::string out;
  for (QChar c : text) {
    auto b = codec.FromUtf8(QString(c).toStdString());
    out += b && b->size() == 1 ? *b : std::string("?");
  }
  return out;
}

}  // namespace korset::ui
