// SPDX-License-Identifier: MIT
#pragma once

// The player draws the items of list boxes and combo boxes itself: striped
// rows in the control's two colour pairs, its own selection colours, the
// list box's alignment and the focus rectangle.

#include <QColor>
#include <QModelIndex>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStyleOptionViewItem>
#include <optional>

#include "appfile/records.h"

namespace korset::ui {

class FormContext;

/// What the item painters read of their control.
struct ItemLook {
  QColor text;                     ///< `colour1`: even rows, unfocused combo items
  QColor alt_text;                 ///< `colour2`: odd rows, focused combo items
  QColor selected_text;            ///< `colour3`: selected rows while `focused` is set
  std::optional<QColor> back;      ///< `back_name`; nullopt paints nothing
  std::optional<QColor> alt_back;  ///< `alt_name`
  QColor highlight;                ///< the desktop's selection colours
  QColor highlight_text;
  int align = 0;  ///< list boxes: 2 centre, 3 right, anything else left
  /// The drawn kinds' focus flag; list boxes never set it, so a selected row
  /// shows the desktop's selection colours.
  bool focused = false;
};

/// The look of `c`'s items.
ItemLook ItemLookOf(const FormContext& context, const ControlRec& c);

/// One item to paint.
struct ItemState {
  int index = -1;  ///< -1: the empty list (or a combo box without a selection)
  bool selected = false;
  bool enabled = true;
  bool focus = false;  ///< the item has the keyboard focus: a focus rectangle
};

/// The state of the item a view asks its delegate to paint.
inline ItemState ItemStateOf(const QStyleOptionViewItem& option, const QModelIndex& index) {
  ItemState item;
  item.index = index.row();
  item.selected = option.state & QStyle::State_Selected;
  item.enabled = option.state & QStyle::State_Enabled;
  item.focus = option.state & QStyle::State_HasFocus;
  return item;
}

/// Text margin of left- and right-aligned items.
inline constexpr int kItemMargin = 5;

/// A list-box row: fill, then the text at the row's top.
void PaintListItem(QPainter& p, const QRect& r, const ItemLook& look, const ItemState& item,
                   const QString& text);
/// A combo-box item, in its list or in its selection field; `has_focus` is
/// whether the combo box has the keyboard focus.
void PaintComboItem(QPainter& p, const QRect& r, const ItemLook& look, const ItemState& item,
                    bool has_focus, const QString& text);

}  // namespace korset::ui
