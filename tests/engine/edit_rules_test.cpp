// SPDX-License-Identifier: MIT
#include "actions/edit_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/null_host.h"
#include "state/player.h"
#include "support/make_records.h"

namespace korset {
namespace {

using testing::MakeControl;
using testing::MakeStringVar;

// Checks how typing into an edit control is restricted: the control's group name leads to a list
// of admitted characters, and a character or key press is then judged against that list. A null
// list means no filter, while an empty one still refuses ordinary characters. Characters and whole
// key presses have separate tables because one number can be both a key-down code and an unrelated
// character.
TEST(EditRules, TheListComesFromTheStringVariableOfTheGroupName) {
  Application app;
  app.string_vars = {MakeStringVar("DIGITS", "0123456789"), MakeStringVar("DIGITS", "AB")};
  app.text_vars = {testing::MakeTextVar("TEXT", 10, "XYZ")};
  NullHost host;
  Player p(std::move(app), ".", host);
  ControlRec c = MakeControl("E");
  const struct {
    const char* group;
    const char* list;  // null: no filter
  } cases[] = {
      {"DIGITS", "0123456789"},  // the first of that name
      {"", nullptr},
      {"NOBODY", nullptr},
      {"TEXT", nullptr},  // only string variables list characters
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.group);
    c.group_name = k.group;
    const std::string* list = EditAllowedChars(p, c);
    if (k.list) {
      // A null result ends the test here, before the next check dereferences it.
      ASSERT_NE(list, nullptr);
      EXPECT_EQ(*list, k.list);
    } else {
      EXPECT_EQ(list, nullptr);
    }
  }
}

// Letter case counts on one side only: the list "ABC" admits 'a' as well as 'A', while "abc"
// admits neither, as when the typed letter is looked up in upper case and the list is taken as
// written.
TEST(EditRules, FilterCodes) {
  const std::string digits = "0123456789";
  const std::string upper = "ABC";
  const std::string lower = "abc";
  // The plain '!' shows that the rest of a list still counts when it also holds bytes above 127.
  const std::string high = "\xe9\xc9!";
  const std::string empty;
  const struct {
    const std::string* list;
    int code;
    bool passes;
  } cases[] = {
      {nullptr, 'a', true},
      {nullptr, 0xe9, true},
      {&digits, '5', true},
      {&digits, 'a', false},
      {&digits, ' ', false},
      // The codes of the editing and caret keys, as characters too.
      {&digits, 8, true},
      {&digits, 9, true},
      {&digits, 12, true},
      {&digits, 13, true},
      {&digits, 16, true},
      {&digits, '#', true},
      {&digits, '$', true},
      {&digits, '%', true},
      {&digits, '&', true},
      {&digits, '\'', true},
      {&digits, '(', true},
      {&digits, '-', true},
      {&digits, '.', true},
      // Their neighbours do not.
      {&digits, '!', false},  // also Page Up's key-down code
      {&digits, '"', false},  // also Page Down's
      {&digits, ')', false},
      {&digits, ',', false},
      {&digits, '/', false},
      {&digits, 1, false},
      {&digits, 22, false},
      {&digits, 0, false},
      {&digits, 190, false},  // the full stop key's key-down code
      {&upper, 'A', true},
      {&upper, 'a', true},
      {&upper, 'c', true},
      {&upper, 'd', false},
      {&lower, 'a', false},
      {&lower, 'A', false},
      {&high, 0xe9, false},  // listed above 127: never admitted
      {&high, 0xc9, false},
      {&high, '!', true},
      {&empty, 'a', false},  // an empty list admits only what always passes
      {&empty, '.', true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.list ? *k.list : "(none)") + " code " + std::to_string(k.code));
    // Codes are kept as int and narrowed here, so 0xe9 and 190 arrive as 233 and 190 even where
    // plain char is signed.
    EXPECT_EQ(EditFilterPasses(k.list, static_cast<unsigned char>(k.code)), k.passes);
  }
}

// A press pairs a key-down code with the character it types, if there is one. The full stop key
// passes through '.', although 190 is refused as a code; Delete types nothing, so its own code
// decides.
TEST(EditRules, AKeyThatTypesIsJudgedByItsCharacter) {
  const std::string digits = "0123456789";
  const struct {
    const char* key;
    EditKeyPress press;
    bool admitted;
  } cases[] = {
      {"full stop", {190, '.'}, true},
      {"shift 3 (#)", {'3', '#'}, true},
      {"a", {'A', 'a'}, false},
      {"keypad 1", {97, '1'}, true},  // its key-down code is the letter a's
      {"delete", {kKeyDelete, {}}, true},
      {"home", {kKeyHome, {}}, true},
      {"page up", {kKeyPageUp, {}}, false},
      {"ctrl v", {'V', 22}, false},
      {"ctrl a", {'A', 1}, false},
      {"shift insert", {kKeyInsert, {}}, true},
      {"ctrl backspace", {kKeyBackspace, 127}, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.key);
    EXPECT_EQ(EditAdmitsKeyPress(&digits, k.press), k.admitted);
    // Without a list even the presses refused above go through.
    EXPECT_TRUE(EditAdmitsKeyPress(nullptr, k.press));
  }
}

}  // namespace
}  // namespace korset
