#include "foundation/setting_asset.h"

#include <gtest/gtest.h>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "foundation/base_setting_asset.h"
#include "foundation/setting_reader.h"
#include "resource_fixture.h"

namespace {

using Reader = IScriptableObjectReader<SettingReader, SettingAsset>;

class SettingAssetTest : public ResourceFixture {};

// Passes itself to the base so that the base can create and store this concrete type. kTypeName is
// also the resource name under which its JSON is found.
struct TimeLikeSetting : BaseSettingAsset<TimeLikeSetting> {
  static constexpr const char* kTypeName = "TimeLikeSetting";
  std::string url = "default-url";
  int createdCalls = 0;
  void OnCreatedRuntime() override { ++createdCalls; }
  // Only url is offered to the visitor, under the key that the JSON uses, so createdCalls takes no
  // part in loading.
  template <class V>
  void VisitFields(V& v) {
    v("url", url);
  }
};

TEST_F(SettingAssetTest, SubGameAssetWinsOverTheMainOne) {
  resources_["SettingAsset"] = R"({"GameName": "Main"})";
  resources_["SubGameSettingAsset"] = R"({"GameName": "Sub"})";
  ASSERT_NE(Reader::ScriptableObject(), nullptr);
  EXPECT_EQ(Reader::ScriptableObject()->GameName, "Sub");
  // A count of zero shows that the main asset is not even requested once the sub-game one is
  // found, rather than loaded and then overwritten.
  EXPECT_EQ(loads_["SettingAsset"], 0);
}

TEST_F(SettingAssetTest, MainAssetKeepsDefaultsForFieldsItDoesNotName) {
  // Enums arrive as plain numbers: 6 becomes Chinese, and 0, 2, 4 become LeftTop, RightTop and
  // RightBottom.
  resources_["SettingAsset"] = R"({"GameName": "Mossfold", "Language": 6, "IsLogEnabled": true,
                                   "CommandPostions": [0, 2, 4], "channels": [{"channelType": 3, "appID": "x"}]})";
  SettingAsset* s = Reader::ScriptableObject();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->GameName, "Mossfold");
  EXPECT_EQ(s->Language, SystemLanguage::Chinese);
  EXPECT_TRUE(s->IsLogEnabled);
  EXPECT_EQ(s->CommandPostions,
            (std::vector<CommandPosEnum>{CommandPosEnum::LeftTop, CommandPosEnum::RightTop, CommandPosEnum::RightBottom}));
  // The JSON names none of the next three fields, so they still hold what the class itself sets.
  EXPECT_TRUE(s->IsNeedHotFix);
  EXPECT_EQ(s->channelName, "APP_STORE");
  EXPECT_EQ(s->ResLoadFrom, SettingAsset::WebResLoadFrom::LocalServer);
  EXPECT_EQ(Reader::ScriptableObject(), s);  // loaded once
  EXPECT_EQ(loads_["SettingAsset"], 1);
}

TEST_F(SettingAssetTest, MissingResourceIsLoggedAndRetried) {
  engine::LogCapture log;
  EXPECT_EQ(Reader::ScriptableObject(), nullptr);
  EXPECT_TRUE(log.Contains("Resources 资源目录中无法找到 配置文件 -> SettingAsset"));
  // A failed load is not remembered: the same call succeeds as soon as the resource exists. The
  // empty JSON object is valid and leaves GameName at its default.
  resources_["SettingAsset"] = "{}";
  ASSERT_NE(Reader::ScriptableObject(), nullptr);
  EXPECT_EQ(Reader::ScriptableObject()->GameName, "GameTemplate");
}

TEST_F(SettingAssetTest, StreamingAssetsJsonOverridesByFieldName) {
  resources_["SettingAsset"] = R"({"GameName": "Mossfold", "BuildTime": "100"})";
  Reader::ResetToStreamingAssetJson();  // nothing loaded yet: nothing happens
  // This pointer is used through all the resets below, so the checks also show that the override
  // writes into the existing object instead of replacing it.
  SettingAsset* s = Reader::ScriptableObject();
  Reader::ResetToStreamingAssetJson();  // no file: unchanged
  EXPECT_EQ(s->BuildTime, "100");
  // An empty file counts as no override, so BuildTime stays at "100".
  ASSERT_TRUE(engine::WriteFileAtomic(streaming_ / "settingasset.json", ""));
  Reader::ResetToStreamingAssetJson();
  EXPECT_EQ(s->BuildTime, "100");
  ASSERT_TRUE(engine::WriteFileAtomic(streaming_ / "settingasset.json", R"({"BuildTime": "200", "IsStaging": false})"));
  Reader::ResetToStreamingAssetJson();
  EXPECT_EQ(s->BuildTime, "200");
  EXPECT_FALSE(s->IsStaging);
  EXPECT_EQ(s->GameName, "Mossfold");
}

