// The advert rules: the channel and page matrix of a page change, the refusals with their reasons,
// the cooldown, the cameras and the listener volume under an advert, the 90 s time-out, and the
// notices' analytics events.
#include "engine/audio/audio_listener.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "platform/ads/ad_manager.h"
#include "platform/ads/yq_source.h"
#include "platform/analytics/tests/analytics_fixture.h"
#include "state/game_architecture.h"
#include "state/game_events.h"
#include "state/mossfold.h"
#include "state/mossfold_dhe.h"
#include "state/scene_model.h"

namespace {

// Starts each test from one known state: host ready, full volume, source Loading and the free
// first page change already used. Much of that state is static and outlives a test, so the
// destructor puts it back.
class AdManagerTest : public AnalyticsTest {
 protected:
  AdManagerTest() {
    // The reset comes before the Interface calls, so the test works on architectures free of an
    // earlier test's state.
    GameArchitecture::ResetForTests();
    Mossfold::Interface();
    MossfoldDHE::Interface();
    // The host's answer on readiness: "1" is ready, and the refusals test sets "0" for not ready.
    native.answers[118] = "1";
    engine::AudioListener::SetVolume(1.0f);
    YQSource::interstitialSource = EInterstitialSource::Loading;
    // Without this, the first change from P100 to P101 in a test would be let off without an
    // advert.
    engine::Prefs::SetInt("IsFirstPlayWelcomeAD", 1);
    client = MakeClient();
    ads = AdManager::Instance();
  }
  ~AdManagerTest() override {
    // Needed because a test can end silent: the volume test finishes its 0.5 pass at 0.
    engine::AudioListener::SetVolume(1.0f);
    YQSource::interstitialSource = EInterstitialSource::Loading;
    GameArchitecture::ResetForTests();
    Mossfold::isReady = false;
    Mossfold::timer = nullptr;
    MossfoldDHE::isDHEReady = false;
    MossfoldDHE::timer = nullptr;
  }
  // The facade asks its host for the channel each time.
  void UseChannel(const std::string& channel) { native.answers[126] = channel; }
  SceneModel* Scenes() { return MossfoldDHE::Interface()->GetModel<SceneModel>(); }
  // Sets the starting page itself, so a change does not depend on where the last one ended. The
  // advert is expected on the announcement of the move; the target page is never entered here.
  void ChangePage(PageNumber from, PageNumber to) {
    Scenes()->EnterScene(from);
    Scenes()->WillGotoScene(to);
  }
  // A running total since the test began, so the table test compares it before and after each
  // change.
  int Shown() const { return native.Count(31); }
  // The advert events queued in the client (it is not armed, so nothing leaves).
  std::vector<std::vector<std::string>> AdEvents(const std::string& action = "interstitial") {
    std::vector<std::vector<std::string>> events;
    for (const LumbrookEvent& e : client->ReuseDelayYQEvents())
      if (e.action == action) events.push_back(e.parameters);
    return events;
  }

