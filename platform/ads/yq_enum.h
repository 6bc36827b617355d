#pragma once
// The advert events of analytics: their names, actions and the places that ask for an advert.

#include <string>

enum class EYQEvent { interstitial = 0, rewardedVideo = 1, banner = 2 };
enum class EYQAdsAction { None = 0, Start = 1, Finish = 2, Failed = 3, Click = 4 };
enum class EInterstitialSource {
  None = 0,
  Loading = 1,
  Play = 2,
  Emoji = 3,
  OpenNpcList = 4,
  CloseNpcList = 5,
  Home = 6,
  OpenSettings = 7,
  CloseSettings = 8,
  OpenReset = 9,
  CloseReset = 10,
  Map = 11
};
enum class EBannerSource { None = 0, Banner = 1 };

class YQEnum {
 public:
  // The event's name, which is the analytics event name ("interstitial").
  static std::string ToYQAction(EYQEvent event);
};
