/*
 * Sets analytics up once: Initialize copies the channel's id and key into the shared settings and
 * starts Wait, which installs the resource version delegates, arms the client and routes the
 * game's events to it. The keys must be in `channelKeys` beforehand, because the client refuses to
 * initialize without them.
 */
#include "platform/analytics/init_yq.h"

#include "assets/addressable_helper.h"
#include "engine/core/log.h"
#include "flow/launcher/qv_native.h"
#include "foundation/coroutine_manager.h"
#include "foundation/invariant.h"
#include "platform/analytics/lumbrook_helper.h"
#include "platform/analytics/lumbrook_setting_asset.h"
#include "state/sandbox_analytics.h"

void InitYQ::Initialize() {
  if (_isInitialize) return;
  const std::string channel = QVNative::Instance().GetChannelName();
  // Entries under other channel names are ignored, and the settings then keep what they hold.
  if (auto it = channelKeys.find(channel); it != channelKeys.end() && (channel == "APP_STORE" || channel == "GOOGLE_PLAY")) {
    LumbrookSettingAsset& settings = LumbrookSettingAsset::Instance();
    settings.appID = it->second.appID;
    settings.appKey = it->second.appKey;
  }
  _isInitialize = true;
  engine::Log::Message("YQInit");
  CoroutineManager::Instance()->DoAction(Wait());
}

// Leading zeros drop out, so "0900" gives "900"; text that is no number is returned unchanged.
std::string InitYQ::ConfVersion() {
  std::string version = LumbrookHelper::GetBaseConfVersion();
  const std::optional<int64_t> number = Invariant::TryParseInt64(version);
  return number ? std::to_string(*number) : version;
}

engine::Routine InitYQ::Wait() {
  using OSTREL::Addressable::AddressableHelper;
  YQDelegates::getPackResourceVersion = [] { return AddressableHelper::GetPackResourceVersion(); };
  YQDelegates::getLastResourceVersion = [] { return AddressableHelper::GetLastResourceVersion(); };
  LumbrookHelper* client = LumbrookHelper::Instance();
  if (client) {
    // The level is 0 for each event and the ready hook always agrees, so readiness waits on the
    // uid alone.
    client->Initialize([](const std::string&) { return 0; }, [] { return true; }, [] { return ConfVersion(); });
    client->TriggerAppStartEvent();
  }
  // The game's one route (which asset delivery's download reports take too) ends in the client.
  Sandbox::SandboxAnalytics::SetTracker([](const std::string& eventName, const std::vector<std::string>& values) {
    // The client is looked up for each event, so one that arrives without a client is dropped.
    if (LumbrookHelper* live = LumbrookHelper::Instance()) live->Track(eventName, values);
  });
  co_await engine::NextFrame{};
}
