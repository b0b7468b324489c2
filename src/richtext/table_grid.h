// SPDX-License-Identifier: MIT
#pragma once

// Where the cells of a table stand on a grid of columns. The columns are
// the spaces between all the cell edges that the table's rows give: a cell
// spans the columns between its own left and right edges. A cell that goes
// on a merge from the row above (\clvmrg under \clvmgf) is no cell of its
// own: the cell it goes on spans its rows.

#include <vector>

#include "richtext/rich_document.h"

namespace korset::richtext {

struct CellPlace {
  int column = 0;
  int column_span = 1;
  int row_span = 1;      ///< rows, from this one down, that the cell covers
  bool covered = false;  ///< part of the cell above it; its own text is not shown
};

struct TableGrid {
  int columns = 0;
  /// Each column's width in twips; empty where some row gives no edges, or
  /// edges that do not grow from left to right: those rows' cells take one
  /// column each, from the first.
  std::vector<int> widths;
  std::vector<std::vector<CellPlace>> rows;  ///< a place for each cell of each row
};

TableGrid PlaceCells(const Table& table);

}  // namespace korset::richtext
