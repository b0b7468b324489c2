// SPDX-License-Identifier: MIT
// The real question box: what it shows and what each of its buttons answers.

#include "shell/program_question.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace korset::ui {
namespace {

// AskToStartProgram blocks in a modal box until a button is pressed, so each case queues its click
// beforehand and then compares the returned answer. The three arguments hold what could mislead a
// reader of the box: a space, markup and a line break.
TEST(ProgramQuestion, ShowsEachWordExactlyAndAnswersByItsButtons) {
  const ProgramRequest request{"/usr/bin/editor", {"two words", "<b>bold</b>", "line\nbreak"}, {}};
  const struct {
    const char* button;
    ProgramAnswer answer;
  } cases[] = {
      {kRunOnceButton, ProgramAnswer::RunOnce},
      {kAlwaysButton, ProgramAnswer::Always},
      {kNeverButton, ProgramAnswer::Never},
  };
  for (const auto& c : cases) {
    QString shown;
    // Starts as a value other than the one expected below, so the check passes only if the box
    // really reported plain text.
    Qt::TextFormat format = Qt::AutoText;
    QString default_button;
    bool clicked = false;
    // A zero timer fires as soon as the box's own event loop runs. It has to be set before the
    // blocking call, or nothing would press a button.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      shown = box->text();
      format = box->textFormat();
      if (box->defaultButton()) default_button = box->defaultButton()->text();
      for (QAbstractButton* b : box->buttons())
        if (b->text() == c.button) {
          b->click();
          clicked = true;
        }
    });
    EXPECT_EQ(AskToStartProgram(nullptr, "/home/user/apps/shop.dat", request), c.answer)
        << c.button;
    EXPECT_TRUE(clicked) << c.button;
    EXPECT_EQ(format, Qt::PlainText);  // the application's words are never markup
    EXPECT_EQ(default_button, kNeverButton);
    EXPECT_TRUE(shown.contains("\"/home/user/apps/shop.dat\"")) << shown.toStdString();
    // Every word stands quoted on its own line. The line break inside argument 3 shows as a
    // backslash and an n, so one argument cannot pass for two lines.
    EXPECT_TRUE(
        shown.contains("Program: \"/usr/bin/editor\"\n"
                       "Argument 1: \"two words\"\n"
                       "Argument 2: \"<b>bold</b>\"\n"
                       "Argument 3: \"line\\nbreak\"\n"))
        << shown.toStdString();
  }
}

TEST(ProgramQuestion, ADocumentIsNamedAsADocument) {
  // The text is built without opening a box, so no timer is needed. Program and arguments stay
  // empty and only the document path is set.
  const QString text =
      ProgramQuestionText("/apps/shop.dat", ProgramRequest{{}, {}, "/apps/Read \"Me\".txt"});
  EXPECT_TRUE(text.contains("open a document")) << text.toStdString();
  EXPECT_TRUE(text.contains("Document: \"/apps/Read \\\"Me\\\".txt\"\n")) << text.toStdString();
  EXPECT_FALSE(text.contains("Program:")) << text.toStdString();
}

// The question about a file outside the application's folder: the file,
// whether it is read or written, and the three answers.
TEST(ProgramQuestion, AFileOutsideIsNamedWithWhatIsDoneToIt) {
  // The answer for allowing once is the same RunOnce value that programs use, though its button
  // has a caption constant of its own.
  const struct {
    FileAccess access;
    const char* button;
    ProgramAnswer answer;
    const char* words;
  } cases[] = {
      {FileAccess::Read, kAllowOnceButton, ProgramAnswer::RunOnce, "asks to read a file"},
      {FileAccess::Write, kAlwaysButton, ProgramAnswer::Always,
       "asks to write (and replace) a file"},
      {FileAccess::Write, kNeverButton, ProgramAnswer::Never, "asks to write (and replace) a file"},
  };
  for (const auto& c : cases) {
    QString shown, title, default_button;
    QStringList buttons;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      shown = box->text();
      title = box->windowTitle();
      if (box->defaultButton()) default_button = box->defaultButton()->text();
      QAbstractButton* chosen = nullptr;
      for (QAbstractButton* b : box->buttons()) {
        buttons << b->text();
        if (b->text() == c.button) chosen = b;
      }
      // Clicked only after the loop, when the captions of all buttons have been collected for the
      // comparison below.
      if (chosen) chosen->click();
    });
    EXPECT_EQ(AskToUseOutsideFile(nullptr, "/apps/shop.dat", "/home/user/.bashrc", c.access),
              c.answer)
        << c.button;
    // Compared as an ordered list, so an extra, missing or moved button fails the test.
    EXPECT_EQ(buttons, QStringList({kAllowOnceButton, kAlwaysButton, kNeverButton}));
    EXPECT_EQ(default_button, kNeverButton);
    EXPECT_TRUE(shown.contains(c.words)) << shown.toStdString();
    EXPECT_TRUE(shown.contains("File: \"/home/user/.bashrc\"\n")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("\"/apps/shop.dat\"")) << shown.toStdString();
    EXPECT_TRUE(title.contains(c.access == FileAccess::Read ? "Read" : "Write"))
        << title.toStdString();
  }
}

}  // namespace
}  // namespace korset::ui
