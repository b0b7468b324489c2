// SPDX-License-Identifier: MIT
#pragma once

// Little-endian reads and writes on byte buffers. File bytes are never cast
// onto structs: every value is assembled byte by byte.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace korset {

inline std::uint32_t ReadU32(const unsigned char* p) {
  return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
         (std::uint32_t{p[3]} << 24);
}

inline std::int32_t ReadI32(const unsigned char* p) {
  return static_cast<std::int32_t>(ReadU32(p));
}

inline double ReadF64(const unsigned char* p) {
  std::uint64_t bits = std::uint64_t{ReadU32(p)} | (std::uint64_t{ReadU32(p + 4)} << 32);
  return std::bit_cast<double>(bits);
}

inline void WriteU32(unsigned char* p, std::uint32_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
  p[2] = static_cast<unsigned char>(v >> 16);
  p[3] = static_cast<unsigned char>(v >> 24);
}

inline void WriteI32(unsigned char* p, std::int32_t v) {
  WriteU32(p, static_cast<std::uint32_t>(v));
}

inline void WriteF64(unsigned char* p, double v) {
  auto bits = std::bit_cast<std::uint64_t>(v);
  WriteU32(p, static_cast<std::uint32_t>(bits));
  WriteU32(p + 4, static_cast<std::uint32_t>(bits >> 32));
}

/// The text of a fixed-width field: its bytes up to the first zero, or the
/// whole field when it has no terminator.
inline std::string_view CutText(const unsigned char* p, std::size_t width) {
  const void* nul = std::memchr(p, 0, width);
  std::size_t n =
      nul ? static_cast<std::size_t>(static_cast<const unsigned char*>(nul) - p) : width;
  return {reinterpret_cast<const char*>(p), n};
}

}  // namespace korset
