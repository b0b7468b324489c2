// SPDX-License-Identifier: MIT
#include "shell/page_box.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <memory>

#include "shell/message_box.h"

namespace korset::ui {
namespace {

// The box becomes a child of `owner`, yet the caller is to delete it once it is answered; a kind
// outside the cases gives null.
QDialog* MakeBox(QWidget* owner, const PageBox& box) {
  switch (box.kind) {
    case PageBox::Kind::Alert:
    case PageBox::Kind::Confirm: {
      const bool confirm = box.kind == PageBox::Kind::Confirm;
      std::unique_ptr<QMessageBox> b = MakeMessageBox(
          confirm ? MessageIcon::Question : MessageIcon::Information, box.caption, box.text, owner);
      if (confirm) b->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      return b.release();
    }
    case PageBox::Kind::Prompt: {
      auto* b = new QInputDialog(owner);
      b->setWindowTitle(box.caption);
      b->setLabelText(box.text);
      b->setTextValue(box.value);
      return b;
    }
    case PageBox::Kind::File: {
      auto* b = new QFileDialog(owner, box.caption);
      // AnyFile lets the user name a file that does not exist yet, as saving needs; ExistingFile
      // does not.
      b->setFileMode(box.choice == PageBox::Choice::Folder ? QFileDialog::Directory
                     : box.choice == PageBox::Choice::Save ? QFileDialog::AnyFile
                                                           : QFileDialog::ExistingFile);
      if (box.choice == PageBox::Choice::Save) b->setAcceptMode(QFileDialog::AcceptSave);
      return b;
    }
  }
  return nullptr;
}

PageBoxAnswer AnswerOf(QDialog& dialog, const PageBox& box, int result) {
  PageBoxAnswer answer;
  if (auto* message = qobject_cast<QMessageBox*>(&dialog)) {
    // An alert counts as accepted however it is closed. For a confirm, `result` is no Accepted or
    // Rejected code, so the clicked button decides: closed without one, it is not accepted.
    answer.accepted = box.kind == PageBox::Kind::Alert ||
                      message->standardButton(message->clickedButton()) == QMessageBox::Ok;
  } else {
    answer.accepted = result == QDialog::Accepted;
  }
  // Text typed into a prompt that was then cancelled is not handed back.
  if (!answer.accepted) return answer;
  if (auto* input = qobject_cast<QInputDialog*>(&dialog)) answer.value = input->textValue();
  if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
    const QStringList chosen = files->selectedFiles();
    // An empty selection counts as a cancel, which also keeps first() off an empty list.
    answer.accepted = !chosen.isEmpty();
    if (answer.accepted) answer.value = chosen.first();
  }
  return answer;
}

}  // namespace

PageBoxAnswer ShowPageBoxOnDesktop(QWidget& browser, const PageBox& box) {
  // The box's window may go while it is open (its dialog closed by a
  // timer's name), taking the box with it; a browser that goes cancels it.
  QPointer<QDialog> dialog = MakeBox(browser.window(), box);
  QObject::connect(&browser, &QObject::destroyed, dialog.data(), &QDialog::reject);
  const int result = dialog->exec();  // a nested loop: timers and posted names go on running
  // The window took the box with it, so there is nothing to read or delete. `browser` may be gone
  // by now as well and is not used after exec().
  if (!dialog) return {};
  PageBoxAnswer answer = AnswerOf(*dialog, box, result);
  // Deleted only after AnswerOf has read it; otherwise each answered box would stay with the
  // window until that closes.
  delete dialog.data();
  return answer;
}

}  // namespace korset::ui
