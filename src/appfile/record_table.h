// SPDX-License-Identifier: MIT
#pragma once

// The records of a database in memory: one block of fixed-size records, as
// the data file holds them, so that a record costs its bytes and nothing
// more. It also knows how many leading records are still those of the data
// file as it was read, so that a close can add the rest instead of writing
// everything again.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_stamp.h"

namespace korset {

class RecordTable {
 public:
  RecordTable() = default;

  /// Empties the table for records of `record_size` bytes.
  void Reset(std::size_t record_size) {
    Clear();
    width_ = record_size;
  }

  std::size_t record_size() const { return width_; }
  std::size_t size() const { return width_ == 0 ? 0 : bytes_.size() / width_; }
  bool empty() const { return bytes_.empty(); }
  std::string_view operator[](std::size_t i) const {
    return std::string_view(bytes_).substr(i * width_, width_);
  }
  /// Every record, one after another, as the data file holds them.
  std::string_view bytes() const { return bytes_; }

  /// Takes the whole records of a data file's bytes, after any records
  /// already held; they count as the file's own (the file being as `stamp`
  /// says) only when none were.
  void TakeFileBytes(std::string&& file, std::optional<FileStamp> stamp) {
    if (width_ == 0) return;
    const bool whole = file.size() % width_ == 0;
    file.resize(file.size() / width_ * width_);
    if (bytes_.empty()) {
      bytes_ = std::move(file);
      stored_ = size();
    } else {
      bytes_ += file;
      stored_ = 0;
    }
    bytes_.shrink_to_fit();
    // Records added after a short last part would not line up.
    file_ = whole ? stamp : std::nullopt;
  }
  void Append(std::string_view record) { bytes_.append(Fit(record)); }
  void Replace(std::size_t i, std::string_view record) {
    bytes_.replace(i * width_, width_, Fit(record));
    stored_ = std::min(stored_, i);
  }
  void Erase(std::size_t i) {
    bytes_.erase(i * width_, width_);
    stored_ = std::min(stored_, i);
  }
  void Clear() {
    bytes_.clear();
    bytes_.shrink_to_fit();
    stored_ = 0;
    file_.reset();
  }

  /// How many leading records are, unchanged, the records the data file
  /// held when it was read.
  std::size_t stored() const { return stored_; }
  /// The records after those: all that a close must add to the file.
  std::string_view Unstored() const { return std::string_view(bytes_).substr(stored_ * width_); }
  /// The data file as it was read: the stored records are all of it.
  const std::optional<FileStamp>& file() const { return file_; }

  bool operator==(const RecordTable&) const = default;

 private:
  std::string Fit(std::string_view record) const {
    std::string r(record.substr(0, width_));
    r.resize(width_, '\0');
    return r;
  }

  std::size_t width_ = 0;
  std::string bytes_;
  std::size_t stored_ = 0;
  std::optional<FileStamp> file_;
};

}  // namespace korset
