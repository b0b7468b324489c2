// SPDX-License-Identifier: MIT
#pragma once

// Bounds on what one RTF file can make the reader hold, whatever it says.

#include <algorithm>
#include <cstddef>

namespace korset::richtext {

/// Groups nested deeper than this share their parent's state: real documents
/// stay below a few dozen, and the state stack must not grow with the input.
inline constexpr std::size_t kMaxGroupDepth = 512;

/// Bytes of one picture; a larger one is left out. Far above any picture a
/// rich edit shows, and hex data is never larger than half the file.
inline constexpr std::size_t kMaxPictureBytes = 64u << 20;

/// The document's budget: UTF-8 text plus a fixed cost per paragraph, run and
/// cell, so that markup alone cannot build an unbounded tree. Reading stops
/// when it is spent; what was read is kept.
inline constexpr std::size_t kMaxDocumentBytes = 256u << 20;
inline constexpr std::size_t kElementCost = 64;

/// Tables nested deeper than this keep their rows in the deepest table kept.
/// Laying out a table lays out what its cells hold at least twice (once to
/// measure the columns, once at their widths), so each level of nesting
/// doubles the cost of what is inside it: real documents nest two or three.
inline constexpr int kMaxTableDepth = 3;

/// Cells kept in one row; the row ends there, and what its later cells hold
/// follows the table as paragraphs. Word processors make at most a few
/// dozen columns, and a table's layout costs far more than paragraphs'.
inline constexpr std::size_t kMaxTableColumns = 64;

/// Lengths in twips (indents, spacing, tab stops, cell edges, picture sizes)
/// are held to the largest page a word processor lays out, 22 inches either
/// way: sums and differences of a few of them never overflow.
inline constexpr int kMaxMeasure = 22 * 1440;
inline int Measure(int twips) {
  return std::clamp(twips, -kMaxMeasure, kMaxMeasure);
}

/// \picscalex and \picscaley, in percent; the size they give is a measure too.
inline constexpr int kMaxPictureScale = 10000;

/// Tab stops kept per paragraph; the rest are ignored.
inline constexpr std::size_t kMaxTabStops = 64;

/// Entries kept in the font, colour and style tables.
inline constexpr std::size_t kMaxTableEntries = 4096;

/// Words kept of one style sheet entry, and how deep styles may be based on
/// one another; real sheets stay far below both.
inline constexpr std::size_t kMaxStyleWords = 256;
inline constexpr int kMaxStyleDepth = 32;

/// Bytes of a font name or a field instruction; the rest is ignored.
inline constexpr std::size_t kMaxNameBytes = 256;
inline constexpr std::size_t kMaxInstructionBytes = 2048;

}  // namespace korset::richtext