TEST_F(SettingAssetTest, BaseSettingAssetFallsBackToDefaultsAndKeepsTheObject) {
  // The stored instance outlives a test, so it is cleared before each half and again at the end.
  // Without that, an object from an earlier read would be returned and the resource added later
  // would not be looked at.
  TimeLikeSetting::SetInstance(nullptr);
  TimeLikeSetting& first = TimeLikeSetting::Instance();
  EXPECT_EQ(first.url, "default-url");
  TimeLikeSetting& second = TimeLikeSetting::Instance();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(second.createdCalls, 2);  // the hook runs on every read

  TimeLikeSetting::SetInstance(nullptr);
  resources_["TimeLikeSetting"] = R"({"url": "https://time.example"})";
  EXPECT_EQ(TimeLikeSetting::Instance().url, "https://time.example");
  TimeLikeSetting::SetInstance(nullptr);
}

TEST_F(SettingAssetTest, BaseUrlFollowsTheResourceSource) {
  FoundationHost::SetDataPath("/app/data");
  SettingAsset s;
  s.RootFolder = "r";
  s.BuildTime = "b";
  s.CDNBaseUrl = "https://cdn";
  s.LocalBaseUrl = "http://local";
  s.InstantGameCDN = "https://instant";
  struct Case {
    SettingAsset::WebResLoadFrom from;
    DeployTargetEnum target;
    const char* url;
    const char* ping;
  };
  // The deploy target matters only for some sources. With CDNServer, InstantGame replaces the
  // base/RootFolder/BuildTime form by InstantGameCDN and a fixed suffix; with LocalStreamingAssets
  // it leads out of the data folder to a sibling. The value 7 matches none of the sources above
  // it: the URL then takes the local server form and the ping address is empty.
  const Case cases[] = {
      {SettingAsset::WebResLoadFrom::CDNServer, DeployTargetEnum::Oppo, "https://cdn/r/b/", "cdn.mossfold.example"},
      {SettingAsset::WebResLoadFrom::CDNServer, DeployTargetEnum::InstantGame, "https://instant/CUS%252F",
       "cdn.mossfold.example"},
      {SettingAsset::WebResLoadFrom::LocalServer, DeployTargetEnum::Oppo, "http://local/r/b/", "192.168.1.10"},
      {SettingAsset::WebResLoadFrom::LocalStreamingAssets, DeployTargetEnum::Vivo, "file:////app/data/", "127.0.0.1"},
      {SettingAsset::WebResLoadFrom::LocalStreamingAssets, DeployTargetEnum::InstantGame,
       "file:////app/data/../CustomCloudAssets/", "127.0.0.1"},
      {static_cast<SettingAsset::WebResLoadFrom>(7), DeployTargetEnum::Oppo, "http://local/r/b/", ""},
  };
  for (const Case& c : cases) {
    s.ResLoadFrom = c.from;
    s.DeployTarget = c.target;
    EXPECT_EQ(s.GetBaseUrl(), c.url);
    EXPECT_EQ(s.PingUrl(), c.ping);
  }
}

TEST_F(SettingAssetTest, CurrentChannelAndCopyright) {
  SettingAsset s;
  // Two entries share the Vivo target, so expecting "v1" pins down that the first match in list
  // order wins.
  s.channels = {{"web", DeployTargetEnum::WebHtml, "w", "", {}, false, false},
                {"vivo", DeployTargetEnum::Vivo, "v1", "", {}, false, false},
                {"vivo2", DeployTargetEnum::Vivo, "v2", "", {}, false, false}};
  s.DeployTarget = DeployTargetEnum::Vivo;
  ASSERT_NE(s.GetCurrent(), nullptr);
  EXPECT_EQ(s.GetCurrent()->appID, "v1");
  // No entry has this target. The lookup then logs and returns null, so callers have to test the
  // pointer before using it.
  s.DeployTarget = DeployTargetEnum::Wechat;
  engine::LogCapture log;
  EXPECT_EQ(s.GetCurrent(), nullptr);
  EXPECT_TRUE(log.Contains("No channel info set for current deploy target"));

  // Distinct digits make the order readable in the result: parts 6, 3, 2 on the first line, then
  // 1, 4, 5 on the second.
  s.code1 = "1", s.code2 = "2", s.code3 = "3", s.code4 = "4", s.code5 = "5", s.code6 = "6";
  EXPECT_EQ(s.GetCopyRightString(), "6 3 2\n1 4 5");
}

}  // namespace
