/*
 * Pins down what the FlatBuffers save format keeps of a record. The helpers wrap records in a
 * one-list root, serialize it, and either unpack it again or look at the raw buffer to see which
 * fields were stored at all. Null texts, positions and holders stay distinct from empty ones,
 * while null lists come back empty. The later tests cover order, the required object id, buffers
 * the verifier must refuse, and a record packed as its own root.
 */
#include "state/sandbox_save_format.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/log.h"

using namespace Sandbox;

namespace {

// The id is the one field a record cannot be written without, so this is the smallest record that
// serializes.
SandboxObjectDataPtr RecordWithId(std::string id) {
  auto r = std::make_shared<SandboxObjectDataT>();
  r->ObjectId = std::move(id);
  return r;
}

// One scene file holding the given records in its first list.
RootDataT FileOf(std::vector<SandboxObjectDataPtr> records) {
  RootDataT root;
  auto list = std::make_shared<SandboxObjectDataListT>();
  // The list's Key stays null here; the order test later relies on that to tell this list from a
  // keyed one.
  list->SandboxObjects = MakeList(std::move(records));
  root.SandboxObjectDataList = MakeList<SandboxObjectDataListPtr>({list});
  return root;
}

std::string Bytes(const RootDataT& root) {
  std::optional<std::string> bytes = RootDataT::SerializeToBinary(root);
  // An EXPECT rather than an ASSERT, since the function returns a value. On failure the caller
  // gets an empty string, which the reader refuses.
  EXPECT_TRUE(bytes.has_value());
  return bytes.value_or(std::string());
}

// Writes one record as a whole file and reads it back.
SandboxObjectDataPtr RoundTrip(const SandboxObjectDataPtr& record) {
  // Null means the reader refused the bytes. Otherwise the fixed indices below hold, because
  // FileOf made exactly one list with one record.
  RootDataPtr back = RootDataT::DeserializeFromBinary(Bytes(FileOf({record})));
  if (!back) return nullptr;
  return back->SandboxObjectDataList->at(0)->SandboxObjects->at(0);
}

// Whether the buffer holds the field at all (absent fields read as their default).
bool Has(const SandboxObjectData* view, flatbuffers::voffset_t field) {
  // Generated FlatBuffers tables inherit from flatbuffers::Table privately, so a plain upcast does
  // not compile from here.
  return reinterpret_cast<const flatbuffers::Table*>(view)->CheckField(field);
}

// The view points into the given bytes, so the string must outlive it; never pass a temporary and
// keep the result.
const SandboxObjectData* FirstRecordView(const std::string& bytes) {
  return RootDataView(bytes)->sandbox_object_data_list()->Get(0)->sandbox_objects()->Get(0);
}

}  // namespace

