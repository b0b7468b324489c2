// SPDX-License-Identifier: MIT
#include "shell/headless_host.h"

#include <cstdio>

#include "appfile/records.h"
#include "printing/printer_job.h"

namespace korset::ui {
namespace {

void ToStandardOutput(const QString& line) {
  std::fprintf(stdout, "%s\n", line.toUtf8().constData());
  std::fflush(stdout);
}

}  // namespace

HeadlessHost::HeadlessHost(Shell& shell, Log log)
    : QtHost(shell), log_(log ? std::move(log) : Log(ToStandardOutput)) {}

void HeadlessHost::Note(const QString& line) {
  if (log_) log_(line);
}

void HeadlessHost::ShowBox(QWidget*, MessageIcon icon, const QString& caption,
                           const QString& text) {
  Note(QString("message box %1 %2 %3")
           .arg(MessageIconName(icon), QuoteText(caption), QuoteText(text)));
}

// The detail goes to standard error with the start's own line.
void HeadlessHost::ShowStartErrorBox(int id, const QString&) {
  ShowErrorBox(id);
}

void HeadlessHost::PlayWave(const std::filesystem::path& file, bool loop) {
  Note(QString("play wave %1%2")
           .arg(QString::fromStdString(file.filename().string()), loop ? " loop" : ""));
}

void HeadlessHost::StopSound() {}

void HeadlessHost::RunProgram(std::string_view command_line) {
  Note("run program " + Quote(command_line));
}

bool HeadlessHost::MayUseOutsideFile(const std::filesystem::path& file, FileAccess access) {
  Note(QString("outside file %1 %2 -> %3")
           .arg(FileAccessName(access), QuoteText(QString::fromStdString(file.string())),
                allow_outside_files_ ? "allowed" : "refused (--allow-outside-files allows it)"));
  return allow_outside_files_;
}

std::optional<QString> HeadlessHost::TakeAnswer(DialogAnswer::Kind kind, QString& note) {
  if (answers_.empty()) {
    note = "cancelled";
    return std::nullopt;
  }
  DialogAnswer answer = std::move(answers_.front());
  answers_.pop_front();
  if (answer.kind == DialogAnswer::Kind::Cancel) {
    note = "cancelled";
    return std::nullopt;
  }
  if (answer.kind != kind) {
    note = answer.kind == DialogAnswer::Kind::Print
               ? "cancelled (the answer names a printer, not a file)"
               : "cancelled (the answer names a file, not a printer)";
    return std::nullopt;
  }
  note = QuoteText(answer.path);
  return answer.path;
}

std::optional<std::string> HeadlessHost::ChooseFile(FileDialog kind, WindowHandle,
                                                    std::string_view title, std::string_view,
                                                    std::string_view, std::string_view) {
  QString note;
  std::optional<QString> answer = TakeAnswer(DialogAnswer::Kind::File, note);
  const char* what = kind == FileDialog::Open ? "open file dialog" : "save file dialog";
  Note(QString("%1 %2 -> %3").arg(what, Quote(title), note));
  if (!answer) return std::nullopt;
  return answer->toStdString();
}

std::unique_ptr<PrinterJob> HeadlessHost::AskForPrinterJob(const QString& document_name) {
  QString note;
  std::optional<QString> answer = TakeAnswer(DialogAnswer::Kind::Print, note);
  Note(QString("printer dialog %1 -> %2").arg(QuoteText(document_name), note));
  if (!answer) return nullptr;
  return PrinterJob::ToPdf(*answer, document_name);
}

}  // namespace korset::ui
