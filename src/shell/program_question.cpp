// SPDX-License-Identifier: MIT
#include "shell/program_question.h"

#include <QMessageBox>
#include <QPushButton>

#include "shell/message_box.h"

namespace korset::ui {
namespace {

// Quoted, with what could hide or fake a line shown as an escape, so that
// the user sees each word exactly as it will be passed.
QString Shown(const QString& word) {
  QString s;
  s += '"';
  for (QChar c : word) {
    // The backslash is escaped along with the quote to keep the result unambiguous: a backslash
    // followed by the letter n shows as \\n, a real line break as \n.
    if (c == '\\' || c == '"')
      s += QString('\\') + c;
    else if (c == '\n')
      s += "\\n";
    else if (c == '\r')
      s += "\\r";
    else if (c == '\t')
      s += "\\t";
    else if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
      s += QString("\\u%1").arg(uint(c.unicode()), 4, 16, QChar('0'));
    else
      s += c;
  }
  return s + '"';
}

}  // namespace

QString ProgramQuestionText(const std::filesystem::path& app_file, const ProgramRequest& request) {
  QString text = "The application\n" + Shown(QString::fromStdString(app_file.string())) + "\n";
  if (request.is_document()) {
    text += "asks to open a document with the desktop's default application:\n\n";
    text += "Document: " + Shown(request.document) + "\n";
  } else {
    text += "asks to start a program on this computer:\n\n";
    text += "Program: " + Shown(request.program) + "\n";
    // Arguments are numbered from 1, one to a line, so that a single argument with a blank in it,
    // shown as "a b", cannot be taken for two.
    for (int i = 0; i < request.arguments.size(); ++i)
      text += QString("Argument %1: %2\n").arg(i + 1).arg(Shown(request.arguments[i]));
    if (request.arguments.isEmpty()) text += "No arguments\n";
  }
  text += "\nAllow it?";
  return text;
}

namespace {

ProgramAnswer AskThreeWays(QWidget* parent, const QString& title, const QString& text,
                           const char* once_button) {
  // The box starts with no text and no standard buttons, so that the text is set only after the
  // plain format and the three buttons below are the ones offered.
  QMessageBox box(QMessageBox::Warning, title, QString(), QMessageBox::NoButton, parent);
  // The words come from the application: they are shown, never read as markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  QPushButton* once = box.addButton(once_button, QMessageBox::ActionRole);
  QPushButton* always = box.addButton(kAlwaysButton, QMessageBox::ActionRole);
  QPushButton* never = box.addButton(kNeverButton, QMessageBox::ActionRole);
  // Pressing Enter without reading therefore refuses, and the gate keeps that refusal for later
  // requests.
  box.setDefaultButton(never);
  PrepareMessageBox(box, QMessageBox::Warning);
  box.exec();  // a nested loop, as for the application's own boxes
  QAbstractButton* clicked = box.clickedButton();
  if (clicked == once) return ProgramAnswer::RunOnce;
  if (clicked == always) return ProgramAnswer::Always;
  if (clicked == never) return ProgramAnswer::Never;
  // Without a click on one of the three buttons the gate refuses this request but keeps nothing,
  // so the next one asks again.
  return ProgramAnswer::NotNow;
}

}  // namespace

ProgramAnswer AskToStartProgram(QWidget* parent, const std::filesystem::path& app_file,
                                const ProgramRequest& request) {
  return AskThreeWays(parent, "Start a program?", ProgramQuestionText(app_file, request),
                      kRunOnceButton);
}

QString OutsideFileQuestionText(const std::filesystem::path& app_file,
                                const std::filesystem::path& file, FileAccess access) {
  QString text = "The application\n" + Shown(QString::fromStdString(app_file.string())) + "\n";
  // An access other than Read is worded as writing, here and in the box's title, so that the two
  // agree.
  text += access == FileAccess::Read ? "asks to read a file outside its folder:\n\n"
                                     : "asks to write (and replace) a file outside its folder:\n\n";
  text += "File: " + Shown(QString::fromStdString(file.string())) + "\n";
  text += "\nAllow it?";
  return text;
}

ProgramAnswer AskToUseOutsideFile(QWidget* parent, const std::filesystem::path& app_file,
                                  const std::filesystem::path& file, FileAccess access) {
  return AskThreeWays(parent,
                      access == FileAccess::Read ? "Read a file outside the application?"
                                                 : "Write a file outside the application?",
                      OutsideFileQuestionText(app_file, file, access), kAllowOnceButton);
}

}  // namespace korset::ui
