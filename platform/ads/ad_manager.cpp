/*
 * Decides when a full-screen advert is requested and keeps the game dark and mute while one plays.
 * Page changes and list events set the shared YQSource::interstitialSource and call
 * ShowInterstitial, which either asks the native side or reports why it did not. Start and close
 * notices then stamp the cooldown, blank and restore the cameras on the App Store channel, switch
 * the sound and send the tracking. Tracking reads the source at the moment of sending, so it must
 * be set before a request. LateUpdate ends an advert whose close notice does not arrive.
 */
#include "platform/ads/ad_manager.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "engine/native/network_reachability.h"
#include "engine/render/camera.h"
#include "flow/launcher/qv_native.h"
#include "foundation/invariant.h"
#include "platform/ads/yq_source.h"
#include "state/game_events.h"
#include "state/mossfold_dhe.h"
#include "state/scene_model.h"

namespace {

// Null while there is no architecture, so callers must check the result.
SceneModel* Scenes() {
  engine::arch::IArchitecture* architecture = MossfoldDHE::Interface();
  return architecture ? architecture->GetModel<SceneModel>() : nullptr;
}

bool IsAppStore() { return QVNative::Instance().GetChannelName() == "APP_STORE"; }

// On these channels, opening or closing a list can bring an advert. Elsewhere the list events are
// ignored.
bool IsListAdChannel(const std::string& channel) { return channel == "XYX233" || channel == "HUAWEI_GAME"; }

// Read afresh on each call, since the source can change between the request and the notices.
int Source() { return static_cast<int>(YQSource::interstitialSource); }

}  // namespace

// The handlers capture this object, so Dispose has to run before it goes away. A second call
// without a Dispose between would add every handler twice. Start and close get two handlers each,
// one for the cameras and one for tracking and sound.
void AdManager::Init() {
  QVNative& native = QVNative::Instance();
  startSubscriptions_.push_back(native.OnInterstitialStart.Add([this](const std::string&) { OnInterstitialStartCameras(); }));
  closeSubscriptions_.push_back(native.OnInterstitialClose.Add([this](const std::string&) { OnInterstitialCloseCameras(); }));
  native.SetOstrelNativeAndroidVersion(2);
  startSubscriptions_.push_back(
      native.OnInterstitialStart.Add([this](const std::string& network) { OnInterstitialStartCallback(network); }));
  closeSubscriptions_.push_back(
      native.OnInterstitialClose.Add([this](const std::string& network) { OnInterstitialCloseCallback(network); }));
  clickSubscription_ = native.OnAdsClick.Add([this](int type, const std::string& network) { OnAdsClickCallback(type, network); });
  revenueSubscription_ = native.OnAdRevenue.Add(
      [this](int format, double revenue, const std::string& currency, const std::string& network,
             const std::string& extra) { OnAdRevenue(format, revenue, currency, network, extra); });
  engine::Log::Message("------------------InitAD-------------------");
  // Without a scene model there are no adverts on page changes, but the rest of the set-up still
  // holds.
  if (SceneModel* scenes = Scenes())
    willGotoSubscription_ = scenes->onWillGotoScene.Add([this](PageNumber next) { OnWillGotoPage(next); });
  if (engine::arch::IArchitecture* architecture = MossfoldDHE::Interface()) {
    eventSubscriptions_.push_back(architecture->RegisterEvent<NpcListOpenChangedEvent>(
        [this](const NpcListOpenChangedEvent& e) { OnNpcListOpenChanged(e); }));
    eventSubscriptions_.push_back(architecture->RegisterEvent<FacialListOpenChangedEvent>(
        [this](const FacialListOpenChangedEvent& e) { OnFacialListOpenChanged(e); }));
  }
}

