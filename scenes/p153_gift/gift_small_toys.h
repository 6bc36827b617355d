#pragma once
// The gift shop's small toys: the toy camera that prints one of four photographs a while after each
// tap, the skeleton toy whose tap animation a drag frees again, and the drink cup that a lid covers
// (then no doll drinks from it).

#include <string>
#include <vector>

#include "effects/triggers/click_to_play_skeleton_animation.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

class CustomActionAfterClickToyCamera : public Sandbox::SandboxMonoBehaviour, public IPrefabRequiredAssets {
 public:
  static constexpr int kPhotographs = 4;
  static std::string PhotographPath(int n);

  engine::Ref<Sandbox::SandboxSlot> slot;
  engine::Ref<Sandbox::SandboxObject> _sandboxObject;
  float DelayTime = 0.0f;
  engine::Vector3 offset;

  void Start() override;
  void OnDestroy() override;
  // Each tap runs one; taps are not held back while others run.
  engine::Routine ClickToCreatePhoto();
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  template <class V>
  void VisitFields(V& v) {
    v("slot", slot);
    v("_sandboxObject", _sandboxObject);
    v("DelayTime", DelayTime);
    v("offset", offset);
  }

 private:
  int _listener = 0;
};

class CustomActionAfterDragSpineToy : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionDrag {
 public:
  engine::Ref<ClickToPlaySkeletonAnimation> scpt;

  void StartCustomActionDrag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                             Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}

  template <class V>
  void VisitFields(V& v) {
    v("scpt", scpt);
  }
};

class CustomActionAfterPlaceCupCover : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionAfterPlace {
 public:
  static constexpr const char* kLidVariety = "LiquidCup_Cover";
  static constexpr const char* kOpenVariety = "LiquidCup";
  static constexpr const char* kCoveredVariety = "LiquidCupCovered";

  engine::Ref<Sandbox::SandboxObject> obj;
  std::string cupCloseSound = "P153Gift_CupClose";

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;

  template <class V>
  void VisitFields(V& v) {
    v("obj", obj);
    v("cupCloseSound", cupCloseSound);
  }
};
