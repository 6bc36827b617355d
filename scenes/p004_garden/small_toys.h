/*
 * Declares components that react to callbacks and have no per-frame update of their own. Their
 * public fields are settings, passed by name to a visitor in VisitFields, while the private Refs
 * are filled at run time by Start or by playing an effect. The swing sends its place and sit hooks
 * through one shared pair, Begin and Finish, so both kinds of use follow the same rules. The stove
 * joins two inputs, hooks for food that comes and goes and messages for changes from outside.
 */
#pragma once
// The garden's small toys: the floating rack that sheds what its objects carry, the grass tufts
// that hide a slot until they are opened, the music box's particles, the stove that steams and
// sizzles with food on it while its light is on, and the swing that shows itself open while
// something or somebody is on it.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/message.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "pets/actions/switch_active_child.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

namespace P004 {

// Keeps no list of what rests on it; the lock it puts on an object is the only record, and the end
// hook takes it off.
class CustomActionAfterPlaceFloatingRack : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionAfterPlace {
 public:
  template <class V>
  void VisitFields(V&) {}

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;
};

// The name of the switch's chosen child decides everything: the tufts' places and the slot's lock
// both follow from it in OnSwitch.
class CustomActionInteractiveGrass : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr float kMoveSeconds = 1.2f;
  // Fired for opening and closing alike; a tuft without an Animator simply moves.
  static constexpr const char* kTrigger = "GrassMove";

  // The tuft and its close point come from the template. The two positions are worked out in
  // Start, which is why VisitFields leaves them out.
  struct GrassInfo {
    engine::Ref<engine::GameObject> grass;
    engine::Ref<engine::Transform> closePoint;
    // Where the tuft stands when Start runs, so the template has to be laid out with the grass
    // open.
    engine::Vector3 openPosition;
    // A copy taken in Start; moving the close point afterwards changes nothing.
    engine::Vector3 closePosition;

    template <class V>
    void VisitFields(V& v) {
      v("grass", grass);
      v("closePoint", closePoint);
    }
  };

  engine::Ref<Sandbox::SwitchActiveChild> swithcer;
  std::vector<GrassInfo> grassInfos;

  template <class V>
  void VisitFields(V& v) {
    v("swithcer", swithcer);
    v("grassInfos", grassInfos);
  }

  // Null until Start has found a "Container" child that carries a slot.
  Sandbox::SandboxSlot* slot() const { return _slot.Get(); }
  void OnSwitch(int32_t index);
  void Start() override;

 private:
  engine::Ref<Sandbox::SandboxSlot> _slot;
};

// The music box's and the stove's operations are called by their templates' events, as messages.
class CustomActionMusicBox : public Sandbox::SandboxMonoBehaviour, public IPrefabRequiredAssets, public engine::IMessageReceiver {
 public:
  // Defaults that a visitor can replace; playing and the required assets both read the current
  // values, so they stay in step.
  std::string par1 = "Particles/Prefabs/P004Garden/P004_MusicBox001.prefab";
  std::string par2 = "Particles/Prefabs/P004Garden/P004_MusicBox002.prefab";

  template <class V>
  void VisitFields(V& v) {
    v("par1", par1);
    v("par2", par2);
  }

  void PlayParticle1() { Play(par1); }
  void PlayParticle2() { Play(par2); }
  void StopParticle();
  // Null before the first effect and after StopParticle.
  engine::GameObject* currentParticle() const { return _lastParticleObject.Get(); }

  void GetRequiredAssets(std::vector<std::string>& assets) override;
  // Destroys what hangs under the "Sounds" child; the current particle is not touched.
  void OnDisable() override;
  // "PlayParticle1", "PlayParticle2", "StopParticle".
  bool ReceiveMessage(std::string_view methodName, const std::any& value) override;

 private:
  void Play(const std::string& path);

  engine::Ref<engine::GameObject> _lastParticleObject;
};

class CustomActionStove : public Sandbox::SandboxMonoBehaviour,
                          public Sandbox::ICustomActionAfterPlace,
                          public engine::IMessageReceiver {
 public:
  // Optional: without it the stove still sizzles but shows no steam.
  engine::Ref<engine::Transform> steamParTF;
  // Where the sizzle is played; the stove's own transform stands in when this is not set.
  engine::Ref<engine::Transform> soundsTF;
  std::string soundEventName;

  template <class V>
  void VisitFields(V& v) {
    v("steamParTF", steamParTF);
    v("soundsTF", soundsTF);
    v("soundEventName", soundEventName);
  }

  // The light's "On" look is shown.
  bool isOn() const;
  // Sizzles only with something in the container, and does not ask whether the light is on.
  void PlayBarbecueSound();
  void ChangeSteamParticle(bool on);

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;
  void Start() override;
  // "PlayBarbecueSound", "ChangeSteamParticle" (a bool).
  bool ReceiveMessage(std::string_view methodName, const std::any& value) override;

 private:
  void Steam(bool shown);
  void Sizzle();

  engine::Ref<Sandbox::SandboxSlot> _lightSlot;
  engine::Ref<Sandbox::SandboxObject> _sandboxObject;
  engine::Ref<Sandbox::SandboxSlot> _container;
  // The light's state is read from this child each time and not stored; while it is null the stove
  // counts as off.
  engine::Ref<engine::Transform> _lightOnTF;
};

class CustomActionSwing : public Sandbox::SandboxMonoBehaviour,
                          public Sandbox::ICustomActionAfterPlace,
                          public Sandbox::ICustomActionSit {
 public:
  // These names are used both to recognise the slot a hook reports and to look up both slots when
  // the swing may close.
  static constexpr const char* kContainer = "Container";
  static constexpr const char* kHumanContainer = "HumanContainer";

  // Its children have to be named "Open" and "Close"; with any other look shown, the swing does
  // not react.
  engine::Ref<Sandbox::SwitchActiveChild> switcher;

  template <class V>
  void VisitFields(V& v) {
    v("switcher", switcher);
  }

  // The name of the switch's shown child.
  std::string Look() const;

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {
    Begin(receiver);
  }
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override {
    Finish(receiver, giver, behaviour);
  }
  // Empty on purpose of the rule that the swing opens when sitting starts, not when somebody
  // merely comes near.
  void EnterCustomActionSit(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void StartCustomActionSit(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {
    Begin(receiver);
  }
  void EndCustomActionSit(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                          Sandbox::SandboxBehaviour* behaviour) override {
    Finish(receiver, giver, behaviour);
  }

 private:
  bool IsSwingSlot(const Sandbox::SandboxSlot* slot) const;
  void Begin(Sandbox::SandboxSlot* receiver);
  // Needs the leaving object as well as the slot, because that object may still be listed and must
  // not hold the swing open.
  void Finish(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver, Sandbox::SandboxBehaviour* behaviour);
};

}  // namespace P004
