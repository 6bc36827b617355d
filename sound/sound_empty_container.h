#pragma once
// A leaf that plays silence of a set length.

#include "sound/qv_sound_config.h"

namespace QVLibraryUnitySound {

class SoundEmptyContainer : public QVSoundConfig, public ICanGetClipInfo {
 public:
  float mEmptyLength = 0.0f;

  std::string GetClipName() override { return "Empty Sound"; }
  std::shared_ptr<engine::AudioClip> GetClip() override { return nullptr; }
  // Clamped below at 0 (and stored clamped).
  virtual float GetClipLength();
  bool GetIsLoop(int&) override { return false; }

  template <class V>
  void VisitFields(V& v) {
    QVSoundConfig::VisitFields(v);
    v("mEmptyLength", mEmptyLength);
  }
  void ReadJson(const engine::Json& document) override { engine::OverwriteFromJson(document, *this); }
  engine::Json WriteJson() const override { return engine::ToJson(*this); }
};

}  // namespace QVLibraryUnitySound
