// SPDX-License-Identifier: MIT
// Files that are not RTF: shown as their text, a paragraph per line.

#include "richtext/rich_document.h"
#include "richtext/rtf_limits.h"
#include "richtext/rtf_reader.h"

namespace korset::richtext {

// Cuts the bytes at CR, LF or CRLF, decodes each piece with the given codec and stores it as one
// unformatted run. An empty line keeps its paragraph but gets no run.
RichDocument ReadPlainText(std::string_view bytes, const Codec& codec) {
  RichDocument doc;
  std::size_t budget = 0;
  std::size_t pos = 0;
  while (pos < bytes.size() && budget < kMaxDocumentBytes) {
    std::size_t end = bytes.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = bytes.size();
    Paragraph para;
    std::string text = codec.ToUtf8(bytes.substr(pos, end - pos));
    budget += text.size() + kElementCost;
    if (!text.empty()) {
      para.runs.emplace_back();
      para.runs.back().text = std::move(text);
    }
    doc.blocks.emplace_back(std::move(para));
    // In "a\r\nb" end moves from 1 to 2, so the next line starts at 3.
    if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() &&
        bytes[end + 1] == '\n')
      ++end;
    pos = end + 1;
  }
  return doc;
}

}  // namespace korset::richtext
