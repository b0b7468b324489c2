// SPDX-License-Identifier: MIT
#pragma once

// One print job: the printer the user chose, set up for one document. A PDF
// is written to a temporary file beside its target and takes the target's
// place only when it is complete, so that a failed job leaves no
// half-written file.

#include <QPrinter>
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>

namespace korset::ui {

/// PDF files are made at the resolution of the laser printers that the
/// applications' print scales were chosen for.
inline constexpr int kPdfResolution = 600;

class PrinterJob {
 public:
  /// A job for `printer` as a printer dialog left it, named `document_name`.
  PrinterJob(std::unique_ptr<QPrinter> printer, const QString& document_name);
  /// A job that writes the PDF file `path`.
  static std::unique_ptr<PrinterJob> ToPdf(const QString& path, const QString& document_name);
  /// Removes the temporary file of a job that was never finished.
  ~PrinterJob();
  PrinterJob(const PrinterJob&) = delete;
  PrinterJob& operator=(const PrinterJob&) = delete;

  QPrinter& printer() { return *printer_; }
  /// The PDF file the job writes; empty for a printer.
  const QString& pdf_path() const { return pdf_path_; }

  /// Points a PDF job at its temporary file beside the target; false, with
  /// `error` saying why, when none can be made there.
  bool Open(QString* error);
  /// Ends the job whose pages were drawn (`painted`: the painter began and
  /// ended well): a PDF that is complete replaces its target. False, with
  /// `error` saying why, when the job failed; then nothing of it is left.
  bool Finish(bool painted, QString* error);

 private:
  std::unique_ptr<QPrinter> printer_;
  QString pdf_path_;
  std::optional<std::filesystem::path> temp_;
};

}  // namespace korset::ui
