// SPDX-License-Identifier: MIT
#include "printing/printer_dialog.h"

#include <QEvent>
#include <QPointer>
#include <QPrintDialog>

namespace korset::ui {
namespace {

// Centres a dialog over a window as it shows, when its size is final.
class CentreOnShow : public QObject {
 public:
  explicit CentreOnShow(QWidget* over) : over_(over) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && over_) {
      auto* dialog = static_cast<QWidget*>(watched);
      QRect r = dialog->frameGeometry();
      r.moveCenter(over_->frameGeometry().center());
      dialog->move(r.topLeft());
    }
    return false;
  }

 private:
  QPointer<QWidget> over_;
};

}  // namespace

std::unique_ptr<PrinterJob> AskForPrinter(QWidget* owner, QWidget* centre_over,
                                          const QString& document_name) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setDocName(document_name);
  QPrintDialog dialog(printer.get(), owner);
  // Every page is printed: no selection, no page range.
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  CentreOnShow centre(centre_over);
  dialog.installEventFilter(&centre);
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  return std::make_unique<PrinterJob>(std::move(printer), document_name);
}

}  // namespace korset::ui
