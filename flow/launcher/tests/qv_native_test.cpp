// The facade of the host layer: every operation's call kind, code and parameter text, the
// answers it reads, the dispatch of the host's replies, the click debounce, the local file helpers
// and the two other variants.
#include "flow/launcher/qv_native.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/behaviour.h"
#include "engine/core/file_io.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/message.h"
#include "engine/core/prefs.h"
#include "engine/native/network_reachability.h"
#include "engine/native/recording_native_transport.h"
#include "engine/render/screen.h"
#include "engine/testing/test_host.h"
#include "flow/launcher/qv_native_variants.h"
#include "flow/launcher/zk_application.h"

namespace {

using engine::NativeCallKind;
using Call = engine::RecordingNativeTransport::Call;

// Fixture for a facade whose instance, transport and variant are static state. A test gets a fresh
// instance wired to a recording transport, so what one test sets up in the instance does not leak
// into the next.
class QVNativeTest : public ::testing::Test {
 protected:
  // The old instance is dropped before the transport is set, so that the instance a test first
  // asks for talks to this fixture's recorder. Tests that reset midway and still want the recorder
  // repeat the same pair of calls.
  QVNativeTest() {
    QVNative::ResetInstance();
    QVNative::SetTransport(&native);
  }
  // The body runs before the members are destroyed, so the facade goes while the transport it
  // points to is still alive. Reachability is global and some tests switch the network off, so it
  // is put back here.
  ~QVNativeTest() override {
    QVNative::ResetInstance();
    engine::Network::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  // Fetches the instance on every call instead of keeping a reference, because tests reset the
  // singleton midway and a stored reference would then dangle.
  QVNative& facade() { return QVNative::Instance(); }
  // Plays the host's side. A reply is one text of three fields joined by "#$#": tag, value, action
  // code. "5#$#Y#$#3" is tag 5, value "Y", code 3.
  void Reply(const std::string& message) { facade().Native_Callback(message); }

  // Declared before the transport, so it is built first and destroyed last.
  engine::testing::TestHost host;
  // Keeps the requests in order in calls and answers string requests from answers, keyed by code.
  // Clearing calls leaves the prepared answers in place.
  engine::RecordingNativeTransport native;
};

// Table test: a row makes one facade request and compares the whole recorded call, so a change of
// kind, code, tag or text fails under the row's name.
TEST_F(QVNativeTest, EveryRequestGoesByItsCodeWithItsParameterText) {
  struct Case {
    const char* name;
    std::function<void(QVNative&)> call;
    // In order: call kind, code, tag, parameter text. Requests that take no tag record 0, while
    // ShowMessageBox without one records -1.
    Call expected;
  };
  // Short names keep the rows readable: V expects no answer, C may be answered later through a
  // callback, R returns a string at once.
  const NativeCallKind V = NativeCallKind::Void, C = NativeCallKind::VoidCallback, R = NativeCallKind::RetStr;
  // An empty callback. Rows that pass it still expect kind C, so the kind follows from the
  // operation and not from whether somebody waits for the answer.
  const QVNative::Callback none;
  // Separators belong to the operation: some join with "|", some with ",", the feed list with
  // "|||". Flags are written 1 or 0. Floats get two decimals with halves rounded up here: 0.125
  // gives "0.13", where plain printf rounding would usually give "0.12". An absent leading field
  // keeps its separator, as in ",,url" for RateDoRating. The score 9000000000 does not fit 32
  // bits, so it guards the 64-bit path.
  const std::vector<Case> cases = {
      {"OpenURL", [](QVNative& q) { q.OpenURL("https://a.b/c"); }, {V, 1, 0, "https://a.b/c"}},
      {"OpenURL in the app", [](QVNative& q) { q.OpenURL("https://a.b/c", true); }, {V, 1, 0, "https://a.b/c|||1"}},
      {"SendEMail", [](QVNative& q) { q.SendEMail("to@x", "S", "C", "A"); }, {V, 2, 0, "to@x|S|C|A"}},
      {"SendEMail whole", [](QVNative& q) { q.SendEMail("contact text"); }, {V, 2, 0, "contact text"}},
      {"ShowMessageBoxYesNo", [&](QVNative& q) { q.ShowMessageBoxYesNo("T", "M", 5, none); }, {C, 3, 5, "T|M"}},
      {"ShowMessageBox", [](QVNative& q) { q.ShowMessageBox("T", "M"); }, {C, 7, -1, "T|M"}},
      {"FacebookUploadPhoto", [](QVNative& q) { q.FacebookUploadPhoto("p.png", "d", "fb"); }, {V, 8, 0, "fb|p.png|d"}},
      {"SharePhoto", [](QVNative& q) { q.SharePhoto("p.png", "d", "fb"); }, {V, 8, 0, "fb|p.png|d"}},
      {"ShowBanner", [](QVNative& q) { q.ShowBanner("ad7", '2', 10, 20); }, {V, 12, 0, "2,10,20,0,0,ad7,0,0"}},
      {"HideBanner", [](QVNative& q) { q.HideBanner(); }, {V, 13, 0, ""}},
      {"ShowMoreGameButton", [](QVNative& q) { q.ShowMoreGameButton(1, 2, 3, 4, "app", "url", 'w', true); },
       {V, 19, 0, "1,2,3,4,w,app,url,1"}},
      {"HideMoreGameButton", [](QVNative& q) { q.HideMoreGameButton(); }, {V, 20, 0, ""}},
      {"CheckRatingOnStartup", [](QVNative& q) { q.CheckRatingOnStartup("t", "m", "u", true); }, {V, 22, 0, "t,m,u,1"}},
      {"PromptForRating", [](QVNative& q) { q.PromptForRating("t", "m", "u", false); }, {V, 23, 0, "t,m,u,0"}},
      {"ShowMoreGameDialog", [](QVNative& q) { q.ShowMoreGameDialog("app", "url"); }, {V, 25, 0, "app,url"}},
      {"GetDeviceModel", [](QVNative& q) { q.GetDeviceModel(); }, {R, 26, 0, ""}},
      {"ShowAwardDialog", [](QVNative& q) { q.ShowAwardDialog("app", "url"); }, {V, 29, 0, "app|url"}},
      {"ShowARCamera", [&](QVNative& q) { q.ShowARCamera(100, "", false, false, false, false, none, false, "OPEN_ALBUM,0"); },
       {C, 30, 100, "|0|0|0|0|0|OPEN_ALBUM,0"}},
      {"ShowInterstitial", [](QVNative& q) { q.ShowInterstitial(QVNative::InterstitialLocation::HomeScreen); }, {V, 31, 0, "2"}},
      {"GetDeviceType", [](QVNative& q) { q.GetDeviceType(); }, {R, 33, 0, ""}},
      {"RemoveBanner", [](QVNative& q) { q.RemoveBanner(); }, {V, 35, 0, ""}},
      {"IsBannerVisible", [](QVNative& q) { q.IsBannerVisible(); }, {R, 36, 0, ""}},
      {"PrepareAdsFullScreen", [](QVNative& q) { q.PrepareAdsFullScreen("id"); }, {V, 41, 0, "id"}},
      {"ShowAdsFullScreen", [](QVNative& q) { q.ShowAdsFullScreen(); }, {V, 42, 0, ""}},
      {"UmengEvent", [](QVNative& q) { q.UmengEvent("ev", {"a", "b"}); }, {V, 43, 0, "ev,a,b"}},
      {"ClearAllLocalNotifications", [](QVNative& q) { q.ClearAllLocalNotifications(); }, {V, 49, 0, ""}},
      {"IsRewardedVideoReady", [](QVNative& q) { q.IsRewardedVideoReady("k"); }, {R, 52, 0, "k"}},
      {"IsBannerReallyVisible", [](QVNative& q) { q.IsBannerReallyVisible(); }, {R, 57, 0, ""}},
      {"GameCenterLogin", [](QVNative& q) { q.GameCenterLogin(); }, {V, 58, 0, ""}},
      {"GameCenterShowLeaderBoard", [](QVNative& q) { q.GameCenterShowLeaderBoard(); }, {V, 59, 0, ""}},
      {"GameCenterShowAchievement", [](QVNative& q) { q.GameCenterShowAchievement(); }, {V, 60, 0, ""}},
      {"GameCenterSubmitScore", [](QVNative& q) { q.GameCenterSubmitScore(9000000000LL, "c"); }, {V, 61, 0, "9000000000,c"}},
      {"GameCenterSubmitAchievement", [](QVNative& q) { q.GameCenterSubmitAchievement(12.345f, "ach"); },
       {V, 62, 0, "12.35,ach"}},
      {"ShowForParentDialog", [](QVNative& q) { q.ShowForParentDialog("app", "url"); }, {V, 63, 0, "app|url"}},
      {"GetPackageName", [](QVNative& q) { q.GetPackageName(); }, {R, 73, 0, ""}},
      {"GetPlatformStoreName", [](QVNative& q) { q.GetPlatformStoreName(); }, {R, 78, 0, ""}},
      {"IsMoreGameEnabled", [](QVNative& q) { q.IsMoreGameEnabled(); }, {R, 79, 0, ""}},
      {"ChartboostParentControlPass", [](QVNative& q) { q.ChartboostParentControlPass(true); }, {V, 82, 0, "1"}},
      {"SetRateClickCallbackEnabled", [](QVNative& q) { q.SetRateClickCallbackEnabled(false); }, {V, 86, 0, "0"}},
      {"RateDoRating", [](QVNative& q) { q.RateDoRating("url"); }, {V, 88, 0, ",,url"}},
      {"GetBannerRealSize", [](QVNative& q) { q.GetBannerRealSize('3'); }, {R, 102, 0, "3"}},
      {"GetDeviceOSFullname", [](QVNative& q) { q.GetDeviceOSFullname(); }, {R, 106, 0, ""}},
      {"GetCompassBIStyleDeviceType", [](QVNative& q) { q.GetCompassBIStyleDeviceType(); }, {R, 107, 0, ""}},
      {"ShowHuaweiSignInButton", [](QVNative& q) { q.ShowHuaweiSignInButton(); }, {V, 115, 0, ""}},
      {"HideHuaweiSignInButton", [](QVNative& q) { q.HideHuaweiSignInButton(); }, {V, 116, 0, ""}},
      {"IsInterstitialReady", [](QVNative& q) { q.IsInterstitialReady(); }, {R, 118, 0, ""}},
      {"RegisterNotification", [](QVNative& q) { q.RegisterNotification(); }, {V, 123, 0, ""}},
      {"FirstTimeRating", [](QVNative& q) { q.FirstTimeRating("t", "m", "u"); }, {V, 124, 0, "t,m,u"}},
      {"RichSharePhoto", [](QVNative& q) { q.RichSharePhoto("p", "d", "u", "#h"); }, {V, 125, 0, "p|d|u|#h"}},
      {"GetChannelName", [](QVNative& q) { q.GetChannelName(); }, {R, 126, 0, ""}},
      {"SetGDPRAdsConsent", [](QVNative& q) { q.SetGDPRAdsConsent(true); }, {V, 132, 0, "1"}},
      {"PlayUIImpactFeedback", [](QVNative& q) { q.PlayUIImpactFeedback("1|1"); }, {V, 133, 0, "1|1"}},
      {"GetLocaleCountryCode", [](QVNative& q) { q.GetLocaleCountryCode(); }, {R, 134, 0, ""}},
      {"ShowOstrelCrossInterstitial", [](QVNative& q) { q.ShowOstrelCrossInterstitial(); }, {V, 135, 0, ""}},
      {"SetOstrelNativeAndroidVersion", [](QVNative& q) { q.SetOstrelNativeAndroidVersion(2); }, {R, 136, 0, "2"}},
      {"GetGDPRAdsConsent", [](QVNative& q) { q.GetGDPRAdsConsent(); }, {R, 138, 0, ""}},
      {"ShowFeedList", [](QVNative& q) { q.ShowFeedList(1.0f, 2.5f, 300.0f, 0.125f); },
       {V, 139, 0, "1.00|||2.50|||300.00|||0.13"}},
      {"HideFeedList", [](QVNative& q) { q.HideFeedList(); }, {V, 140, 0, ""}},
      {"RequestMoreGameData", [](QVNative& q) { q.RequestMoreGameData(); }, {V, 144, 0, ""}},
      {"ReportMoreGameShow", [](QVNative& q) { q.ReportMoreGameShow("s"); }, {V, 145, 0, "s"}},
      {"ReportMoreGameClick", [](QVNative& q) { q.ReportMoreGameClick("c"); }, {V, 146, 0, "c"}},
      {"GetUserLevel", [](QVNative& q) { q.GetUserLevel(); }, {R, 155, 0, ""}},
      {"NavigateToMiniGame", [](QVNative& q) { q.NavigateToMiniGame("pkg"); }, {V, 3003, 0, "pkg"}},
      {"ReportNativeAdClick", [](QVNative& q) { q.ReportNativeAdClick("n"); }, {V, 3004, 0, "n"}},
      {"TryGetNativeAdInfo", [](QVNative& q) { q.TryGetNativeAdInfo(); }, {V, 3005, 0, ""}},
      {"GetNativeAdInfo", [](QVNative& q) { q.GetNativeAdInfo(); }, {R, 3006, 0, ""}},
      {"ReportNativeAdShow", [](QVNative& q) { q.ReportNativeAdShow("n"); }, {V, 3007, 0, "n"}},
      {"CheckPermission", [](QVNative& q) { q.CheckPermission("cam"); }, {R, 6000, 0, "cam"}},
      {"RequestCameraPermission", [](QVNative& q) { q.RequestCameraPermission(); },
       {V, 6001, 0, "android.permission.CAMERA"}},
      {"the channel's more-games page", [](QVNative& q) { q.ShowChannelMoreGame(); }, {V, 7000, 0, ""}},
      {"StartFeedList", [](QVNative& q) { q.StartFeedList(); }, {V, 7004, 0, ""}},
      {"StartBanner", [](QVNative& q) { q.StartBanner(); }, {V, 7010, 0, ""}},
      {"ShowFloatAds", [](QVNative& q) { q.ShowFloatAds(3.0f, 4.567f); }, {V, 7021, 0, "3.00,4.57"}},
      {"HideFloaterAds", [](QVNative& q) { q.HideFloaterAds(); }, {V, 7022, 0, ""}},
      {"SetMaxUserID", [](QVNative& q) { q.SetMaxUserID("u1"); }, {V, 7031, 0, "u1"}},
      {"ShowMessageBoxCustomYes", [&](QVNative& q) { q.ShowMessageBoxCustomYes("{}", 11111111, none); },
       {C, 10011, 11111111, "{}"}},
  };
  // All rows share one instance, so an operation that keeps its answer, such as
  // GetPlatformStoreName, sends its request just the first time. A second row for it would find no
  // call.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the second row would find two entries and compare the first row's call with its
    // own expectation.
    native.calls.clear();
    c.call(facade());
    // Exactly one call: a request that also sends something else fails here. ASSERT stops the test
    // before the next line reads element 0 of an empty list.
    ASSERT_EQ(native.calls.size(), 1u);
    EXPECT_EQ(native.calls[0], c.expected) << native.calls[0].code << " \"" << native.calls[0].parameter << "\"";
  }
}

// The switches are static functions of another class, yet they go through the same transport, so
// the recorder sees their codes.
TEST_F(QVNativeTest, TheChannelSwitchesAskTheirCodesAndReadYesOnly) {
  struct Case {
    int code;
    // A plain function pointer is enough, since the switches are static and take no argument.
    bool (*ask)();
  };
  const Case cases[] = {{1101, &ZKChannelUtils::IsAllowInfo},     {1102, &ZKChannelUtils::IsAllowLikeUs},
                        {1103, &ZKChannelUtils::IsAllowContactUs}, {1104, &ZKChannelUtils::IsAllowRateUs},
                        {1106, &ZKChannelUtils::IsAllowReadBtn},   {1108, &ZKChannelUtils::IsAllowForParent},
                        {1501, &ZKChannelUtils::IsNotchScreen}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    native.answers[c.code] = "Y";
    EXPECT_TRUE(c.ask());
    // Elsewhere "1" can mean yes, as in the answer of code 52 for a ready video, but these
    // switches accept nothing but "Y". The changed result also shows that the answer is asked for
    // again and not kept.
    native.answers[c.code] = "1";
    EXPECT_FALSE(c.ask()) << "only Y is on";
    // Looks at the latest of the two requests for this code: a switch sends no parameter text.
    EXPECT_EQ(native.Parameters(c.code).back(), "");
  }
  native.answers[1502] = "12";
  EXPECT_EQ(ZKChannelUtils::GetNotchWidth(), 12);
  // An answer that is not a number gives width 0 instead of an exception.
  native.answers[1502] = "wide";
  EXPECT_EQ(ZKChannelUtils::GetNotchWidth(), 0);
  native.answers[1402] = "chinese";
  EXPECT_EQ(ZKChannelUtils::GetLanguageByChannel(), engine::SystemLanguage::Chinese);
  // An empty answer means the channel has no opinion, and the device's language decides. The
  // result is narrowed to two languages: Traditional Chinese becomes Chinese, French becomes
  // English.
  native.answers[1402] = "";
  engine::Application::SetSystemLanguage(engine::SystemLanguage::ChineseTraditional);
  EXPECT_EQ(ZKChannelUtils::GetLanguageByChannel(), engine::SystemLanguage::Chinese) << "the device's language";
  engine::Application::SetSystemLanguage(engine::SystemLanguage::French);
  EXPECT_EQ(ZKChannelUtils::GetLanguageByChannel(), engine::SystemLanguage::English);
}

// Prepares raw answer texts and checks what the facade makes of them, including empty, unknown and
// kept answers.
TEST_F(QVNativeTest, AnswersAreReadAsThePhoneHostGivesThem) {
  // The id is asked for by code 105 first, and code 112 is the fallback for an empty answer.
  native.answers[105] = "";
  native.answers[112] = "second-id";
  EXPECT_EQ(facade().GetDeviceUID(), "second-id") << "an empty first id asks the second";
  native.answers[105] = "first-id";
  // Forgets the fallback request made above, so that the count of code 112 below covers just the
  // second query and must be 0.
  native.calls.clear();
  EXPECT_EQ(facade().GetDeviceUID(), "first-id");
  EXPECT_EQ(native.Count(112), 0);

  // The answer has two digits: the first tells whether the SDK is initialized, the second whether
  // the user consented. While the first is 0 the second does not matter, so "01" is still
  // SDK_NOT_INITIALIZED.
  struct Consent {
    const char* answer;
    QVNative::GDPRConsentStatus status;
  };
  for (const Consent& c : {Consent{"00", QVNative::GDPRConsentStatus::SDK_NOT_INITIALIZED},
                           Consent{"01", QVNative::GDPRConsentStatus::SDK_NOT_INITIALIZED},
                           Consent{"10", QVNative::GDPRConsentStatus::NO_USER_CONSENT},
                           Consent{"11", QVNative::GDPRConsentStatus::HAS_USER_CONSENT}}) {
    native.answers[138] = c.answer;
    EXPECT_EQ(facade().GetGDPRAdsConsent(), c.status) << c.answer;
  }
  // Of these answers 2 and 3 pass through, while a number outside them and a text that is no
  // number both become 0. Spelling out std::pair for the first element fixes the type of the whole
  // list, so the others can be bare braces.
  for (auto [answer, level] : {std::pair{"2", 2}, {"3", 3}, {"4", 0}, {"x", 0}}) {
    native.answers[155] = answer;
    EXPECT_EQ(facade().GetUserLevel(), level) << answer;
  }
  // A prepared answer alone does not turn the rule on. SetOstrelNativeAndroidVersion has to run
  // first, since it is the call that sends code 136 and receives an answer.
  native.answers[136] = "Y";
  EXPECT_FALSE(facade().IsUseNewAndroidAdRule());
  facade().SetOstrelNativeAndroidVersion(2);
  EXPECT_TRUE(facade().IsUseNewAndroidAdRule());
  native.answers[78] = "play";
  EXPECT_EQ(facade().GetPlatformStoreName(), "play");
  // The answer changes under the facade, but the name read first is kept for the life of the
  // instance.
  native.answers[78] = "other";
  EXPECT_EQ(facade().GetPlatformStoreName(), "play") << "fetched once";
  native.answers[79] = "0";
  EXPECT_FALSE(facade().IsMoreGameEnabled());
  // An empty answer counts as enabled, so a host that says nothing leaves the feature on. Unlike
  // the store name, this answer is read afresh on each call, or the earlier "0" would still hold.
  native.answers[79] = "";
  EXPECT_TRUE(facade().IsMoreGameEnabled());
}

// Two refusals with their reasons come first, then a video that is sent, then the audit channel,
// where the missing network no longer stops the request.
TEST_F(QVNativeTest, ARewardedVideoChecksNetworkAndReadinessExceptOnTheAuditChannel) {
  std::vector<int> notReady;
  // The reason is a number: 1 for no network, 2 for a video that is not ready.
  facade().OnRewardedVideoNotReady = [&](int reason) { notReady.push_back(reason); };
  native.answers[126] = "GOOGLE_PLAY";
  // The network is checked first: this attempt reports reason 1 before any answer for code 52 has
  // been prepared.
  engine::Network::SetInternetReachability(engine::NetworkReachability::NotReachable);
  facade().ShowRewardedVideo("gift");
  native.answers[52] = "0";
  // Carrier data counts as a network, so this attempt gets past the first check and fails on the
  // "0" answered for readiness, with reason 2.
  engine::Network::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  facade().ShowRewardedVideo("gift");
  EXPECT_EQ(notReady, (std::vector<int>{1, 2}));
  // Code 51 is the request that really shows the video; neither refused attempt may have sent it.
  EXPECT_EQ(native.Count(51), 0);
  native.answers[52] = "1";
  facade().ShowRewardedVideo("gift");
  EXPECT_EQ(native.Parameters(51), std::vector<std::string>{"gift"});

  // A new instance, because the channel name can be kept once read, as CachedChannelName does, and
  // the answer for code 126 changes below.
  QVNative::ResetInstance();
  QVNative::SetTransport(&native);
  // Drops the "gift" request recorded above; otherwise the parameters of code 51 would be "gift"
  // and "audit".
  native.calls.clear();
  native.answers[126] = "AUDIT";
  engine::Network::SetInternetReachability(engine::NetworkReachability::NotReachable);
  // The listener belongs to the instance, so the new one needs its own.
  QVNative::Instance().OnRewardedVideoNotReady = [&](int reason) { notReady.push_back(reason); };
  QVNative::Instance().ShowRewardedVideo("audit");
  EXPECT_EQ(native.Parameters(51), std::vector<std::string>{"audit"}) << "sent without network";
  // The key of the last shown video is remembered because the host's video replies do not carry
  // it. The events for codes 53 to 55 take it from here.
  EXPECT_EQ(QVNative::Instance().s_lastRewardedVideoKey, "audit");
}

// Three conditions stand in a row: not the first press after installation, the 3 s debounce, and
// once a run. The presses fall at 0, 0, 3.5 and 7 s, so that a different condition decides each
// one.
TEST_F(QVNativeTest, ThePlayButtonsInterstitialWaitsForTheSecondRunAndTheDebounce) {
  facade().ShowInterstitialOnPlayButton();
  EXPECT_EQ(native.Count(31), 0) << "the first press after installation shows nothing";
  // The default 1 stands for a key that was never written, so reading 0 proves that the first
  // press stored it. That value survives in the preferences and lets later presses through.
  EXPECT_EQ(engine::Prefs::GetInt("isFirstPlay", 1), 0);
  // The first-run condition is already past here. It is the debounce that refuses, so the first
  // press started the interval even though it showed nothing.
  facade().ShowInterstitialOnPlayButton();
  EXPECT_EQ(native.Count(31), 0) << "within 3 s of the last press";
  host.StepSeconds(3.5f);
  facade().ShowInterstitialOnPlayButton();
  EXPECT_EQ(native.Parameters(31), std::vector<std::string>{"1"});
  // Another 3.5 s rules the debounce out as the reason for the refusal below; what is left is the
  // limit of one per run.
  host.StepSeconds(3.5f);
  facade().ShowInterstitialOnPlayButton();
  EXPECT_EQ(native.Count(31), 1) << "once a run";
}

// Time moves only through StepSeconds, so the calls below happen at exactly 0, 2.0 and 3.5 s.
TEST_F(QVNativeTest, CanClickAcceptsAKeyAgainOnlyAfterTheIntervalFromTheLastAcceptedClick) {
  EXPECT_TRUE(QVNative::CanClick("k", 3.0f));
  host.StepSeconds(2.0f);
  EXPECT_FALSE(QVNative::CanClick("k", 3.0f));
  EXPECT_TRUE(QVNative::CanClick("other", 3.0f)) << "keys are apart";
  // Now 3.5 s after the accepted click and 1.5 s after the refused one. Had the refusal restarted
  // the interval, 1.5 would be below 3 and the next call would fail.
  host.StepSeconds(1.5f);
  EXPECT_TRUE(QVNative::CanClick("k", 3.0f)) << "3.5 s after the first: the refused one did not restart it";
  EXPECT_FALSE(QVNative::CanClick("k", 3.0f));
  // The overload without a key. With an interval of 0 the second call in the same frame is still
  // refused, so the elapsed time must be strictly greater than the interval: 0 is not greater than
  // 0.
  EXPECT_TRUE(QVNative::CanClick(0.0f));
  EXPECT_FALSE(QVNative::CanClick(0.0f)) << "no time passed at all";
}

// ---------------------------------------------------------------- replies

TEST_F(QVNativeTest, AReplyCompletesTheCallbackOfItsCodeOnce) {
  std::vector<std::string> answers;
  // This overload takes title and message already joined by "|". The request goes out under code
  // 3, and that code, the last field of the reply, finds the waiting callback.
  facade().ShowMessageBoxYesNo("T|M", 5, [&](int tag, const std::string& v) { answers.push_back(std::to_string(tag) + v); });
  Reply("5#$#Y#$#3");
  // The same reply once more: the first one took the callback out, so nobody is called.
  Reply("5#$#Y#$#3");
  EXPECT_EQ(answers, std::vector<std::string>{"5Y"});

  // A later request of the same code replaces the waiting one.
  facade().ShowMessageBoxYesNo("T|M", 1, [&](int, const std::string&) { answers.push_back("first"); });
  // There is one waiting slot per code, not per tag. Although the tags 1 and 2 differ, the first
  // callback is dropped without being run.
  facade().ShowMessageBoxYesNo("T|M", 2, [&](int, const std::string&) { answers.push_back("second"); });
  Reply("2#$#N#$#3");
  EXPECT_EQ(answers.back(), "second");
  // "5Y" and "second" make two; a third entry would mean that the replaced callback ran as well.
  EXPECT_EQ(answers.size(), 2u);
}

// Action -1 names no operation, so the facade falls back on the callback registered last, as long
// as that one has not been answered yet.
TEST_F(QVNativeTest, AMinusOneReplyRunsTheLastCallbackOnlyWhileItWaits) {
  std::vector<std::string> got;
  std::vector<std::pair<int, std::string>> extra;
  // The extra listener gets the action number and the whole raw reply, not the split fields.
  facade().handleMessageExtra = [&](int action, const std::string& message) { extra.emplace_back(action, message); };
  facade().ShowARCamera(100, "", false, false, false, false, [&](int tag, const std::string& v) {
    got.push_back(std::to_string(tag) + ":" + v);
  }, false, "OPEN_ALBUM,0");
  // The request had tag 100 but the callback hears 0: the tag comes from the reply, not from the
  // request.
  Reply("0#$#/pics/a.png#$#-1");
  Reply("0#$#/pics/a.png#$#-1");
  EXPECT_EQ(got, std::vector<std::string>{"0:/pics/a.png"}) << "a second reply finds nothing";
  // Two entries for two replies: even the -1 reply that ran the callback is passed on, so it does
  // not count as consumed.
  EXPECT_EQ(extra.size(), 2u) << "every unconsumed reply reaches the extra listener";
  EXPECT_EQ(extra[0], std::make_pair(-1, std::string("0#$#/pics/a.png#$#-1")));

  // Completed by its own code, the callback is no longer the one a -1 reply would run.
  facade().ShowARCamera(100, "", false, false, false, false, [&](int tag, const std::string& v) {
    got.push_back(std::to_string(tag) + ":" + v);
  }, false, "OPEN_ALBUM,0");
  // Code 30 is the camera's own code. Completing the callback through it must also clear the
  // memory of the last callback, or the -1 reply below would add "0:stale".
  Reply("100#$#/pics/b.png#$#30");
  Reply("0#$#stale#$#-1");
  EXPECT_EQ(got, (std::vector<std::string>{"0:/pics/a.png", "100:/pics/b.png"}));
}

// A receiver that knows a single message name and keeps the texts it gets.
class BroadcastProbe : public engine::Behaviour, public engine::IMessageReceiver {
 public:
  std::vector<std::string> heard;
  bool ReceiveMessage(std::string_view name, const std::any& value) override {
    // Returning false tells the sender that this receiver does not know the name. When no receiver
    // accepts, the broadcast is logged as unknown.
    if (name != "OnHostNotice") return false;
    // The pointer form of any_cast gives null for any other type, so the probe relies on the
    // broadcast carrying a std::string.
    heard.push_back(*std::any_cast<std::string>(&value));
    return true;
  }
};

TEST_F(QVNativeTest, ABroadcastReplyReachesTheReceiversOfItsNameAndAnyOtherIsLogged) {
  auto* a = engine::GameObject::Create("A")->AddComponent<BroadcastProbe>();
  auto* b = engine::GameObject::Create("B")->AddComponent<BroadcastProbe>();
  // Capturing starts after the objects exist, so the two entries expected below come from the
  // replies alone.
  engine::LogCapture log;
  // Code 56 carries "name,argument" and is split at the first comma: the name is OnHostNotice and
  // the argument "x,y" keeps its own comma.
  Reply("0#$#OnHostNotice,x,y#$#56");
  Reply("0#$#NobodyKnowsThis,1#$#56");
  // Without a comma there is no name to split off, so even a name the probes know is not
  // delivered; it is logged instead.
  Reply("0#$#OnHostNotice#$#56");
  EXPECT_EQ(a->heard, std::vector<std::string>{"x,y"});
  EXPECT_EQ(b->heard, std::vector<std::string>{"x,y"});
  // The unknown name and the reply without one are logged, and nothing else is delivered.
  ASSERT_EQ(log.Entries().size(), 2u);
  EXPECT_NE(log.Entries()[0].line.find("no receiver knows: NobodyKnowsThis"), std::string::npos) << log.Entries()[0].line;
  EXPECT_NE(log.Entries()[1].line.find("without a message name"), std::string::npos) << log.Entries()[1].line;
}

// Sends one reply after another and compares a single list of what the listeners wrote, which
// checks the codes, the split of the values and the order together.
TEST_F(QVNativeTest, TheReplyCodesReachTheirEvents) {
  std::vector<std::string> seen;
  QVNative& q = facade();
  // Set by hand because no video is shown in this test. The reply for code 53 brings tag 3 and
  // value "1", and with this key the line becomes "reward gift31".
  q.s_lastRewardedVideoKey = "gift";
  q.OnRewardedVideoReward.Add([&](const std::string& k, int t, const std::string& v) { seen.push_back("reward " + k + std::to_string(t) + v); });
  q.OnRewardedVideoStart.Add([&](const std::string& k, int, const std::string&) { seen.push_back("start " + k); });
  q.OnRewardedVideoClose.Add([&](const std::string& k, int, const std::string&) { seen.push_back("close " + k); });
  q.OnInterstitialStart.Add([&](const std::string& v) { seen.push_back("istart " + v); });
  q.OnInterstitialClose.Add([&](const std::string& v) { seen.push_back("iclose " + v); });
  // The value is "kind,text" with the text optional: "3,x" gives kind 3 and "x", a bare "7" gives
  // kind 7 and an empty text.
  q.OnAdsClick.Add([&](int kind, const std::string& v) { seen.push_back("click " + std::to_string(kind) + "[" + v + "]"); });
  // The reply for code 188 is JSON holding nothing but the amount. The other arguments arrive as
  // the defaults seen in the expected line, and std::to_string writes 0.5 as 0.500000.
  q.OnAdRevenue.Add([&](int f, double r, const std::string& c, const std::string& n, const std::string& e) {
    seen.push_back("revenue " + std::to_string(f) + " " + std::to_string(r) + " " + c + " " + n + "[" + e + "]");
  });
  q.OnBannerLoaded.Add([&](const std::string& v) { seen.push_back("banner " + v); });
  q.onTrimMemory.Add([&](const std::string& v) { seen.push_back("trim " + v); });
  q.OnFeedListHide.Add([&] { seen.push_back("feed hidden"); });
  // Twelve replies lead to eleven lines: code 74 reaches none of the listeners registered here.
  for (const char* message : {"3#$#1#$#53", "0#$##$#54", "0#$##$#55", "0#$#max#$#119", "0#$#crosspromote#$#120",
                              "0#$#3,x#$#122", "0#$#7#$#122", "0#$#{\"adRevenue\": 0.5}#$#188", "0#$#b#$#180",
                              "0#$#low#$#10010", "0#$##$#142", "0#$##$#74"})
    Reply(message);
  // Listeners run inside Reply, so the lines stand in the order of the replies without any frame
  // step.
  EXPECT_EQ(seen, (std::vector<std::string>{"reward gift31", "start gift", "close gift", "istart max",
                                            "iclose crosspromote", "click 3[x]", "click 7[]",
                                            "revenue 0 0.500000 USD AppLovin[]", "banner b", "trim low",
                                            "feed hidden"}));

  engine::LogCapture log;
  std::vector<std::pair<int, std::string>> extra;
  q.handleMessageExtra = [&](int action, const std::string& m) { extra.emplace_back(action, m); };
  // Broken JSON must not throw out of the reply handler. It ends in a log line, and no revenue
  // event is raised.
  Reply("0#$#{broken#$#188");
  EXPECT_TRUE(log.Contains("Failed To Parse Ad Revenue Info : ")) << "logged";
  EXPECT_TRUE(extra.empty()) << "the reply still counts as consumed";
}

// A reply needs exactly three fields, with whole numbers for tag and action. Anything else is
// dropped before callbacks, events or the extra listener see it.
TEST_F(QVNativeTest, MalformedRepliesAreDroppedWithoutDispatch) {
  int calls = 0;
  std::vector<int> extra;
  facade().handleMessageExtra = [&](int action, const std::string&) { extra.push_back(action); };
  facade().ShowMessageBoxYesNo("T|M", 1, [&](int, const std::string&) { ++calls; });
  engine::LogCapture log;
  // In turn: two fields, four fields, a tag that is no number, an action with trailing text, an
  // empty action, an empty reply.
  for (const char* message : {"1#$#3", "1#$#Y#$#3#$#x", "x#$#1#$#3", "1#$#Y#$#3x", "1#$#Y#$#", ""}) Reply(message);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(extra.empty());
  EXPECT_TRUE(log.Contains("a reply with a tag or action that is not a number: x#$#1#$#3"));
  // Splits into "1", "" and "3", which is well formed. The callback still runs, which also shows
  // that the dropped replies did not use it up.
  Reply("1#$##$#3");
  EXPECT_EQ(calls, 1) << "an empty value is a value";
}

// Code 16 says that the user confirmed quitting. Under the test host a quit is a request that can
// be read back, so the test goes on after it.
TEST_F(QVNativeTest, TheQuitReplyTellsItsListenersAndQuits) {
  int told = 0;
  facade().OnUserConfirmQuit.Add([&] { ++told; });
  Reply("0#$##$#16");
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(QVNativeTest, TheReceiverPassesRepliesToTheFacadeAndStaysTheOnlyOne) {
  ZKApplication::Register();
  auto* first = engine::GameObject::Create("Bridge")->AddComponent<ZKApplication>();
  // The component renames the object it is added to. The host addresses its messages to this fixed
  // name, so it must hold whatever the object was called before.
  EXPECT_EQ(first->gameObject()->Name(), "_QVLibraryUnity_");
  EXPECT_EQ(ZKApplication::AppInstance(), first);
  engine::LogCapture log;
  engine::GameObject* second = engine::GameObject::Create("Another");
  second->AddComponent<ZKApplication>();
  host.Step();
  // The text is compared in full, spelling included, so changing the log line means changing it
  // here too.
  EXPECT_TRUE(log.Contains("QVLibrary: There can be only one instance for ZKApplication. This gameObject would be destroyed"));
  EXPECT_EQ(ZKApplication::AppInstance(), first);

  std::vector<std::string> answers;
  facade().ShowMessageBoxYesNo("T|M", 4, [&](int, const std::string& v) { answers.push_back(v); });
  // Takes the host's real way in: a message sent to the object by name, which the component hands
  // to the facade. The text is built as std::string because any_cast matches exact types and a
  // literal would be held as const char*.
  engine::SendMessage(engine::GameObject::Find("_QVLibraryUnity_"), "Native_Callback", std::string("4#$#Y#$#3"));
  EXPECT_EQ(answers, std::vector<std::string>{"Y"});
  std::vector<ZKApplication::MoreGameEvent> events;
  first->onMoreGameEventCallback.Add([&](ZKApplication::MoreGameEvent e) { events.push_back(e); });
  // The other direction: the facade receives code 69 and raises the event on the component.
  Reply("0#$##$#69");
  EXPECT_EQ(events, std::vector<ZKApplication::MoreGameEvent>{ZKApplication::MoreGameEvent::Close});
  int background = 0;
  first->onApplicationDidEnterBackground.Add([&] { ++background; });
  // This message has no argument, so the receiver must accept the name alone.
  engine::SendMessage(first->gameObject(), "ApplicationDidEnterBackground");
  EXPECT_EQ(background, 1);
}

// ---------------------------------------------------------------- local services

TEST_F(QVNativeTest, TheFileHelpersStayInsideTheWritableFolder) {
  // All results below are built from this folder. Paths are relative to it unless they already
  // start with it.
  const std::string root = engine::Application::PersistentDataPath();
  EXPECT_EQ(facade().GetWritableFolderPath(""), root + "/");
  // A folder path ends in a slash and the folder is created on asking, so a caller can append a
  // file name and write straight away.
  EXPECT_EQ(facade().GetWritableFolderPath("P152/canvas"), root + "/P152/canvas/");
  EXPECT_TRUE(std::filesystem::is_directory(root + "/P152/canvas"));

  // P154 has not been asked for before, so the write creates the missing folder itself.
  EXPECT_TRUE(facade().WriteFileString("P154/photo.txt", "hello"));
  // A doubled slash leads to the same file.
  EXPECT_TRUE(facade().IsPathExist("P154//photo.txt"));
  EXPECT_TRUE(facade().IsPathExist(root + "/P154/photo.txt")) << "a full path inside the folder";
  EXPECT_EQ(facade().ReadFileString("P154/photo.txt"), "hello");
  facade().DeleteFile("P154/photo.txt");
  engine::LogCapture log;
  // Reading a missing file gives a false result and logs the full path; it does not throw.
  EXPECT_FALSE(facade().ReadFile("P154/photo.txt"));
  EXPECT_TRUE(log.Contains("FILE NOT EXIST:" + root + "/P154/photo.txt"));

  // Four ways out: straight up, up after a folder, an absolute path elsewhere, and one ending
  // above the root. "P154/../../escape.txt" goes into P154, back to the root and then one level
  // above it.
  for (const char* outside : {"../escape.txt", "P154/../../escape.txt", "/etc/passwd", "P154/./../.."}) {
    SCOPED_TRACE(outside);
    // Cleared per path, so the log line found below was written for this path and not for the
    // previous one.
    log.Clear();
    EXPECT_FALSE(facade().WriteFileString(outside, "x"));
    EXPECT_FALSE(facade().IsPathExist(outside));
    EXPECT_FALSE(facade().ReadFile(outside));
    // A refused path gives an empty string, not the root, so callers must check for empty before
    // appending a name.
    EXPECT_EQ(facade().GetWritableFolderPath(outside), "");
    EXPECT_TRUE(log.Contains(std::string("a path that leaves the writable folder: ") + outside));
  }
  // Where "../escape.txt" would have landed. The checks above look at return values, this one at
  // the disk.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(root).parent_path() / "escape.txt"));
}

// Saving takes three steps: ask for the album's folder with code 5, let the hook write the picture
// there, then report the path with code 17.
TEST_F(QVNativeTest, TheAlbumSavesWriteThroughTheCaptureHooksAndTellTheAlbum) {
  const std::string album = (host.Root() / "album").string();
  native.answers[5] = album;
  std::vector<std::string> written;
  // The hook stands in for the screen capture and notes the path the facade chose. The hooks are
  // static, so this one stays in place until it is replaced.
  QVNative::captureHooks().saveLastScreenshot = [&](const std::string& path, bool) {
    written.push_back(path);
    return true;
  };
  facade().SaveLastScreenshotToSystemAlbum("Doodle");
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(native.Parameters(5), std::vector<std::string>{"Doodle"});
  // rfind with position 0 is a prefix test: the file lies directly in the folder the host
  // answered.
  EXPECT_EQ(written[0].rfind(album + "/", 0), 0u);
  // One slash, 14 digits of date and time, and 4 characters for ".png". Checking the length avoids
  // depending on the clock.
  EXPECT_EQ(written[0].size(), album.size() + 1 + 14 + 4) << "yyyyMMddHHmmss.png: " << written[0];
  EXPECT_EQ(native.Parameters(17), written);
  EXPECT_EQ(native.Parameters(34), std::vector<std::string>{""});

  // Simulates a failed save. The new hook also holds no reference to this test's locals, unlike
  // the one it replaces.
  QVNative::captureHooks().saveLastScreenshot = [](const std::string&, bool) { return false; };
  facade().SaveLastScreenshotToSystemAlbum("Doodle");
  // The one report counted here is from the first save; the failed save must not add another.
  EXPECT_EQ(native.Count(17), 1) << "nothing saved: the album hears nothing";
}

// These answers come from the engine, a delegate or a value kept earlier, not from a new request
// to the host.
TEST_F(QVNativeTest, LocalAnswersNeedNoHost) {
  engine::Application::SetVersion("3.1.4");
  EXPECT_EQ(facade().GetThisAppVerName(), "3.1.4");
  EXPECT_EQ(QVNative::getRandomString("only"), "only");
  // Not the same as IsMoreGameEnabled with a "d", which asks the host by code 79. This one asks
  // the delegate and is false while none is set.
  EXPECT_FALSE(facade().IsMoreGameEnable());
  QVNative::IsMoreGameEnabledDelegate = [] { return true; };
  EXPECT_TRUE(facade().IsMoreGameEnable());
  native.answers[126] = "OPPO";
  EXPECT_EQ(facade().CachedChannelName(), "OPPO");
  // A changed answer after the first read has no effect, because the instance keeps the channel
  // name.
  native.answers[126] = "HUAWEI_GAME";
  EXPECT_EQ(facade().CachedChannelName(), "OPPO") << "kept";
  engine::Screen::SetResolution(1080, 2400);
  EXPECT_TRUE(facade().IsAndroidNotchSupport());
  engine::Screen::SetResolution(1920, 1080);
  EXPECT_FALSE(facade().IsAndroidNotchSupport());
  // Drops the channel request made above, so the list below stays empty unless the reminders send
  // something.
  native.calls.clear();
  facade().AddCommonLocalNotifications("a|||b", "c", "d");
  EXPECT_TRUE(native.calls.empty()) << "the phone variant sends no reminders";
}

// ---------------------------------------------------------------- the other variants

TEST_F(QVNativeTest, TheOtherVariantsAnswerLocallyAndSendNothing) {
  QVNative::ResetInstance();
  QVNative::SetTransport(&native);
  // The variant is chosen after the reset and before Instance(), which builds the object on first
  // use; an instance that already exists would not change its type.
  QVNative::SetVariant(QVNative::Variant::IOS);
  QVNative& ios = QVNative::Instance();
  EXPECT_NE(dynamic_cast<QVNative_IOS*>(&ios), nullptr);
  EXPECT_EQ(ios.GetChannelName(), "APP_STORE");
  EXPECT_EQ(ios.GetPlatformStoreName(), "iOS");
  EXPECT_EQ(ios.GetDeviceModel(), "unknown");
  EXPECT_TRUE(ios.HasIDFA()) << "code 105 answers \"unknown\"";
  // Maps a banner size character to its measures as text. An unknown character such as '9' gives
  // "(0, 0)" instead of failing.
  for (auto [size, text] : {std::pair{'1', "(320, 50)"}, {'2', "(300, 250)"}, {'3', "(468, 60)"},
                            {'4', "(728, 90)"}, {'9', "(0, 0)"}})
    EXPECT_EQ(ios.GetBannerRealSize(size), text) << size;
  int called = 0;
  // This variant sends nothing, but the callback is stored all the same, so a reply with code 3
  // can still complete it.
  ios.ShowMessageBoxYesNo("T|M", 3, [&](int, const std::string&) { ++called; });
  ios.Native_Callback("3#$#Y#$#3");
  EXPECT_EQ(called, 1) << "the callback is kept though nothing is sent";
  // The recorder was set before the variant was chosen, so an empty list covers all the calls made
  // on this variant above.
  EXPECT_TRUE(native.calls.empty());

  QVNative::ResetInstance();
  QVNative::SetVariant(QVNative::Variant::H5);
  QVNative& web = QVNative::Instance();
  EXPECT_EQ(web.GetChannelName(), "UNKNOWN_H5") << "the platform the variant asked for at its start";
  EXPECT_EQ(web.GetPlatformStoreName(), "H5");
  // Made on the first request and stored under H5_DEVICE_ID, so later calls return the same id. 36
  // characters is the length of a UUID in its usual text form.
  const std::string uid = web.GetDeviceUID();
  EXPECT_EQ(uid.size(), 36u);
  EXPECT_EQ(web.GetDeviceUID(), uid) << "kept in the preferences";
  EXPECT_EQ(engine::Prefs::GetString("H5_DEVICE_ID"), uid);
  // An operation this variant does not support throws instead of being ignored, so callers must
  // not reach it here.
  EXPECT_THROW(web.StartBanner(), std::logic_error);
  // The platform is read on each call, not kept, so setting the static member changes the channel
  // name of the existing instance.
  QVNative_H5::WebGL_Platform = "browser";
  EXPECT_EQ(web.GetChannelName(), "OSTREL_H5");

  // The sizes mix portrait and landscape, such as 640 by 960 and 1136 by 640. A size that is not
  // in the variant's table gives "unknown".
  struct Screen {
    int width, height;
    const char* type;
  };
  for (const Screen& s : {Screen{640, 960, "iPhone"}, Screen{1136, 640, "iPhone5"}, Screen{2048, 1536, "iPad"},
                          Screen{1668, 2388, "iPadPro"}, Screen{2436, 1125, "iPhoneX"}, Screen{828, 1792, "iPhoneXR"},
                          Screen{1920, 1080, "unknown"}})
    EXPECT_EQ(QVNative_H5::DeviceTypeOfScreen(s.width, s.height), s.type) << s.width << "x" << s.height;
}

TEST_F(QVNativeTest, TheOtherStoresVariantSchedulesItsRemindersByCode50) {
  QVNative::ResetInstance();
  QVNative::SetVariant(QVNative::Variant::IOS);
  // Overrides the sending step, which this variant otherwise leaves without effect, to record what
  // would go out. It is built on the stack and does not pass through Instance().
  struct Sending : QVNative_IOS {
    std::vector<std::pair<int, std::string>> sent;
    void CallAction_Void(int code, const std::string& param) override { sent.emplace_back(code, param); }
  } ios;
  // The sound file is looked for next to the data folder, one level up from it.
  const std::filesystem::path sound = std::filesystem::path(engine::Application::DataPath()) / ".." / "notifi.mp3";
  std::filesystem::create_directories(sound.parent_path());
  // The file does not exist, so the last field stays empty and the reminder is still sent. The
  // third argument becomes the flag: true gives 1 here, false gives 0 below.
  ios.AddLocalNotification("Come back", 60, true, "missing.mp3");
  // The file has to exist before the second call, since the name is passed on just when it is
  // found.
  ASSERT_TRUE(engine::WriteFileAtomic(sound, "mp3"));
  ios.AddLocalNotification("Come back", 60, false, "notifi.mp3");
  EXPECT_EQ(ios.sent, (std::vector<std::pair<int, std::string>>{{50, "Come back|60|1|"}, {50, "Come back|60|0|notifi.mp3"}}));
}

}  // namespace
