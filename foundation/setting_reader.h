/*
 * Supplies the two resource names to the reader template, whose static functions load the settings
 * and keep one shared copy for all callers.
 */
#pragma once
// Reads the game's SettingAsset: "SubGameSettingAsset" first, then "SettingAsset".

#include <string>

#include "foundation/scriptable_object_reader.h"
#include "foundation/setting_asset.h"

class SettingReader : public IScriptableObjectReader<SettingReader, SettingAsset> {
 public:
  std::string ScriptableObjectAssetNameInResources() override { return "SettingAsset"; }
  std::string SubGameScriptableObjectAssetNameInResources() override { return "SubGameSettingAsset"; }
};
