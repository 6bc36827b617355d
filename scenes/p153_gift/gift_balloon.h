#pragma once
// The gift balloons and their pump: a flat balloon placed on the pump inflates; one with a string
// then rises on the pump and floats there, one without drops off. An inflated balloon can be
// carried and given to a doll, and a tap pops it for good. Whether it is inflated and whether it
// stands on the pump are saved.

#include <string>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/skeleton/skeleton_animation.h"
#include "foundation/animation_curve_asset.h"
#include "pets/actions/switch_active_child.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

class CustomActionBlowUpBalloon : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionAfterPlace {
 public:
  static constexpr float kRefusedBelow = 1.0f;

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;

  template <class V>
  void VisitFields(V&) {}
};

class GiftBalloon : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionDrag, public Sandbox::IObjectSerializable {
 public:
  static constexpr float kRiseTo = 1.95f;
  static constexpr float kFloatTo = 2.05f;
  static constexpr float kRiseSeconds = 1.0f;
  static constexpr float kFloatSeconds = 2.0f;
  static constexpr float kStringlessDrop = 2.0f;

  bool IsBlowUp = false;
  bool IsPlace = false;
  bool HasRope = false;
  engine::Vector3 BlowOffset;
  engine::Ref<Sandbox::SandboxSlot> Slot;
  engine::Ref<Sandbox::SandboxObject> obj;
  engine::Ref<Sandbox::SwitchActiveChild> SW;
  engine::Ref<engine::SkeletonAnimation> Ske;
  engine::Ref<Sandbox::SandboxSlot> SlotClick;
  std::string blowSound = "P153Gift_InflateBalloon";
  std::string createSound = "P153Gift_Finish";
  std::string clickSound = "Common_Balloon";
  engine::Ref<AnimationCurveAsset> _curve;

  std::string MoveId() const;
  std::string FloatId() const;
  std::string SaveKey(const char* flag) const;

  void Start() override;
  void OnDestroy() override;
  void BlowUp();
  // The balloon becomes a big balloon.
  void ChangeState();
  void ClickBalloon();
  void StartCustomActionDrag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                             Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void Serialize() override;
  void Deserialize() override;

  template <class V>
  void VisitFields(V& v) {
    v("IsBlowUp", IsBlowUp);
    v("IsPlace", IsPlace);
    v("HasRope", HasRope);
    v("BlowOffset", BlowOffset);
    v("Slot", Slot);
    v("obj", obj);
    v("SW", SW);
    v("Ske", Ske);
    v("SlotClick", SlotClick);
    v("blowSound", blowSound);
    v("createSound", createSound);
    v("clickSound", clickSound);
    v("_curve", _curve);
  }

 private:
  void MaskSkeleton();
  void Float();
  void Popped();
  void Save();

  int _clickListener = 0;
  int _rebuildListener = 0;
};
