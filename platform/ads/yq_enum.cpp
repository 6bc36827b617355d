/*
 * Maps an advert event to its analytics name; values outside the enum give "".
 */
#include "platform/ads/yq_enum.h"

std::string YQEnum::ToYQAction(EYQEvent event) {
  switch (event) {
    case EYQEvent::interstitial:
      return "interstitial";
    case EYQEvent::rewardedVideo:
      return "rewardedVideo";
    case EYQEvent::banner:
      return "banner";
  }
  return {};
}
