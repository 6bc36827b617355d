#pragma once
// The cloth workshop's small toys: the chalk box that always offers one chalk (a chalk taken out
// stays in the scene and a new one takes its place; one put back into the full box is swallowed
// with a jolt), the tray whose slot "Container003" sparkles and rings when something is put in,
// the workshop tools that show their working look while dragged, and the bubble-gum bubble an
// adult doll blows, which a tap pops.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tween.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/place_to_play_particle.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

class CustomActionAfterPlaceChalkBox : public Sandbox::SandboxMonoBehaviour,
                                       public Sandbox::ICustomActionAfterPlace,
                                       public IPrefabRequiredAssets {
 public:
  static constexpr int kChalks = 3;
  static std::string ChalkPath(int n);

  engine::Ref<Sandbox::SandboxSlot> container;

  void Start() override;
  void OnDestroy() override;
  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  template <class V>
  void VisitFields(V& v) {
    v("container", container);
  }

 private:
  // A fresh chalk in the box, not saved.
  void Refill();

  engine::Tween _tween;
};

// The clothes hangers: a suit hung on a "ClothHanger" slot takes its hanging form; a hanger that is
// then full drops its earlier suit, folded, 1.6 below where it hung.
class CustomActionAfterPlaceHanger : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionAfterPlace {
 public:
  static constexpr float kDropBelow = 1.6f;

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}

  template <class V>
  void VisitFields(V&) {}
};

// The tray's celebration, on its slot "Container003" only.
class CustomActionAfterPlaceTray : public Sandbox::PlaceToPlayParticle {
 public:
  static constexpr const char* kSlotName = "Container003";

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
};

class CustomActionAfterDrag152Tools : public Sandbox::SandboxMonoBehaviour,
                                      public Sandbox::ICustomActionDrag,
                                      public Sandbox::ICustomActionWhenDrag {
 public:
  engine::Ref<engine::GameObject> par;
  engine::Ref<engine::GameObject> ani;
  engine::Ref<engine::GameObject> ani2;
  bool playSoundWhenDragging = false;
  std::string draggingSound;
  bool playSoundWhenEndDragging = false;
  std::string endDraggingSound;

  void Start() override;
  void StartCustomActionDrag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                             Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionDrag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                           Sandbox::SandboxBehaviour* behaviour) override;
  void Drag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver, Sandbox::SandboxBehaviour* behaviour) override;

  template <class V>
  void VisitFields(V& v) {
    v("par", par);
    v("ani", ani);
    v("ani2", ani2);
    v("playSoundWhenDragging", playSoundWhenDragging);
    v("draggingSound", draggingSound);
    v("playSoundWhenEndDragging", playSoundWhenEndDragging);
    v("endDraggingSound", endDraggingSound);
  }

 private:
  void Show(bool dragging);
};

class CustomActionAfterClickBubble : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr const char* kBlowSound = "Common_BubbleGum_Blow";

  engine::Ref<Sandbox::SandboxObject> sandboxObject;
  engine::Ref<Sandbox::SandboxSlot> mainSlot;
  engine::Ref<engine::SkeletonAnimation> skeAni;
  bool isPlayingAni = false;

  void Start() override;
  void OnDestroy() override;
  void OnTap();

  template <class V>
  void VisitFields(V& v) {
    v("sandboxObject", sandboxObject);
    v("mainSlot", mainSlot);
    v("skeAni", skeAni);
  }

 private:
  void Popped();

  int _listener = 0;
};
