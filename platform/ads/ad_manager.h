#pragma once
// The interstitial advert rules: when a page change or a list asks for an advert, whether one may
// show (network, ready, the 90 s cooldown), blanking the cameras and holding scene changes while
// one plays on the "APP_STORE" channel, the listener volume under it, and the advert events of
// analytics with the place that asked and the revenue the host reports.

#include <string>
#include <utility>
#include <vector>

#include "engine/arch/i_unregister.h"
#include "engine/core/ref.h"
#include "foundation/mono_singleton.h"
#include "platform/analytics/lumbrook_helper.h"
#include "state/page_number.h"

namespace engine {
class Camera;
}
struct NpcListOpenChangedEvent;
struct FacialListOpenChangedEvent;

class AdManager : public MonoSingleton<AdManager> {
 public:
  static constexpr float kCooldownSeconds = 90.0f;
  static constexpr float kPlayTimeoutSeconds = 90.0f;

  bool isPlaying() const { return _isPlaying; }
  // Whether an advert covers the game: what a scene change waits on. False without the rules.
  static bool IsAdPlaying() {
    AdManager* ads = Instance();
    return ads && ads->isPlaying();
  }

  void Init() override;
  void Dispose() override;
  void LateUpdate() override;

  void ShowInterstitial();
  void OnWillGotoPage(PageNumber next);
  bool CheckWithinTimeSinceLastInterstitial();
  void RecordTimeSinceLastCloseInterstitial();
  void ResetTimeSinceLastCloseInterstitial() { _timeSinceLastCloseInterstitial = 0.0f; }
  void TrackAds(const std::string& eventName, int actionID, int originID, AdsFailReason failed,
                const std::string& adNetwork, double adRevenue);

  void OnInterstitialStartCallback(const std::string& adNetwork);
  void OnInterstitialCloseCallback(const std::string& adNetwork);
  void OnAdsClickCallback(int type, const std::string& adNetwork);
  void OnAdRevenue(int adFormat, double adRevenue, const std::string& currency, const std::string& network,
                   const std::string& extra);
  void OnNpcListOpenChanged(const NpcListOpenChangedEvent& e);
  void OnFacialListOpenChanged(const FacialListOpenChangedEvent& e);

 private:
  void BlankCameras();
  void RestoreCameras();
  void OnInterstitialStartCameras();
  void OnInterstitialCloseCameras();
  void RestoreVolume();

  bool _isPlaying = false;
  std::vector<engine::Ref<engine::Camera>> _cameras;
  // Each blanked camera with its mask from before the advert.
  std::vector<std::pair<engine::Ref<engine::Camera>, int>> _cameraCullingMaskDict;
  bool volumeBeforeAdStart = false;
  float _playingTime = 0.0f;
  float _timeSinceLastCloseInterstitial = 0.0f;
  std::string _adNetwork;
  double _interstitialVideoRevenue = 0.0;

  std::vector<int> startSubscriptions_;
  std::vector<int> closeSubscriptions_;
  int clickSubscription_ = 0;
  int revenueSubscription_ = 0;
  int willGotoSubscription_ = 0;
  std::vector<engine::arch::IUnRegister> eventSubscriptions_;
};

// The empty start hook of the advert set-up.
class InitAD {
 public:
  static void Init() {}
};
