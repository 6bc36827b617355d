// The desktop advert stand-in under the real rules: ready after its seconds, the drawn card over
// the game, and the start, revenue and close replies through the host's reply path.
#include "engine/core/game_object.h"
#include "engine/native/desktop_native_host.h"
#include "flow/launcher/zk_application.h"
#include "platform/ads/ad_manager.h"
#include "platform/ads/advert_stand_in.h"
#include "platform/analytics/tests/analytics_fixture.h"
#include "state/game_architecture.h"
#include "state/mossfold.h"
#include "state/mossfold_dhe.h"

namespace {

constexpr const char* kCardTemplate = R"({"name": "AdvertCard", "components": [{"type": "RectTransform"}],
  "children": [{"name": "card", "components": [{"type": "RectTransform"}]},
               {"name": "closeBtn", "components": [{"type": "RectTransform"}]}]})";

class AdvertStandInTest : public AnalyticsTest {
 protected:
  AdvertStandInTest() {
    GameArchitecture::ResetForTests();
    Mossfold::Interface();
    MossfoldDHE::Interface();
    host.WriteResource("AdvertCard.prefab", kCardTemplate);
    engine::DesktopNativeHost::Settings settings;
    settings.dataFolder = host.Paths().persistentDataPath;
    settings.channel = "GOOGLE_PLAY";
    desktop = std::make_shared<engine::DesktopNativeHost>(settings);
    // The tests step 3.1 and 5.1 seconds, just past these two limits.
    standIn = std::make_shared<AdvertStandIn>(AdvertStandIn::Settings{.readySeconds = 3.0, .showSeconds = 5.0});
    desktop->SetAdvertProvider(standIn);
    QVNative::ResetInstance();
    QVNative::SetTransport(desktop);
    engine::GameObject::Create(ZKApplication::kObjectName)->AddComponent<ZKApplication>();
    client = MakeClient();
    AdManager::Instance();
  }
  // The ready flags and timers are statics that outlive the fixture, so they are put back for the
  // next test.
  ~AdvertStandInTest() override {
    GameArchitecture::ResetForTests();
    Mossfold::isReady = false;
    Mossfold::timer = nullptr;
    MossfoldDHE::isDHEReady = false;
    MossfoldDHE::timer = nullptr;
  }
  // Reads the client's queue of waiting events, which keeps the order of tracking, so index 0 is
  // the oldest advert event. Each entry holds the values AdsValues builds: action, source, fail
  // reason and network state.
  std::vector<std::vector<std::string>> AdEvents() {
    std::vector<std::vector<std::string>> events;
    for (const LumbrookEvent& e : client->ReuseDelayYQEvents())
      if (e.action == "interstitial") events.push_back(e.parameters);
    return events;
  }

  std::shared_ptr<engine::DesktopNativeHost> desktop;
  std::shared_ptr<AdvertStandIn> standIn;
  LumbrookHelper* client = nullptr;
};

TEST_F(AdvertStandInTest, TheCardShowsItsTimeAndTheRulesHearItsReplies) {
  AdManager::Instance()->ShowInterstitial();
  // No time has passed yet, so the request fails: "3" is EYQAdsAction::Failed and "1" is the
  // default source, EInterstitialSource::Loading.
  EXPECT_EQ(AdEvents(), (std::vector<std::vector<std::string>>{{"3", "1", "NotReady", "ReachableViaLocalAreaNetwork"}}));
  host.StepSeconds(3.1f);
  AdManager::Instance()->ShowInterstitial();
  EXPECT_TRUE(standIn->IsShowing());
  EXPECT_NE(engine::GameObject::Find("AdvertCard"), nullptr);
  host.Step(2);
  ASSERT_EQ(AdEvents().size(), 2u);
  // "1" is EYQAdsAction::Start. The reason is an empty string because AdsValues writes
  // AdsFailReason::None that way.
  EXPECT_EQ(AdEvents()[1], (std::vector<std::string>{"1", "1", "", "ReachableViaLocalAreaNetwork"}));
  // Not ready again while it shows.
  EXPECT_EQ(QVNative::Instance().IsInterstitialReady(), false);
  host.StepSeconds(5.1f);
  EXPECT_FALSE(standIn->IsShowing());
  EXPECT_EQ(engine::GameObject::Find("AdvertCard"), nullptr);
  ASSERT_EQ(AdEvents().size(), 3u);
  // "2" is EYQAdsAction::Finish, and this event carries two more values after the usual four.
  EXPECT_EQ(AdEvents()[2], (std::vector<std::string>{"2", "1", "", "ReachableViaLocalAreaNetwork", "DesktopStandIn", "0"}));
  // The close started the cooldown: a second advert within 90 s is refused.
  AdManager::Instance()->ShowInterstitial();
  // A refusal is tracked as an event too, with its reason as the third value.
  EXPECT_EQ(AdEvents().back()[2], "Cooldown");
}

TEST_F(AdvertStandInTest, TheStandInIsOffUnlessItsSettingIsGiven) {
  unsetenv("MOSSFOLD_ADVERT_READY_SECONDS");
  EXPECT_EQ(AdvertStandIn::FromEnvironment(), nullptr);
  setenv("MOSSFOLD_ADVERT_READY_SECONDS", "2", 1);
  setenv("MOSSFOLD_ADVERT_SHOW_SECONDS", "7.5", 1);
  std::shared_ptr<AdvertStandIn> made = AdvertStandIn::FromEnvironment();
  ASSERT_TRUE(made);
  EXPECT_EQ(made->settings().readySeconds, 2.0);
  EXPECT_EQ(made->settings().showSeconds, 7.5);
  setenv("MOSSFOLD_ADVERT_READY_SECONDS", "soon", 1);
  EXPECT_EQ(AdvertStandIn::FromEnvironment(), nullptr);
  unsetenv("MOSSFOLD_ADVERT_READY_SECONDS");
  unsetenv("MOSSFOLD_ADVERT_SHOW_SECONDS");
}

}  // namespace
