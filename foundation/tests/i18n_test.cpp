/*
 * Checks the text table, the language choice and the promoted-game list of I18N. Tests that need
 * data put it into the fixture's resources_ and channel_ before the first I18N call that reads it,
 * and loads_ then tells how often a resource was read. Parsing is tested directly on a string; the
 * other table tests go through Get, which picks a text by the current target language.
 */
#include "foundation/i18n.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/log.h"
#include "foundation/random_source.h"
#include "resource_fixture.h"

namespace {

class I18NTest : public ResourceFixture {};

TEST_F(I18NTest, ParsesKeysValuesCommentsAndEscapes) {
  std::vector<WordPair> words = I18N::ParseWords(
      "title=Hello|||你好\r\n"
      "# comment=ignored\n"
      "no separator here\n"
      "\n"
      "formula=a=b|||甲=乙\n"
      "multi=one\\ntwo|||一\\n二|||extra\n"
      "single=Only English\n"
      "empty=");
  // Eight input lines give five pairs. The comment line holds a '=' too, so '#' has to be
  // recognised before the line is split; the blank line and the one without '=' are dropped.
  ASSERT_EQ(words.size(), 5u);
  EXPECT_EQ(words[0].key, "title");
  EXPECT_EQ(words[0].en, "Hello");
  // No '\r' is left at the end, so the line end "\r\n" is removed whole.
  EXPECT_EQ(words[0].zh, "你好");
  // Only the first '=' separates key from text: "formula=a=b" gives the key "formula" and the text
  // "a=b".
  EXPECT_EQ(words[1].en, "a=b");
  EXPECT_EQ(words[1].zh, "甲=乙");
  // The input holds a backslash and an 'n', which become one line feed. The third part, "extra",
  // goes into neither language.
  EXPECT_EQ(words[2].en, "one\ntwo");
  EXPECT_EQ(words[2].zh, "一\n二");
  EXPECT_EQ(words[3].zh, "Only English");  // one text serves both languages
  EXPECT_EQ(words[4].key, "empty");
  EXPECT_EQ(words[4].en, "");
}

TEST_F(I18NTest, GetFollowsTheTargetLanguageAndLaterKeysWin) {
  resources_["words"] = "title=Hello|||你好\ntitle=Hi|||嗨\nkeep = spaced |||空格 \n";
  I18N::SetTargetLang(SystemLanguage::English);
  EXPECT_EQ(I18N::Get("title"), "Hi");
  EXPECT_EQ(I18N::Get("keep "), " spaced ");  // nothing is trimmed
  I18N::SetTargetLang(SystemLanguage::Chinese);
  EXPECT_TRUE(I18N::isChinese());
  EXPECT_EQ(I18N::Get("title"), "嗨");
  engine::LogCapture log;
  EXPECT_EQ(I18N::Get("missing"), "");
  EXPECT_TRUE(log.Contains("No text for :missing"));
}

TEST_F(I18NTest, TargetLanguageComesFromTheChannelUntilSet) {
  resources_["words"] = "t=Hello|||你好";
  channel_.language = SystemLanguage::Chinese;
  EXPECT_EQ(I18N::targetLang(), SystemLanguage::Chinese);
  EXPECT_EQ(I18N::Get("t"), "你好");
  channel_.language = SystemLanguage::English;
  EXPECT_EQ(I18N::targetLang(), SystemLanguage::Chinese);  // asked once
}

TEST_F(I18NTest, LanguageChangeRereadsTheTable) {
  resources_["words"] = "t=A|||甲";
  channel_.language = SystemLanguage::English;
  I18N::SetTargetLang(SystemLanguage::English);
  EXPECT_EQ(I18N::Get("t"), "A");
  EXPECT_EQ(loads_["words"], 1);
  resources_["words"] = "t=B|||乙";
  I18N::SetTargetLang(SystemLanguage::Chinese);
  EXPECT_EQ(I18N::Get("t"), "乙");
  EXPECT_EQ(loads_["words"], 2);
  // The target is Chinese here while the channel still says English. This call causes the third
  // read; the next Font call adds none.
  EXPECT_EQ(I18N::Font(true), "Font/SourceHanSansSC-Bold");  // the channel's English differs again
  EXPECT_EQ(loads_["words"], 3);
  EXPECT_EQ(I18N::Font(false), "Font/simhei");
  EXPECT_EQ(loads_["words"], 3);
}

TEST_F(I18NTest, PromotedGamesMatchTheChannelName) {
  resources_["words"] = "";
  resources_["SettingAsset"] = R"({"PromoteGames": [
      {"key": "Farm_Huawei", "value": "farm"}, {"key": "Snow_XIAOMI", "value": "snow"},
      {"key": "farm_huawei", "value": "farm2"}, {"key": "Cake_xiaomi", "value": "cake"}]})";
  const auto& games = I18N::mPromoteGamesDic();
  // Four entries make three games, because "Farm_Huawei" and "farm_huawei" are one key in lower
  // case. The later value replaces the earlier one in its place, at index 0.
  ASSERT_EQ(games.size(), 3u);
  EXPECT_EQ(games[0].first, "farm_huawei");
  EXPECT_EQ(games[0].second.value, "farm2");  // the later entry wins

  // A fixed seed makes the draws repeatable, so the sets collected below do not vary between runs.
  EngineRandom().Seed(3);
  channel_.channelName = "XiaoMi";
  std::set<std::string> picked;
  // Reading the value without a check needs at least one match; here two keys contain "xiaomi" in
  // some case.
  for (int i = 0; i < 50; ++i) picked.insert(I18N::GetRandomPromoteGame()->value);
  EXPECT_EQ(picked, (std::set<std::string>{"snow", "cake"}));

  channel_.channelName = "";
  picked.clear();
  for (int i = 0; i < 100; ++i) picked.insert(I18N::GetRandomPromoteGame()->value);
  EXPECT_EQ(picked.size(), 3u);  // an empty channel name matches every game

  channel_.channelName = "oppo";
  EXPECT_EQ(I18N::GetRandomPromoteGame(), std::nullopt);
}

TEST_F(I18NTest, NoSettingsMeansNoPromotedGames) {
  resources_["words"] = "";
  engine::LogCapture log;
  // With no "SettingAsset" resource the list is empty, and a draw from it yields nullopt.
  EXPECT_TRUE(I18N::mPromoteGamesDic().empty());
  EXPECT_EQ(I18N::GetRandomPromoteGame(), std::nullopt);
}

}  // namespace
