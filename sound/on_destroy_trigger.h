#pragma once
// The destroy watcher of a pooled audio object: while enabled, the destruction of its scene object
// (with the outside parent it plays under) runs the callback, so the play ends cleanly.

#include <functional>

#include "engine/core/behaviour.h"

namespace QVLibraryUnitySound {

class OnDestroyTrigger : public engine::Behaviour {
 public:
  void AddCallBack(std::function<void()> callback) { mOnDestroyCallBack = std::move(callback); }
  void OnDestroy() override;

 private:
  std::function<void()> mOnDestroyCallBack;
};

}  // namespace QVLibraryUnitySound
