// SPDX-License-Identifier: MIT
#include "script/script_answers.h"

#include <algorithm>
#include <vector>

#include "script/script_words.h"

namespace korset {
namespace {

// What an answer names, for the note of one that does not fit.
const char* NameOf(ScriptAnswer::Kind kind) {
  // The words carry their articles because they are set straight into the note's sentence.
  switch (kind) {
    case ScriptAnswer::Kind::Cancel:
      return "cancel";
    case ScriptAnswer::Kind::Ok:
      return "ok";
    case ScriptAnswer::Kind::Text:
      return "a text";
    case ScriptAnswer::Kind::File:
      return "a file";
    case ScriptAnswer::Kind::Print:
      return "a printer";
  }
  return "";
}

}  // namespace

std::optional<ScriptAnswer> ScriptAnswers::Take(const std::vector<ScriptAnswer::Kind>& takes,
                                                std::string& note) {
  // Set first, so that the returns for an empty queue and for a Cancel answer both leave this
  // note.
  note = "cancelled";
  if (answers_.empty()) return std::nullopt;
  ScriptAnswer answer = std::move(answers_.front());
  // The answer is used up before its kind is checked: one that does not fit is gone, and the next
  // dialog gets the one after it.
  answers_.pop_front();
  if (answer.kind == ScriptAnswer::Kind::Cancel) return std::nullopt;
  if (std::find(takes.begin(), takes.end(), answer.kind) == takes.end()) {
    // Reads the first entry of takes, so the caller must pass at least one kind.
    note = std::string("cancelled (the answer names ") + NameOf(answer.kind) + ", not " +
           NameOf(*takes.begin()) + ")";
    return std::nullopt;
  }
  // An Ok answer is logged as the bare word, without its value.
  note = answer.kind == ScriptAnswer::Kind::Ok ? std::string("ok") : QuoteText(answer.value);
  return answer;
}

}  // namespace korset
