#pragma once
// A salon dog's grooming: washing tools held over it bring back its clean coat (look 1), the blower
// and the comb switch it between looks 2 and 3, each look a skeleton data asset of its own; the
// look is saved. Accessories worn on its tail, head, eye and neck slots sit at their own offsets
// (a head accessory's "back" part goes behind the head), and after a number of meals the dog leaves
// droppings, refusing food meanwhile.

#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/skeleton/skeleton_animator.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

class CustomActionAfterOperateDog : public Sandbox::SandboxMonoBehaviour,
                                    public Sandbox::ICustomActionContact,
                                    public Sandbox::ICustomActionAfterPlace,
                                    public Sandbox::IObjectSerializable,
                                    public IPrefabRequiredAssets {
 public:
  static constexpr const char* kStateKey = "DogState";
  static constexpr const char* kSkeletonData = "Spines/P154Hair/Dog/{}00{}_SkeletonData.asset";
  static constexpr const char* kAccessoryParticle = "Particles/Prefabs/p154/P154_DogChange01.prefab";
  static constexpr const char* kLookParticle = "Particles/Prefabs/p154/P154_DogChange02.prefab";
  static constexpr const char* kWashParticle = "Particles/Prefabs/p154/P154_DogChange03.prefab";
  static constexpr int kLooks = 3;

  engine::Ref<Sandbox::SandboxObject> sandboxObject;
  engine::Ref<Sandbox::SandboxSlot> mainSlot;
  engine::Ref<engine::SkeletonAnimator> skeleton;
  int foodCount = 2;
  float delayShit = 0.5f;
  std::string shitPath;
  engine::Ref<engine::Transform> shitPos;
  std::string shitSound;
  std::string dogName;
  float delay = 1.5f;
  float time = 2.0f;
  std::string changeStateSound = "Particle_DressUp";

  template <class V>
  void VisitFields(V& v) {
    v("sandboxObject", sandboxObject);
    v("mainSlot", mainSlot);
    v("skeleton", skeleton);
    v("foodCount", foodCount);
    v("delayShit", delayShit);
    v("shitPath", shitPath);
    v("shitPos", shitPos);
    v("shitSound", shitSound);
    v("dogName", dogName);
    v("delay", delay);
    v("time", time);
    v("changeStateSound", changeStateSound);
  }

  // The skeleton data of look n.
  std::string LookPath(int look) const;
  // The look a tool gives after `time` seconds over a dog in look `state`; 0 for none.
  static int LookAfter(const std::string& toolKind, int state);

  void Update() override;

  void EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                              Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;

  // One meal; after `foodCount` of them the dog leaves droppings.
  void TryToCreateShit();
  bool Shitting() const { return _shitting; }

  void Serialize() override;
  void Deserialize() override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  int state() const { return _state; }
  bool isChange() const { return _isChange; }
  Sandbox::SandboxObject* operatingSandboxObject() const { return _operatingSandboxObject.Get(); }
  engine::GameObject* washParticle() const { return par.Get(); }

 private:
  static engine::Routine DropShit(engine::Ref<CustomActionAfterOperateDog> dog, float wait);
  engine::Routine ChangeState(int look, std::string toolKind, std::string toolPath);
  engine::Routine DelayInit();
  // Shows look n's skeleton; the present one stays (logged) when its data does not load.
  void ApplyLook(int look);
  void StopActing();
  void Lock(bool on);
  void Report(int code, const std::string& toolPath, int look);
  void SetAnimalState(int state);
  void PlaySound(const std::string& eventName);
  Sandbox::SandboxObject* Dog() const;

  int _state = 1;
  float _dur = 0.0f;
  engine::Ref<Sandbox::SandboxObject> _operatingSandboxObject;
  bool _isChange = false;
  engine::Ref<engine::GameObject> par;
  std::vector<std::pair<engine::Ref<Sandbox::SandboxObject>, engine::Ref<engine::Transform>>> headBack;
  int _eatCount = 0;
  bool _shitting = false;
  bool delayInit = false;
};
