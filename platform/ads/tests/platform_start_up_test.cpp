// The platform layer's settings at start-up: the client's log switch follows the build's, and the
// service's address and the channels' ids and keys come from the run's environment.
#include <cstdlib>

#include "foundation/setting_reader.h"
#include "platform/ads/platform_start_up.h"
#include "platform/analytics/init_yq.h"
#include "platform/analytics/tests/analytics_fixture.h"
#include "platform/analytics/yq_utils.h"

namespace {

class PlatformStartUpTest : public AnalyticsTest {
 protected:
  // The environment, the channel keys and the region base are shared by the whole process, so
  // values left here would leak into later tests.
  ~PlatformStartUpTest() override {
    for (const char* name : {"MOSSFOLD_LUMBROOK_URL_PREFIX", "MOSSFOLD_LUMBROOK_APP_ID_APP_STORE",
                             "MOSSFOLD_LUMBROOK_APP_KEY_APP_STORE", "MOSSFOLD_REGION_CHECK_URL"})
      unsetenv(name);
    SettingReader::Release();
    InitYQ::channelKeys.clear();
    YQUtils::regionServiceBase.clear();
  }
};

TEST_F(PlatformStartUpTest, TheLogSwitchFollowsTheBuildsAndTheAddressesComeFromTheEnvironment) {
  struct Case {
    const char* settingAsset;
    bool logEnable;
  };
  // The third case has no "IsLogEnabled" at all and must read as false.
  for (const Case& c : {Case{R"({"IsLogEnabled": false})", false}, Case{R"({"IsLogEnabled": true})", true},
                        Case{"{}", false}}) {
    SCOPED_TRACE(c.settingAsset);
    host.WriteResource("SettingAsset.json", c.settingAsset);
    // Dropping the reader makes the next read load the asset just written, not the previous
    // case's.
    SettingReader::Release();
    // The switch starts at the opposite of the expected value, so the check passes only if
    // ReadSettings really writes it.
    Settings().logEnable = !c.logEnable;
    PlatformStartUp::ReadSettings();
    EXPECT_EQ(Settings().logEnable, c.logEnable);
  }
  setenv("MOSSFOLD_LUMBROOK_URL_PREFIX", "https://analytics.example/v1/track/", 1);
  setenv("MOSSFOLD_LUMBROOK_APP_ID_APP_STORE", "12", 1);
  setenv("MOSSFOLD_LUMBROOK_APP_KEY_APP_STORE", "00112233445566ff", 1);
  setenv("MOSSFOLD_REGION_CHECK_URL", "https://region.example", 1);
  PlatformStartUp::ReadSettings();
  EXPECT_EQ(Settings().lumBrookUrlPrefix, "https://analytics.example/v1/track/");
  EXPECT_EQ(InitYQ::channelKeys["APP_STORE"].appID, "12");
  EXPECT_EQ(InitYQ::channelKeys["APP_STORE"].appKey, "00112233445566ff");
  // Indexing adds an empty entry for an absent channel, so this holds whether or not ReadSettings
  // made one.
  EXPECT_TRUE(InitYQ::channelKeys["GOOGLE_PLAY"].appKey.empty());
  // The check's address is the configured base with "/cn" added.
  EXPECT_EQ(YQUtils::MAINLAND_IP_CHECK_URL(), "https://region.example/cn");
}

}  // namespace
