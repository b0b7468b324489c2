// SPDX-License-Identifier: MIT
// Which dialog takes which of the answers a script gives ahead.

#include "script/script_answers.h"

#include <gtest/gtest.h>

namespace korset {
namespace {

using Kind = ScriptAnswer::Kind;

TEST(ScriptAnswers, EachDialogTakesTheNextAnswerOrIsCancelled) {
  struct Case {
    std::vector<ScriptAnswer> given;
    std::vector<Kind> takes;
    bool answered;
    const char* note;
  };
  const Case cases[] = {
      {{}, {Kind::File}, false, "cancelled"},
      {{{Kind::File, "a b.txt"}}, {Kind::File}, true, "\"a b.txt\""},
      {{{Kind::Cancel, ""}}, {Kind::File}, false, "cancelled"},
      {{{Kind::File, "x.pdf"}},
       {Kind::Print},
       false,
       "cancelled (the answer names a file, not a printer)"},
      {{{Kind::Ok, ""}}, {Kind::Text, Kind::Ok}, true, "ok"},
      {{{Kind::Text, "Ann"}}, {Kind::Ok}, false, "cancelled (the answer names a text, not ok)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    ScriptAnswers answers;
    for (const ScriptAnswer& a : c.given) answers.Add(a);
    std::string note;
    EXPECT_EQ(answers.Take(c.takes, note).has_value(), c.answered);
    EXPECT_EQ(note, c.note);
    // An answer is used up by the dialog it was given to, taken or not.
    EXPECT_FALSE(answers.Take(c.takes, note));
  }
}

TEST(ScriptAnswers, AnswersAreTakenInTheOrderGiven) {
  ScriptAnswers answers;
  answers.Add({Kind::File, "first"});
  answers.Add({Kind::Print, "second.pdf"});
  answers.Drop();  // a box with one button used the first
  std::string note;
  std::optional<ScriptAnswer> next = answers.Take({Kind::Print}, note);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->value, "second.pdf");
}

}  // namespace
}  // namespace korset
