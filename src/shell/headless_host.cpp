// SPDX-License-Identifier: MIT
#include "shell/headless_host.h"

#include <algorithm>
#include <cstdio>

#include "appfile/records.h"
#include "platform/host_lines.h"
#include "printing/printer_job.h"

namespace korset::ui {
namespace {

// Each line is flushed at once: standard output to a pipe or file is normally block-buffered, so a
// reader would otherwise get lines late, or lose them if the process ended abnormally.
void ToStandardOutput(const QString& line) {
  std::fprintf(stdout, "%s\n", line.toUtf8().constData());
  std::fflush(stdout);
}

}  // namespace

// Only the constructor falls back to standard output. An empty log given later through set_log
// stays empty and silences the host.
HeadlessHost::HeadlessHost(Shell& shell, Log log)
    : QtHost(shell), log_(log ? std::move(log) : Log(ToStandardOutput)) {}

void HeadlessHost::Note(const QString& line) {
  // Calling an empty std::function throws std::bad_function_call, and set_log can leave log_
  // empty.
  if (log_) log_(line);
}

void HeadlessHost::ShowBox(QWidget*, MessageIcon icon, const QString& caption,
                           const QString& text) {
  Note(QString::fromStdString(MessageBoxLine(icon, caption.toStdString(), text.toStdString())));
}

// The detail goes to standard error with the start's own line.
void HeadlessHost::ShowStartErrorBox(int id, const QString&) {
  ShowErrorBox(id);
}

void HeadlessHost::PlayWave(const std::filesystem::path& file, bool loop) {
  Note(QString::fromStdString(PlayWaveLine(file, loop)));
}

// PlayWave only logs a line, even for a looping sound, so there is no playback here to end.
void HeadlessHost::StopSound() {}

void HeadlessHost::RunProgram(std::string_view command_line) {
  Note(QString::fromStdString(RunProgramLine(shell().Text(command_line).toStdString())));
}

// The answer depends on the flag alone, not on the file or the kind of access. The line is logged
// before returning, so refused uses show up too.
bool HeadlessHost::MayUseOutsideFile(const std::filesystem::path& file, FileAccess access) {
  Note(QString::fromStdString(OutsideFileLine(
      access, file,
      allow_outside_files_ ? "allowed" : "refused (--allow-outside-files allows it)")));
  return allow_outside_files_;
}

// Every scripted dialog except an alert gets its answer here. The note is overwritten on success
// and on cancel alike, and callers put it in their log line, so they must call this before
// building that line.
std::optional<ScriptAnswer> HeadlessHost::TakeAnswer(const std::vector<ScriptAnswer::Kind>& takes,
                                                     QString& note) {
  std::string said;
  std::optional<ScriptAnswer> answer = answers_.Take(takes, said);
  note = QString::fromStdString(said);
  return answer;
}

std::optional<std::string> HeadlessHost::ChooseFile(FileDialog kind, WindowHandle,
                                                    std::string_view title, std::string_view,
                                                    std::string_view,
                                                    std::string_view initial_name) {
  QString note;
  std::optional<ScriptAnswer> answer = TakeAnswer({ScriptAnswer::Kind::File}, note);
  Note(QString::fromStdString(FileDialogLine(kind, shell().Text(title).toStdString(),
                                             shell().Text(initial_name).toStdString(),
                                             note.toStdString())));
  // Nullopt means cancelled; an answer with an empty value is still returned as a choice.
  if (!answer) return std::nullopt;
  return answer->value;
}

// Each case fills both the result and the log line, and the line is logged once after the switch.
// A cancelled box leaves the result's value untouched.
PageBoxAnswer HeadlessHost::ShowPageBox(QWidget&, const PageBox& box) {
  using Kind = ScriptAnswer::Kind;
  const std::string text = box.text.toStdString();
  const std::string value = box.value.toStdString();
  QString note;
  std::string line;
  std::optional<ScriptAnswer> answer;
  PageBoxAnswer out;
  switch (box.kind) {
    case PageBox::Kind::Alert:
      // Its one button is pressed, whatever the script said.
      answers_.Drop();
      note = "ok";
      out.accepted = true;
      line = PageBoxLine("alert", {text}, note.toStdString());
      break;
    case PageBox::Kind::Confirm:
      out.accepted = TakeAnswer({Kind::Ok}, note).has_value();
      line = PageBoxLine("confirm", {text}, note.toStdString());
      break;
    case PageBox::Kind::Prompt:
      answer = TakeAnswer({Kind::Text, Kind::Ok}, note);
      out.accepted = answer.has_value();
      // With "Ann" offered, an Ok answer returns "Ann", while a Text answer of "Bob" returns
      // "Bob".
      if (answer)
        out.value = answer->kind == Kind::Ok ? box.value : QString::fromStdString(answer->value);
      // The note from TakeAnswer is replaced so that the log shows the offered text that was
      // accepted.
      if (answer && answer->kind == Kind::Ok) note = "ok " + QuoteText(box.value);
      line = PageBoxLine("prompt", {text, value}, note.toStdString());
      break;
    case PageBox::Kind::File:
      answer = TakeAnswer({Kind::File}, note);
      out.accepted = answer.has_value();
      if (answer) out.value = QString::fromStdString(answer->value);
      line = PageBoxLine("file", {}, note.toStdString());
      break;
  }
  Note(QString::fromStdString(line));
  return out;
}

std::unique_ptr<PrinterJob> HeadlessHost::AskForPrinterJob(const QString& document_name) {
  QString note;
  std::optional<ScriptAnswer> answer = TakeAnswer({ScriptAnswer::Kind::Print}, note);
  Note(QString::fromStdString(PrinterDialogLine(document_name.toStdString(), note.toStdString())));
  // A null job tells the caller that the dialog was cancelled; otherwise the answer's value goes
  // to the PDF job as its target.
  if (!answer) return nullptr;
  return PrinterJob::ToPdf(QString::fromStdString(answer->value), document_name);
}

}  // namespace korset::ui