// Undoes Init step by step. Ids go back to the event that gave them, and the lists are emptied so
// that a later Init begins afresh.
void AdManager::Dispose() {
  QVNative& native = QVNative::Instance();
  // Each event numbers its own handlers.
  for (int id : startSubscriptions_) native.OnInterstitialStart.Remove(id);
  for (int id : closeSubscriptions_) native.OnInterstitialClose.Remove(id);
  native.OnAdsClick.Remove(clickSubscription_);
  native.OnAdRevenue.Remove(revenueSubscription_);
  startSubscriptions_.clear();
  closeSubscriptions_.clear();
  // The id is unset when Init found no scene model, and then there is nothing to remove.
  if (SceneModel* scenes = Scenes(); scenes && willGotoSubscription_) scenes->onWillGotoScene.Remove(willGotoSubscription_);
  for (const engine::arch::IUnRegister& subscription : eventSubscriptions_) subscription.UnRegister();
  eventSubscriptions_.clear();
}

// ---------------------------------------------------------------- rules

void AdManager::OnWillGotoPage(PageNumber next) {
  SceneModel* scenes = Scenes();
  // The notice comes before the change, so the current scene is still the page being left.
  const PageNumber current = scenes ? scenes->currentScene() : PageNumber::None;
  const std::string channel = QVNative::Instance().GetChannelName();
  // With no page yet there is nothing to leave, so the first page opens without an advert.
  if (current == PageNumber::None) return;
  // Leaving one of these two pages has stricter rules. Other pages go straight on to the general
  // request at the end.
  if (current == PageNumber::P000 || current == PageNumber::P100) {
    if (channel == "OPPO" || channel == "GOOGLE_PLAY") return;
    // The first time that gets this far is let off without an advert. The flag is kept in the
    // preferences, so later launches do not get this exception again.
    if (engine::Prefs::GetInt("IsFirstPlayWelcomeAD", 0) == 0) {
      engine::Prefs::SetInt("IsFirstPlayWelcomeAD", 1);
      return;
    }
    if (current == PageNumber::P100 && next == PageNumber::P102) {
      // From P100 to P102 an advert needs a non-zero 225_RateUs, and on APP_STORE a non-zero
      // 225_RegisterNotification too. With 1 and 0, another channel shows an advert and APP_STORE
      // does not.
      if (engine::Prefs::GetInt("225_RateUs", 0) != 0 &&
          (channel != "APP_STORE" || engine::Prefs::GetInt("225_RegisterNotification", 0) != 0)) {
        YQSource::interstitialSource = EInterstitialSource::Play;
        ShowInterstitial();
      }
      // Returns even if the condition failed, so that this change does not fall through to the
      // general request below.
      return;
    }
  }
  // On the list channels the source stays as the last list event or close notice left it.
  if (!IsListAdChannel(channel)) YQSource::interstitialSource = EInterstitialSource::Loading;
  ShowInterstitial();
}

// The checks run in a fixed order and the first that fails gives the reason: offline with an
// advert still in cooldown reports NetworkNotReachable, not Cooldown.
void AdManager::ShowInterstitial() {
  AdsFailReason reason = AdsFailReason::None;
  QVNative& native = QVNative::Instance();
  if (engine::Network::InternetReachability() == engine::NetworkReachability::NotReachable) {
    engine::Log::Message("------------------interstitialNetworkNotReachable-------------------");
    reason = AdsFailReason::NetworkNotReachable;
  } else if (!native.IsInterstitialReady()) {
    engine::Log::Message("------------------interstitialNotReady-------------------");
    reason = AdsFailReason::NotReady;
  } else if (CheckWithinTimeSinceLastInterstitial()) {
    engine::Log::Message("------------------interstitialCooldown-------------------");
    reason = AdsFailReason::Cooldown;
  } else {
    engine::Log::Message("AdManagerShowInterstitial");
    if (IsAppStore()) {
      _isPlaying = true;
      // Blanks at once, without waiting for the start notice. The blanking when that notice comes
      // keeps the masks stored here.
      BlankCameras();
    }
    native.ShowInterstitial(QVNative::InterstitialLocation::Default);
    // A request that was made ends here. The failure report below is reached only with a reason
    // set.
    return;
  }
  if (LumbrookHelper* client = LumbrookHelper::Instance())
    client->TrackAds(YQEnum::ToYQAction(EYQEvent::interstitial), static_cast<int>(EYQAdsAction::Failed), Source(), reason);
}

