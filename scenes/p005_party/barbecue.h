#pragma once
// The party's food toys: the barbecue plate grills the foods placed on it (their look and progress
// belong to each food's ChangeFoodState) with its grilling effects, and bursts its done effects once
// a food is done; the plate cover locks the food under it while it is on; the chocolate tower coats
// a food held against it; StartBBQ is an over-cook look of its own for an object that carries it.

#include <array>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Sandbox {
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

class ChangeFoodState;

class CustomActionAfterPlaceBBQPlate : public Sandbox::SandboxMonoBehaviour,
                                       public Sandbox::ICustomActionAfterPlace,
                                       public IPrefabRequiredAssets {
 public:
  static constexpr const char* kSound = "Common_Barbecue";

  // Settings of the template.
  std::vector<engine::Ref<engine::ParticleSystem>> CookPars;
  std::vector<engine::Ref<engine::ParticleSystem>> OverCookPars;
  // The foods grilling on the plate.
  std::vector<engine::Ref<ChangeFoodState>> FoodStates;

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;
  // With `over` the done effects play; then the grilling effects stop (`stop`) or play.
  void PlayCookPar(bool stop, bool over);
  // Every fifth frame a done food bursts the done effects once and leaves the list.
  void CheckDone(int64_t frame);
  void Update() override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  template <class V>
  void VisitFields(V& v) {
    v("CookPars", CookPars);
    v("OverCookPars", OverCookPars);
  }
};

class CustomActionAfterPlacePlateCover : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionAfterPlace {
 public:
  // Settings of the template: where the cover goes, and the food slot under it.
  engine::Ref<Sandbox::SandboxSlot> ContainerCover;
  engine::Ref<Sandbox::SandboxSlot> Container;

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;

  template <class V>
  void VisitFields(V& v) {
    v("ContainerCover", ContainerCover);
    v("Container", Container);
  }
};

class CustomActionAfterContactChocolateTower : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionContact {
 public:
  // Settings of the template.
  std::string soundEventName;
  engine::Ref<engine::Transform> soundsTF;

  void EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void EndCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}

  template <class V>
  void VisitFields(V& v) {
    v("soundEventName", soundEventName);
    v("soundsTF", soundsTF);
  }
};

class StartBBQ : public Sandbox::SandboxMonoBehaviour, public IPrefabRequiredAssets {
 public:
  // Seconds per phase; setting of the template.
  float addspeed = 3.0f;

  bool BeginBBQ() const { return _BeginBBQ; }
  void SetBeginBBQ(bool value) { _BeginBBQ = value; }
  const std::array<float, 3>& HSV1() const { return _HSV1; }
  void SetHSV1(const std::array<float, 3>& value) { _HSV1 = value; }
  float progress1() const { return _progress1; }
  float progress2() const { return _progress2; }
  engine::SpriteRenderer* sp() const { return _sp.Get(); }

  void Start() override;
  // One frame of `deltaTime` seconds of grilling while BeginBBQ is set.
  void Grill(float deltaTime);
  void Update() override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  template <class V>
  void VisitFields(V& v) {
    v("_BeginBBQ", _BeginBBQ);
    v("addspeed", addspeed);
  }

 private:
  bool _BeginBBQ = false;
  std::array<float, 3> _HSV1{};
  engine::Ref<Sandbox::SandboxObject> _sandobj;
  engine::Ref<engine::SpriteRenderer> _sp;
  float _progress1 = 0.0f;
  float _progress2 = 0.0f;
};
