#pragma once
// The hair tools of the bedroom's tray and the snow village's: the brush wiggles while held, the
// dryers play their blowing loop, and a styling tool held over an adult doll's hair for half a
// second gives her a new hair style (taking her curlers off first); the salon's towels and the
// village's dryer dry a wrapped style back to its plain form. One component for all of them, told
// apart by their object names; the doll's cloth deployer saves the new style.

#include <string_view>

#include "engine/core/routine.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"

class CustumActionAfterDragHairTool : public Sandbox::SandboxMonoBehaviour,
                                      public Sandbox::ICustomActionDrag,
                                      public Sandbox::ICustomActionContact {
 public:
  static constexpr float kHaircutSeconds = 0.5f;
  static constexpr const char* kHairSlot = "ParticleHair";
  static constexpr const char* kDressUpSound = "Particle_DressUp";
  static constexpr const char* kHairDyeParticle = "Particles/Prefabs/Common/Dress/NpcHairDye.prefab";
  static constexpr float kHairDyeSeconds = 1.2f;
  static constexpr int kParticleSortGroup = 999;
  // The brush's wiggle starts this long after the drag does.
  static constexpr float kBrushDelay = 0.2f;
  static constexpr const char* kBrushDelayId = "BrushShake1";
  static constexpr const char* kBrushShakeId = "BrushShake2";

  // The hair style a styling tool gives (46, 61 or 47), or 0 for any other tool.
  static int StyleOf(std::string_view toolName);
  static bool IsStylingTool(std::string_view toolName) { return StyleOf(toolName) != 0; }
  // The towels and the village's dryer, which dry a wrapped hair style.
  static bool IsDryingTool(std::string_view toolName);

  template <class V>
  void VisitFields(V&) {}

  void StartCustomActionDrag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                             Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionDrag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                           Sandbox::SandboxBehaviour* behaviour) override;
  void EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                              Sandbox::SandboxBehaviour* behaviour) override;

  // The working look (on) or the idle look.
  void PlaySpecialEffect(Sandbox::SandboxObject* giver);
  void StopSpecialEffect(Sandbox::SandboxObject* giver);
  // Shows child 0 of the main slot's first child when open, child 1 when not; nothing for a tool
  // with fewer than two looks.
  void ChangeOpenOrClose(Sandbox::SandboxObject* giver, bool open);
  // Waits kHaircutSeconds, takes off curlers, puts on the style, with the sound, the particle and
  // the doll's hair colour again.
  engine::Routine DoHairCut(engine::Ref<Sandbox::SandboxSlot> receiver, int hairIndex);
  // Takes the worn object out of the slot and drops it beside the slot's owner.
  static void CheckBehaviourWhenReplace(Sandbox::SandboxObject* old, Sandbox::SandboxSlot* slot, engine::Vector3 scale,
                                        engine::Vector2 offset, bool behind);

  bool haircutPending() const { return haircutCor.IsRunning(); }

 private:
  void CancelHaircut();
  // An adult doll's hair slot, and a tool other than the brush.
  static bool OnDollHair(const Sandbox::SandboxSlot* receiver, const Sandbox::SandboxObject* giver);

  engine::RoutineHandle haircutCor;
};