bool AdManager::CheckWithinTimeSinceLastInterstitial() {
  // Zero means that no advert has started or closed yet, so the first one is not held back.
  if (_timeSinceLastCloseInterstitial == 0.0f) return false;
  const float elapsed = static_cast<float>(engine::Time::RealtimeSinceStartup()) - _timeSinceLastCloseInterstitial;
  engine::Log::Message("CheckWithinTimeSinceLastCloseInterstitial:" + Invariant::FormatSingle(elapsed));
  // The limit itself is no longer within the cooldown: an elapsed time equal to kCooldownSeconds
  // lets the advert through.
  return elapsed < kCooldownSeconds;
}

// Stamped at the start as well as at the close, so the cooldown already runs if the close notice
// is missing, and starts over when it comes.
void AdManager::RecordTimeSinceLastCloseInterstitial() {
  _timeSinceLastCloseInterstitial = static_cast<float>(engine::Time::RealtimeSinceStartup());
}

// The order of the values matters: first those from AdsValues, then the network, then the revenue.
// Without a client nothing is sent.
void AdManager::TrackAds(const std::string& eventName, int actionID, int originID, AdsFailReason failed,
                         const std::string& adNetwork, double adRevenue) {
  std::vector<std::string> values = LumbrookHelper::AdsValues(actionID, originID, failed);
  values.push_back(adNetwork);
  values.push_back(Invariant::FormatDouble(adRevenue));
  if (LumbrookHelper* client = LumbrookHelper::Instance()) client->Track(eventName, values);
}

// ---------------------------------------------------------------- cameras and time-out

void AdManager::BlankCameras() {
  // Also starts the time-out in LateUpdate, for the case where the blanking comes from the start
  // notice.
  _isPlaying = true;
  for (engine::Camera* camera : engine::Camera::AllCameras()) {
    const bool stored = std::any_of(_cameraCullingMaskDict.begin(), _cameraCullingMaskDict.end(),
                                    [camera](const auto& entry) { return entry.first.Get() == camera; });
    // A second blanking of the same advert keeps the masks from before it.
    if (!stored) {
      // The mask must be stored before it is set to zero below, or restoring would bring back an
      // empty mask.
      _cameraCullingMaskDict.emplace_back(camera, camera->CullingMask());
      _cameras.emplace_back(camera);
    }
    // An empty mask lets the camera draw no layer, while the camera itself stays enabled.
    camera->SetCullingMask(0);
  }
}

void AdManager::RestoreCameras() {
  // A camera destroyed during the advert gives null here and is skipped.
  for (const auto& [ref, mask] : _cameraCullingMaskDict)
    if (engine::Camera* camera = ref.Get()) camera->SetCullingMask(mask);
  _cameras.clear();
  // Emptying the store lets the next advert record fresh masks. It also makes a second restore
  // harmless, as when a close notice comes after the time-out.
  _cameraCullingMaskDict.clear();
}

void AdManager::OnInterstitialStartCameras() {
  // The cooldown is stamped on all channels. Only the blanking below is for the App Store.
  RecordTimeSinceLastCloseInterstitial();
  if (!IsAppStore()) return;
  BlankCameras();
  engine::Log::Message("AdManagerPlayingInterstitialStart");
}

void AdManager::OnInterstitialCloseCameras() {
  RecordTimeSinceLastCloseInterstitial();
  if (!IsAppStore()) return;
  // Stops the time-out, which LateUpdate resets to zero on its next run.
  _isPlaying = false;
  RestoreCameras();
  engine::Log::Message("AdManagerPlayingInterstitialClose");
}

void AdManager::RestoreVolume() {
  // A volume other than 1 before the advert is not brought back.
  if (volumeBeforeAdStart) engine::AudioListener::SetVolume(1.0f);
}

