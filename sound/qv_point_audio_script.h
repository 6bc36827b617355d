#pragma once
// A scene component that plays one sound event from its own place when it is created.

#include <string>

#include "engine/core/behaviour.h"

namespace QVLibraryUnitySound {

class QVPointAudioScript : public engine::Behaviour {
 public:
  std::string soundEventName;

  // An empty name plays nothing.
  void Awake() override;

  template <class V>
  void VisitFields(V& v) {
    v("soundEventName", soundEventName);
  }
};

}  // namespace QVLibraryUnitySound
