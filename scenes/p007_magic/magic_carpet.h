#pragma once
// The magic carpet: switched on by a tap or by a grown-up doll sitting on it, it hovers up and
// down with its sparkles and shows its next look; switched off (a tap, or the last grown-up
// leaving) it settles. Its counter runs 0 to 5: even is landed, odd is flying.

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "foundation/animation_curve.h"
#include "pets/actions/switch_active_child.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

class MagicCarpetActionAfterClickSlot : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr int kLastCount = 5;
  // The local height the carpet settles to.
  static constexpr float kLandedY = 0.5f;

  engine::Ref<Sandbox::SwitchActiveChild> switchActiveChild;
  engine::Ref<Sandbox::SandboxSlot> slot;
  engine::Ref<Sandbox::SandboxSlot> container;
  float endPosY = 0.0f;
  float dur = 1.0f;
  engine::Ref<engine::Transform> aniTrans;
  AnimationCurve easeCurve{{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}};
  engine::Ref<engine::GameObject> parGO;
  engine::Tween tween;
  int clickIndex = 0;

  template <class V>
  void VisitFields(V& v) {
    v("switchActiveChild", switchActiveChild);
    v("slot", slot);
    v("container", container);
    v("endPosY", endPosY);
    v("dur", dur);
    v("aniTrans", aniTrans);
    v("easeCurve", easeCurve);
    v("parGO", parGO);
  }

  bool IsFlying() const { return clickIndex % 2 == 1; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnClick();
  // A grown-up doll sat down (isIn) or left; `leaving` is the one leaving, which the container may
  // still list.
  void PlaceNpcOnCarpet(bool isIn, const Sandbox::SandboxObject* leaving = nullptr);

 private:
  void SwitchOn();
  void SwitchOff();
  void Count();
};

// On the carpet's seat: grown-up dolls sitting down and leaving switch the carpet.
class CustomActionAfterPlaceMagicCarpet : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionAfterPlace {
 public:
  engine::Ref<MagicCarpetActionAfterClickSlot> magicCarpetActionAfterClickSlot;

  template <class V>
  void VisitFields(V& v) {
    v("magicCarpetActionAfterClickSlot", magicCarpetActionAfterClickSlot);
  }

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;
};
