#pragma once
// A grouping container. Plays all of its children at once.

#include "sound/container_base.h"

namespace QVLibraryUnitySound {

class BlendContainer : public ContainerBase {
 public:
  PlayModeType mPlayModeType = PlayModeType::Step;

  template <class V>
  void VisitFields(V& v) {
    ContainerBase::VisitFields(v);
    v("mPlayModeType", mPlayModeType);
  }
  void ReadJson(const engine::Json& document) override { engine::OverwriteFromJson(document, *this); }
  engine::Json WriteJson() const override { return engine::ToJson(*this); }
};

}  // namespace QVLibraryUnitySound
