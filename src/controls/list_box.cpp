// SPDX-License-Identifier: MIT
#include "controls/list_box.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include "actions/dispatcher.h"
#include "actions/text_file_ops.h"
#include "controls/border_frame.h"
#include "controls/controls.h"
#include "controls/viewport_events.h"
#include "forms/form.h"
#include "platform/codec.h"
#include "platform/collate.h"
#include "platform/text_case.h"

namespace korset::ui {
namespace {

// The lower-case form of each byte that has one in the code page.
std::string FoldedBytes(std::string_view s, const Codec& codec) {
  std::string out(s);
  for (char& ch : out) {
    auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x80) {
      if (byte >= 'A' && byte <= 'Z') ch = static_cast<char>(byte - 'A' + 'a');
      continue;
    }
    std::string utf8 = codec.ToUtf8(std::string_view(&ch, 1));
    std::size_t pos = 0;
    std::optional<char32_t> cp = NextUtf8(utf8, pos);
    if (!cp || FoldCase(*cp) == *cp) continue;
    std::string lower;
    AppendUtf8(lower, FoldCase(*cp));
    if (std::optional<std::string> b = codec.FromUtf8(lower); b && b->size() == 1) ch = (*b)[0];
  }
  return out;
}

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
    return QSize(std::max(box_->record().colour4.red, 0),
                 ItemHeightOf(box_->record(), box_->font()));
  }

 private:
  ListBox* box_;
};

}  // namespace

int CompareItemTexts(std::string_view a, std::string_view b, const Codec& codec) {
  return CollateTexts(FoldedBytes(a, codec), FoldedBytes(b, codec), codec);
}

int ItemHeightOf(const ControlRec& c, const QFont& font) {
  return c.colour4.blue > 0 ? c.colour4.blue : QFontMetrics(font).height();
}

ListBox::ListBox(Form& form, ControlRec& c) : QListWidget(&form), ControlBase(form, c, this) {
  look_ = ItemLookOf(context(), c);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  setSortingEnabled(false);  // sorted placement is ours: the desktop's order
  setItemDelegate(new ListItemDelegate(this));
  setVerticalScrollBarPolicy(c.option7 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(c.option8 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, Qt::black);
  if (look_.back) pal.setColor(QPalette::Base, *look_.back);
  setPalette(pal);
  viewport()->setAutoFillBackground(look_.back.has_value());  // a missing brush paints nothing
  viewport()->setCursor(Qt::ArrowCursor);
  ApplyBorder(this, BorderFor(BorderColumn::Common, c.border));
  // Without a tab stop the list box is created disabled.
  setFocusPolicy(c.option6 == 0 ? Qt::StrongFocus : Qt::ClickFocus);
  setEnabled(c.option1 == 0 && c.option6 == 0);
  setVisible(c.visible != 0);

  if (!c.content.empty())
    if (std::optional<std::filesystem::path> file = context().player().AppFile(c.content))
      FillItemsFromFile(this, *file);
  if (c.option5) Select(0);
}

QListWidgetItem* ListBox::MakeItem(std::string_view text) const {
  auto* item = new QListWidgetItem(context().Text(text));
  item->setData(Qt::UserRole, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
  return item;
}

std::string ListBox::ItemText(int index) const {
  const QListWidgetItem* it = item(index);
  if (!it) return {};
  const QByteArray bytes = it->data(Qt::UserRole).toByteArray();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

int ListBox::SelectedIndex() const {
  const QModelIndexList rows = selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}

void ListBox::Select(int index) {
  if (index < 0 || index >= count()) {
    clearSelection();
    return;
  }
  setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
  scrollToItem(item(index));
}

void ListBox::AddItem(std::string_view text) {
  int row = count();
  if (record().option4)
    row = SortedPlace(count(), text, context().codec(), [this](int i) { return ItemText(i); });
  insertItem(row, MakeItem(text));
}

void ListBox::InsertItem(int index, std::string_view text) {
  // -1 appends; a place past the end inserts nothing.
  if (index == -1) index = count();
  if (index < 0 || index > count()) return;
  insertItem(index, MakeItem(text));
}

void ListBox::DeleteItem(int index) {
  if (index >= 0 && index < count()) delete takeItem(index);
}

void ListBox::ClearItems() {
  clear();
}

bool ListBox::event(QEvent* e) {
  if (ForwardMouseToViewport(*this, e)) return true;
  return QListWidget::event(e);
}

bool ListBox::viewportEvent(QEvent* e) {
  const bool result = QListWidget::viewportEvent(e);
  if (e->type() == QEvent::MouseMove)
    TrackPointer(static_cast<QMouseEvent*>(e)->position().toPoint(), false);
  if (e->type() == QEvent::Leave) PointerLeft(false);
  return result;
}

void ListBox::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::RightButton) {
    QListWidget::mousePressEvent(e);
    return;
  }
  e->accept();  // the list never sees the press: it does not select the row under it
  RightButtonEvent();
}

void ListBox::RightButtonEvent() {
  Select(-1);
  // Run at once, not posted; the actions may close the form and this list
  // with it, so nothing of it is touched afterwards.
  Player& player = context().player();
  const std::string event = record().name + "_RBTN";
  player.SetScratch(event);
  RunActions(player, event);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* e) {
  e->accept();
  if (e->button() == Qt::LeftButton) PostClickName();
}

void ListBox::keyPressEvent(QKeyEvent* e) {
  if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) {
    QListWidget::keyPressEvent(e);
    return;
  }
  PostClickName();
  e->ignore();  // the key goes on to the form, as the desktop's dialog manager saw it too
}

ControlBase* CreateListBox(Form& form, ControlRec& c) {
  return new ListBox(form, c);
}

}  // namespace korset::ui
