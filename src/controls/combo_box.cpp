// SPDX-License-Identifier: MIT
#include "controls/combo_box.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include "appfile/control_options.h"
#include "appfile/control_traits.h"
#include "controls/border_frame.h"
#include "controls/control_surface.h"
#include "controls/controls.h"
#include "controls/list_box.h"
#include "look/form_context.h"
#include "state/control_runs.h"

namespace korset::ui {
namespace {

// The selection field's own sunken frame around the item.
constexpr int kFieldFrame = 6;

class ComboItemDelegate : public QStyledItemDelegate {
 public:
  explicit ComboItemDelegate(ComboBox* box) : QStyledItemDelegate(box), box_(box) {}

  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    ItemState item = ItemStateOf(option, index);
    p->save();
    p->setFont(box_->font());
    PaintComboItem(*p, option.rect, box_->look(), item, box_->HasKeyboardFocus(),
                   index.data(Qt::DisplayRole).toString());
    p->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return QSize(0, ItemHeightOf(box_->record(), box_->font()));
  }

 private:
  ComboBox* box_;
};

}  // namespace

ComboBox::ComboBox(ControlSurface& form, ControlRec& c)
    : QComboBox(form.ControlParent()),
      ControlBase(form, c, this),
      items_(new ItemListModel([this](std::string_view t) { return context().Text(t); }, this)) {
  setModel(items_);
  look_ = ItemLookOf(context(), c);
  // A placeholder keeps the first item added from being selected: a new
  // item never changes the selection.
  setPlaceholderText(QStringLiteral(" "));
  setCursor(Qt::ArrowCursor);
  ApplyBorder(this, BorderFor(BorderColumn::Common, c.border));
  setFocusPolicy(IsTabStopAtCreation(c) ? Qt::StrongFocus : Qt::ClickFocus);
  setVisible(StartsVisible(c));
}

std::string ComboBox::Text() const {
  return ItemText(currentIndex());
}

std::string ComboBox::ItemText(int index) const {
  return std::string(items_->Bytes(index));
}

void ComboBox::Select(int index) {
  // A place outside the list clears the selection.
  setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

void ComboBox::InsertItem(int index, std::string_view text) {
  InsertItems(index, ItemLines{text});
}

void ComboBox::InsertItems(int index, const ItemLines& texts) {
  if (index == -1) index = count();
  if (index < 0 || index > count() || texts.empty()) return;
  items_->Insert(index, texts);  // one insertion into the model
}

void ComboBox::DeleteItem(int index) {
  if (index < 0 || index >= count()) return;
  const bool was_selected = index == currentIndex();
  removeItem(index);
  if (was_selected) setCurrentIndex(-1);  // the selection goes with its item
}

void ComboBox::ClearItems() {
  items_->Clear();
}

bool ComboBox::HasKeyboardFocus() const {
  return hasFocus() || (popup_ready_ && view()->isVisible());
}

void ComboBox::showPopup() {
  // The dropped list is made the first time it drops: most combo boxes of a
  // form are never opened, and Qt builds no popup until asked for its view.
  if (!popup_ready_) {
    popup_ready_ = true;
    setItemDelegate(new ComboItemDelegate(this));
    view()->setVerticalScrollBarPolicy(ComboAlwaysShowsScrollBar(record()) ? Qt::ScrollBarAlwaysOn
                                                                           : Qt::ScrollBarAsNeeded);
    if (look_.back) {
      QPalette pal = view()->palette();
      pal.setColor(QPalette::Base, *look_.back);
      view()->setPalette(pal);
    }
  }
  QComboBox::showPopup();
}

int ComboBox::FieldHeight() const {
  const QMargins m = contentsMargins();
  return ItemHeightOf(record(), font()) + kFieldFrame + m.top() + m.bottom();
}

void ComboBox::FitHeight() {
  const int field = FieldHeight();
  const int item = ItemHeightOf(record(), font());
  setMaxVisibleItems(std::max(1, (dropped_height_ - field) / std::max(item, 1)));
  if (height() != field) resize(width(), field);
}

void ComboBox::resizeEvent(QResizeEvent* e) {
  QComboBox::resizeEvent(e);
  if (height() != FieldHeight()) dropped_height_ = height();
  FitHeight();
}

void ComboBox::changeEvent(QEvent* e) {
  if (e->type() == QEvent::FontChange && !popup_ready_) {
    // Qt hands a new font to the dropped list at once, making the list to do
    // so; the list takes the box's font when it is made instead.
    QWidget::changeEvent(e);
    updateGeometry();
  } else {
    QComboBox::changeEvent(e);
  }
  if (e->type() == QEvent::FontChange) FitHeight();
}

void ComboBox::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  option.rect = contentsRect();
  option.currentText.clear();
  option.currentIcon = QIcon();
  p.drawComplexControl(QStyle::CC_ComboBox, option);
  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  // The field shows the selected item, selected while the combo box has the focus.
  ItemState item;
  item.index = currentIndex();
  item.selected = hasFocus();
  item.enabled = isEnabled();
  item.focus = hasFocus();
  PaintComboItem(p, field, look_, item, hasFocus(), currentText());
}

void ComboBox::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton) {
    e->accept();
    Select(-1);
    return;
  }
  QComboBox::mousePressEvent(e);
  // From the first press on, the combo box keeps its pressed colours.
  if (e->button() == Qt::LeftButton) run().pressed = true;
}

void ComboBox::mouseMoveEvent(QMouseEvent* e) {
  QComboBox::mouseMoveEvent(e);
  // Taken here: passed on, the form would show its own coordinates over ours.
  e->accept();
  TrackPointer(e->position().toPoint(), false, contentsRect().topLeft());
}

void ComboBox::leaveEvent(QEvent* e) {
  QComboBox::leaveEvent(e);
  PointerLeft(false);
}

ControlBase* CreateComboBox(ControlSurface& form, ControlRec& c) {
  return new ComboBox(form, c);
}

}  // namespace korset::ui