TEST(SaveFormatTest, NullAndEmptyStayApartThroughWritingAndReading) {
  // One row of the table below: set changes a new record before writing, check examines the copy
  // read back, and name labels a failure.
  struct Case {
    const char* name;
    std::function<void(SandboxObjectDataT&)> set;
    std::function<void(const SandboxObjectDataT&)> check;
  };
  // Texts, positions and the holder have to come back as null when they were null. Lists are the
  // exception: null and empty both read as an empty list. An enumeration value without a name,
  // such as 7, must survive as a number instead of being clamped or rejected.
  const std::vector<Case> cases = {
      {"null text", [](auto& r) { r.Path.reset(); }, [](const auto& r) { EXPECT_FALSE(r.Path.has_value()); }},
      {"empty text", [](auto& r) { r.Path = ""; }, [](const auto& r) { EXPECT_EQ(r.Path, std::string()); }},
      {"text", [](auto& r) { r.Subvariety = "red"; }, [](const auto& r) { EXPECT_EQ(r.Subvariety, "red"); }},
      {"null list reads empty", [](auto& r) { r.SlotObjects = nullptr; },
       [](const auto& r) {
         // ASSERT leaves only this lambda, which is enough to avoid dereferencing a null list on
         // the next line.
         ASSERT_TRUE(r.SlotObjects);
         EXPECT_TRUE(r.SlotObjects->empty());
       }},
      {"empty list", [](auto& r) { r.SlotObjects = MakeList<std::string>(); },
       [](const auto& r) {
         ASSERT_TRUE(r.SlotObjects);
         EXPECT_TRUE(r.SlotObjects->empty());
       }},
      {"list order",
       [](auto& r) {
         r.SlotObjects = MakeList<std::string>({"c", "", "a"});
       },
       [](const auto& r) {
         EXPECT_EQ(*r.SlotObjects, (std::vector<std::string>{"c", "", "a"}));
       }},
      {"null holder", [](auto& r) { r.BelongSlotInfo = nullptr; },
       [](const auto& r) { EXPECT_EQ(r.BelongSlotInfo, nullptr); }},
      {"holder without texts", [](auto& r) { r.BelongSlotInfo = std::make_shared<SandboxSlotDataT>(); },
       [](const auto& r) {
         // The holder itself must be present although all its fields are at their defaults;
         // otherwise it would be confused with the null holder above.
         ASSERT_NE(r.BelongSlotInfo, nullptr);
         EXPECT_EQ(*r.BelongSlotInfo, SandboxSlotDataT{});
       }},
      {"holder",
       [](auto& r) {
         // 1700000000123 is larger than 4294967295, so it survives only if the field is 64 bits
         // wide throughout.
         r.BelongSlotInfo = std::make_shared<SandboxSlotDataT>(
             SandboxSlotDataT{"bed_P102_0", "", "Sandbox.SandboxBehaviourPlace", 1700000000123});
       },
       [](const auto& r) {
         ASSERT_NE(r.BelongSlotInfo, nullptr);
         EXPECT_EQ(*r.BelongSlotInfo,
                   (SandboxSlotDataT{"bed_P102_0", "", "Sandbox.SandboxBehaviourPlace", 1700000000123}));
       }},
      {"null position", [](auto& r) { r.LocalPosition.reset(); },
       [](const auto& r) { EXPECT_FALSE(r.LocalPosition.has_value()); }},
      {"zero position stays present", [](auto& r) { r.LocalPosition = Vec2T{}; },
       [](const auto& r) { EXPECT_EQ(r.LocalPosition, Vec2T{}); }},
      {"position",
       [](auto& r) {
         // Both numbers have exact binary forms, so comparing with == is sound; the same goes for
         // 0.125 further down.
         r.LocalPosition = Vec2T{-1.5f, 2.25f};
       },
       [](const auto& r) {
         EXPECT_EQ(r.LocalPosition, (Vec2T{-1.5f, 2.25f}));
       }},
      {"not deserializable", [](auto& r) { r.Deserializable = false; },
       [](const auto& r) { EXPECT_FALSE(r.Deserializable); }},
      {"scalars",
       [](auto& r) {
         r.Number = -3;
         r.Serializable = true;
         r.CreatedType = CreatedType::New;
         r.ListPriority = 0.125;
         r.IsDestroyed = true;
       },
       [](const auto& r) {
         EXPECT_EQ(r.Number, -3);
         EXPECT_TRUE(r.Serializable);
         EXPECT_EQ(r.CreatedType, CreatedType::New);
         EXPECT_EQ(r.ListPriority, 0.125);
         EXPECT_TRUE(r.IsDestroyed);
       }},
      {"created type outside the enumeration stays the number read",
       [](auto& r) { r.CreatedType = static_cast<CreatedType>(7); },
       [](const auto& r) { EXPECT_EQ(static_cast<int>(r.CreatedType), 7); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from its own record, so no change leaks into the next one.
    SandboxObjectDataPtr record = RecordWithId("ball_P102_0");
    c.set(*record);
    SandboxObjectDataPtr back = RoundTrip(record);
    ASSERT_NE(back, nullptr);
    c.check(*back);
  }
}

TEST(SaveFormatTest, ExtraEntriesKeepNullApartFromEmpty) {
  auto blank = std::make_shared<ExtraDataT>();
  auto noPos = std::make_shared<ExtraDataT>();
  noPos->Key = "";
  // A new entry starts with a zero vector, so a null position has to be made explicitly.
  noPos->Pos.reset();
  noPos->List = MakeList<std::string>({"x", "y"});
  SandboxObjectDataPtr record = RecordWithId("a_P102_0");
  record->ExtraDatas = MakeList<ExtraDataPtr>({blank, noPos});

  SandboxObjectDataPtr back = RoundTrip(record);
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->ExtraDatas->size(), 2u);
  const ExtraDataT& b0 = *back->ExtraDatas->at(0);
  EXPECT_FALSE(b0.Key.has_value());
  // FlatBuffers struct fields have no default value to be left out for, so a zero vector is stored
  // and stays distinguishable from a null one.
  EXPECT_EQ(b0.Pos, Vec3T{}) << "a new entry's zero vector is written";
  ASSERT_TRUE(b0.List);
  EXPECT_TRUE(b0.List->empty()) << "a null list comes back empty";
  const ExtraDataT& b1 = *back->ExtraDatas->at(1);
  EXPECT_EQ(b1.Key, std::string());
  EXPECT_FALSE(b1.Pos.has_value());
  EXPECT_EQ(*b1.List, (std::vector<std::string>{"x", "y"}));
}

TEST(SaveFormatTest, ARecordHoldingOnlyAnIdWritesNoListsAndReadsBackAsAFullRecord) {
  std::string bytes = Bytes(FileOf({RecordWithId("ball_P102_0")}));
  const SandboxObjectData* view = FirstRecordView(bytes);
  // Looks at the buffer instead of the unpacked record, because after unpacking a missing list and
  // an empty one look the same.
  EXPECT_FALSE(Has(view, SandboxObjectData::VT_SLOT_OBJECTS));
  EXPECT_FALSE(Has(view, SandboxObjectData::VT_EXTRA_DATAS));
  EXPECT_FALSE(Has(view, SandboxObjectData::VT_DESERIALIZABLE)) << "true is the default";
  // Unlike the flag above, the zero position really is in the buffer: leaving it out would turn it
  // into null on reading.
  ASSERT_NE(view->local_position(), nullptr);
  EXPECT_EQ(view->local_position()->x(), 0.0f);

  SandboxObjectDataPtr back =
      RootDataT::DeserializeFromBinary(bytes)->SandboxObjectDataList->at(0)->SandboxObjects->at(0);
  EXPECT_EQ(back->ObjectId, "ball_P102_0");
  // Code using a loaded record may therefore walk both lists without a null check, even if the
  // file held neither.
  ASSERT_TRUE(back->SlotObjects && back->ExtraDatas);
  EXPECT_TRUE(back->SlotObjects->empty());
  EXPECT_TRUE(back->ExtraDatas->empty());
  EXPECT_EQ(back->LocalPosition, Vec2T{});
  EXPECT_TRUE(back->Deserializable);
  EXPECT_EQ(back->BelongSlotInfo, nullptr);
  EXPECT_FALSE(back->Path.has_value());
}

TEST(SaveFormatTest, FalseDeserializableIsTheOneWrittenFlag) {
  SandboxObjectDataPtr record = RecordWithId("a_P102_0");
  record->Deserializable = false;
  std::string bytes = Bytes(FileOf({record}));
  // With true as the default, only false takes space in the buffer. Changing the default in the
  // schema would flip the meaning of existing files that lack the field.
  EXPECT_TRUE(Has(FirstRecordView(bytes), SandboxObjectData::VT_DESERIALIZABLE));
  EXPECT_FALSE(FirstRecordView(bytes)->deserializable());
}

TEST(SaveFormatTest, ANullObjectIdFailsTheWriteAndAnEmptyOneIsWritten) {
  engine::LogCapture log;
  SandboxObjectDataPtr unnamed = std::make_shared<SandboxObjectDataT>();
  unnamed->Path = "Toys/ball.prefab";
  // One record without an id fails the whole file, including the valid record before it, so the
  // caller gets no bytes rather than a file with a record dropped.
  EXPECT_EQ(RootDataT::SerializeToBinary(FileOf({RecordWithId("a_P102_0"), unnamed})), std::nullopt);
  EXPECT_TRUE(log.Contains("FlatBuffers: field 4 must be set"));
  // Packing the record alone follows the same rule.
  EXPECT_EQ(ToPackedBytes(*unnamed), std::nullopt);

  // An empty id satisfies the requirement, which asks for presence and not for content.
  unnamed->ObjectId = "";
  SandboxObjectDataPtr back = RoundTrip(unnamed);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->ObjectId, std::string());
}