  LumbrookHelper* client = nullptr;
  AdManager* ads = nullptr;
};

TEST_F(AdManagerTest, APageChangeShowsAnInterstitialByChannelAndPage) {
  // The three ints are written to the preferences before the change. The preset is the source
  // before it, and the last field is the source expected after it.
  struct Case {
    const char* channel;
    PageNumber from, to;
    int firstSeen, rateUs, notification;
    EInterstitialSource preset;
    bool shown;
    EInterstitialSource source;
  };
  using P = PageNumber;
  using S = EInterstitialSource;
  // The rows for P100 to P102 show the extra conditions: VIVO needs the rate-us mark, APP_STORE
  // needs the notification mark as well, and an advert shown this way turns the source to Play.
  // From P101 to P102, GOOGLE_PLAY turns a preset Map into Loading while XYX233 keeps it.
  const Case cases[] = {
      {"GOOGLE_PLAY", P::P100, P::P101, 1, 1, 1, S::Loading, false, S::Loading},
      {"OPPO", P::P100, P::P102, 1, 1, 1, S::Loading, false, S::Loading},
      {"VIVO", P::P100, P::P101, 1, 0, 0, S::Loading, true, S::Loading},
      {"VIVO", P::P000, P::P101, 1, 0, 0, S::Loading, true, S::Loading},
      {"VIVO", P::P100, P::P102, 1, 0, 0, S::Loading, false, S::Loading},
      {"VIVO", P::P100, P::P102, 1, 1, 0, S::Loading, true, S::Play},
      {"APP_STORE", P::P100, P::P102, 1, 1, 0, S::Loading, false, S::Loading},
      {"APP_STORE", P::P100, P::P102, 1, 1, 1, S::Loading, true, S::Play},
      {"GOOGLE_PLAY", P::P101, P::P102, 1, 0, 0, S::Map, true, S::Loading},
      {"XYX233", P::P101, P::P102, 1, 0, 0, S::Map, true, S::Map},
      {"HUAWEI_GAME", P::P102, P::P101, 1, 0, 0, S::Home, true, S::Home},
      {"VIVO", P::None, P::P100, 1, 0, 0, S::Loading, false, S::Loading},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.channel) + " " + PageNumberName(c.from) + " -> " + PageNumberName(c.to));
    UseChannel(c.channel);
    engine::Prefs::SetInt("IsFirstPlayWelcomeAD", c.firstSeen);
    engine::Prefs::SetInt("225_RateUs", c.rateUs);
    engine::Prefs::SetInt("225_RegisterNotification", c.notification);
    YQSource::interstitialSource = c.preset;
    const int before = Shown();
    ChangePage(c.from, c.to);
    EXPECT_EQ(Shown() - before, c.shown ? 1 : 0);
    EXPECT_EQ(YQSource::interstitialSource, c.source);
    // A page the rules pass over is refused silently, and an advert asked for is reported only at
    // its start notice, which this test never sends.
    EXPECT_TRUE(AdEvents().empty());
    // Clears the cooldown so that no row depends on the one before.
    ads->ResetTimeSinceLastCloseInterstitial();
  }
}

// The same change is made twice: the first shows nothing but sets the preference to 1, and the
// second shows an advert.
TEST_F(AdManagerTest, TheFirstChangeAwayFromTheWelcomePageIsFree) {
  UseChannel("VIVO");
  engine::Prefs::SetInt("IsFirstPlayWelcomeAD", 0);
  ChangePage(PageNumber::P100, PageNumber::P101);
  EXPECT_EQ(Shown(), 0);
  EXPECT_EQ(engine::Prefs::GetInt("IsFirstPlayWelcomeAD"), 1);
  ChangePage(PageNumber::P100, PageNumber::P101);
  EXPECT_EQ(Shown(), 1);
}

// The cooldown is counted from the close. At 60 seconds the change is refused, and after 31 more,
// at 91, it is past the 90 and shows the second advert.
TEST_F(AdManagerTest, ASecondChangeWithinNinetySecondsOfACloseIsACooldown) {
  ChangePage(PageNumber::P101, PageNumber::P102);
  ASSERT_EQ(Shown(), 1);
  // The host here only counts the request to show, so the test sends the start and close notices
  // itself.
  QVNative::Instance().OnInterstitialStart.Invoke("net");
  host.StepSeconds(5.0f);
  QVNative::Instance().OnInterstitialClose.Invoke("net");
  host.StepSeconds(60.0f);
  ChangePage(PageNumber::P102, PageNumber::P101);
  EXPECT_EQ(Shown(), 1);
  ASSERT_FALSE(AdEvents().empty());
  EXPECT_EQ(AdEvents().back(), (std::vector<std::string>{"3", "1", "Cooldown", "ReachableViaLocalAreaNetwork"}));
  EXPECT_TRUE(log.Contains("------------------interstitialCooldown-------------------"));
  host.StepSeconds(31.0f);
  ChangePage(PageNumber::P101, PageNumber::P102);
  EXPECT_EQ(Shown(), 2);
}

