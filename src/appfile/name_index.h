// SPDX-License-Identifier: MIT
#pragma once

// Finding records by a text field without walking their list: for each list
// and field, a table of the first record of every key (the one the walk in
// file order finds, keys compared exactly) and, for each record, the next one
// of the same key. The table holds record numbers only, the keys stay in the
// records, so it costs a few bytes a record. The lists are fixed once
// loaded, and so are the fields indexed; an index notices a list that was
// replaced, grew or shrank, and is then made again.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "appfile/application.h"

namespace korset {

class NameIndex {
 public:
  /// The first record of `list` whose `Key` field is `key`, or null. By
  /// name: the four variable lists, the controls, databases, dialogs,
  /// windows, message boxes and brushes; the controls also by `content`,
  /// `group_name` and `back_name`, the variables also by `database`.
  template <auto Key = nullptr, class R>
  R* First(std::vector<R>& list, std::string_view key) {
    std::uint32_t i = FirstIndex<KeyOf<R, Key>()>(list, key);
    return i == kNone ? nullptr : &list[i];
  }
  template <auto Key = nullptr, class R>
  const R* First(const std::vector<R>& list, std::string_view key) {
    std::uint32_t i = FirstIndex<KeyOf<R, Key>()>(list, key);
    return i == kNone ? nullptr : &list[i];
  }

  /// The last record of `list` named `name`, or null: what a walk that keeps
  /// the last one it meets finds.
  template <class R>
  R* Last(std::vector<R>& list, std::string_view name) {
    R* last = nullptr;
    ForEach(list, name, [&](R& r) { last = &r; });
    return last;
  }
  template <class R>
  const R* Last(const std::vector<R>& list, std::string_view name) {
    return Last(const_cast<std::vector<R>&>(list), name);
  }

  /// Calls `f` with each record of `list` whose `Key` field is `key`, in file
  /// order.
  template <auto Key = nullptr, class R, class F>
  void ForEach(std::vector<R>& list, std::string_view key, F f) {
    constexpr auto kKey = KeyOf<R, Key>();
    for (std::uint32_t i = FirstIndex<kKey>(list, key); i != kNone; i = Of<kKey>().next[i])
      f(list[i]);
  }

  /// The first record of `list` named `name` that passes `test`, or null.
  template <class R, class Test>
  R* FirstWhere(std::vector<R>& list, std::string_view name, Test test) {
    constexpr auto kKey = &R::name;
    for (std::uint32_t i = FirstIndex<kKey>(list, name); i != kNone; i = Of<kKey>().next[i])
      if (test(list[i])) return &list[i];
    return nullptr;
  }

  /// Whether any record of `list` named `name` passes `test`, in file order.
  template <class R, class Test>
  bool Any(const std::vector<R>& list, std::string_view name, Test test) {
    return FirstWhere(const_cast<std::vector<R>&>(list), name, [&](const R& r) { return test(r); });
  }

 private:
  static constexpr std::uint32_t kNone = 0xffffffffu;

  struct ListIndex {
    const void* data = nullptr;
    std::size_t size = 0;
    bool made = false;
    std::vector<std::uint32_t> table;  ///< open addressing; a power of two long
    std::vector<std::uint32_t> next;   ///< the next record of the same key
  };

  // The field a lookup keys on: the name unless another is asked for.
  template <class R, auto Key>
  static constexpr auto KeyOf() {
    if constexpr (std::is_same_v<decltype(Key), std::nullptr_t>)
      return &R::name;
    else
      return Key;
  }

  static std::size_t HashOf(std::string_view key) { return std::hash<std::string_view>{}(key); }

  // The slot holding the first record of `key`, or the empty slot where it
  // would go.
  template <auto Key, class R>
  static std::size_t SlotOf(const ListIndex& ix, const std::vector<R>& list, std::string_view key) {
    const std::size_t mask = ix.table.size() - 1;
    for (std::size_t s = HashOf(key) & mask;; s = (s + 1) & mask)
      if (ix.table[s] == kNone || list[ix.table[s]].*Key == key) return s;
  }

  template <auto Key, class R>
  std::uint32_t FirstIndex(const std::vector<R>& list, std::string_view key) {
    ListIndex& ix = Of<Key>();
    if (!ix.made || ix.data != list.data() || ix.size != list.size()) Make<Key>(ix, list);
    return ix.table[SlotOf<Key>(ix, list, key)];
  }

  template <auto Key, class R>
  static void Make(ListIndex& ix, const std::vector<R>& list) {
    std::size_t n = 2;
    while (n < 2 * list.size()) n *= 2;  // at most half full
    ix.table.assign(n, kNone);
    ix.next.assign(list.size(), kNone);
    // Walking backwards leaves each key's first record in its slot.
    for (std::size_t i = list.size(); i-- > 0;) {
      std::uint32_t& slot = ix.table[SlotOf<Key>(ix, list, list[i].*Key)];
      ix.next[i] = slot;
      slot = static_cast<std::uint32_t>(i);
    }
    ix.data = list.data();
    ix.size = list.size();
    ix.made = true;
  }

  // The fields indexed; each has its own table.
  template <auto K>
  using Field = std::integral_constant<decltype(K), K>;
  template <auto... Keys>
  struct FieldList {
    static constexpr std::size_t kCount = sizeof...(Keys);
    template <auto Key>
    static constexpr std::size_t IndexOf() {
      std::size_t i = 0, found = kCount;
      ((std::is_same_v<Field<Key>, Field<Keys>> ? found = i : 0, ++i), ...);
      return found;
    }
  };
  using Indexed =
      FieldList<&StringVarRec::name, &TextVarRec::name, &IntVarRec::name, &NumberVarRec::name,
                &ControlRec::name, &DbLinkRec::name, &DialogRec::name, &WindowRec::name,
                &MessageBoxRec::name, &BrushRec::name, &ControlRec::content,
                &ControlRec::group_name, &ControlRec::back_name, &TextVarRec::database,
                &IntVarRec::database, &NumberVarRec::database>;

  template <auto Key>
  ListIndex& Of() {
    constexpr std::size_t i = Indexed::IndexOf<Key>();
    static_assert(i < Indexed::kCount, "that field has no index");
    return lists_[i];
  }

  std::array<ListIndex, Indexed::kCount> lists_;
};

}  // namespace korset