TEST(SaveFormatTest, ANewFileReadsBackWithEmptyLists) {
  std::string bytes = Bytes(RootDataT{});
  RootDataPtr back = RootDataT::DeserializeFromBinary(bytes);
  ASSERT_NE(back, nullptr);
  ASSERT_TRUE(back->SandboxObjectDataList && back->ForeignObjectList);
  EXPECT_TRUE(back->SandboxObjectDataList->empty());
  EXPECT_TRUE(back->ForeignObjectList->empty());
}

TEST(SaveFormatTest, RecordsEntriesAndIdsKeepTheirOrder) {
  // The ids are out of alphabetical order, as are the keys and foreign ids below, so sorting
  // anywhere on the way would be noticed.
  std::vector<SandboxObjectDataPtr> records = {RecordWithId("z_P102_0"), RecordWithId("a_P102_1"),
                                               RecordWithId("m_P102_2")};
  for (const char* key : {"k2", "k0", "k1"}) {
    auto e = std::make_shared<ExtraDataT>();
    e->Key = key;
    // A new record has no list of extra entries yet, so the first pass creates it.
    if (!records[0]->ExtraDatas) records[0]->ExtraDatas = MakeList<ExtraDataPtr>();
    records[0]->ExtraDatas->push_back(e);
  }
  RootDataT root = FileOf(records);
  root.ForeignObjectList = MakeList<std::string>({"q_P103_0", "b_P104_0"});
  auto keyed = std::make_shared<SandboxObjectDataListT>();
  keyed->Key = "second";
  // Comes after the list made by FileOf, so index 0 is the list without a key and index 1 is
  // "second".
  root.SandboxObjectDataList->push_back(keyed);

  RootDataPtr back = RootDataT::DeserializeFromBinary(Bytes(root));
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->SandboxObjectDataList->size(), 2u);
  std::vector<std::string> ids;
  for (const auto& r : *back->SandboxObjectDataList->at(0)->SandboxObjects) ids.push_back(*r->ObjectId);
  EXPECT_EQ(ids, (std::vector<std::string>{"z_P102_0", "a_P102_1", "m_P102_2"}));
  std::vector<std::string> keys;
  for (const auto& e : *back->SandboxObjectDataList->at(0)->SandboxObjects->at(0)->ExtraDatas)
    keys.push_back(*e->Key);
  EXPECT_EQ(keys, (std::vector<std::string>{"k2", "k0", "k1"}));
  EXPECT_EQ(*back->ForeignObjectList, (std::vector<std::string>{"q_P103_0", "b_P104_0"}));
  EXPECT_EQ(back->SandboxObjectDataList->at(1)->Key, "second");
  EXPECT_FALSE(back->SandboxObjectDataList->at(0)->Key.has_value());
}

