// SPDX-License-Identifier: MIT
#include "support/hostile_rtf.h"

namespace korset::testing {
namespace {

// The document's head, then `unit` until the file is `bytes` long, then `tail`.
std::string Repeated(std::string head, const std::string& unit, std::size_t bytes,
                     const std::string& tail = "}") {
  // The loop adds less than one unit beyond the target, so this reserve covers the finished text
  // and the head does not reallocate while it grows.
  head.reserve(bytes + tail.size() + unit.size());
  while (head.size() + tail.size() < bytes) head += unit;
  // If head and tail alone already reach the target, no unit is added and the result is longer
  // than asked.
  return head + tail;
}

}  // namespace

// The head takes 39 bytes, a cell 8 and the tail 5, so a target of 100 gives seven cells and
// exactly 100 bytes.
std::string CellsInOneRow(std::size_t bytes) {
  return Repeated("{\\rtf1\\ansi\\trowd\\cellx1000\\pard\\intbl ", "ab\\cell ", bytes, "\\row}");
}

std::string RowsOfFourCells(std::size_t bytes) {
  return Repeated("{\\rtf1\\ansi ",
                  "\\trowd\\cellx1000\\cellx2000\\cellx3000\\cellx4000\\pard\\intbl "
                  "a\\cell b\\cell c\\cell d\\cell\\row\n",
                  bytes);
}

std::string NestedTables(std::size_t bytes) {
  // Each level opens with a paragraph in the cell of the level above; the
  // levels close, deepest first, with their cells and rows.
  std::string open = "{\\rtf1\\ansi ";
  // Holds the closing text of all levels so far. Each deeper level is put in front of it, so that
  // the innermost table closes first.
  std::string close;
  // The 96 bytes leave room for roughly one more level. Adding them on the left, rather than
  // subtracting from the target, keeps a small target from wrapping round.
  for (int level = 1; open.size() + close.size() + 96 < bytes; ++level) {
    const std::string itap = "\\pard\\intbl\\itap" + std::to_string(level) + " ";
    open += itap + "level " + std::to_string(level) + "\\par\n";
    const std::string edges = "\\trowd\\cellx" + std::to_string(9000 - level) + " ";
    // RTF ends cells and rows of the outermost table with \cell and \row; deeper levels need
    // \nestcell and \nestrow, with the row definition inside the \nesttableprops group.
    close = level == 1 ? itap + "\\cell " + edges + "\\row\n"
                       : itap + "\\nestcell{\\*\\nesttableprops" + edges + "\\nestrow}\n" + close;
  }
  return open + close + "}";
}

// The level is one more than a signed 32-bit integer can hold, so a reader has to cope with the
// number itself as well as with the depth.
std::string HugeNestingLevel(std::size_t bytes) {
  return Repeated("{\\rtf1\\ansi ", "\\pard\\intbl\\itap2147483648 deep\\nestcell\\nestrow\n",
                  bytes);
}

std::string CellsWithoutRowDefinition(std::size_t bytes) {
  return Repeated("{\\rtf1\\ansi ", "a\\cell b\\cell c\\cell\\row\n", bytes);
}

std::string OneParagraph(std::size_t bytes) {
  return Repeated("{\\rtf1\\ansi ", "lorem ipsum dolor sit amet ", bytes, "\\par}");
}

std::string OneWord(std::size_t bytes) {
  return Repeated("{\\rtf1\\ansi ", "abcdefghijklmnopqrstuvwxyz", bytes, "\\par}");
}

std::string ManyParagraphs(std::size_t bytes) {
  return Repeated("{\\rtf1\\ansi ", "a\\par\n", bytes);
}

// Head and tail are both empty, so nothing marks the text as RTF, and a target of 0 gives an empty
// string.
std::string PlainTextLine(std::size_t bytes) {
  return Repeated("", "lorem ipsum dolor sit amet ", bytes, "");
}

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. A new generator must be added here to be picked up by callers that walk the list.
const std::vector<HostileRtf>& HostileRtfFiles() {
  static const std::vector<HostileRtf> files = {
      {"CellsInOneRow", CellsInOneRow},
      {"RowsOfFourCells", RowsOfFourCells},
      {"NestedTables", NestedTables},
      {"HugeNestingLevel", HugeNestingLevel},
      {"CellsWithoutRowDefinition", CellsWithoutRowDefinition},
      {"OneParagraph", OneParagraph},
      {"OneWord", OneWord},
      {"ManyParagraphs", ManyParagraphs},
      {"PlainTextLine", PlainTextLine},
  };
  return files;
}

}  // namespace korset::testing
