// SPDX-License-Identifier: MIT
#include "controls/list_box.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include "actions/click_rules.h"
#include "appfile/control_options.h"
#include "appfile/control_traits.h"
#include "appfile/limits.h"
#include "controls/border_frame.h"
#include "controls/control_surface.h"
#include "controls/controls.h"
#include "controls/viewport_events.h"
#include "look/form_context.h"

namespace korset::ui {
namespace {

class ListItemDelegate : public QStyledItemDelegate {
 public:
  explicit ListItemDelegate(ListBox* box) : QStyledItemDelegate(box), box_(box) {}

  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    ItemState item = ItemStateOf(option, index);
    p->save();
    p->setFont(option.font);
    PaintListItem(*p, option.rect, box_->look(), item, index.data(Qt::DisplayRole).toString());
    p->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    // The horizontal extent is the width the list scrolls over.
    return QSize(limits::BoundedSize(box_->record().colour4.red, limits::kMaxCoordinate),
                 ItemHeightOf(box_->record(), box_->font()));
  }

 private:
  ListBox* box_;
};

}  // namespace

int ItemHeightOf(const ControlRec& c, const QFont& font) {
  return c.colour4.blue > 0 ? std::min(c.colour4.blue, limits::kMaxItemHeight)
                            : QFontMetrics(font).height();
}

ListBox::ListBox(ControlSurface& form, ControlRec& c)
    : QListView(form.ControlParent()),
      ControlBase(form, c, this),
      items_(new ItemListModel([this](std::string_view t) { return context().Text(t); }, this)) {
  setModel(items_);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  look_ = ItemLookOf(context(), c);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);  // sorted placement is ours: the desktop's order
  setItemDelegate(new ListItemDelegate(this));
  setVerticalScrollBarPolicy(ListHasVerticalScrollBar(c) ? Qt::ScrollBarAlwaysOn
                                                         : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(ListHasHorizontalScrollBar(c) ? Qt::ScrollBarAlwaysOn
                                                             : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, Qt::black);
  if (look_.back) pal.setColor(QPalette::Base, *look_.back);
  setPalette(pal);
  viewport()->setAutoFillBackground(look_.back.has_value());  // a missing brush paints nothing
  viewport()->setCursor(Qt::ArrowCursor);
  ApplyBorder(this, BorderFor(BorderColumn::Common, c.border));
  setFocusPolicy(IsTabStopAtCreation(c) ? Qt::StrongFocus : Qt::ClickFocus);
  setVisible(StartsVisible(c));
}

std::string ListBox::ItemText(int index) const {
  return std::string(items_->Bytes(index));
}

int ListBox::SelectedIndex() const {
  const QModelIndexList rows = selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}

void ListBox::Select(int index) {
  if (index < 0 || index >= ItemCount()) {
    clearSelection();
    return;
  }
  const QModelIndex row = items_->index(index);
  selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
  scrollTo(row);
}

void ListBox::InsertItem(int index, std::string_view text) {
  InsertItems(index, ItemLines{text});
}

void ListBox::InsertItems(int index, const ItemLines& texts) {
  // -1 appends; a place past the end inserts nothing.
  if (index == -1) index = ItemCount();
  if (index < 0 || index > ItemCount() || texts.empty()) return;
  items_->Insert(index, texts);  // one insertion into the model
}

void ListBox::DeleteItem(int index) {
  if (index < 0 || index >= ItemCount()) return;
  const bool was_selected = index == SelectedIndex();
  items_->removeRow(index);
  if (was_selected)
    clearSelection();  // Qt would select a neighbour: the selection goes with its item
}

void ListBox::ClearItems() {
  items_->Clear();
}

bool ListBox::event(QEvent* e) {
  if (ForwardMouseToViewport(*this, e)) return true;
  return QListView::event(e);
}

bool ListBox::viewportEvent(QEvent* e) {
  const bool result = QListView::viewportEvent(e);
  if (e->type() == QEvent::MouseMove)
    TrackPointer(static_cast<QMouseEvent*>(e)->position().toPoint(), false);
  if (e->type() == QEvent::Leave) PointerLeft(false);
  return result;
}

void ListBox::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::RightButton) {
    QListView::mousePressEvent(e);
    return;
  }
  e->accept();  // the list never sees the press: it does not select the row under it
  // The actions may close the form and this list with it: nothing of it is
  // touched afterwards.
  RightButtonOnList(context().player(), record());
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* e) {
  e->accept();
  if (e->button() == Qt::LeftButton) PostClickName();
}

void ListBox::keyPressEvent(QKeyEvent* e) {
  if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) {
    QListView::keyPressEvent(e);
    return;
  }
  PostClickName();
  e->ignore();  // the key goes on to the form, as the desktop's dialog manager saw it too
}

ControlBase* CreateListBox(ControlSurface& form, ControlRec& c) {
  return new ListBox(form, c);
}

}  // namespace korset::ui