TEST(SaveFormatTest, TheVerifierRefusesEmptyTruncatedAndDamagedFiles) {
  SandboxObjectDataPtr record = RecordWithId("ball_P102_0");
  record->SlotObjects = MakeList<std::string>({"cup_P102_1"});
  std::string bytes = Bytes(FileOf({record}));

  // Starts after the valid bytes were made, so the errors counted at the end come from the four
  // refusals alone.
  engine::LogCapture log;
  EXPECT_EQ(RootDataT::DeserializeFromBinary(""), nullptr);
  // The root offset at the start of a buffer takes 4 bytes, so 3 bytes cannot even hold that.
  EXPECT_EQ(RootDataT::DeserializeFromBinary(bytes.substr(0, 3)), nullptr) << "shorter than the root offset";
  EXPECT_EQ(RootDataT::DeserializeFromBinary(bytes.substr(0, bytes.size() - 4)), nullptr) << "truncated";
  std::string flipped = bytes;
  // The offset is stored little-endian, so byte 3 is its highest one; flipping 0x80 there changes
  // the offset by 2147483648.
  flipped[3] = static_cast<char>(flipped[3] ^ 0x80);  // the root offset now points far outside
  EXPECT_EQ(RootDataT::DeserializeFromBinary(flipped), nullptr);
  EXPECT_GE(log.Count(engine::LogLevel::Error), 4);
}

