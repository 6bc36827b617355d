/*
 * Checks a table whose rows come from a settings document instead of a row file. The test host
 * writes the JSON, Resources::Load fills the asset's data field, and the first lookup builds the
 * default slot of both maps from it. The lookups then go through the language slot and the default
 * slot, which the tests steer with TableLanguage::SetSource.
 */
#include "config/unity_table_collection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/table_language.h"
#include "engine/core/resources.h"
#include "engine/testing/test_host.h"

namespace {

struct ColourRow {
  std::string key;
  int32_t red = 0;
  std::string_view GetKey() const { return key; }
  template <class V>
  void VisitFields(V& v) {
    v("key", key);
    v("red", red);
  }
};

// A table asset as a game would declare one: its rows are a field of the document, and the
// default slot is built from them on first use.
class ColourTableAsset : public UnityTableCollection<ColourRow> {
 public:
  std::vector<ColourRow> data;
  template <class V>
  void VisitFields(V& v) {
    v("data", data);
  }

  // The slot is built on first use, once the document has filled data. It holds pointers into
  // data, so data must not grow or be reassigned afterwards.
  RawSlotMap& rawData() override {
    RawSlotMap& slots = UnityTableCollection::rawData();
    if (slots.empty()) {
      std::vector<const ColourRow*>& slot = slots[std::string(kDefaultTableSlot)];
      for (const ColourRow& row : data) slot.push_back(&row);
    }
    return slots;
  }
  SlotMap& msData() override {
    SlotMap& slots = UnityTableCollection::msData();
    // The default slot is added only while the map is empty, so other slots should be added
    // through this method, which fills the default first.
    if (slots.empty()) {
      KeyMap& slot = slots[std::string(kDefaultTableSlot)];
      for (const ColourRow& row : data) slot.Add(&row);
    }
    return slots;
  }
  // Asked at each call, so a source set after the table was loaded still takes effect.
  std::string GetLanguage() const override { return TableLanguage::Slot(); }
};

std::vector<std::string> Keys(const std::vector<const ColourRow*>& rows) {
  std::vector<std::string> keys;
  for (const ColourRow* row : rows) keys.push_back(row->key);
  return keys;
}

class UnityTableCollectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.WriteResource("Tables/Colours.json",
                       R"({"data": [{"key": "Red", "red": 255}, {"key": "Red:dark", "red": 128},
                                    {"key": "Redwood", "red": 90}, {"key": "Blue", "red": 0}]})");
    // Clears the language source before and after each test, so that a language set by one test
    // does not reach the next.
    TableLanguage::SetSource({});
  }
  void TearDown() override { TableLanguage::SetSource({}); }

  ColourTableAsset& Table() {
    ColourTableAsset* table = engine::Resources::Load<ColourTableAsset>("Tables/Colours");
    EXPECT_NE(table, nullptr);
    return *table;
  }

  engine::testing::TestHost host;
};

}  // namespace

TEST_F(UnityTableCollectionTest, ATableLoadedFromASettingsDocumentAnswersTheLookups) {
  ColourTableAsset& table = Table();
  ASSERT_EQ(table.data.size(), 4u);
  ASSERT_NE(table.Tem("Red", "dark"), nullptr);
  EXPECT_EQ(table.Tem("Red", "dark")->red, 128);
  // The two-part lookup joins its parts with a colon, so both forms must find the same row.
  EXPECT_EQ(table.Tem("Red:dark"), table.Tem("Red", "dark")) << "the table's own row";
  EXPECT_EQ(table.Tem("Green"), nullptr);
  // A group is the key itself and the keys that go on with a colon. "Redwood" shares the letters
  // but not the colon.
  EXPECT_EQ(Keys(table.Arr("Red")), (std::vector<std::string>{"Red", "Red:dark"})) << "not Redwood";
  EXPECT_EQ(Keys(table.Lis("Red")), (std::vector<std::string>{"Red", "Red:dark"}));
  EXPECT_EQ(Keys(table.Lis()), (std::vector<std::string>{"Red", "Red:dark", "Redwood", "Blue"}));
  EXPECT_EQ(table.Arr().size(), 4u);
  EXPECT_EQ(table.Dic().size(), 1u) << "only the default slot";
}

TEST_F(UnityTableCollectionTest, ALanguageWithoutASlotAnswersFromTheDefaultSlot) {
  TableLanguage::SetSource([] { return std::string("Chinese"); });
  ColourTableAsset& table = Table();
  ASSERT_NE(table.Tem("Blue"), nullptr);
  EXPECT_EQ(Keys(table.Arr("Blue")), std::vector<std::string>{"Blue"});
}

TEST_F(UnityTableCollectionTest, ALanguageSlotAnswersBeforeTheDefault) {
  ColourTableAsset& table = Table();
  TableLanguage::SetSource([] { return std::string("Chinese"); });
  // The slots store pointers, so the row is static and outlives them.
  static const ColourRow chineseRed{"Red", 200};
  // The slot name is lower case although the source answers "Chinese".
  table.msData()["chinese"].Add(&chineseRed);
  // Goes into both maps, the keyed one and the ordered one, just as the default slot fills both.
  table.rawData()["chinese"] = {&chineseRed};
  EXPECT_EQ(table.Tem("Red"), &chineseRed);
  EXPECT_EQ(table.Tem("Blue")->red, 0) << "a key the language slot lacks falls back";
  // A list is not merged with the default slot: it holds the language's single row, while a lookup
  // by key falls back key by key.
  EXPECT_EQ(Keys(table.Arr()), std::vector<std::string>{"Red"});
}
