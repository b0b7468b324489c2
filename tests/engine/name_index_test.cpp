// SPDX-License-Identifier: MIT
// The name index answers every lookup as the walk in file order does: the
// first record of the name, compared exactly, or none; a list changed after
// a lookup is indexed again. Every record of a key is visited in file order,
// by name or by another field.

#include "appfile/name_index.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/make_records.h"

namespace korset {
namespace {

using testing::MakeControl;
using testing::MakeIntVar;
using testing::MakeTextVar;

// Every name asked of the list, the index beside the walk.
void ExpectLikeTheWalk(NameIndex& index, std::vector<TextVarRec>& list,
                       const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_EQ(index.First(list, name), FindByName(list, name));
    bool any_date = false;
    for (const TextVarRec& v : list)
      if (v.name == name && v.is_date) any_date = true;
    EXPECT_EQ(index.Any(list, name, [](const TextVarRec& v) { return v.is_date != 0; }), any_date);
  }
}

TEST(NameIndexTest, FindsTheFirstOfTheNameExactlyAsTheWalkDoes) {
  std::vector<TextVarRec> list;
  for (const char* name : {"A", "a", "A", "", "A ", "B", "A", "b", "\xe9t\xe9", "A"})
    list.push_back(MakeTextVar(name, 4));
  list[6].is_date = 1;  // a later record of a name counts for Any
  const std::vector<std::string> names = {"A",  "a",  "B",         "b",         "",       "A ",
                                          " A", "AA", "\xe9t\xe9", "\xc9T\xc9", "missing"};
  NameIndex index;
  ExpectLikeTheWalk(index, list, names);
  EXPECT_EQ(index.First(list, "A"), &list[0]);
  EXPECT_EQ(index.First(list, "a"), &list[1]);
}

TEST(NameIndexTest, AListChangedAfterALookupIsIndexedAgain) {
  std::vector<TextVarRec> list = {MakeTextVar("X", 4), MakeTextVar("Y", 4)};
  NameIndex index;
  ASSERT_EQ(index.First(list, "Z"), nullptr);
  list.reserve(8);
  list.push_back(MakeTextVar("Z", 4));  // grown
  ExpectLikeTheWalk(index, list, {"X", "Y", "Z"});
  list = {MakeTextVar("Q", 4)};  // replaced, fewer
  ExpectLikeTheWalk(index, list, {"X", "Q"});
  list.clear();  // emptied
  ExpectLikeTheWalk(index, list, {"Q", ""});
}

TEST(NameIndexTest, ManyNamesOfOneListEachFindTheirOwnRecord) {
  std::vector<TextVarRec> list;
  for (int i = 0; i < 5000; ++i) list.push_back(MakeTextVar("V" + std::to_string(i % 3000), 4));
  NameIndex index;
  for (int i = 0; i < 3000; ++i)
    ASSERT_EQ(index.First(list, "V" + std::to_string(i)), &list[static_cast<std::size_t>(i)]);
  EXPECT_EQ(index.First(list, "V3000"), nullptr);
}

// The records the walk in file order finds for `key`, and those the index
// visits.
template <auto Key, class R>
std::vector<const R*> Walked(const std::vector<R>& list, std::string_view key) {
  std::vector<const R*> out;
  for (const R& r : list)
    if (r.*Key == key) out.push_back(&r);
  return out;
}
template <auto Key, class R>
std::vector<const R*> Visited(NameIndex& index, std::vector<R>& list, std::string_view key) {
  std::vector<const R*> out;
  index.ForEach<Key>(list, key, [&](R& r) { out.push_back(&r); });
  return out;
}

TEST(NameIndexTest, EachRecordOfAKeyIsVisitedInFileOrderByNameOrByAnotherField) {
  std::vector<ControlRec> controls;
  for (const auto& [name, content] : std::vector<std::pair<const char*, const char*>>{
           {"A", "V"}, {"B", "v"}, {"A", "V"}, {"C", ""}, {"A", "W"}, {"D", "V"}})
    controls.push_back(MakeControl(name, content));
  std::vector<IntVarRec> ints = {MakeIntVar("X", 1), MakeIntVar("Y", 2), MakeIntVar("X", 3)};
  ints[0].database = "PEOPLE";
  ints[2].database = "PEOPLE";
  NameIndex index;
  for (const char* key : {"A", "B", "V", "v", "W", "", "missing"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ((Visited<&ControlRec::name>(index, controls, key)),
              (Walked<&ControlRec::name>(controls, key)));
    EXPECT_EQ((Visited<&ControlRec::content>(index, controls, key)),
              (Walked<&ControlRec::content>(controls, key)));
    EXPECT_EQ(index.First<&ControlRec::content>(controls, key),
              Walked<&ControlRec::content>(controls, key).empty()
                  ? nullptr
                  : Walked<&ControlRec::content>(controls, key).front());
  }
  for (const char* key : {"X", "Y", "PEOPLE", ""}) {
    SCOPED_TRACE(key);
    EXPECT_EQ((Visited<&IntVarRec::name>(index, ints, key)), (Walked<&IntVarRec::name>(ints, key)));
    EXPECT_EQ((Visited<&IntVarRec::database>(index, ints, key)),
              (Walked<&IntVarRec::database>(ints, key)));
  }
}

}  // namespace
}  // namespace korset
