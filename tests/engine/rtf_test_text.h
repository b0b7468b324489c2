// SPDX-License-Identifier: MIT
#pragma once

// Views of a read document that make expectations short to write.

#include <string>
#include <vector>

#include "richtext/rich_document.h"

namespace korset::richtext {

inline std::string ParagraphText(const Paragraph& p) {
  std::string text;
  for (const Run& r : p.runs) text += r.text;
  return text;
}

/// The `index`th paragraph of a table cell, or an empty one when it has fewer.
inline const Paragraph& CellParagraph(const TableCell& cell, std::size_t index) {
  static const Paragraph kNone;
  for (const Block& b : cell.blocks)
    if (const auto* p = std::get_if<Paragraph>(&b))
      if (index-- == 0) return *p;
  return kNone;
}

/// The top-level paragraphs' text, one line each; a table shows as "[table]".
inline std::string DocumentText(const RichDocument& doc) {
  std::string text;
  for (const Block& b : doc.blocks) {
    if (!text.empty()) text += '|';
    if (const auto* p = std::get_if<Paragraph>(&b))
      text += ParagraphText(*p);
    else
      text += "[table]";
  }
  return text;
}

inline std::vector<const Paragraph*> Paragraphs(const RichDocument& doc) {
  std::vector<const Paragraph*> out;
  for (const Block& b : doc.blocks)
    if (const auto* p = std::get_if<Paragraph>(&b)) out.push_back(p);
  return out;
}

/// The run holding the first occurrence of `text`, or null.
inline const Run* RunWith(const RichDocument& doc, const std::string& text) {
  for (const Paragraph* p : Paragraphs(doc))
    for (const Run& r : p->runs)
      if (r.text.find(text) != std::string::npos) return &r;
  return nullptr;
}

}  // namespace korset::richtext
