// SPDX-License-Identifier: MIT
#include "printing/printer_dialog.h"

#include <QPrintDialog>

namespace korset::ui {

std::unique_ptr<PrinterJob> AskForPrinter(QWidget* owner, QWidget* centre_over,
                                          const QString& document_name) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setDocName(document_name);
  QPrintDialog dialog(printer.get(), owner);
  // Every page is printed: no selection, no page range.
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  if (centre_over) {
    dialog.adjustSize();
    QRect r = dialog.frameGeometry();
    r.moveCenter(centre_over->frameGeometry().center());
    dialog.move(r.topLeft());
  }
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  return std::make_unique<PrinterJob>(std::move(printer), document_name);
}

}  // namespace korset::ui
