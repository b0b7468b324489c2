// SPDX-License-Identifier: MIT
#pragma once

// Puts the reader's finished paragraphs where they belong: in the document
// body, or in the cell being read of a table at some nesting level. Level 0
// is the body, level 1 a table in the body, level 2 a table in one of its
// cells, and so on. A table enters its parent when its first row ends, so
// it stands after what the parent held before it.

#include <cstddef>
#include <optional>
#include <vector>

#include "richtext/rich_document.h"

namespace korset::richtext {

class TableBuilder {
 public:
  explicit TableBuilder(std::vector<Block>& body) : body_(body) {}

  /// Levels beyond the deepest one kept read as that one.
  static int Bounded(int level);

  /// A finished paragraph at `level`; the tables below that level end.
  void AddParagraph(Paragraph paragraph, int level);
  /// The cell being read at `level` ends (\cell, \nestcell).
  void EndCell(int level);
  /// The row being read at `level` ends (\row, \nestrow), its cells taking
  /// their right edges from the level's row definition.
  void EndRow(int level);
  /// \trowd: a new row definition for `level`; \cellx adds to it.
  void StartRowDefinition(int level);
  void AddCellEdge(int level, int edge);
  /// \clcbpat: the shading of the cell that the next \cellx defines.
  void SetCellBackground(int level, std::optional<Rgb> colour);
  /// \clvmgf, \clvmrg: that cell's part in a vertical merge.
  void SetCellVerticalMerge(int level, VerticalMerge merge);
  /// \trleft: where the rows of `level`'s definition start.
  void SetRowLeft(int level, int left);

  /// Nothing read into the cell at `level` yet.
  bool CellIsEmpty(int level) const;
  /// A cell or row at `level` holds something.
  bool RowIsOpen(int level) const;
  /// The deepest level with an open row or cell, 0 when none.
  int DeepestOpenLevel() const;
  /// Ends every open row, deepest first: the file ended.
  void Finish();

 private:
  /// What a row definition says of one cell.
  struct CellDefinition {
    int right_edge = 0;
    std::optional<Rgb> background;
    VerticalMerge vertical_merge = VerticalMerge::kNone;
  };
  struct Level {
    TableCell cell;
    TableRow row;
    std::vector<CellDefinition> definitions;  ///< one for each \cellx
    CellDefinition next;                      ///< the cell the next \cellx defines
    int left = 0;
    bool table_open = false;  ///< the level's table is the parent's last block
    bool row_full = false;    ///< the row ended at its last cell kept; later cells follow the table
  };

  Level& At(int level);
  std::vector<Block>& Container(int level);
  void CloseBelow(int level);

  std::vector<Block>& body_;
  std::vector<Level> levels_;  ///< levels_[0] is level 1
};

}  // namespace korset::richtext
