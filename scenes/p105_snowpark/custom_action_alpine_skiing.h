#pragma once
// The snow park's ski slope: tracks drawn as chains of curve control points. A pair of skis (with
// or without a doll on them), an adult doll, a pet or an animal dropped on the slope slides down to
// the vertically nearest track and skis it to its end (SkiProps); anything else slides off.

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

class CustomActionAlpineSkiing : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionContact {
 public:
  // Points a curve piece adds to its track.
  static constexpr int kPointsPerPiece = 10;
  // A ball slides off to this far below the slope object.
  static constexpr float kFallBelow = 1.4f;

  // The slope created last; empty once it is gone, so that skis then find no fast zone.
  static inline engine::Ref<CustomActionAlpineSkiing> instance;

  std::vector<engine::Ref<engine::Transform>> tracks;
  float fallSpeed = 1.0f;
  float skiingSpeed = 1.0f;
  float MaxDis = 1.0f;
  std::vector<engine::Ref<engine::Transform>> Sortings;
  engine::Ref<engine::Transform> LeftPos1, RightPos1, LeftPos2, RightPos2;

  std::vector<std::vector<engine::Vector3>> skiingTracks;

  // The points of one track: ten per quadratic piece of three control points, the last end left out.
  static std::vector<engine::Vector3> TrackPoints(const engine::Transform* track);
  void BuildTracks();
  // Whether a world x lies strictly inside one of the fast zones.
  bool InFastZone(float x) const;

  void EnterCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  template <class V>
  void VisitFields(V& v) {
    v("tracks", tracks);
    v("fallSpeed", fallSpeed);
    v("skiingSpeed", skiingSpeed);
    v("MaxDis", MaxDis);
    v("Sortings", Sortings);
    v("LeftPos1", LeftPos1);
    v("RightPos1", RightPos1);
    v("LeftPos2", LeftPos2);
    v("RightPos2", RightPos2);
  }

 private:
  static void FallFrom(Sandbox::SandboxObject* giver, Sandbox::SandboxBehaviour* behaviour, engine::Vector2 at);
};
