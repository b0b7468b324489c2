// SPDX-License-Identifier: MIT
#include "printing/printer_job.h"

#include <QFile>
#include <system_error>

#include "platform/safe_file.h"

namespace korset::ui {
namespace {

// Carries one print job from set-up to its end. A PDF job keeps its target in pdf_path_ and its
// temporary file in temp_: Open comes before painting, since it points the printer at that file,
// and Finish after it, to check the file and rename it over the target. For a printer pdf_path_ is
// empty and temp_ stays unset, so Finish just passes on the painter's result.
std::filesystem::path PathOf(const QString& s) {
  return std::filesystem::path(s.toStdString());
}

// A PDF writer that could not write all its bytes (a full disk) still ends
// "well"; a complete file ends with its end-of-file marker.
bool IsCompletePdf(const std::filesystem::path& path) {
  QFile f(QString::fromStdString(path.string()));
  if (!f.open(QIODevice::ReadOnly) || f.size() < 16) return false;
  // Only the tail is searched: a file of 5000 bytes is read from 3976, one under 1024 from its
  // start.
  f.seek(std::max<qint64>(0, f.size() - 1024));
  return f.readAll().contains("%%EOF");
}

// Judged afterwards from the free space: less than 64 KiB (65536 bytes) counts as a full disk.
QString WhyNotWritten(const std::filesystem::path& path) {
  std::error_code ec;
  const std::filesystem::space_info space =
      std::filesystem::space(path.parent_path().empty() ? "." : path.parent_path(), ec);
  if (!ec && space.available < 64 * 1024) return "there is no space left on the disk";
  return "it could not be written completely";
}

}  // namespace

PrinterJob::PrinterJob(std::unique_ptr<QPrinter> printer, const QString& document_name)
    : printer_(std::move(printer)) {
  printer_->setDocName(document_name);
  if (printer_->outputFormat() == QPrinter::PdfFormat) {
    // Kept here because Open later gives the printer the temporary name.
    pdf_path_ = printer_->outputFileName();
    printer_->setResolution(kPdfResolution);
    printer_->setCreator("korset");
  }
}

std::unique_ptr<PrinterJob> PrinterJob::ToPdf(const QString& path, const QString& document_name) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // Format and name are set first, as the constructor reads both back to find the target.
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(path);
  return std::make_unique<PrinterJob>(std::move(printer), document_name);
}

PrinterJob::~PrinterJob() {
  if (temp_) {
    std::error_code ec;
    std::filesystem::remove(*temp_, ec);
  }
}

bool PrinterJob::Open(QString* error) {
  if (pdf_path_.isEmpty()) return true;
  EngineError why;
  temp_ = CreateTempFileBeside(PathOf(pdf_path_), why);
  if (!temp_) {
    if (error) *error = QString::fromStdString(why.Detail());
    return false;
  }
  printer_->setOutputFileName(QString::fromStdString(temp_->string()));
  return true;
}

bool PrinterJob::Finish(bool painted, QString* error) {
  const QString target = pdf_path_.isEmpty() ? printer_->printerName() : pdf_path_;
  // Once temp_ is reset before the commit, this only reports the error.
  auto fail = [&](const QString& why) {
    if (error) *error = why;
    if (temp_) {
      std::error_code ec;
      std::filesystem::remove(*temp_, ec);
      temp_.reset();
    }
    return false;
  };
  if (!painted)
    return fail(pdf_path_.isEmpty() ? "the printer " + target + " did not take it"
                                    : "cannot write " + target);
  if (!temp_) return true;
  if (!IsCompletePdf(*temp_)) return fail("cannot write " + target + ": " + WhyNotWritten(*temp_));
  const std::filesystem::path temp = *temp_;
  temp_.reset();  // committed or removed by the commit
  if (std::optional<EngineError> failed = CommitTempFile(temp, PathOf(pdf_path_)))
    return fail(QString::fromStdString(failed->Detail()));
  return true;
}

}  // namespace korset::ui
