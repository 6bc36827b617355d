#pragma once
// The pet room's slide: a doll, pet or animal put on it rides down the chute, a cubic Bezier
// curve through four marker points, from the point matching where it was dropped (a tenth of the
// remaining way further down) to the end, and is dropped onto whatever lies below. Several riders
// ride at once, each under its own tween id. Nothing is saved: the rider is saved where it lands.

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace Sandbox {
class SandboxObject;
}

// The axis along which the entry point is measured and along which the rider may move.
enum class MoveCheckDuration : int32_t { Horizontal = 0, Vertical = 1 };

class CustomActionAfterPlaceSlider : public Sandbox::SandboxMonoBehaviour,
                                     public Sandbox::ICustomActionAfterPlace,
                                     public IPrefabRequiredAssets {
 public:
  static constexpr const char* kParticlePath = "Particles/Prefabs/P006PetRoom/NpcSlider.prefab";
  static constexpr const char* kParticleName = "NpcSlider";
  static constexpr const char* kSlideSound = "P106Horse_Slide";
  static constexpr float kSnapSeconds = 0.1f;

  MoveCheckDuration curMoveCheckDuration = MoveCheckDuration::Vertical;
  float totalDuration = 1.5f;
  engine::Ref<engine::Transform> startPoint;
  engine::Ref<engine::Transform> controlPoint;
  engine::Ref<engine::Transform> controlPoint2;
  engine::Ref<engine::Transform> endPoint;
  bool playSound = false;
  bool playParticle = true;
  engine::Vector3 startPos;
  engine::Vector3 endPos;
  engine::Vector3 controlPos;
  engine::Vector3 controlPos2;

  // The four marker points in the slide's local space, once.
  void InitPoint();
  engine::Vector3 Bezier3(float t) const;
  // Where the rider enters the curve: its distance from the start along the axis as a share of
  // the chute's, a tenth of the rest further on, and never beyond the end.
  float EntryParameter(const Sandbox::SandboxObject* rider);
  static std::string RideId(const Sandbox::SandboxObject* rider);

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  void Start() override;

  template <class V>
  void VisitFields(V& v) {
    v("curMoveCheckDuration", curMoveCheckDuration);
    v("totalDuration", totalDuration);
    v("startPoint", startPoint);
    v("controlPoint", controlPoint);
    v("controlPoint2", controlPoint2);
    v("endPoint", endPoint);
    v("playSound", playSound);
    v("playParticle", playParticle);
  }

 private:
  struct Ride;
  void Finish(const std::shared_ptr<Ride>& ride);

  bool _pointsInited = false;
  bool _flatLogged = false;
};
