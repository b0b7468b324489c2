// SPDX-License-Identifier: MIT
#pragma once

// What an application asks to start: a program with its arguments, exactly
// as they will be passed to it, or a document of its own directory that the
// desktop opens with its default application.

#include <QString>
#include <QStringList>

namespace korset::ui {

struct ProgramRequest {
  QString program;        ///< empty for a document
  QStringList arguments;  ///< each passed as it is, never through a shell
  QString document;       ///< the document's path, or empty for a program

  bool is_document() const { return !document.isEmpty(); }
  bool empty() const { return program.isEmpty() && document.isEmpty(); }
};

/// The answers to "may this application start this program?".
enum class ProgramAnswer {
  RunOnce,  ///< this time; the next start asks again
  Always,   ///< remembered: later starts of this application are not asked
  Never,    ///< remembered: later starts are refused without a question
  NotNow,   ///< the question went without an answer: not this time
};

}  // namespace korset::ui
