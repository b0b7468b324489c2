// SPDX-License-Identifier: MIT
#include "appfile/foreign_file.h"

#include <array>

#include "platform/byte_io.h"

namespace korset {
namespace {

struct Signature {
  std::string_view magic;
  const char* what;
};

// Formats with an unmistakable start. A title can begin with any text, so
// short or printable signatures ("BM", "GIF8") are tested apart, with more
// of their header.
constexpr std::array<Signature, 6> kSignatures = {{
    {"\x89PNG\r\n\x1a\n", "a PNG image"},
    {"\xff\xd8\xff", "a JPEG image"},
    {"PK\x03\x04", "a ZIP archive"},
    {"%PDF-", "a PDF document"},
    {"RIFF", "a RIFF file (a wave sound or an AVI video)"},
    {"{\\rtf", "a rich-text document"},
}};

bool LooksLikeBitmap(std::string_view head, std::uint64_t size) {
  if (head.size() < 18 || !head.starts_with("BM")) return false;
  const auto* p = reinterpret_cast<const unsigned char*>(head.data());
  const auto file_size = static_cast<std::uint32_t>(ReadI32(p + 2));
  const auto info_size = static_cast<std::uint32_t>(ReadI32(p + 14));
  const bool known_info = info_size == 12 || info_size == 16 || info_size == 40 ||
                          info_size == 52 || info_size == 56 || info_size == 64 ||
                          info_size == 108 || info_size == 124;
  return known_info || file_size == size;
}

bool LooksLikeGif(std::string_view head) {
  return head.starts_with("GIF87a") || head.starts_with("GIF89a");
}

/// An application file always holds zero bytes (text terminators, small
/// numbers); a text has none, and few control characters.
bool LooksLikeText(std::string_view head) {
  if (head.empty()) return false;
  std::size_t odd = 0;
  for (char c : head) {
    auto b = static_cast<unsigned char>(c);
    if (b == 0) return false;
    if (b < 0x20 && b != '\n' && b != '\r' && b != '\t' && b != '\f') ++odd;
  }
  return odd * 100 <= head.size();
}

}  // namespace

std::optional<std::string> DescribeForeignFile(std::string_view head, std::uint64_t size) {
  if (size == 0) return "an empty file";
  for (const Signature& s : kSignatures)
    if (head.starts_with(s.magic)) return s.what;
  if (LooksLikeBitmap(head, size)) return "a bitmap (BMP) image";
  if (LooksLikeGif(head)) return "a GIF image";
  if (LooksLikeText(head)) return "a text file";
  return std::nullopt;
}

}  // namespace korset
