// SPDX-License-Identifier: MIT
#include "shell/message_box.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QStyle>

namespace korset::ui {
namespace {

QMessageBox::Icon QtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::Exclamation:
      return QMessageBox::Warning;
    case MessageIcon::Error:
      return QMessageBox::Critical;
    case MessageIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

std::optional<QStyle::StandardPixmap> StylePixmapOf(QMessageBox::Icon icon) {
  switch (icon) {
    case QMessageBox::Information:
      return QStyle::SP_MessageBoxInformation;
    case QMessageBox::Question:
      return QStyle::SP_MessageBoxQuestion;
    case QMessageBox::Warning:
      return QStyle::SP_MessageBoxWarning;
    case QMessageBox::Critical:
      return QStyle::SP_MessageBoxCritical;
    case QMessageBox::NoIcon:
      break;
  }
  return std::nullopt;
}

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(MessageIcon icon, const QString& caption,
                                            const QString& text, QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, caption, QString(), QMessageBox::Ok,
                                           parent);
  // The words come from the application: shown as they are, never as markup.
  box->setTextFormat(Qt::PlainText);
  box->setText(text);
  PrepareMessageBox(*box, QtIcon(icon));
  return box;
}

void PrepareMessageBox(QMessageBox& box, QMessageBox::Icon icon) {
  // QMessageBox asks the style for an icon, which prefers the desktop's icon
  // theme; the pixmap is the style's own drawing, of one period with it.
  if (std::optional<QStyle::StandardPixmap> pixmap = StylePixmapOf(icon))
    box.setIconPixmap(box.style()->standardPixmap(*pixmap, nullptr, &box));
  // Setting the icon rebuilds the layout, so the room for the caption is
  // added after it: a row as wide as the caption needs.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    const int width = CaptionWidth(box, box.windowTitle());
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
}

int CaptionWidth(const QMessageBox& box, const QString& caption) {
  if (caption.isEmpty()) return 0;
  // Window managers draw captions in their title font, often bold; the
  // icon sits left of it and up to three buttons right of it.
  QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  title.setBold(true);
  const QStyle* style = box.style();
  const int bar = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
  const int frame = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &box);
  return QFontMetrics(title).horizontalAdvance(caption) + 4 * bar + 2 * frame;
}

}  // namespace korset::ui
