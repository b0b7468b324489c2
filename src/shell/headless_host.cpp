// SPDX-License-Identifier: MIT
#include "shell/headless_host.h"

#include <algorithm>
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

namespace {

// What an answer names, for the note of one that does not fit.
const char* NameOf(DialogAnswer::Kind kind) {
  switch (kind) {
    case DialogAnswer::Kind::Cancel:
      return "cancel";
    case DialogAnswer::Kind::Ok:
      return "ok";
    case DialogAnswer::Kind::Text:
      return "a text";
    case DialogAnswer::Kind::File:
      return "a file";
    case DialogAnswer::Kind::Print:
      return "a printer";
  }
  return "";
}

}  // namespace

std::optional<DialogAnswer> HeadlessHost::TakeAnswer(
    std::initializer_list<DialogAnswer::Kind> takes, QString& note) {
  note = "cancelled";
  if (answers_.empty()) return std::nullopt;
  DialogAnswer answer = std::move(answers_.front());
  answers_.pop_front();
  if (answer.kind == DialogAnswer::Kind::Cancel) return std::nullopt;
  if (std::find(takes.begin(), takes.end(), answer.kind) == takes.end()) {
    note = QString("cancelled (the answer names %1, not %2)")
               .arg(NameOf(answer.kind), NameOf(*takes.begin()));
    return std::nullopt;
  }
  note = answer.kind == DialogAnswer::Kind::Ok ? QString("ok") : QuoteText(answer.path);
  return answer;
}

std::optional<std::string> HeadlessHost::ChooseFile(FileDialog kind, WindowHandle,
                                                    std::string_view title, std::string_view,
                                                    std::string_view, std::string_view) {
  QString note;
  std::optional<DialogAnswer> answer = TakeAnswer({DialogAnswer::Kind::File}, note);
  const char* what = kind == FileDialog::Open ? "open file dialog" : "save file dialog";
  Note(QString("%1 %2 -> %3").arg(what, Quote(title), note));
  if (!answer) return std::nullopt;
  return answer->path.toStdString();
}

PageBoxAnswer HeadlessHost::ShowPageBox(QWidget&, const PageBox& box) {
  using Kind = DialogAnswer::Kind;
  QString note;
  QString what;
  std::optional<DialogAnswer> answer;
  PageBoxAnswer out;
  switch (box.kind) {
    case PageBox::Kind::Alert:
      // Its one button is pressed, whatever the script said.
      what = "alert " + QuoteText(box.text);
      if (!answers_.empty()) answers_.pop_front();
      note = "ok";
      out.accepted = true;
      break;
    case PageBox::Kind::Confirm:
      what = "confirm " + QuoteText(box.text);
      out.accepted = TakeAnswer({Kind::Ok}, note).has_value();
      break;
    case PageBox::Kind::Prompt:
      what = "prompt " + QuoteText(box.text) + " " + QuoteText(box.value);
      answer = TakeAnswer({Kind::Text, Kind::Ok}, note);
      out.accepted = answer.has_value();
      if (answer) out.value = answer->kind == Kind::Ok ? box.value : answer->path;
      if (answer && answer->kind == Kind::Ok) note = "ok " + QuoteText(box.value);
      break;
    case PageBox::Kind::File:
      what = "file";
      answer = TakeAnswer({Kind::File}, note);
      out.accepted = answer.has_value();
      if (answer) out.value = answer->path;
      break;
  }
  Note("page box " + what + " -> " + note);
  return out;
}

std::unique_ptr<PrinterJob> HeadlessHost::AskForPrinterJob(const QString& document_name) {
  QString note;
  std::optional<DialogAnswer> answer = TakeAnswer({DialogAnswer::Kind::Print}, note);
  Note(QString("printer dialog %1 -> %2").arg(QuoteText(document_name), note));
  if (!answer) return nullptr;
  return PrinterJob::ToPdf(answer->path, document_name);
}

}  // namespace korset::ui
