/*
 * Checks how rows are found once a strings table is loaded: Tem finds one row by its full key,
 * while Arr and Lis collect the rows under a prefix of colon-joined parts. Rows live in named
 * slots, and Tem tries the custom slot, then the current language's, then english. The table is
 * one shared instance, so the fixture resets it before each test, and TableLookupTest then loads
 * six known rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/table_key.h"
#include "config_test_support.h"

using KeyList = std::vector<std::string>;

TEST(TableKey, JoinsPartsAndMatchesWholePartsOnly) {
  const std::string_view ab[] = {"a", "b"};
  EXPECT_EQ(TableKey::Join(ab), "a:b");
  // The closing colon is what keeps this prefix from matching "a:bc".
  EXPECT_EQ(TableKey::Prefix(ab), "a:b:");
  // No parts give an empty prefix, which matches every key.
  EXPECT_EQ(TableKey::Prefix({}), "");
  struct Case {
    std::string_view key;
    std::string_view prefix;
    bool matches;
  };
  // A key matches if it starts with the prefix or equals it without the closing colon. "Npc"
  // therefore matches "Npc:", while "Npc001" does not, having a 0 where the colon should be.
  const Case cases[] = {
      {"Npc", "Npc:", true},  {"Npc:2", "Npc:", true}, {"Npc001", "Npc:", false},
      {"Np", "Npc:", false},  {"a:b:c", "a:b:", true}, {"a:bc", "a:b:", false},
      {"anything", "", true}, {"", "", true},          {"", "a:", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TableKey::MatchesPrefix(c.key, c.prefix), c.matches) << c.key << " / " << c.prefix;
  }
}

class TableLookupTest : public ConfigTablesTest {
 protected:
  void SetUp() override {
    ConfigTablesTest::SetUp();
    // "ab" would expose a match on bare letters, and "a:c" stands before "a:b:c" so that file
    // order differs from sorted order. If this load fails, the fatal assertion keeps the test body
    // from running.
    ASSERT_TRUE(StringsTemplateByte::ReloadByBytes(StringsFile({"a", "ab", "a:b", "b", "a:c", "a:b:c"}), ""));
  }
  StringsTemplateByte& Table() { return StringsTemplateByte::Instance(); }
};

TEST_F(TableLookupTest, TemFindsTheRowOfTheJoinedParts) {
  ASSERT_NE(Table().Tem("a", "b"), nullptr);
  EXPECT_EQ(Table().Tem("a", "b")->key, "a:b");
  EXPECT_EQ(Table().Tem("a:b"), Table().Tem("a", "b"));
  EXPECT_EQ(Table().Tem("a", "b", "c")->text, "a:b:c-v");
  EXPECT_EQ(Table().Tem("c"), nullptr);
  EXPECT_EQ(Table().Tem(""), nullptr);
}

TEST_F(TableLookupTest, ArrAndLisTakeTheRowsUnderAPrefixInFileOrder) {
  EXPECT_EQ(Keys(Table().Arr("a")), (KeyList{"a", "a:b", "a:c", "a:b:c"}));
  EXPECT_EQ(Keys(Table().Lis("a")), (KeyList{"a", "a:b", "a:c", "a:b:c"}));
  EXPECT_EQ(Keys(Table().Arr("a", "b")), (KeyList{"a:b", "a:b:c"}));
  EXPECT_EQ(Keys(Table().Lis("ab")), KeyList{"ab"});
  EXPECT_TRUE(Table().Arr("z").empty());
  EXPECT_EQ(Keys(Table().Arr()), (KeyList{"a", "ab", "a:b", "b", "a:c", "a:b:c"}));
  EXPECT_EQ(Keys(Table().Lis()), (KeyList{"a", "ab", "a:b", "b", "a:c", "a:b:c"}));
}

TEST_F(TableLookupTest, LookupsHandOutTheTablesOwnRows) {
  const StringsTemplate* row = Table().Tem("b");
  EXPECT_EQ(Table().Arr("b").at(0), row);
  EXPECT_EQ(Table().Lis("b").at(0), row);
  EXPECT_EQ(Table().Dic().at("english").Find("b"), row);
  // Addresses are compared, not contents, so a lookup that returned a copy would fail. "b" is the
  // fourth key in the file, hence index 3.
  EXPECT_EQ(&Table().data().at(3), row);
  // A list the caller changes is its own.
  std::vector<const StringsTemplate*> all = Table().Lis();
  all.clear();
  EXPECT_EQ(Table().Lis().size(), 6u);
}

TEST_F(TableLookupTest, EveryLanguageFallsBackToTheEnglishSlot) {
  for (const char* language : {"Chinese", "English", "ChineseSimplified", "French"}) {
    SetLanguage(language);
    ASSERT_NE(Table().Tem("a:b"), nullptr) << language;
    EXPECT_EQ(Table().Tem("a:b")->text, "a:b-v");
    EXPECT_EQ(Table().Arr("a").size(), 4u);
    EXPECT_EQ(Table().Lis("a").size(), 4u);
  }
  // Lookups in languages without a slot must not create one.
  EXPECT_EQ(Table().Dic().size(), 1u);
  EXPECT_TRUE(Table().Dic().contains("english"));
}

TEST_F(TableLookupTest, ALanguageSlotAnswersBeforeEnglishAndMissesFallBack) {
  ASSERT_EQ(Table().Tem("a")->text, "a-v");  // the english slot is built from the first rows
  ASSERT_TRUE(StringsTemplateByte::ReloadByBytes(StringsFile({"a", "zh"}, "zh"), "chinese"));
  // The slot is named "chinese" and the language "Chinese"; the capital must not keep them apart.
  SetLanguage("Chinese");
  EXPECT_EQ(Table().Tem("a")->text, "a-zh");
  EXPECT_EQ(Table().Tem("zh")->text, "zh-zh");
  // Tem falls back for each key on its own, so a translation may lack rows.
  EXPECT_EQ(Table().Tem("b")->text, "b-v");
  // Lis does not merge slots: the Chinese slot has rows, so the english ones are left out.
  EXPECT_EQ(Keys(Table().Lis()), (KeyList{"a", "zh"}));
  SetLanguage("English");
  EXPECT_EQ(Table().Tem("a")->text, "a-v");
  EXPECT_EQ(Table().Tem("zh"), nullptr);
}

TEST_F(TableLookupTest, TheCustomKeySlotComesFirstForTemOnly) {
  ASSERT_EQ(Table().Lis().size(), 6u);  // builds the english slots from the first rows
  ASSERT_TRUE(StringsTemplateByte::ReloadByBytes(StringsFile({"a"}, "custom"), "event"));
  // A filled slot has no effect until customKey names it.
  EXPECT_EQ(Table().Tem("a")->text, "a-v");
  ConfigConstants::customKey = "event";
  EXPECT_EQ(Table().Tem("a")->text, "a-custom");
  EXPECT_EQ(Table().Tem("b")->text, "b-v");
  EXPECT_EQ(Table().Lis("a").at(0)->text, "a-v");
  // A name without a slot acts as if no custom key were set.
  ConfigConstants::customKey = "no such slot";
  EXPECT_EQ(Table().Tem("a")->text, "a-v");
}

TEST_F(TableLookupTest, UnloadRemovesASlot) {
  ASSERT_TRUE(StringsTemplateByte::ReloadByBytes(StringsFile({"a"}, "custom"), "event"));
  Table().Unload("event");
  EXPECT_FALSE(Table().Dic().contains("event"));
  // Unloading an unknown name is ignored and leaves the other slots in place.
  Table().Unload("not there");
  EXPECT_TRUE(Table().Dic().contains("english"));
}

TEST_F(TableLookupTest, AReloadReplacesTheRowsLookupsAnswerWith) {
  // Looked up first, so that the reload has to replace rows already handed out and not just fill
  // an unused table.
  const StringsTemplate* old = Table().Tem("a");
  ASSERT_NE(old, nullptr);
  ASSERT_TRUE(StringsTemplateByte::ReloadByBytes(StringsFile({"a", "new"}, "w2"), ""));
  EXPECT_EQ(Table().Tem("a")->text, "a-w2");
  EXPECT_EQ(Keys(Table().Arr()), (KeyList{"a", "new"}));
  EXPECT_EQ(Keys(Table().Lis()), (KeyList{"a", "new"}));
  // A row a caller kept from before the reload is still the row it was.
  EXPECT_EQ(old->text, "a-v");
}

TEST_F(ConfigTablesTest, RepeatedKeysKeepTheFirstRowAndWarn) {
  std::vector<StringsTemplate> rows = {Text("k", "first"), Text("other", "o"), Text("k", "second")};
  ASSERT_TRUE(StringsTemplateByte::ReloadByBytes(StringsTemplateByte::ToBytes(rows), ""));
  StringsTemplateByte& table = StringsTemplateByte::Instance();
  EXPECT_EQ(table.Tem("k")->text, "first");
  EXPECT_EQ(Keys(table.Lis()), (KeyList{"k", "other"}));
  // Arr returns both "k" rows, while Lis has one row for each key. The two are not interchangeable
  // for a table with repeated keys.
  EXPECT_EQ(table.Arr().size(), 3u);
  EXPECT_TRUE(log.Contains("1 rows repeat an earlier key"));
}
