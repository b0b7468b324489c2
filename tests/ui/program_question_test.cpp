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

// AskToStartProgram returns only once its box is answered, so each pass queues the code that reads
// and clicks the box before making the call.
TEST(ProgramQuestion, ShowsEachWordExactlyAndAnswersByItsButtons) {
  // The arguments are a word with a space, one with markup and one with a line break: each would
  // read differently if shown unquoted, rendered or unescaped.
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
    Qt::TextFormat format = Qt::AutoText;
    QString default_button;
    bool clicked = false;
    // A zero timer fires in the event loop that the open box runs. It captures locals by
    // reference, which works because the call below returns while they are still in scope.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // Without a message box nothing is clicked, and the check of clicked fails below.
      if (!box) return;
      shown = box->text();
      format = box->textFormat();
      if (box->defaultButton()) default_button = box->defaultButton()->text();
      for (QAbstractButton* b : box->buttons())
        if (b->text() == c.button) {
          // The click ends the question, so everything the checks need is copied out of the box
          // first.
          b->click();
          clicked = true;
        }
    });
    EXPECT_EQ(AskToStartProgram(nullptr, "/home/user/apps/shop.dat", request), c.answer)
        << c.button;
    EXPECT_TRUE(clicked) << c.button;
    EXPECT_EQ(format, Qt::PlainText);  // the application's words are never markup
    // Enter presses the default button, so a stray Enter refuses the program.
    EXPECT_EQ(default_button, kNeverButton);
    EXPECT_TRUE(shown.contains("\"/home/user/apps/shop.dat\"")) << shown.toStdString();
    EXPECT_TRUE(
        shown.contains("Program: \"/usr/bin/editor\"\n"
                       "Argument 1: \"two words\"\n"
                       "Argument 2: \"<b>bold</b>\"\n"
                       "Argument 3: \"line\\nbreak\"\n"))
        << shown.toStdString();
  }
}

TEST(ProgramQuestion, ADocumentIsNamedAsADocument) {
  // The text is built without opening a box. The quotes inside the path must come out escaped, so
  // that they cannot be taken for its end.
  const QString text =
      ProgramQuestionText("/apps/shop.dat", ProgramRequest{{}, {}, "/apps/Read \"Me\".txt"});
  EXPECT_TRUE(text.contains("open a document")) << text.toStdString();
  EXPECT_TRUE(text.contains("Document: \"/apps/Read \\\"Me\\\".txt\"\n")) << text.toStdString();
  EXPECT_FALSE(text.contains("Program:")) << text.toStdString();
}

}  // namespace
}  // namespace korset::ui
