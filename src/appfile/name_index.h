// SPDX-License-Identifier: MIT
#pragma once

// Finding a variable by name without walking its list: for each list, a
// table of the first record of every name (the one the walk in file order
// finds, names compared exactly) and, for each record, the next one of the
// same name. The table holds record numbers only, the names stay in the
// records, so it costs a few bytes a record. The lists are fixed once
// loaded; an index notices a list that was replaced, grew or shrank, and is
// then made again.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "appfile/application.h"

namespace korset {

class NameIndex {
 public:
  /// The first record of `list` named `name`, or null; `list` is one of the
  /// application's four variable lists.
  template <class R>
  R* First(std::vector<R>& list, std::string_view name) {
    std::uint32_t i = FirstIndex(list, name);
    return i == kNone ? nullptr : &list[i];
  }
  template <class R>
  const R* First(const std::vector<R>& list, std::string_view name) {
    std::uint32_t i = FirstIndex(list, name);
    return i == kNone ? nullptr : &list[i];
  }

  /// Whether any record of `list` named `name` passes `test`, in file order.
  template <class R, class Test>
  bool Any(const std::vector<R>& list, std::string_view name, Test test) {
    for (std::uint32_t i = FirstIndex(list, name); i != kNone; i = Of(list).next[i])
      if (test(list[i])) return true;
    return false;
  }

 private:
  static constexpr std::uint32_t kNone = 0xffffffffu;

  struct ListIndex {
    const void* data = nullptr;
    std::size_t size = 0;
    bool made = false;
    std::vector<std::uint32_t> table;  ///< open addressing; a power of two long
    std::vector<std::uint32_t> next;   ///< the next record of the same name
  };

  template <class R>
  ListIndex& Of(const std::vector<R>&);

  static std::size_t HashOf(std::string_view name) { return std::hash<std::string_view>{}(name); }

  // The slot holding the first record named `name`, or the empty slot where
  // it would go.
  template <class R>
  static std::size_t SlotOf(const ListIndex& ix, const std::vector<R>& list,
                            std::string_view name) {
    const std::size_t mask = ix.table.size() - 1;
    for (std::size_t s = HashOf(name) & mask;; s = (s + 1) & mask)
      if (ix.table[s] == kNone || list[ix.table[s]].name == name) return s;
  }

  template <class R>
  std::uint32_t FirstIndex(const std::vector<R>& list, std::string_view name) {
    ListIndex& ix = Of(list);
    if (!ix.made || ix.data != list.data() || ix.size != list.size()) Make(ix, list);
    return ix.table[SlotOf(ix, list, name)];
  }

  template <class R>
  static void Make(ListIndex& ix, const std::vector<R>& list) {
    std::size_t n = 2;
    while (n < 2 * list.size()) n *= 2;  // at most half full
    ix.table.assign(n, kNone);
    ix.next.assign(list.size(), kNone);
    // Walking backwards leaves each name's first record in its slot.
    for (std::size_t i = list.size(); i-- > 0;) {
      std::uint32_t& slot = ix.table[SlotOf(ix, list, list[i].name)];
      ix.next[i] = slot;
      slot = static_cast<std::uint32_t>(i);
    }
    ix.data = list.data();
    ix.size = list.size();
    ix.made = true;
  }

  ListIndex strings_, texts_, ints_, numbers_;
};

template <>
inline NameIndex::ListIndex& NameIndex::Of(const std::vector<StringVarRec>&) {
  return strings_;
}
template <>
inline NameIndex::ListIndex& NameIndex::Of(const std::vector<TextVarRec>&) {
  return texts_;
}
template <>
inline NameIndex::ListIndex& NameIndex::Of(const std::vector<IntVarRec>&) {
  return ints_;
}
template <>
inline NameIndex::ListIndex& NameIndex::Of(const std::vector<NumberVarRec>&) {
  return numbers_;
}

}  // namespace korset
