#pragma once
// The ambient character of the map that swims: the one named "Npc108" floats in its pool inside a
// water ring and bobs. The bob's phase comes from the clock and the time stamp of the object's
// slot record, so it goes on where it would have been after leaving the page and coming back.

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"
#include "flow/pages/p001_spine.h"
#include "sandbox/sandbox_object.h"

class P001Npc : public P001Spine {
 public:
  static constexpr const char* kSwimmerName = "Npc108";
  static constexpr const char* kWaterWavePath = "Contents/Common/Prefabs/Pool/WaterWave.prefab";
  // One bob takes 5 s and moves 0.25 local units either way.
  static constexpr float kBobPeriod = 5.0f;
  static constexpr float kBobAmplitude = 0.25f;

  std::vector<engine::Ref<Sandbox::SandboxObject>> _upDownObjects;

  // The bob offset of an object whose slot record is stamped `timestamp`, at `now` (both in
  // milliseconds since 1970-01-01).
  static float BobOffset(int64_t now, int64_t timestamp);
  // The engine's clock in whole milliseconds since 1970-01-01: the application's start-up time
  // plus the game time since.
  static int64_t NowMilliseconds();

  // A water ring around `giver` at `target` (in the giver's parent space), and the bob.
  void PlaySwimmingAnimation(Sandbox::SandboxObject* giver, engine::Vector3 target);
  // Each frame while it runs: every bobbing object at its saved position plus the bob offset.
  engine::Routine UpDownAnimation();

  void Start() override;

  template <class V>
  void VisitFields(V& v) {
    P001Spine::VisitFields(v);
    v("_upDownObjects", _upDownObjects);
  }

 private:
  void Bob(Sandbox::SandboxObject& obj, int64_t now) const;
};
