#pragma once
// The places that asked for the current adverts; callers set the interstitial's just before they
// ask for one.

#include "platform/ads/yq_enum.h"

class YQSource {
 public:
  static inline EInterstitialSource interstitialSource = EInterstitialSource::Loading;
  static inline EBannerSource bannerSource = EBannerSource::Banner;
};
