// SPDX-License-Identifier: MIT
#include "richtext/table_grid.h"

#include <algorithm>
#include <cstddef>
#include <map>

#include "richtext/rtf_limits.h"

namespace korset::richtext {
namespace {

// A grid from the edges has at most this many places for each cell.
constexpr std::size_t kMaxPlacesPerCell = 4;

// Every cell has its right edge, each one right of the one before.
bool HasEdges(const TableRow& row) {
  int left = row.left_edge;
  for (const TableCell& cell : row.cells) {
    if (cell.right_edge <= left) return false;
    left = cell.right_edge;
  }
  return !row.cells.empty();
}

int ColumnAt(const std::vector<int>& bounds, int edge) {
  return static_cast<int>(std::lower_bound(bounds.begin(), bounds.end(), edge) - bounds.begin());
}

// Joins each continuing cell to the cell above it that covers the same
// columns; one with nothing to go on starts a merge of its own.
void MergeVertically(const Table& table, TableGrid& grid) {
  struct Origin {
    std::size_t row, cell;
  };
  std::map<int, Origin> open, next;  // merges reaching the row before, by column
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    next.clear();
    const std::vector<TableCell>& cells = table.rows[r].cells;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (cells[i].vertical_merge == VerticalMerge::kNone) continue;
      CellPlace& place = grid.rows[r][i];
      auto above = open.find(place.column);
      if (cells[i].vertical_merge == VerticalMerge::kContinued && above != open.end() &&
          grid.rows[above->second.row][above->second.cell].column_span == place.column_span) {
        ++grid.rows[above->second.row][above->second.cell].row_span;
        place.covered = true;
        next.emplace(place.column, above->second);
      } else {
        next.emplace(place.column, Origin{r, i});
      }
    }
    std::swap(open, next);
  }
}

}  // namespace

TableGrid PlaceCells(const Table& table) {
  TableGrid grid;
  std::vector<int> bounds;
  std::vector<bool> has_edges(table.rows.size());
  bool all_have_edges = true;
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const TableRow& row = table.rows[r];
    has_edges[r] = HasEdges(row);
    all_have_edges = all_have_edges && has_edges[r];
    if (!has_edges[r]) continue;
    bounds.push_back(row.left_edge);
    for (const TableCell& cell : row.cells) bounds.push_back(cell.right_edge);
  }
  std::sort(bounds.begin(), bounds.end());
  bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());
  // Edges that hardly any two rows share make a grid of mostly empty places,
  // as many as rows times edges: such rows are placed as rows without edges.
  std::size_t cells = 0;
  for (const TableRow& row : table.rows) cells += row.cells.size();
  if (!bounds.empty() && (bounds.size() > kMaxTableColumns + 1 ||
                          (bounds.size() - 1) * table.rows.size() > kMaxPlacesPerCell * cells)) {
    bounds.clear();
    has_edges.assign(table.rows.size(), false);
    all_have_edges = false;
  }
  grid.columns = bounds.empty() ? 0 : static_cast<int>(bounds.size()) - 1;
  grid.rows.resize(table.rows.size());
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const TableRow& row = table.rows[r];
    std::vector<CellPlace>& places = grid.rows[r];
    places.resize(row.cells.size());
    if (has_edges[r]) {
      int left = ColumnAt(bounds, row.left_edge);
      for (std::size_t i = 0; i < row.cells.size(); ++i) {
        const int right = ColumnAt(bounds, row.cells[i].right_edge);
        places[i].column = left;
        places[i].column_span = right - left;
        left = right;
      }
    } else {
      for (std::size_t i = 0; i < row.cells.size(); ++i) places[i].column = static_cast<int>(i);
      grid.columns = std::max(grid.columns, static_cast<int>(row.cells.size()));
    }
  }
  if (all_have_edges)
    for (std::size_t i = 1; i < bounds.size(); ++i)
      grid.widths.push_back(bounds[i] - bounds[i - 1]);
  MergeVertically(table, grid);
  return grid;
}

}  // namespace korset::richtext
