#pragma once
// A horse of the stable: from time to time it shows a need (dirty, floating, curly, flying
// insects) that a grooming tool held on it for a second clears; it wears tack put into its named
// slots, each placed by its own picture; every fourth meal it drops a dung object; tied to a
// railing it jumps. Nothing of it is saved: a horse built again starts with no need and no meals.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

class CustomActionAfterOperateHorse : public Sandbox::SandboxMonoBehaviour,
                                      public Sandbox::ICustomActionAfterPlace,
                                      public Sandbox::ICustomActionContact,
                                      public IPrefabRequiredAssets {
 public:
  // Needs, as `_state` holds them.
  enum Need : int { None = 0, Dirty = 1, Floating = 2, Curly = 3, FlyingInsects = 4 };
  // Seconds a tool is held on the horse before it grooms.
  static constexpr float kGroomSeconds = 1.0f;
  // Meals that make one dung object.
  static constexpr int kMealsPerDung = 4;
  static constexpr const char* kPoopPath = "Contents/P106Horse/Prefabs/Object/Obj_P106_HorsePoop.prefab";

  // Settings of the template.
  engine::Ref<engine::Transform> shitPos;
  float time = 60.0f;
  int probability = 50;
  engine::Ref<engine::Transform> particlePos;
  engine::Color parColor{1.0f, 1.0f, 1.0f, 1.0f};

  void Start() override;
  void Update() override;

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;
  void EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                              Sandbox::SandboxBehaviour* behaviour) override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  // One meal; the fourth since the last dung drops a new one.
  void TryToCreateShit();
  // Draws a need now (the need timer's draw).
  void DrawNeed();

  int state() const { return _state; }
  int eatCount() const { return _eatCount; }
  float counting() const { return _counting; }
  float dur() const { return _dur; }
  Sandbox::SandboxObject* operatingSandboxObject() const { return _operatingSandboxObject.Get(); }
  engine::GameObject* needParticle() const { return par.Get(); }
  engine::GameObject* sadParticle() const { return sadPar.Get(); }
  size_t railingCount() const { return _horseRailings.size(); }

  template <class V>
  void VisitFields(V& v) {
    v("shitPos", shitPos);
    v("time", time);
    v("probability", probability);
    v("particlePos", particlePos);
    v("parColor", parColor);
  }

 private:
  // Which wear a slot and a giver variety make, or none.
  enum class Wear { None, Headdress, Saddle, Lanyard, Medal };
  static Wear WearOf(const Sandbox::SandboxSlot* receiver, const Sandbox::SandboxObject* giver);
  static std::string WearPicturePath(Wear wear, const std::string& name, const char* lanyardSuffix = "_001");

  void TakeOff(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver);
  void PushOffFirst(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver);
  void ShowShine();
  void Groom(Sandbox::SandboxObject* tool);
  void ChangeAnimalState(Sandbox::SandboxObject* horse, int state, bool toLast = false);
  engine::GameObject* Spawn(const std::string& path, engine::Transform* parent, bool autoDestroy);
  engine::Transform* HeadContainer() const;
  void PlaySound(const std::string& eventName);

  engine::Ref<Sandbox::SandboxObject> _sandboxObject;
  int _state = None;
  engine::Ref<engine::GameObject> par;
  engine::Ref<engine::GameObject> sadPar;
  engine::Ref<engine::GameObject> happyPar;
  engine::Ref<engine::GameObject> _shinyPar;
  float _counting = 0.0f;
  engine::Ref<Sandbox::SandboxObject> _operatingSandboxObject;
  float _dur = 0.0f;
  int _eatCount = 0;
  // A worn headdress's main-slot rotation before wearing.
  std::vector<std::pair<engine::Ref<Sandbox::SandboxObject>, engine::Vector3>> headRotate;
  std::vector<engine::Ref<Sandbox::SandboxObject>> _horseRailings;
};