// Each row leaves a single cause for refusal: the first is ready but has no network, the second
// has a network but is not ready. ShowInterstitial is called directly, so the page rules play no
// part.
TEST_F(AdManagerTest, RefusalsAreReportedWithTheirReasons) {
  struct Case {
    engine::NetworkReachability network;
    const char* ready;
    std::vector<std::string> values;
    const char* line;
  };
  const Case cases[] = {
      {engine::NetworkReachability::NotReachable, "1", {"3", "1", "NetworkNotReachable", "NotReachable"},
       "------------------interstitialNetworkNotReachable-------------------"},
      {engine::NetworkReachability::ReachableViaCarrierDataNetwork, "0",
       {"3", "1", "NotReady", "ReachableViaCarrierDataNetwork"}, "------------------interstitialNotReady-------------------"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    engine::Network::SetInternetReachability(c.network);
    native.answers[118] = c.ready;
    ads->ShowInterstitial();
    EXPECT_EQ(Shown(), 0);
    // Events pile up over the rows, so only the newest is compared.
    EXPECT_EQ(AdEvents().back(), c.values);
    EXPECT_TRUE(log.Contains(c.line));
  }
}

// Five notices give three interstitial events and one banner event. Revenue makes no event of its
// own: it is held until the close, whose event carries the network and amount, so it has to arrive
// before the close.
TEST_F(AdManagerTest, TheNoticesReportStartFinishWithRevenueAndClicks) {
  QVNative& native_ = QVNative::Instance();
  YQSource::interstitialSource = EInterstitialSource::Map;
  native_.OnInterstitialStart.Invoke("net");
  native_.OnAdRevenue.Invoke(2, 0.25, "USD", "NetA", "");
  // The first argument picks the event's action: 2 is counted under interstitial and 1 under
  // banner.
  native_.OnAdsClick.Invoke(2, "NetA");
  native_.OnAdsClick.Invoke(1, "NetA");
  native_.OnInterstitialClose.Invoke("net");
  const auto events = AdEvents();
  ASSERT_EQ(events.size(), 3u);
  // The second value follows the source: 11 under Map here, 1 under Loading in the refusals test.
  // The banner click below has 1 even while the source is Map.
  EXPECT_EQ(events[0], (std::vector<std::string>{"1", "11", "", "ReachableViaLocalAreaNetwork"}));
  EXPECT_EQ(events[1], (std::vector<std::string>{"4", "11", "", "ReachableViaLocalAreaNetwork"}));
  EXPECT_EQ(events[2], (std::vector<std::string>{"2", "11", "", "ReachableViaLocalAreaNetwork", "NetA", "0.25"}));
  EXPECT_EQ(AdEvents("banner"), (std::vector<std::vector<std::string>>{{"4", "1", "", "ReachableViaLocalAreaNetwork"}}));
  // The close puts the source back, so the next advert is not credited to the place that asked for
  // this one.
  EXPECT_EQ(YQSource::interstitialSource, EInterstitialSource::Loading);
  EXPECT_TRUE(log.Contains("InitAd OnAdRevenue - adFormat = 2, adRevenue = 0.25"));
}

TEST_F(AdManagerTest, TheListenerVolumeIsBroughtBackOnlyFromOne) {
  for (float volume : {1.0f, 0.0f, 0.5f}) {
    SCOPED_TRACE(volume);
    engine::AudioListener::SetVolume(volume);
    QVNative::Instance().OnInterstitialStart.Invoke("net");
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    QVNative::Instance().OnInterstitialClose.Invoke("net");
    EXPECT_EQ(engine::AudioListener::volume(), volume == 1.0f ? 1.0f : 0.0f);
  }
}

// Adds a camera under the channel that blanks them. Its mask 0x5 differs from the blanked 0, so a
// restored mask can be told from one left blank.
class AppStoreAdTest : public AdManagerTest {
 protected:
  AppStoreAdTest() {
    UseChannel("APP_STORE");
    camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->SetCullingMask(0x5);
  }
  engine::Camera* camera = nullptr;
};

TEST_F(AppStoreAdTest, AnAdvertBlanksTheCamerasUntilItsCloseAndHoldsSceneChanges) {
  ads->ShowInterstitial();
  // The hold begins with the request, before the host has sent any start notice.
  EXPECT_TRUE(AdManager::IsAdPlaying());
  EXPECT_EQ(camera->CullingMask(), 0);
  // The start notice blanks again: the mask from before the advert is the one kept.
  QVNative::Instance().OnInterstitialStart.Invoke("net");
  EXPECT_TRUE(log.Contains("AdManagerPlayingInterstitialStart"));
  host.StepSeconds(30.0f);
  EXPECT_TRUE(AdManager::IsAdPlaying());
  QVNative::Instance().OnInterstitialClose.Invoke("net");
  EXPECT_FALSE(AdManager::IsAdPlaying());
  // Had the second blanking saved the mask again, it would have kept 0 and this would fail.
  EXPECT_EQ(camera->CullingMask(), 0x5);
  EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
}

// No close notice is sent, so the time-out alone must end the hold; otherwise the cameras would
// stay blank and scene changes would keep waiting. At 89 seconds the advert still counts as
// playing, and at 90.5 it has passed the 90 second limit.
TEST_F(AppStoreAdTest, TheTimeOutWithoutACloseNoticeRestoresMasksAndVolume) {
  ads->ShowInterstitial();
  QVNative::Instance().OnInterstitialStart.Invoke("net");
  EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
  host.StepSeconds(89.0f);
  EXPECT_TRUE(AdManager::IsAdPlaying());
  host.StepSeconds(1.5f);
  EXPECT_FALSE(AdManager::IsAdPlaying());
  EXPECT_TRUE(log.Contains("AdManager_AdTimeout"));
  EXPECT_EQ(camera->CullingMask(), 0x5);
  EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
}

// Four list events over two channels give two adverts in all. The cooldown is cleared before each
// event, so it cannot be what holds the others back.
TEST_F(AdManagerTest, ListsAskForAdvertsOnTheirChannelsOnly) {
  for (const char* channel : {"GOOGLE_PLAY", "XYX233"}) {
    UseChannel(channel);
    ads->ResetTimeSinceLastCloseInterstitial();
    MossfoldDHE::Interface()->SendEvent(NpcListOpenChangedEvent(true));
    ads->ResetTimeSinceLastCloseInterstitial();
    MossfoldDHE::Interface()->SendEvent(FacialListOpenChangedEvent(true));
  }
  EXPECT_EQ(Shown(), 2);
  EXPECT_EQ(YQSource::interstitialSource, EInterstitialSource::Emoji);
}

}  // namespace

namespace {

TEST_F(AdManagerTest, GoingAwayTheRulesLeaveEveryOtherListenerOfTheNotices) {
  // Another listener of the clicks: each notice numbers its listeners itself, so the rules take away
  // only their own.
  int clicks = 0;
  QVNative::Instance().OnAdsClick.Add([&](int, const std::string&) { ++clicks; });
  engine::Object::Destroy(ads->gameObject());
  // The step lets the destruction go through before the notices are sent.
  host.Step();
  QVNative::Instance().OnAdsClick.Invoke(2, "net");
  QVNative::Instance().OnInterstitialStart.Invoke("net");
  // The count shows that the other listener still hears clicks; the missing log line shows that
  // the rules no longer hear the start.
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(log.Contains("------------------OnInterstitialStartCallback-------------------"));
}

}  // namespace
