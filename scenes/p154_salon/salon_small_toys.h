/*
 * Declares four components that do not depend on each other and are called through the sandbox's
 * hooks. Their public references and numbers are settings, handed to a visitor under fixed names
 * by VisitFields; the private members are run-time state and are not visited. The toys that make a
 * prefab or particle while running name it in GetRequiredAssets.
 */
#pragma once
// The salon's small toys: the towel that dries the shampoo chair's short wet hair, the card holder
// that always offers one card, the photo frame that shows a photo at its own scale and gives it
// back its size, and the billboard that shows its next picture every few seconds or when tapped.
// None of them saves state of its own.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/tween/tween.h"
#include "pets/actions/switch_active_child.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

class CustomActionAfterDragP154Towel : public Sandbox::SandboxMonoBehaviour,
                                       public Sandbox::ICustomActionContact,
                                       public IPrefabRequiredAssets {
 public:
  // Hair style indices as ClothDeployer counts them: the towel turns the first into the second and
  // leaves other styles alone.
  static constexpr int kWetHair = 96;
  static constexpr int kDryHair = 80;

  template <class V>
  void VisitFields(V&) {}

  void EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  // Empty because the towel does all its work on entering the hair, so leaving has nothing to
  // undo.
  void EndCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void GetRequiredAssets(std::vector<std::string>& assets) override;
};

// Keeps a card on offer: an emptied container is refilled, and a card added to a filled one is
// swallowed.
class CustomActionAfterPlaceCard : public Sandbox::SandboxMonoBehaviour,
                                   public Sandbox::ICustomActionAfterPlace,
                                   public IPrefabRequiredAssets {
 public:
  static constexpr const char* kCardPath = "Contents/P154Hair/Prefabs/Object/Obj_P154_Card.prefab";
  static constexpr float kSwallowSeconds = 0.2f;

  // The slot the card lies in. While it is unset, Refill and both place hooks do nothing.
  engine::Ref<Sandbox::SandboxSlot> container;

  template <class V>
  void VisitFields(V& v) {
    // The string is the name the visitor sees, so it has to stay in step with the content that
    // sets this field.
    v("container", container);
  }

  void Start() override;
  void OnDestroy() override;
  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

 private:
  // Makes one card without counting those already in the container; the caller decides when one is
  // due.
  void Refill();

  // The latest swallow, kept so that OnDestroy can kill it.
  engine::Tween _tween;
};

class CustomActionAfterPlacePhotoFrame : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionAfterPlace {
 public:
  // Given to the main slot of any object placed here; a photo trades it for its own size when
  // taken out.
  engine::Vector3 Scale{1.0f, 1.0f, 1.0f};

  template <class V>
  void VisitFields(V& v) {
    v("Scale", Scale);
  }

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;
};

class CustomActionAfterClickAdvertising : public Sandbox::SandboxMonoBehaviour {
 public:
  // Without this slot the billboard ignores taps, but its timer still runs.
  engine::Ref<Sandbox::SandboxSlot> slot;
  engine::Ref<Sandbox::SwitchActiveChild> switchActiveChild;
  // Seconds between automatic switches.
  float maxCount = 3.0f;

  template <class V>
  void VisitFields(V& v) {
    v("slot", slot);
    v("switchActiveChild", switchActiveChild);
    v("maxCount", maxCount);
  }

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  // A tap on the billboard.
  void Click();
  float changeCount() const { return _changeCount; }

 private:
  // Seconds since the last switch, whether by timer or by tap.
  float _changeCount = 0.0f;
  // The listener's id, needed to remove it; -1 while none is added.
  int _clickId = -1;
};
