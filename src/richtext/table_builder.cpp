// SPDX-License-Identifier: MIT
#include "richtext/table_builder.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "richtext/rtf_limits.h"

namespace korset::richtext {

namespace {

// Collects finished paragraphs into cells, cells into rows and rows into tables, one Level of
// working state for each nesting depth. Container joins the depths: what a level finishes goes
// into the cell being read one level up, or into the body from level 1. So deeper levels are
// closed first whenever a shallower one receives something, or a nested table would miss the cell
// it belongs to. Row definitions are gathered apart from the cells and laid over them only in
// EndRow.
bool IsBlank(const TableCell& cell) {
  for (const Block& block : cell.blocks) {
    const auto* p = std::get_if<Paragraph>(&block);
    if (!p || !p->runs.empty() || !p->list_marker.empty()) return false;
  }
  return true;
}

}  // namespace

int TableBuilder::Bounded(int level) {
  return std::clamp(level, 0, kMaxTableDepth);
}

// Needs a level of 1 or more, as level 0 has no entry. Levels are made on first use, and growing
// the vector invalidates Level references obtained before.
TableBuilder::Level& TableBuilder::At(int level) {
  if (levels_.size() < static_cast<std::size_t>(level)) levels_.resize(level);
  return levels_[level - 1];
}

std::vector<Block>& TableBuilder::Container(int level) {
  return level == 0 ? body_ : At(level).cell.blocks;
}

// Runs from the deepest level up, so a level 2 row lands in the level 1 cell before level 1 itself
// is ended. Clearing table_open makes the next row at that depth start a new table.
void TableBuilder::CloseBelow(int level) {
  for (int deeper = static_cast<int>(levels_.size()); deeper > level; --deeper) {
    if (RowIsOpen(deeper)) EndRow(deeper);
    levels_[deeper - 1].table_open = false;
    levels_[deeper - 1].row_full = false;
  }
}

void TableBuilder::AddParagraph(Paragraph paragraph, int level) {
  level = Bounded(level);
  CloseBelow(level);
  Container(level).emplace_back(std::move(paragraph));
}

void TableBuilder::EndCell(int level) {
  level = std::max(1, Bounded(level));
  CloseBelow(level);
  Level& at = At(level);
  // An empty cell is stored too, since it still holds its column.
  if (!at.row_full && at.row.cells.size() < kMaxTableColumns) {
    at.row.cells.push_back(std::move(at.cell));
    at.cell = TableCell{};
    return;
  }
  // A full row ends, and what its later cells hold follows its table.
  std::vector<Block> blocks = std::move(at.cell.blocks);
  // The cell has to be empty before EndRow runs, because EndRow hands a cell with content back to
  // EndCell.
  at.cell = TableCell{};
  if (!at.row_full) {
    EndRow(level);
    // Set after EndRow, which clears the flag. Later cells of this row then skip the row and go
    // straight to the parent.
    At(level).row_full = true;
  }
  std::vector<Block>& parent = Container(level - 1);
  parent.insert(parent.end(), std::make_move_iterator(blocks.begin()),
                std::make_move_iterator(blocks.end()));
}

void TableBuilder::EndRow(int level) {
  level = std::max(1, Bounded(level));
  CloseBelow(level);
  // Content with no cell end after it still becomes the row's last cell.
  if (!At(level).cell.blocks.empty()) EndCell(level);
  Level& at = At(level);
  at.row_full = false;
  // A producer may end one cell more than the row defines; an empty one
  // beyond the definitions is not a cell of the table.
  while (!at.definitions.empty() && at.row.cells.size() > at.definitions.size() &&
         IsBlank(at.row.cells.back()))
    at.row.cells.pop_back();
  // A row end with no cells adds neither a row nor a table.
  if (at.row.cells.empty()) return;
  at.row.left_edge = at.left;
  // Cells and definitions pair up by position. With three cells and two definitions, a third cell
  // that has content stays but takes nothing from a definition.
  for (std::size_t i = 0; i < at.row.cells.size() && i < at.definitions.size(); ++i) {
    TableCell& cell = at.row.cells[i];
    cell.right_edge = at.definitions[i].right_edge;
    cell.background = at.definitions[i].background;
    cell.vertical_merge = at.definitions[i].vertical_merge;
  }
  std::vector<Block>& parent = Container(level - 1);
  // A paragraph put into the parent clears table_open through CloseBelow, so rows on either side
  // of it form two tables.
  if (!at.table_open || parent.empty() || !std::holds_alternative<Table>(parent.back())) {
    parent.emplace_back(Table{});
    at.table_open = true;
  }
  std::get<Table>(parent.back()).rows.push_back(std::move(at.row));
  // The definitions stay, so a following row without a \trowd of its own uses them again.
  at.row = TableRow{};
}

void TableBuilder::StartRowDefinition(int level) {
  Level& at = At(std::max(1, Bounded(level)));
  at.definitions.clear();
  at.next = CellDefinition{};
  at.row_full = false;
  at.left = 0;
}

void TableBuilder::SetRowLeft(int level, int left) {
  At(std::max(1, Bounded(level))).left = left;
}

void TableBuilder::AddCellEdge(int level, int edge) {
  Level& at = At(std::max(1, Bounded(level)));
  at.next.right_edge = edge;
  if (at.definitions.size() < kMaxTableColumns) at.definitions.push_back(at.next);
  // Reset even when the column limit dropped the edge, so shading and merge marks do not pass to
  // the following cell.
  at.next = CellDefinition{};
}

void TableBuilder::SetCellBackground(int level, std::optional<Rgb> colour) {
  At(std::max(1, Bounded(level))).next.background = colour;
}

void TableBuilder::SetCellVerticalMerge(int level, VerticalMerge merge) {
  At(std::max(1, Bounded(level))).next.vertical_merge = merge;
}

bool TableBuilder::CellIsEmpty(int level) const {
  level = std::max(1, Bounded(level));
  // A level not used yet counts as empty and is not created by asking.
  return levels_.size() < static_cast<std::size_t>(level) || levels_[level - 1].cell.blocks.empty();
}

bool TableBuilder::RowIsOpen(int level) const {
  level = std::max(1, Bounded(level));
  if (levels_.size() < static_cast<std::size_t>(level)) return false;
  const Level& at = levels_[level - 1];
  return !at.cell.blocks.empty() || !at.row.cells.empty();
}

int TableBuilder::DeepestOpenLevel() const {
  for (int level = static_cast<int>(levels_.size()); level > 0; --level)
    if (RowIsOpen(level)) return level;
  return 0;
}

void TableBuilder::Finish() {
  CloseBelow(0);
}

}  // namespace korset::richtext
