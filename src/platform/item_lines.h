// SPDX-License-Identifier: MIT
#pragma once

// The items of a list or combo box, or the lines of an item file: texts
// held one after another in one block, with where each ends, so that an
// item costs its bytes and one number, however many there are.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace korset {

class ItemLines {
 public:
  ItemLines() = default;
  ItemLines(std::initializer_list<std::string_view> texts) {
    for (std::string_view t : texts) push_back(t);
  }
  explicit ItemLines(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) push_back(t);
  }

  std::size_t size() const { return ends_.size(); }
  bool empty() const { return ends_.empty(); }
  std::string_view operator[](std::size_t i) const {
    const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(bytes_).substr(begin, ends_[i] - begin);
  }

  void push_back(std::string_view text) {
    bytes_.append(text);
    ends_.push_back(bytes_.size());
  }
  /// Puts `texts` before item `index` (at the end when it is size()).
  void Insert(std::size_t index, const ItemLines& texts) {
    if (empty()) {
      *this = texts;
      return;
    }
    const std::size_t at = index == 0 ? 0 : ends_[index - 1];
    if (index == size()) {  // appended: nothing after it moves
      bytes_.append(texts.bytes_);
      for (std::size_t e : texts.ends_) ends_.push_back(e + at);
      return;
    }
    bytes_.insert(at, texts.bytes_);
    const std::size_t grown = texts.bytes_.size();
    for (std::size_t i = index; i < ends_.size(); ++i) ends_[i] += grown;
    std::vector<std::size_t> moved(texts.ends_);
    for (std::size_t& e : moved) e += at;
    ends_.insert(ends_.begin() + static_cast<std::ptrdiff_t>(index), moved.begin(), moved.end());
  }
  /// Removes `count` items from `index` on.
  void Erase(std::size_t index, std::size_t count = 1) {
    const std::size_t begin = index == 0 ? 0 : ends_[index - 1];
    const std::size_t length = ends_[index + count - 1] - begin;
    bytes_.erase(begin, length);
    const auto first = ends_.begin() + static_cast<std::ptrdiff_t>(index);
    ends_.erase(first, first + static_cast<std::ptrdiff_t>(count));
    for (std::size_t i = index; i < ends_.size(); ++i) ends_[i] -= length;
  }
  void clear() {
    bytes_.clear();
    bytes_.shrink_to_fit();
    ends_.clear();
    ends_.shrink_to_fit();
  }
  /// Room for `items` items of `bytes` bytes in all, so that filling it
  /// never copies what it holds.
  void Reserve(std::size_t bytes, std::size_t items) {
    bytes_.reserve(bytes);
    ends_.reserve(items);
  }
  /// Gives back what growing left over, once the items are all in.
  void ShrinkToFit() {
    bytes_.shrink_to_fit();
    ends_.shrink_to_fit();
  }

  std::vector<std::string> ToStrings() const {
    std::vector<std::string> out;
    out.reserve(size());
    for (std::size_t i = 0; i < size(); ++i) out.emplace_back((*this)[i]);
    return out;
  }

  bool operator==(const ItemLines&) const = default;

 private:
  std::string bytes_;
  std::vector<std::size_t> ends_;
};

}  // namespace korset