TEST(SaveFormatTest, NoSingleBitFlipMakesTheReaderGoOutOfBounds) {
  // Fills texts, text lists, an extra entry, a holder and the foreign list, so that the flips hit
  // many kinds of offsets and lengths.
  SandboxObjectDataPtr record = RecordWithId("ball_P102_0");
  record->Path = "Toys/ball.prefab";
  record->SlotObjects = MakeList<std::string>({"cup_P102_1", "hat_P102_2"});
  auto e = std::make_shared<ExtraDataT>();
  e->Key = "ball_Sandbox.SwitchActiveChild";
  e->List = MakeList<std::string>({"one"});
  record->ExtraDatas = MakeList<ExtraDataPtr>({e});
  record->BelongSlotInfo = std::make_shared<SandboxSlotDataT>(SandboxSlotDataT{"bed_P102_0", "Hand", "x", 5});
  RootDataT root = FileOf({record});
  root.ForeignObjectList = MakeList<std::string>({"q_P103_0"});
  const std::string bytes = Bytes(root);

  // Keeps the many refusal messages of the loop in the capture.
  engine::LogCapture log;
  int refused = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    for (int bit = 0; bit < 8; ++bit) {
      // Each damaged buffer starts from the intact bytes, so it differs from them in exactly one
      // bit.
      std::string damaged = bytes;
      damaged[i] = static_cast<char>(damaged[i] ^ (1 << bit));
      // Either refused or read whole; the address sanitizer build checks that no read strays.
      if (!RootDataT::DeserializeFromBinary(damaged)) ++refused;
    }
  }
  // Only a lower bound is possible: a flip inside a number or a text can leave a valid buffer with
  // another value, which the reader rightly accepts.
  EXPECT_GT(refused, 0);
}

TEST(SaveFormatTest, ASingleRecordBufferHasTheRecordAsItsRoot) {
  SandboxObjectDataPtr record = RecordWithId("ball_P102_0");
  record->Variety = "Ball";
  record->Number = 4;
  // These bytes have no surrounding file root, so they must be read with SandboxObjectDataView and
  // not with RootDataView.
  std::optional<std::string> bytes = ToPackedBytes(*record);
  ASSERT_TRUE(bytes);
  const SandboxObjectData* view = SandboxObjectDataView(*bytes);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->variety()->str(), "Ball");
  EXPECT_EQ(view->number(), 4);
  // Unpacking copies the view into a record of its own, whereas the view is usable only as long as
  // the bytes are.
  EXPECT_EQ(UnPack(*view)->ObjectId, "ball_P102_0");

  engine::LogCapture log;
  // Six bytes hold the 4-byte root offset but not the table it points to, so the verifier refuses
  // them and the view is null.
  EXPECT_EQ(SandboxObjectDataView(bytes->substr(0, 6)), nullptr);
}
