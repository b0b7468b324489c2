// SPDX-License-Identifier: MIT
#include "platform/collate.h"

#include "platform/text_case.h"

namespace korset {

int CollateTexts(std::string_view a, std::string_view b, const Codec& codec) {
  std::string ua = codec.ToUtf8(a);
  std::string ub = codec.ToUtf8(b);
  std::u32string fa = FoldedUtf8(ua);
  std::u32string fb = FoldedUtf8(ub);
  if (fa != fb) return fa < fb ? -1 : 1;
  // Equal but for case: at the first difference the lower-case letter
  // comes first.
  std::size_t ia = 0, ib = 0;
  while (ia < ua.size() && ib < ub.size()) {
    auto ca = NextUtf8(ua, ia);
    auto cb = NextUtf8(ub, ib);
    if (!ca || !cb) break;
    if (*ca != *cb) return FoldCase(*ca) == *ca ? -1 : 1;
  }
  return a == b ? 0 : (a < b ? -1 : 1);
}

}  // namespace korset
