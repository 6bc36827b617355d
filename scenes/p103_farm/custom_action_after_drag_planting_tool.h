#pragma once
// The farm's hand tools: dragged over pits, plants, insects or flowers, a tool works on each thing
// it keeps touching for `dur` seconds, again and again while it stays: shovels dig pits and clear
// plants, the watering pot grows plants, the scissors harvest or cut them, the insecticide kills
// raw insects, the magic bottle sparkles grown plants. Released over a target it drops below.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

namespace Sandbox {
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

namespace Runtime::P103 {

class PitController;

enum class PlatingTool : int32_t {
  None = 0,
  Shovel = 1,
  Trowel = 2,
  WateringPot = 3,
  Fertilizer = 4,
  Scissors = 5,
  Pruning = 6,
  Harrow = 7,
  Insecticide = 8,
  MagicBottle = 9,
};

class CustomActionAfterDragPlantingTool : public Sandbox::SandboxMonoBehaviour,
                                          public Sandbox::ICustomActionDrag,
                                          public Sandbox::ICustomActionContact,
                                          public IPrefabRequiredAssets {
 public:
  static constexpr const char* kBottleOpen = "Contents/P103Planting/Textures/Object/Obj_P103_MagicBottle_Open.dyn";
  static constexpr const char* kBottleClose = "Contents/P103Planting/Textures/Object/Obj_P103_MagicBottle_Close.dyn";
  static constexpr const char* kInsectDieSound = "P103Planting_InsectDie";

  // Settings of the template.
  PlatingTool tool = PlatingTool::None;
  float dur = 1.5f;
  engine::Ref<engine::SkeletonAnimation> ani;
  std::string aniName;
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
  engine::Ref<engine::GameObject> par;
  std::string soundKey;
  std::string soundStopKey;

  void Awake() override;
  void Update() override;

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
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  // The pit of the object's outermost holder, or of the object itself when it is held by none.
  static PitController* PitOf(Sandbox::SandboxObject* obj);

  size_t receiverCount() const { return _receivers.size(); }
  float timerOf(const Sandbox::SandboxSlot* receiver) const;
  bool isPlayingSound() const { return _isPlayingSound; }
  bool isPlayingAni() const { return _isPlayingAni; }

  template <class V>
  void VisitFields(V& v) {
    v("tool", tool);
    v("dur", dur);
    v("ani", ani);
    v("aniName", aniName);
    v("_spriteRenderer", _spriteRenderer);
    v("par", par);
    v("soundKey", soundKey);
    v("soundStopKey", soundStopKey);
  }

 private:
  bool Accepts(Sandbox::SandboxSlot* receiver);
  void Register(Sandbox::SandboxSlot* receiver);
  void Act(Sandbox::SandboxSlot* receiver);
  void Cut(Sandbox::SandboxObject* obj);
  void KillInsect(Sandbox::SandboxObject* insect);
  void ShowBottle(const char* picture);
  void ClearLists();

  engine::Ref<Sandbox::SandboxObject> sandBox;
  std::vector<engine::Ref<Sandbox::SandboxSlot>> _receivers;
  std::vector<float> _timers;
  bool _isPlayingSound = false;
  bool _isPlayingAni = false;
};

}  // namespace Runtime::P103
