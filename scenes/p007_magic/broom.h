#pragma once
// The magic broom and its stand. Tapped, the broom bobs up and down with a sparkle trail; a doll,
// animal or pet put on it rides along, and the broom flies while it carries a rider and settles when
// the last one leaves. A doll riding it sits astride. A doll holding the broom stops it. Put on its
// stand, the broom sheds its riders and takes no touch while it stands there.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "foundation/animation_curve.h"
#include "pets/scene_toy_hooks.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

class BroomCustomAction : public Sandbox::SandboxMonoBehaviour,
                          public Sandbox::ICustomActionAfterPlace,
                          public Sandbox::ICustomActionDrag,
                          public IBroomCustomAction {
 public:
  static constexpr int kTrailSortingOrder = 100;
  // The rider slot's height for a seated grown-up and a seated child.
  static constexpr float kAdultSeatY = -1.0f;
  static constexpr float kChildSeatY = -0.5f;

  engine::Ref<engine::GameObject> dragParticleRoot;
  float endPosY = 0.0f;
  float dur = 1.0f;
  engine::Ref<engine::Transform> aniTrans;
  AnimationCurve easeCurve{{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}};
  float startPosY = 0.0f;
  std::vector<engine::Ref<Sandbox::SandboxSlot>> containers;
  engine::Ref<Sandbox::SandboxSlot> slot;
  engine::Tween tween;
  bool isHolded = false;
  engine::Sequence _seq;
  bool isDragging = false;

  template <class V>
  void VisitFields(V& v) {
    v("dragParticleRoot", dragParticleRoot);
    v("endPosY", endPosY);
    v("dur", dur);
    v("aniTrans", aniTrans);
    v("easeCurve", easeCurve);
    v("containers", containers);
    v("slot", slot);
  }

  // The bob is playing.
  bool IsBobbing() const { return tween.IsPlaying(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnClick();

  // IBroomCustomAction: a doll's hand takes or lets go of the broom.
  void stopAni() override;
  void SetIsHolded(bool held) override { isHolded = held; }

  // A rider came (isIn) or went: the broom flies while it carries anyone. `leaving` is the rider
  // going, which its slot may still list.
  void PlaceCreatrueOnBroom(bool isIn, const Sandbox::SandboxObject* leaving = nullptr);

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionDrag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                             Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionDrag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                           Sandbox::SandboxBehaviour* behaviour) override;

 private:
  struct Seating {
    engine::Ref<Sandbox::SandboxObject> rider;
    engine::RoutineHandle routine;
  };

  // Seats a doll once it wears a suit; ends with the rider.
  engine::Routine SeatWhenDressed(engine::Ref<Sandbox::SandboxObject> doll, engine::Ref<Sandbox::SandboxSlot> seat);
  void StopSeating(const Sandbox::SandboxObject* rider);
  int RiderCount(const Sandbox::SandboxObject* leaving) const;
  void ShowTrail(bool shown);
  void Settle();

  std::vector<Seating> _seating;
};

// On the stand: a broom put on it sheds its riders and is locked there.
class CustomActionAfterPlaceBroomContainer : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionAfterPlace {
 public:
  template <class V>
  void VisitFields(V&) {}

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;
};
