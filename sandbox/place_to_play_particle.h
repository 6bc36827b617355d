#pragma once
// A small celebration when something is put into a slot: a particle effect and a sound. Designers
// put it, with its settings, on the scene object of a slot; the place behaviour calls its
// after-place hook.

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "sandbox/i_behaviour_hooks.h"

namespace Sandbox {

class SandboxObject;

class PlaceToPlayParticle : public engine::Behaviour, public ICustomActionAfterPlace {
 public:
  // The object under whose transform the effect is made.
  engine::Ref<SandboxObject> sandbox;
  // Content path of the effect's template; empty: no effect.
  std::string path;
  // Where the effect goes; none: at the placed object.
  engine::Ref<engine::Transform> pos;
  // The effect's drawing order.
  int32_t sortingLayer = 100;
  bool autoDestroy = true;
  // Seconds until the effect goes; 0: when it has played out.
  float delayDestroy = 0.0f;
  // Sound event; empty: no sound.
  std::string soundEventName;
  // The sound's parent; none: the "Sounds" child of the slot's object, else the slot's parent.
  engine::Ref<engine::Transform> soundsTF;

  void StartCustomActionAfterPlace(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(SandboxSlot*, SandboxObject*, SandboxBehaviour*) override {}
  // Appends the effect's path, for the template's asset list.
  void GetRequiredAssets(std::vector<std::string>& assets) const { assets.push_back(path); }

  template <class V>
  void VisitFields(V& v) {
    v("sandbox", sandbox);
    v("path", path);
    v("pos", pos);
    v("sortingLayer", sortingLayer);
    v("autoDestroy", autoDestroy);
    v("delayDestroy", delayDestroy);
    v("soundEventName", soundEventName);
    v("soundsTF", soundsTF);
  }
};

}  // namespace Sandbox
