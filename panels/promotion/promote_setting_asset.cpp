/*
 * Keeps the one settings object, loaded on first use; SetInstance destroys the object that earlier
 * references point to.
 */
#include "panels/promotion/promote_setting_asset.h"

#include "foundation/scriptable_object_reader.h"

namespace {

std::unique_ptr<PromoteSettingAsset>& Stored() {
  static std::unique_ptr<PromoteSettingAsset> instance;
  return instance;
}

}  // namespace

PromoteSettingAsset& PromoteSettingAsset::Instance() {
  std::unique_ptr<PromoteSettingAsset>& instance = Stored();
  if (!instance) {
    instance = LoadSettingsResource<PromoteSettingAsset>(kResourceName);
    // The defaults are stored as well, so a missing resource is not looked up again on every call.
    if (!instance) instance = std::make_unique<PromoteSettingAsset>();
  }
  return *instance;
}

void PromoteSettingAsset::SetInstance(std::unique_ptr<PromoteSettingAsset> instance) {
  Stored() = std::move(instance);
}
