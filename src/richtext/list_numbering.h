// SPDX-License-Identifier: MIT
#pragma once

// The numbers of numbered paragraphs, for files that give them only as list
// definitions: the list table of \ls lists, and the old \pn numbering. A
// marker the file writes itself (\listtext, \pntext) is the reader's to keep;
// these count the paragraphs all the same.

#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace korset::richtext {

enum class NumberStyle {
  kDecimal,
  kDecimalZero,  ///< 01, 02 … 10
  kUpperRoman,
  kLowerRoman,
  kUpperLetter,  ///< A … Z, AA, BB …
  kLowerLetter,
  kOrdinal,  ///< 1st, 2nd …
  kNone,     ///< no number: a bullet, or nothing
};

/// The style of a list level's \levelnfc; decimal for the styles of other
/// scripts, which fall back to it.
NumberStyle NumberStyleOfLevelFormat(int nfc);

/// `n` written in `style`; empty for kNone.
std::string ListNumberText(int n, NumberStyle style);

inline constexpr int kListLevels = 9;

/// A piece of a level's marker: text, or the current number of a level.
struct MarkerPiece {
  std::string text;
  int level = -1;  ///< 0 to 8: that level's number; -1: `text`
  bool operator==(const MarkerPiece&) const = default;
};

struct ListLevel {
  NumberStyle style = NumberStyle::kDecimal;
  int start = 1;
  std::vector<MarkerPiece> marker;
};

/// The lists of a list table and the overrides that paragraphs name. The
/// overrides of one list share its numbers, so that a level written under
/// another override still reads the numbers of the levels above it.
class ListNumbering {
 public:
  /// Lists and overrides past kMaxTableEntries are left out.
  void AddList(int list_id, std::vector<ListLevel> levels);
  void AddOverride(int override_number, int list_id);

  /// Counts the next paragraph of override `ls` at `level` and gives its
  /// marker; nullopt when `ls` names no list.
  std::optional<std::string> NextMarker(int ls, int level);

 private:
  struct List {
    std::vector<ListLevel> levels;
    std::array<int, kListLevels> count{};
    std::array<bool, kListLevels> counted{};  ///< since the level above last moved
  };
  std::unordered_map<int, List> lists_;
  std::unordered_map<int, int> overrides_;  ///< \ls number to list id
};

/// How a paragraph is numbered in the old numbering (\pn).
struct OldNumberFormat {
  enum class Kind {
    kNone,
    kBody,      ///< \pnlvlbody: a numbered paragraph
    kOutline,   ///< \pnlvlN: a level of an outline, 1 to 9
    kBullet,    ///< \pnlvlblt
    kContinue,  ///< \pnlvlcont: inside a numbered run, no number of its own
  };
  Kind kind = Kind::kNone;
  int level = 0;  ///< of kOutline
  NumberStyle style = NumberStyle::kDecimal;
  int start = 1;
  std::string before;  ///< \pntxtb
  std::string after;   ///< \pntxta
  bool operator==(const OldNumberFormat&) const = default;
};

/// The numbers of the old numbering: numbered paragraphs of one format one
/// after another count up from the first one's start; a paragraph that is
/// not numbered ends the run, and one of another format at the same level
/// starts anew.
class OldNumbering {
 public:
  /// Counts a paragraph of `format` (kNone ends the run) and gives its
  /// marker, empty where it has none.
  std::string NextMarker(const OldNumberFormat& format);

 private:
  std::array<int, kListLevels + 1> count_{};  ///< [0] the body, [1..9] the outline levels
  std::array<bool, kListLevels + 1> counted_{};
  std::array<OldNumberFormat, kListLevels + 1> last_;
  bool running_ = false;
};

}  // namespace korset::richtext
