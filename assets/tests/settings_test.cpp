#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "assets/addressable_settings.h"
#include "assets/constants.h"
#include "assets/extensions.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"

using OSTREL::Addressable::AddressableSettings;
using OSTREL::Addressable::Constants;
using OSTREL::Addressable::EMode;
using OSTREL::Addressable::Extensions;

namespace {

struct SettingsFixture : ::testing::Test {
  void TearDown() override {
    AddressableSettings::SetInstance(nullptr);
    AddressableSettings::SetResourceLoader(nullptr);
  }
};

}  // namespace

TEST_F(SettingsFixture, LoadsFromTheBuiltInResourceOrLogsItsAbsence) {
  {
    engine::LogCapture capture;
    EXPECT_EQ(AddressableSettings::Instance(), nullptr);
    EXPECT_TRUE(capture.Contains("没有加载到AddressableSettings"));
    EXPECT_EQ(Constants::Mode(), EMode::Development);
  }
  AddressableSettings::SetResourceLoader([](std::string_view name) -> std::optional<std::string> {
    if (name != "AddressableSettings") return std::nullopt;
    return R"({"mode": 2, "bundleId": "com.mossfold", "platform": "android", "channel": "store",
               "typeExtensionInfos": [{"type": "Texture", "extensions": ["png"]},
                                      {"type": "Texture", "extensions": ["jpg"]}]})";
  });
  AddressableSettings* s = AddressableSettings::Instance();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->mode, EMode::PrivateServer);
  EXPECT_EQ(s->maxExecutableRequestCount, 4);
  EXPECT_EQ(s->maxDownloadBytePerSecond, 10485760);
  EXPECT_EQ(s->customId(), "Default");
  EXPECT_EQ(s->typeExtensionInfoMap.at("Texture"), std::vector<std::string>{"jpg"});
  EXPECT_EQ(Constants::FolderAddress(), "com.mossfold/android/store/Default");
  s->extendID = "x";
  EXPECT_EQ(s->customId(), "x");
  EXPECT_EQ(Constants::Mode(), EMode::PrivateServer);
}

TEST_F(SettingsFixture, VariantNamesAreRepairedToTheDefaultList) {
  for (size_t size : {0, 127, 129}) {
    AddressableSettings s;
    if (size) s.variantNames = std::vector<std::string>(size, "n");
    const auto& names = s.VariantNames();
    ASSERT_EQ(names.size(), 128u);
    EXPECT_EQ(names[16], "Default");
    EXPECT_EQ(names[17], "");
    EXPECT_EQ(s.GetVariantGroupNames(7).size(), 16u);
    EXPECT_EQ(s.GetVariantGroupNames(7)[0], "Default");
    EXPECT_TRUE(s.GetVariantGroupNames(8).empty());
  }
  AddressableSettings kept;
  kept.variantNames = std::vector<std::string>(128, "n");
  EXPECT_EQ(kept.VariantNames()[16], "n");
}

TEST_F(SettingsFixture, SettingsSurviveAJsonRoundTrip) {
  AddressableSettings s;
  s.mode = EMode::PublicServer;
  s.typeExtensionInfoMap["Audio"] = {"wav", "ogg"};
  auto back = AddressableSettings::FromJson(s.ToJson());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->mode, EMode::PublicServer);
  EXPECT_EQ(back->typeExtensionInfoMap.at("Audio"), (std::vector<std::string>{"wav", "ogg"}));
  engine::LogCapture capture;
  EXPECT_EQ(AddressableSettings::FromJson("[1, 2"), nullptr);
}

TEST(Constants, AppVersionNumbers) {
  struct Case {
    const char* version;
    const char* number;
  };
  const Case cases[] = {{"1.2.3", "10203"}, {"2.10", "210"},    {"1.0.12", "10012"}, {"3", "3"},
                        {"1.2.x", ""},      {"1..2", ""},       {"", ""},            {"99.99.99.99.99", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    engine::LogCapture capture;
    EXPECT_EQ(Constants::GetAppVersionNumber(c.version), c.number);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), *c.number ? 0 : 1);
  }
}

TEST(Constants, PathsFollowThePlatformFolders) {
  Constants::SetPlatform({"/data/p", "/pkg/s", "/proj/Assets", "1.0"});
  EXPECT_EQ(Constants::LocalFolderPath(), "/data/p/AddressableAssetBundles");
  EXPECT_EQ(Constants::PackFolderPath(), "/pkg/s/AddressableAssetBundles");
  EXPECT_EQ(Constants::OutputFolderPath(), "/proj/AddressableAssetBundles/Outputs");
  EXPECT_EQ(Constants::PackDomain(), "file:////pkg/s/AddressableAssetBundles/");
  EXPECT_EQ(Constants::LocalDomains(), std::vector<std::string>{"file:////proj/AddressableAssetBundles/Outputs/"});
  Constants::SetPlatform({});
}

TEST(Constants, LastResourceVersionIsAPreference) {
  engine::Prefs::Open(std::filesystem::temp_directory_path() /
                      ("mossfold_assets_prefs_" + std::to_string(::getpid()) + ".json"));
  EXPECT_EQ(Constants::LastResourceVersion(), "");
  Constants::SetLastResourceVersion("1.0.9");
  EXPECT_EQ(engine::Prefs::GetString("Addressble_ResourceVersion"), "1.0.9");
  EXPECT_EQ(Constants::LastResourceVersion(), "1.0.9");
}

TEST(Extensions, PathsAndUrls) {
  EXPECT_EQ(Extensions::FormatPath("a\\b//c///d"), "a/b/c//d");
  EXPECT_EQ(Extensions::ToURL("jar:file:///app.apk!/assets"), "jar:file:///app.apk!/assets");
  EXPECT_EQ(Extensions::ToURL("/tmp/x/../y"), "file:////tmp/y");
  EXPECT_TRUE(Extensions::IsSameAs("", ""));
  EXPECT_FALSE(Extensions::IsSameAs("a", "A"));
  EXPECT_TRUE(Extensions::IsDiffWith("a", ""));
}
