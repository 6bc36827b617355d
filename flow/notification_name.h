#pragma once
// The names of the notices of the hub, each equal to its own name.

namespace Framework {

struct NotificationName {
  static constexpr const char* OnUIPopupWillAppear = "OnUIPopupWillAppear";
  static constexpr const char* OnUIPopupDidAppear = "OnUIPopupDidAppear";
  static constexpr const char* OnUIPopupWillDisappear = "OnUIPopupWillDisappear";
  static constexpr const char* OnUIPopupDidDisappear = "OnUIPopupDidDisappear";
  static constexpr const char* OnNpcListOpenChanged = "OnNpcListOpenChanged";
  static constexpr const char* OnFacialListOpenChanged = "OnFacialListOpenChanged";
  static constexpr const char* OnClickBlank = "OnClickBlank";
  static constexpr const char* OnWeatherChanged = "OnWeatherChanged";
  static constexpr const char* OnStageChanged = "OnStageChanged";
};

}  // namespace Framework
