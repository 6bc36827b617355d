#pragma once
// The magic pen: held for half a second against the magic mat, a painted suit or an adult doll
// wearing one (on her "SuitDiy" slot), it casts a spell and opens the doodling page for a new suit
// or a repaint. Let go over the target, it drops to the place below.

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_slot.h"

class CustomActionAfterDragMagicPen : public Sandbox::SandboxMonoBehaviour,
                                      public Sandbox::ICustomActionDrag,
                                      public Sandbox::ICustomActionContact {
 public:
  // Seconds of contact that cast the spell.
  static constexpr float magicTime = 0.5f;
  // The spell's lock before the page change.
  static constexpr float kSpellSeconds = 1.25f;

  // Settings of the template.
  engine::Ref<engine::GameObject> collisionParticleRoot;
  engine::Ref<engine::GameObject> idleParticleRoot;

  void StartCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void EndCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                              Sandbox::SandboxBehaviour* behaviour) override;

  // The cast timer.
  void Update() override;

  // The spell particle on the target, and its removal.
  void PlayParticle(Sandbox::SandboxSlot* receiver);
  void StopParticle(Sandbox::SandboxSlot* receiver);
  // A particle root of the pen: activated and played with its children, or stopped and hidden.
  static void PlayParticle(engine::GameObject* root);
  static void StopParticle(engine::GameObject* root);

  // The spell's page change to the doodling page.
  engine::Routine ChangeScene();

  bool castMagic() const { return _castMagic; }
  float castDuration() const { return _castDuration; }
  bool magicSuccess() const { return _magicSuccess; }
  engine::GameObject* curPar() const { return _curPar.Get(); }

  template <class V>
  void VisitFields(V& v) {
    v("collisionParticleRoot", collisionParticleRoot);
    v("idleParticleRoot", idleParticleRoot);
  }

 private:
  void Cast(Sandbox::SandboxSlot* receiver);
  // Fills the hand-over record for the target; false when the target's record cannot be had.
  bool FillDoodlingSceneInfo(Sandbox::SandboxObject* target);

  bool _castMagic = false;
  float _castDuration = 0.0f;
  engine::Ref<Sandbox::SandboxSlot> _receiver;
  bool _magicSuccess = false;
  engine::Ref<engine::GameObject> _curPar;
  // The spell's routine runs (from its lock to its page change).
  bool _changing = false;
};
