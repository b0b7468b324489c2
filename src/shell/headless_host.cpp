// SPDX-License-Identifier: MIT
#include "shell/headless_host.h"

#include <cstdio>

#include "appfile/records.h"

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

void HeadlessHost::ShowMessageBox(WindowHandle, std::string_view text, std::string_view caption,
                                  MessageIcon icon) {
  Note(QString("message box %1 %2 %3").arg(MessageIconName(icon), Quote(caption), Quote(text)));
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

std::optional<std::string> HeadlessHost::ChooseFile(FileDialog kind, WindowHandle,
                                                    std::string_view title, std::string_view,
                                                    std::string_view, std::string_view) {
  std::optional<QString> answer;
  if (!file_answers_.empty()) {
    answer = file_answers_.front();
    file_answers_.pop_front();
  }
  const char* what = kind == FileDialog::Open ? "open file dialog" : "save file dialog";
  Note(QString("%1 %2 -> %3")
           .arg(what, Quote(title), answer ? '"' + *answer + '"' : QString("cancelled")));
  if (!answer) return std::nullopt;
  return answer->toStdString();
}

// The print target of a headless run is its log.
void HeadlessHost::Print(const ControlRec& control, PrintSource) {
  Note("print " + shell().Text(control.name));
}

}  // namespace korset::ui
