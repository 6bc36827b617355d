#pragma once
// The sound library's global settings: where the sound assets live ("rootPath", ending in "/").
// Read once from the built-in resource "SoundGlobalSetting".

#include <memory>
#include <string>

#include "sound/sound_asset.h"

namespace QVLibraryUnitySound {

class SoundGlobalSetting : public SoundAsset, public INeedInitSerialize {
 public:
  static constexpr const char* kResourceName = "SoundGlobalSetting";

  bool audioLog = false;
  float timeToBGM = 15.0f;
  std::string rootPath;
  std::string soundUpmPath;

  // None when the resource is missing or damaged (then asked again on the next call).
  static std::shared_ptr<SoundGlobalSetting> Instance();
  // Forgets the loaded settings (a new asset loader was installed).
  static void ResetInstance();

  const std::string& RootPath() const { return rootPath; }
  void DefaultInit(const std::string& path) { rootPath = path; }
  void VerifyPath(const std::string& path) { rootPath = path; }
  void Init() override {}
  // The authoring defaults: logs "reset", points rootPath at "Assets/Game/<game name>/Audio/" (the
  // name from the game's settings) and turns the sound log on.
  void Reset();

  template <class V>
  void VisitFields(V& v) {
    v("audioLog", audioLog);
    v("timeToBGM", timeToBGM);
    v("rootPath", rootPath);
    v("soundUpmPath", soundUpmPath);
  }
  void ReadJson(const engine::Json& document) override { engine::OverwriteFromJson(document, *this); }
  engine::Json WriteJson() const override { return engine::ToJson(*this); }
};

}  // namespace QVLibraryUnitySound
