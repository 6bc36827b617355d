#pragma once
// A grouping container that switches between its children; plays nothing itself.

#include "sound/container_base.h"

namespace QVLibraryUnitySound {

class SwitchContainer : public ContainerBase {
 public:
  PlayModeType mPlayModeType = PlayModeType::Step;

  PlayModeType GetPlayModeType() const { return mPlayModeType; }

  template <class V>
  void VisitFields(V& v) {
    ContainerBase::VisitFields(v);
    v("mPlayModeType", mPlayModeType);
  }
  void ReadJson(const engine::Json& document) override { engine::OverwriteFromJson(document, *this); }
  engine::Json WriteJson() const override { return engine::ToJson(*this); }
};

}  // namespace QVLibraryUnitySound
