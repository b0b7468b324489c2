// SPDX-License-Identifier: MIT
// Any bytes as a rich-text file: no crash, and a document that keeps the
// reader's promises: valid UTF-8 text, pictures within their limit, runs
// that are text or a picture, never both.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/codec.h"
#include "richtext/rtf_limits.h"
#include "richtext/rtf_reader.h"

namespace {

using namespace korset::richtext;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_rtf_reader: %s\n", what);
  std::abort();
}

void CheckUtf8(std::string_view s) {
  for (std::size_t pos = 0; pos < s.size();)
    if (!korset::NextUtf8(s, pos)) Fail("text that is not UTF-8");
}

void CheckParagraph(const Paragraph& p) {
  CheckUtf8(p.list_marker);
  if (p.format.tab_stops.size() > kMaxTabStops) Fail("too many tab stops");
  for (const Run& r : p.runs) {
    CheckUtf8(r.text);
    CheckUtf8(r.format.font_face);
    if (r.picture) {
      if (!r.text.empty()) Fail("a picture run with text");
      if (r.picture->bytes.size() > kMaxPictureBytes) Fail("picture beyond its limit");
      if (r.picture->kind == PictureKind::kMetafile && !r.picture->bytes.empty())
        Fail("metafile bytes kept");
    }
  }
}

void CheckBlocks(const std::vector<Block>& blocks, int depth) {
  if (depth > kMaxTableDepth) Fail("tables nested beyond their limit");
  for (const Block& b : blocks) {
    if (const auto* p = std::get_if<Paragraph>(&b)) {
      CheckParagraph(*p);
      continue;
    }
    const Table& t = std::get<Table>(b);
    if (t.rows.empty()) Fail("a table without rows");
    for (const TableRow& row : t.rows) {
      if (row.cells.empty()) Fail("a row without cells");
      for (const TableCell& cell : row.cells) CheckBlocks(cell.blocks, depth + 1);
    }
  }
}

void Check(const RichDocument& doc) {
  CheckBlocks(doc.blocks, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Check(ReadRtf(bytes));
  // The same bytes as the player reads them: plain text unless RTF.
  Check(ReadRichText(bytes, korset::Codec()));
  return 0;
}
