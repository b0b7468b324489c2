// SPDX-License-Identifier: MIT
#pragma once

// The printer dialog of a print action.

#include <QString>
#include <QWidget>
#include <memory>

#include "printing/printer_job.h"

namespace korset::ui {

/// Asks the user for a printer for `document_name` in a printer dialog
/// owned by `owner` and centred over `centre_over`. Where no printer is
/// installed the dialog still offers printing to a PDF file. The job, or
/// null when the user cancelled.
std::unique_ptr<PrinterJob> AskForPrinter(QWidget* owner, QWidget* centre_over,
                                          const QString& document_name);

}  // namespace korset::ui
