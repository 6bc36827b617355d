/*
 * Holds one settings object in a function-local static and loads it on first use. A missing
 * resource is replaced by a default object that is then kept, so later reads neither load nor log
 * again until SetInstance swaps the pointer.
 */
#include "platform/analytics/lumbrook_setting_asset.h"

#include "engine/core/log.h"
#include "foundation/scriptable_object_reader.h"

namespace {

std::unique_ptr<LumbrookSettingAsset>& Stored() {
  static std::unique_ptr<LumbrookSettingAsset> instance;
  return instance;
}

}  // namespace

LumbrookSettingAsset& LumbrookSettingAsset::Instance() {
  std::unique_ptr<LumbrookSettingAsset>& instance = Stored();
  if (!instance) {
    instance = LoadSettingsResource<LumbrookSettingAsset>(kResourceName);
    if (!instance) {
      engine::Log::Error("LumbrookSetting is invalid! Please create it in editor!");
      instance = std::make_unique<LumbrookSettingAsset>();
    }
  }
  return *instance;
}

void LumbrookSettingAsset::SetInstance(std::unique_ptr<LumbrookSettingAsset> instance) {
  Stored() = std::move(instance);
}

const std::string& LumbrookSettingAsset::LumbrookUrl() {
  // Joined anew at each call, so an id set after loading counts.
  lumBrookUrl = lumBrookUrlPrefix + appID;
  return lumBrookUrl;
}