// The flag is set only on the App Store channel, so the time-out works only there.
void AdManager::LateUpdate() {
  if (!_isPlaying) {
    _playingTime = 0.0f;
    return;
  }
  // Unscaled time is used so that the wait goes on even if the game's time is slowed or stopped.
  _playingTime += engine::Time::UnscaledDeltaTime();
  if (_playingTime > kPlayTimeoutSeconds) {
    _isPlaying = false;
    engine::Log::Message("AdManager_AdTimeout");
    // No close notice came: the game gets its cameras and its sound back as a close gives them.
    RestoreCameras();
    RestoreVolume();
  }
}

// ---------------------------------------------------------------- notices

void AdManager::OnInterstitialStartCallback(const std::string&) {
  engine::Log::Message("------------------OnInterstitialStartCallback-------------------");
  if (LumbrookHelper* client = LumbrookHelper::Instance())
    client->TrackAds("interstitial", static_cast<int>(EYQAdsAction::Start), Source(), AdsFailReason::None);
  // Keeps only whether the volume was exactly 1, not its level: 0.5 gives false. It must be read
  // before the next line mutes the sound, or it would be false for each muted advert.
  volumeBeforeAdStart = engine::AudioListener::volume() == 1.0f;
  if (QVNative::Instance().IsNetworkAvailable()) engine::AudioListener::SetVolume(0.0f);
}

void AdManager::OnInterstitialCloseCallback(const std::string&) {
  engine::Log::Message("------------------OnInterstitialCloseCallback-------------------");
  // Sends the network and revenue that OnAdRevenue stored during the advert, so they are only
  // known here if that notice came before the close.
  TrackAds("interstitial", static_cast<int>(EYQAdsAction::Finish), Source(), AdsFailReason::None, _adNetwork,
           _interstitialVideoRevenue);
  RestoreVolume();
  // Cleared after sending, so an advert without a revenue notice reports 0 and not the amount of
  // the one before.
  _interstitialVideoRevenue = 0.0;
  // Set back only after the tracking above has read the source, or the finish would be booked
  // under Loading.
  YQSource::interstitialSource = EInterstitialSource::Loading;
}

void AdManager::OnAdsClickCallback(int type, const std::string&) {
  LumbrookHelper* client = LumbrookHelper::Instance();
  if (!client) return;
  // Type 1 is a banner and type 2 an interstitial, each reported with its own source. Other types
  // are ignored.
  if (type == 1) {
    client->TrackAds("banner", static_cast<int>(EYQAdsAction::Click), static_cast<int>(YQSource::bannerSource),
                     AdsFailReason::None);
  } else if (type == 2) {
    engine::Log::Message("------------------OnAdsClickCallbackinterstitial-------------------");
    client->TrackAds("interstitial", static_cast<int>(EYQAdsAction::Click), Source(), AdsFailReason::None);
  }
}

void AdManager::OnAdRevenue(int adFormat, double adRevenue, const std::string&, const std::string& network,
                            const std::string&) {
  engine::Log::Message("InitAd OnAdRevenue - adFormat = " + std::to_string(adFormat) +
                       ", adRevenue = " + Invariant::FormatDouble(adRevenue));
  _adNetwork = network;
  // The amount is kept for format 2 only, while the network above is taken from a notice of any
  // format.
  if (adFormat == 2) _interstitialVideoRevenue = adRevenue;
}

void AdManager::OnNpcListOpenChanged(const NpcListOpenChangedEvent& e) {
  if (!IsListAdChannel(QVNative::Instance().GetChannelName())) return;
  // Opening and closing both ask for an advert. If the opening showed one, a close within the
  // cooldown is turned down and reported as such.
  YQSource::interstitialSource = e.isOpen ? EInterstitialSource::OpenNpcList : EInterstitialSource::CloseNpcList;
  ShowInterstitial();
}

void AdManager::OnFacialListOpenChanged(const FacialListOpenChangedEvent&) {
  if (!IsListAdChannel(QVNative::Instance().GetChannelName())) return;
  // Unlike the other list, opening and closing are not told apart: both ask for an advert under
  // Emoji.
  YQSource::interstitialSource = EInterstitialSource::Emoji;
  ShowInterstitial();
}
