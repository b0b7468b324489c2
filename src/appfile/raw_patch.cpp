// SPDX-License-Identifier: MIT
#include "appfile/raw_patch.h"

#include <algorithm>
#include <cstring>

namespace korset {

// Neighbouring differences form one patch: want 1 2 3 4 against got 1 9 9 4 gives offset 1 with
// bytes 2 3. Applying the result to `got` restores `want`.
RawPatches DiffBytes(const unsigned char* want, const unsigned char* got, std::size_t n) {
  RawPatches out;
  std::size_t i = 0;
  while (i < n) {
    if (want[i] == got[i]) {
      ++i;
      continue;
    }
    std::size_t start = i;
    while (i < n && want[i] != got[i]) ++i;
    out.push_back({static_cast<std::uint32_t>(start),
                   std::string(reinterpret_cast<const char*>(want + start), i - start)});
  }
  return out;
}

void ApplyPatches(const RawPatches& patches, unsigned char* bytes, std::size_t n) {
  for (const RawPatch& p : patches) {
    // Without this check, `n - p.offset` below would wrap round to a huge length.
    if (p.offset >= n) continue;
    std::size_t len = std::min(p.bytes.size(), n - p.offset);
    std::memcpy(bytes + p.offset, p.bytes.data(), len);
  }
}

}  // namespace korset
