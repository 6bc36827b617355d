#pragma once
// The two update notices the launcher shows before anything of the game is loaded: the optional
// one, which the player may close to play on, and the forced one, which leads only to the store
// or out of the application. Both take their close and update buttons from the children
// "View/Close" and "View/Update" of their packaged templates.

#include <functional>
#include <string>

#include "flow/aot_ui_popup_base.h"

// Where the update button leads; the application's store id and package name are settings.
struct UpdateStoreSettings {
  static inline std::string appStoreId;
  static inline std::string packageName;

  // The store page for a channel name, or "" for a channel without a store.
  static std::string StoreUrl(const std::string& channelName);
};

// Wires "View/Close" to `onClose` and "View/Update" to opening the store page.
void WireUpdateNoticeButtons(Framework::AOTUIPopupCore& popup, std::function<void()> onClose);

class AOTUIPopupCanUpdate : public Framework::AOTUIPopupBase<AOTUIPopupCanUpdate> {
 public:
  // Run once the notice was closed and is gone; may be empty.
  std::function<void()> onIgnore;

  std::string GetPrefabPath() override { return "HotfixUI/UIPopupCanUpdate"; }
  void OnInit() override;
  void OnDeinit() override {}
};

class AOTUIPopupForceUpdate : public Framework::AOTUIPopupBase<AOTUIPopupForceUpdate> {
 public:
  std::string GetPrefabPath() override { return "HotfixUI/UIPopupForceUpdate"; }
  void OnInit() override;
  void OnDeinit() override {}
};
