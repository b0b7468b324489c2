// SPDX-License-Identifier: MIT
// The notes beside the field and kind tables cover them exactly, so that
// the format reference made from them leaves nothing out and names nothing
// that is gone.

#include "appfile/field_notes.h"

#include <gtest/gtest.h>

#include <set>

#include "actions/action_kind_notes.h"
#include "appfile/application.h"
#include "appfile/control_kinds.h"
#include "appfile/control_traits.h"
#include "appfile/field_table.h"

namespace korset {
namespace {

template <class R>
void ExpectNotesMatchTheTable(const char* section) {
  SCOPED_TRACE(section);
  const RecordNote note = NoteOf<R>();
  EXPECT_FALSE(note.what.empty());
  std::vector<std::string_view> valued;
  for (const Field<R>& f : Fields<R>())
    if (f.HasValue()) valued.push_back(f.name);
  std::vector<std::string_view> noted;
  for (const FieldNote& n : note.fields) {
    noted.push_back(n.field);
    // Only the second and third members of a colour share the first's text.
    const bool shares = n.field.starts_with("colour") &&
                        (n.field.ends_with(".green") || n.field.ends_with(".blue"));
    if (!shares) {
      EXPECT_FALSE(n.meaning.empty()) << n.field;
    }
  }
  EXPECT_EQ(noted, valued);  // every field, once, in table order
}

TEST(FieldNotes, EveryFieldOfEveryRecordHasItsMeaning) {
  ExpectNotesMatchTheTable<AppHeader>("header");
  Application app;
  ForEachSection(app, [](int, const char* key, const auto& list) {
    ExpectNotesMatchTheTable<typename std::remove_cvref_t<decltype(list)>::value_type>(key);
  });
}

TEST(FieldNotes, PerKindUsesNameRealFieldsAndKinds) {
  std::set<std::string_view> fields;
  for (const Field<ControlRec>& f : Fields<ControlRec>())
    if (f.HasValue()) fields.insert(f.name.substr(0, f.name.find('.')));
  std::set<std::pair<std::string_view, std::int32_t>> seen;
  for (const ControlFieldUse& u : ControlFieldUses()) {
    SCOPED_TRACE(std::string(u.field) + " " + std::to_string(u.kind));
    EXPECT_TRUE(fields.contains(u.field));
    EXPECT_TRUE(ControlKindToName(u.kind).has_value());
    EXPECT_FALSE(u.meaning.empty());
    EXPECT_TRUE(seen.insert({u.field, u.kind}).second) << "given twice";
  }
  for (const ControlKindTraits& k : ControlKindTable()) {
    SCOPED_TRACE(k.name);
    EXPECT_FALSE(k.what.empty());
    const auto code = static_cast<std::int32_t>(k.kind);
    EXPECT_EQ(ControlKindFromName(k.name), code);
    EXPECT_TRUE(seen.contains({"content", code})) << "what its content names";
  }
}

// A kind's designer default is only worth filling in for a field the kind
// reads; a default for a field it ignores, or one given twice, is a slip.
TEST(ControlKindTraits, DefaultsFillFieldsTheKindReads) {
  for (const ControlKindTraits& t : ControlKindTable()) {
    SCOPED_TRACE(t.name);
    const auto code = static_cast<std::int32_t>(t.kind);
    std::set<std::string_view> given;
    for (const KindDefault& d : t.defaults) {
      if (d.field.empty()) continue;
      SCOPED_TRACE(d.field);
      bool read = ControlFieldIsCommon(d.field);
      for (const ControlFieldUse& u : ControlFieldUses())
        if (u.field == d.field && u.kind == code) read = true;
      EXPECT_TRUE(read);
      EXPECT_FALSE(d.value.empty());
      EXPECT_FALSE(d.why.empty());
      EXPECT_TRUE(given.insert(d.field).second) << "given twice";
    }
    for (const KindFile& f : t.files) {
      if (f.field) {
        EXPECT_FALSE(f.label.empty());
      }
    }
    if (ContentIs c = t.content; c == ContentIs::ItemFile || c == ContentIs::Bitmap ||
                                 c == ContentIs::RtfFile || c == ContentIs::ValueOrPicture) {
      EXPECT_FALSE(t.content_label.empty()) << "a check names the file it misses";
    }
  }
}

TEST(ActionKindNotes, EveryKindSaysWhatItDoes) {
  for (std::int32_t k = 0; k < kActionKindCount; ++k) {
    const ActionKindInfo& info = *ActionKind(k);
    SCOPED_TRACE(info.name);
    const ActionKindNote* note = NoteOf(info);
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->does.empty());
    // What the kind reads is what its note explains.
    EXPECT_EQ(note->target.empty(), info.target == ActionRef::None);
    EXPECT_EQ(note->operand.empty(), info.operand == ActionRef::None);
    EXPECT_EQ(note->text.empty(), info.text == ActionRef::None);
  }
}

}  // namespace
}  // namespace korset
