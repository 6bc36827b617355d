/*
 * Checks the helper functions that work on a sandbox object's record: its keyed extra entries, its
 * object id, copying between records and its holder slot. The entry tests write through
 * UpdateExtraData, then look both at the raw entry and at what GetExtraData returns, so storage
 * and reading are checked apart. Many checks compare shared pointers rather than contents, because
 * whether an entry, list or slot object is kept, shared or replaced is part of what is promised.
 * Records are built locally in each test, so no state passes from one test to another.
 */
#include "state/sandbox_extensions.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/log.h"

using namespace Sandbox;

namespace {

// A record as a sandbox object makes it: empty lists.
SandboxObjectDataT Fresh() {
  // A plain new record has no entry list, so the tests that dereference the lists directly start
  // from this one.
  SandboxObjectDataT r;
  r.SlotObjects = MakeList<std::string>();
  r.ExtraDatas = MakeList<ExtraDataPtr>();
  return r;
}

// The record must already have its entry list, since the pointer is dereferenced unchecked. An
// index past the end throws from at() and so fails the test.
const ExtraDataT& Entry(const SandboxObjectDataT& r, size_t i) { return *r.ExtraDatas->at(i); }

using Strings = std::vector<std::string>;

}  // namespace

// Runs one write per row and checks it twice: once in the raw entry's own field, once through the
// variant that GetExtraData fills.
TEST(ExtraDataTest, EachKindIsWrittenUnderItsTypeNameAndReadBackInItsKind) {
  struct Case {
    const char* name;
    // Each row makes its call inside a lambda, so the argument's static type picks the
    // UpdateExtraData overload just as it would for a real caller.
    std::function<void(SandboxObjectDataT&)> write;
    const char* vtype;
    std::function<void(const ExtraDataT&)> checkEntry;
    // Gives the expected kind as well as the value: the variant's active alternative is compared
    // too.
    ExtraValue expected;
  };
  // Text has two rows because a string literal is a pointer, and C++ prefers turning a pointer
  // into bool over building a std::string. Without care in the overloads, "hat" could be stored as
  // a Boolean.
  const std::vector<Case> cases = {
      {"int", [](auto& r) { Extensions::UpdateExtraData(r, "k", 3); }, "Int32",
       [](const ExtraDataT& e) { EXPECT_EQ(e.Index, 3); }, int32_t{3}},
      {"text", [](auto& r) { Extensions::UpdateExtraData(r, "k", std::string("hat")); }, "String",
       [](const ExtraDataT& e) { EXPECT_EQ(e.Str, "hat"); }, std::string("hat")},
      {"literal text", [](auto& r) { Extensions::UpdateExtraData(r, "k", "hat"); }, "String",
       [](const ExtraDataT& e) { EXPECT_EQ(e.Str, "hat"); }, std::string("hat")},
      {"3D vector", [](auto& r) { Extensions::UpdateExtraData(r, "k", engine::Vector3(1, 2, 3)); }, "Vector3",
       [](const ExtraDataT& e) {
         EXPECT_EQ(e.Pos, (Vec3T{1, 2, 3}));
       },
       engine::Vector3(1, 2, 3)},
      {"float", [](auto& r) { Extensions::UpdateExtraData(r, "k", 0.5f); }, "Single",
       [](const ExtraDataT& e) { EXPECT_EQ(e.Single, 0.5f); }, 0.5f},
      {"2D vector", [](auto& r) { Extensions::UpdateExtraData(r, "k", engine::Vector2(1, 2)); }, "Vector2",
       [](const ExtraDataT& e) {
         // A 2D vector uses the same Pos field as a 3D one, with 0 as the third number, so (1, 2)
         // is held as (1, 2, 0). Vtype is what tells the two kinds apart.
         EXPECT_EQ(e.Pos, (Vec3T{1, 2, 0}));
       },
       engine::Vector2(1, 2)},
      {"bool", [](auto& r) { Extensions::UpdateExtraData(r, "k", true); }, "Boolean",
       [](const ExtraDataT& e) { EXPECT_TRUE(e.Toggle); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SandboxObjectDataT r = Fresh();
    c.write(r);
    ASSERT_EQ(r.ExtraDatas->size(), 1u);
    EXPECT_EQ(Entry(r, 0).Key, "k");
    EXPECT_EQ(Entry(r, 0).Vtype, c.vtype);
    c.checkEntry(Entry(r, 0));
    ExtraValue value;
    ASSERT_TRUE(Extensions::GetExtraData(r, "k", value));
    // Compares the kind before the value. With a wrong vector kind, the std::get calls below would
    // throw, and this line will already have reported the cause.
    EXPECT_EQ(value.index(), c.expected.index());
    if (auto* v3 = std::get_if<engine::Vector3>(&value)) {
      EXPECT_EQ(v3->x, std::get<engine::Vector3>(c.expected).x);
      EXPECT_EQ(v3->z, std::get<engine::Vector3>(c.expected).z);
    } else if (auto* v2 = std::get_if<engine::Vector2>(&value)) {
      EXPECT_EQ(v2->y, std::get<engine::Vector2>(c.expected).y);
    } else {
      EXPECT_TRUE(value == c.expected);
    }
  }
}

// Covers both ways to hand in a list, by value and by shared pointer. In both, a later change by
// the caller must not reach the record.
TEST(ExtraDataTest, AListOfTextsIsStoredAsACopy) {
  SandboxObjectDataT r = Fresh();
  std::vector<std::string> names = {"red", "blue"};
  Extensions::UpdateExtraData(r, "colours", names);
  EXPECT_EQ(Entry(r, 0).Vtype, "List`1");
  names.push_back("green");

  std::vector<std::string> back;
  ASSERT_TRUE(Extensions::GetExtraData(r, "colours", back));
  EXPECT_EQ(back, (std::vector<std::string>{"red", "blue"})) << "the caller's later change stays out";

  // The shared pointer is the harder case: storing the pointer itself would let the "b" pushed
  // below appear in the entry.
  TextList shared = MakeList<std::string>({"a"});
  Extensions::UpdateExtraData(r, "shared", shared);
  shared->push_back("b");
  ExtraValue value;
  ASSERT_TRUE(Extensions::GetExtraData(r, "shared", value));
  EXPECT_EQ(*std::get<TextList>(value), std::vector<std::string>{"a"});
}

// Overwrites the middle one of three entries with another kind, so a change of order or a leftover
// field would show.
TEST(ExtraDataTest, AReplacedEntryKeepsItsPlaceAndNoneOfItsOldFields) {
  SandboxObjectDataT r = Fresh();
  Extensions::UpdateExtraData(r, "a", 1);
  Extensions::UpdateExtraData(r, "b", 7);
  Extensions::UpdateExtraData(r, "c", 2);
  // The key held the int 7 and now gets a float. Index must fall back to 0 rather than keep the 7.
  Extensions::UpdateExtraData(r, "b", 0.5f);
  ASSERT_EQ(r.ExtraDatas->size(), 3u);
  const ExtraDataT& b = Entry(r, 1);
  EXPECT_EQ(b.Key, "b");
  EXPECT_EQ(b.Vtype, "Single");
  EXPECT_EQ(b.Index, 0);
  EXPECT_EQ(b.Single, 0.5f);
  // Starts at -1 to show that a failed typed read leaves the caller's variable untouched.
  int32_t asInt = -1;
  EXPECT_FALSE(Extensions::GetExtraData(r, "b", asInt)) << "the typed read wants the stored kind";
  EXPECT_EQ(asInt, -1);
}

// In each row, first and same write equal values and other writes a different one. The float row
// uses 0.0f and -0.0f, which compare equal with ==, yet must count as different, so a plain float
// comparison would not pass.
TEST(ExtraDataTest, AnEntryAlreadyHoldingTheValueIsKeptAndAnyOtherIsReplaced) {
  const struct {
    const char* kind;
    std::function<void(SandboxObjectDataT&)> first, same, other;
  } cases[] = {
      {"int", [](auto& r) { Extensions::UpdateExtraData(r, "k", 3); }, [](auto& r) { Extensions::UpdateExtraData(r, "k", 3); },
       [](auto& r) { Extensions::UpdateExtraData(r, "k", 4); }},
      {"text", [](auto& r) { Extensions::UpdateExtraData(r, "k", "hat"); },
       [](auto& r) { Extensions::UpdateExtraData(r, "k", std::string("hat")); },
       [](auto& r) { Extensions::UpdateExtraData(r, "k", "cap"); }},
      {"3D vector", [](auto& r) { Extensions::UpdateExtraData(r, "k", engine::Vector3(1, 2, 3)); },
       [](auto& r) { Extensions::UpdateExtraData(r, "k", engine::Vector3(1, 2, 3)); },
       [](auto& r) { Extensions::UpdateExtraData(r, "k", engine::Vector3(1, 2, 4)); }},
      {"float", [](auto& r) { Extensions::UpdateExtraData(r, "k", 0.0f); }, [](auto& r) { Extensions::UpdateExtraData(r, "k", 0.0f); },
       [](auto& r) { Extensions::UpdateExtraData(r, "k", -0.0f); }},
      {"2D vector", [](auto& r) { Extensions::UpdateExtraData(r, "k", engine::Vector2(-1, 0)); },
       [](auto& r) { Extensions::UpdateExtraData(r, "k", engine::Vector2(-1, 0)); },
       [](auto& r) { Extensions::UpdateExtraData(r, "k", engine::Vector2(1, 0)); }},
      {"bool", [](auto& r) { Extensions::UpdateExtraData(r, "k", true); }, [](auto& r) { Extensions::UpdateExtraData(r, "k", true); },
       [](auto& r) { Extensions::UpdateExtraData(r, "k", false); }},
      {"another kind", [](auto& r) { Extensions::UpdateExtraData(r, "k", 1); }, [](auto& r) { Extensions::UpdateExtraData(r, "k", 1); },
       [](auto& r) { Extensions::UpdateExtraData(r, "k", 1.0f); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    SandboxObjectDataT r = Fresh();
    // Puts another entry in front, so the key under test sits at index 1 and a replacement at the
    // wrong place would be noticed.
    Extensions::UpdateExtraData(r, "before", 1);
    c.first(r);
    // Holding a shared pointer keeps the old entry alive. Its address therefore can't be reused
    // for a new entry, which makes the pointer comparisons below reliable.
    const ExtraDataPtr held = r.ExtraDatas->at(1);
    c.same(r);
    EXPECT_EQ(r.ExtraDatas->at(1), held) << "the same value keeps the very entry";
    c.other(r);
    ASSERT_EQ(r.ExtraDatas->size(), 2u);
    EXPECT_NE(r.ExtraDatas->at(1), held) << "another value is a new entry in its place";
  }
}

TEST(ExtraDataTest, AnEntryWithAFieldAFreshOneWouldNotHaveIsReplaced) {
  SandboxObjectDataT r = Fresh();
  Extensions::UpdateExtraData(r, "k", true);
  // Gives a Boolean entry a text it would not normally have. Writing the same true again must
  // still replace the entry, so matching on key, kind and value alone is not enough.
  r.ExtraDatas->at(0)->Str = "left over";
  const ExtraDataPtr held = r.ExtraDatas->at(0);
  Extensions::UpdateExtraData(r, "k", true);
  EXPECT_NE(r.ExtraDatas->at(0), held);
  EXPECT_FALSE(r.ExtraDatas->at(0)->Str.has_value());

  Extensions::UpdateExtraData(r, "list", std::vector<std::string>{"a"});
  const ExtraDataPtr list = r.ExtraDatas->at(1);
  Extensions::UpdateExtraData(r, "list", std::vector<std::string>{"a"});
  EXPECT_NE(r.ExtraDatas->at(1), list) << "a list is always stored anew";
}

// The duplicates are pushed by hand, because UpdateExtraData would replace the first "dup" instead
// of adding a second.
TEST(ExtraDataTest, OnlyTheFirstEntryOfAKeyIsReadOrReplaced) {
  SandboxObjectDataT r = Fresh();
  for (int i : {1, 2}) {
    auto e = std::make_shared<ExtraDataT>();
    e->Key = "dup";
    e->Vtype = "Int32";
    e->Index = i;
    r.ExtraDatas->push_back(e);
  }
  int32_t v = 0;
  ASSERT_TRUE(Extensions::GetExtraData(r, "dup", v));
  EXPECT_EQ(v, 1);
  Extensions::UpdateExtraData(r, "dup", 9);
  EXPECT_EQ(Entry(r, 0).Index, 9);
  // The second duplicate keeps its 2 after the write of 9, so later entries with the same key are
  // neither updated nor removed.
  EXPECT_EQ(Entry(r, 1).Index, 2);
}

TEST(ExtraDataTest, MissingKeysAndOtherKindsReadAsNothing) {
  SandboxObjectDataT r;  // a new record: no entry list yet
  // Starts with a value in it, so the test can see that a failed read into the variant resets it
  // to monostate. The typed read differs: it leaves its argument alone.
  ExtraValue value = 5;
  EXPECT_FALSE(Extensions::GetExtraData(r, "none", value));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(value));

  // 2.5 is a double, not a float. The write makes the missing list and an entry named "Double",
  // but the number does not go into Single, and reading the key then fails as if nothing were
  // stored.
  Extensions::UpdateExtraData(r, "d", 2.5);
  ASSERT_TRUE(r.ExtraDatas);
  EXPECT_EQ(Entry(r, 0).Vtype, "Double");
  EXPECT_EQ(Entry(r, 0).Single, 0.0f);
  EXPECT_FALSE(Extensions::GetExtraData(r, "d", value));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(value));
}

TEST(ObjectIdTest, FormedOnceFromPathBirthPlaceAndNumber) {
  SandboxObjectDataT r;
  r.Path = "Toys/big_ball.prefab";
  r.BirthPlace = "P102";
  r.Number = 2;
  EXPECT_EQ(Extensions::UpdateObjectId(&r), "Toys/big_ball.prefab_P102_2");
  // Once formed, the id is returned as it is: the new number 5 does not turn the ending _2 into
  // _5.
  r.Number = 5;
  EXPECT_EQ(Extensions::UpdateObjectId(&r), "Toys/big_ball.prefab_P102_2");
  EXPECT_EQ(r.ObjectId, "Toys/big_ball.prefab_P102_2");
}

TEST(ObjectIdTest, WithoutPathOrBirthPlaceTheIdStaysUnformed) {
  struct Case {
    Text path, birth;
  };
  // Unset and empty text are treated alike, for the path as for the birth place.
  for (const Case& c :
       {Case{std::nullopt, "P102"}, Case{"", "P102"}, Case{"p", std::nullopt}, Case{"p", ""}}) {
    SandboxObjectDataT r;
    r.Path = c.path;
    r.BirthPlace = c.birth;
    // The call returns an empty string while the record's ObjectId stays unset, so the id can
    // still be formed later. A null record gives nullopt instead.
    EXPECT_EQ(Extensions::UpdateObjectId(&r), std::string());
    EXPECT_FALSE(r.ObjectId.has_value());
  }
  engine::LogCapture log;
  EXPECT_EQ(Extensions::UpdateObjectId(nullptr), std::nullopt);
  EXPECT_TRUE(log.Contains("UpdateObjectId main is null"));
}

// Path, Variety, Subvariety and Serializable follow only when copyAll is true; the other fields
// checked here are copied either way.
TEST(CopyFromTest, CopiesTheSavedFieldsAndSharesTheEntries) {
  SandboxObjectDataT source = Fresh();
  source.Path = "Toys/cup.prefab";
  source.Variety = "Cup";
  source.Subvariety = "blue";
  source.Serializable = true;
  source.BirthPlace = "P102";
  source.Number = 3;
  source.CreatedType = CreatedType::New;
  source.CurrentPlace = "P103";
  source.SlotObjects->push_back("spoon_P102_0");
  Extensions::UpdateExtraData(source, "k", 1);
  source.LocalPosition = Vec2T{4, 5};
  source.ObjectId = "Toys/cup.prefab_P102_3";
  source.Deserializable = false;
  source.ListPriority = 2.5;
  source.IsDestroyed = true;
  source.LastPlace = "P102";

  for (bool copyAll : {false, true}) {
    SCOPED_TRACE(copyAll);
    SandboxObjectDataT target;
    // Old values in the target make it visible that a copy without copyAll leaves these fields
    // alone.
    target.Path = "old";
    target.Variety = "Old";
    Extensions::CopyFrom(target, source, copyAll);
    EXPECT_EQ(target.Path, copyAll ? source.Path : Text("old"));
    EXPECT_EQ(target.Variety, copyAll ? source.Variety : Text("Old"));
    EXPECT_EQ(target.Subvariety, copyAll ? source.Subvariety : Text());
    EXPECT_EQ(target.Serializable, copyAll);
    EXPECT_EQ(target.BirthPlace, "P102");
    EXPECT_EQ(target.Number, 3);
    EXPECT_EQ(target.CreatedType, CreatedType::New);
    EXPECT_EQ(target.CurrentPlace, "P103");
    EXPECT_EQ(*target.SlotObjects, *source.SlotObjects);
    EXPECT_NE(target.SlotObjects, source.SlotObjects) << "the id list is the target's own";
    ASSERT_EQ(target.ExtraDatas->size(), 1u);
    // Both records point to the same entry, so editing it in place would change both.
    // UpdateExtraData puts a new entry in the list when the value differs, which leaves the other
    // record as it was.
    EXPECT_EQ(target.ExtraDatas->at(0), source.ExtraDatas->at(0)) << "entry objects are shared";
    // CopyFrom also changes its source here: a source without a holder slot gets one.
    ASSERT_TRUE(target.BelongSlotInfo && source.BelongSlotInfo) << "a holder slot is made on both";
    EXPECT_EQ(target.LocalPosition, (Vec2T{4, 5}));
    EXPECT_EQ(target.ObjectId, source.ObjectId);
    EXPECT_FALSE(target.Deserializable);
    EXPECT_EQ(target.ListPriority, 2.5);
    EXPECT_TRUE(target.IsDestroyed);
    EXPECT_EQ(target.LastPlace, "P102");
  }
}

TEST(CopyFromTest, TheTargetsOwnListsAreRefilledAndAListSharedWithTheSourceIsKept) {
  SandboxObjectDataT source = Fresh();
  Extensions::UpdateExtraData(source, "a", 1);
  source.SlotObjects->push_back("spoon_P102_0");
  SandboxObjectDataT target = Fresh();
  // Three entries against the source's one, so any left over from before the copy would show.
  for (const char* key : {"x", "y", "z"}) Extensions::UpdateExtraData(target, key, 2);
  target.SlotObjects->assign({"fork_P102_0", "knife_P102_0"});
  const auto ownEntries = target.ExtraDatas;
  Extensions::CopyFrom(target, source, true);
  EXPECT_EQ(target.ExtraDatas, ownEntries) << "the target keeps its list object";
  // The elements are shared pointers, so this compares which entry objects are listed, not their
  // contents.
  EXPECT_EQ(*target.ExtraDatas, *source.ExtraDatas);
  EXPECT_EQ(*target.SlotObjects, Strings{"spoon_P102_0"});

  SandboxObjectDataT sharing = Fresh();
  // Target and source now use the very same lists. Emptying the target's list before refilling it
  // would empty the source too, and nothing would be left to copy.
  sharing.ExtraDatas = source.ExtraDatas;
  sharing.SlotObjects = source.SlotObjects;
  Extensions::CopyFrom(sharing, source, true);
  EXPECT_EQ(sharing.ExtraDatas->size(), 1u);
  EXPECT_EQ(*sharing.SlotObjects, Strings{"spoon_P102_0"});

  SandboxObjectDataT empty;
  Extensions::CopyFrom(target, empty, true);
  EXPECT_TRUE(target.ExtraDatas->empty()) << "a source without lists empties the target's";
  EXPECT_TRUE(target.SlotObjects->empty());
}

TEST(CopyFromTest, CopyingTheHolderSlotTakesItsValuesNotTheObject) {
  SandboxObjectDataT source = Fresh();
  source.BelongSlotInfo = std::make_shared<SandboxSlotDataT>(SandboxSlotDataT{"bed_P102_0", "Top", "b", 9});
  SandboxObjectDataT target;
  Extensions::CopyFrom(target, source, true);
  EXPECT_EQ(*target.BelongSlotInfo, *source.BelongSlotInfo);
  EXPECT_NE(target.BelongSlotInfo, source.BelongSlotInfo);
  // Clearing blanks the slot object in place, so if the target shared it, its "bed_P102_0" would
  // vanish as well.
  Extensions::ClearBelongSlotInfo(source);
  EXPECT_EQ(target.BelongSlotInfo->ObjId, "bed_P102_0");

  Extensions::CopyFrom(target, target, true);  // onto itself: nothing
  EXPECT_EQ(target.BelongSlotInfo->ObjId, "bed_P102_0");
}

TEST(RecordHelpersTest, SameIdentityIsSamePathBirthPlaceAndNumber) {
  SandboxObjectDataT a, b;
  a.Path = b.Path = "p";
  a.BirthPlace = b.BirthPlace = "P102";
  // Only one record has an ObjectId, which shows that the formed id plays no part in the
  // comparison.
  a.ObjectId = "x";
  EXPECT_TRUE(Extensions::IsSameID(a, b));
  b.Number = 1;
  EXPECT_FALSE(Extensions::IsSameID(a, b));
  // The number is put back first, which leaves the missing birth place as the difference under
  // test.
  b.Number = 0;
  b.BirthPlace.reset();
  EXPECT_FALSE(Extensions::IsSameID(a, b));
}

TEST(RecordHelpersTest, AHolderSlotIsEmptyUnlessBothIdsAreSet) {
  struct Case {
    bool hasSlot;
    Text objId, slotId;
    bool empty;
  };
  // An empty string counts the same as an unset id. The other two slot values are filled in
  // wherever a slot exists, so they can't be what makes it non-empty.
  const std::vector<Case> cases = {{false, {}, {}, true},    {true, {}, "Hand", true},
                                   {true, "bed", {}, true},  {true, "bed", "", true},
                                   {true, "", "Hand", true}, {true, "bed", "Hand", false}};
  for (const Case& c : cases) {
    SandboxObjectDataT r;
    if (c.hasSlot)
      r.BelongSlotInfo = std::make_shared<SandboxSlotDataT>(SandboxSlotDataT{c.objId, c.slotId, "b", 1});
    EXPECT_EQ(Extensions::IsEmptyBelongSlotInfo(r), c.empty)
        << c.objId.value_or("-") << "/" << c.slotId.value_or("-");
  }
}

TEST(RecordHelpersTest, ClearingTheHolderSlotKeepsTheSlotObject) {
  SandboxObjectDataT r;
  Extensions::ClearBelongSlotInfo(r);
  EXPECT_EQ(r.BelongSlotInfo, nullptr) << "no slot is made";
  // All four values are set, so one that clearing missed would differ from the default slot
  // compared below.
  r.BelongSlotInfo = std::make_shared<SandboxSlotDataT>(SandboxSlotDataT{"bed", "Hand", "b", 12});
  Extensions::ClearBelongSlotInfo(r);
  ASSERT_NE(r.BelongSlotInfo, nullptr);
  EXPECT_EQ(*r.BelongSlotInfo, SandboxSlotDataT{});
}

TEST(RecordHelpersTest, ASaved2DVectorBecomesAnEngineVector) {
  engine::Vector2 v = Extensions::ToVector2(Vec2T{1.5f, -2});
  EXPECT_EQ(v.x, 1.5f);
  EXPECT_EQ(v.y, -2.0f);
  // An unset optional gives the zero vector, so callers need not check for a value first.
  engine::Vector2 none = Extensions::ToVector2(std::optional<Vec2T>());
  EXPECT_EQ(none.x, 0.0f);
  EXPECT_EQ(none.y, 0.0f);
}
