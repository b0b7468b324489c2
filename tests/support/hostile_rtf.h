// SPDX-License-Identifier: MIT
#pragma once

// Rich-text files whose cost grows with a shape rather than with plain
// text: a long row, many rows, deep nesting, cells with no row, one huge
// paragraph, many paragraphs. Each is built to about `bytes` bytes, so that
// the tests read them whole and the benchmarks compare two sizes.

#include <cstddef>
#include <string>
#include <vector>

namespace korset::testing {

struct HostileRtf {
  const char* name;
  std::string (*make)(std::size_t bytes);
};

/// Cells of one row, one \cellx for them all.
std::string CellsInOneRow(std::size_t bytes);
/// Rows of four cells, each with its own row definition.
std::string RowsOfFourCells(std::size_t bytes);
/// A table in a cell of a table in a cell, as deep as the bytes go.
std::string NestedTables(std::size_t bytes);
/// Cells of a table nested 2147483648 levels deep, as \itap says.
std::string HugeNestingLevel(std::size_t bytes);
/// \cell and \row with no row definition before them.
std::string CellsWithoutRowDefinition(std::size_t bytes);
/// One paragraph of words.
std::string OneParagraph(std::size_t bytes);
/// One paragraph of letters with no blank between them.
std::string OneWord(std::size_t bytes);
/// Paragraphs of one letter each.
std::string ManyParagraphs(std::size_t bytes);
/// Not RTF: plain text of words on one line.
std::string PlainTextLine(std::size_t bytes);

const std::vector<HostileRtf>& HostileRtfFiles();

}  // namespace korset::testing
