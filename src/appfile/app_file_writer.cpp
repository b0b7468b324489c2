// SPDX-License-Identifier: MIT
// Writing the application file: the inverse of the reader, raw bytes included.

#include <algorithm>
#include <array>

#include "appfile/app_file.h"
#include "appfile/field_table.h"
#include "appfile/raw_patch.h"

namespace korset {
namespace {

void PutI32(std::string& out, std::int32_t v) {
  unsigned char b[4];
  WriteI32(b, v);
  out.append(reinterpret_cast<const char*>(b), 4);
}

template <class R>
void PutRecord(std::string& out, const R& rec) {
  // The patches go on last, over the encoded fields, because they hold the bytes in which the
  // loaded image differed from that encoding.
  std::array<unsigned char, R::kSize> image{};
  EncodeFields(rec, image.data());
  ApplyPatches(rec.raw, image.data(), image.size());
  out.append(reinterpret_cast<const char*>(image.data()), image.size());
}

// The block's length comes from the record's size field, which is already written, not from the
// text; the reader relies on that to find the next record. The text "abc" with a size of 5 gives
// three letters and two zero bytes, and a longer text is cut.
void PutBlock(std::string& out, const std::string& text, std::int32_t size, const RawPatches& raw) {
  if (size <= 0) return;
  std::string block(static_cast<std::size_t>(size), '\0');
  std::copy_n(text.data(), std::min(text.size(), block.size()), block.begin());
  ApplyPatches(raw, reinterpret_cast<unsigned char*>(block.data()), block.size());
  out += block;
}

}  // namespace

std::string EncodeApplicationFile(const Application& app) {
  std::string out;
  PutRecord(out, app.header);
  ForEachSection(app, [&](int index, const char*, const auto& list) {
    // This value stands before the count of section 6, where the reader takes it.
    if (index == 6) PutI32(out, app.after_databases);
    // An empty section may have been stored with a negative count, so the count that was read is
    // written back.
    PutI32(out,
           list.empty() ? app.extras.empty_counts[index] : static_cast<std::int32_t>(list.size()));
    for (const auto& rec : list) {
      PutRecord(out, rec);
      using R = std::decay_t<decltype(rec)>;
      if constexpr (std::is_same_v<R, StringVarRec>)
        PutBlock(out, rec.data, rec.size, rec.block_raw);
      if constexpr (std::is_same_v<R, TextVarRec>)
        PutBlock(out, rec.data, rec.length, rec.block_raw);
    }
  });
  out += app.extras.trailing;
  return out;
}

}  // namespace korset
