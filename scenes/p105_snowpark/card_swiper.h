#pragma once
// The snow park's card reader: a cash card moved over it pays out one cash object, which drops to
// whatever lies below. The cash alive in the whole program is capped; at the cap the reader shows
// its "wrong" sign and pays nothing until some cash is gone.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace P105 {

class CustomActionCardSwiper : public Sandbox::SandboxMonoBehaviour,
                               public Sandbox::ICustomActionContact,
                               public IPrefabRequiredAssets {
 public:
  static constexpr const char* kCashPath = "Contents/P105SnowPark/Prefabs/Object/Lost/Obj_P105_Lost009.prefab";
  static constexpr const char* kCardVariety = "CashCard";

  // Live cash objects in the program, kept by the cash.
  static inline int cashCount = 0;
  // The reader created last; none once it is gone.
  static inline engine::Ref<CustomActionCardSwiper> instance;

  engine::Ref<engine::GameObject> wrongGO;
  engine::Ref<engine::Transform> particlePlayTs;
  int maxCashCount = 30;
  std::string particlePath = "Particles/Prefabs/p105/P105_Money001.prefab";
  std::string swipeCardSound = "P105SnowPark_SwipingCard";
  std::string moneyCreatedSound = "P105SnowPark_Bubble_Get";

  template <class V>
  void VisitFields(V& v) {
    v("wrongGO", wrongGO);
    v("particlePlayTs", particlePlayTs);
    v("maxCashCount", maxCashCount);
    v("particlePath", particlePath);
    v("swipeCardSound", swipeCardSound);
    v("moneyCreatedSound", moneyCreatedSound);
  }

  // Pays out one cash object, or shows the sign at the cap; answers the cash.
  Sandbox::SandboxObject* PayOut(Sandbox::SandboxObject* card);
  void ShowWrong(bool on);

  void EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  void Awake() override;
};

class CustomActionCash : public Sandbox::SandboxMonoBehaviour {
 public:
  template <class V>
  void VisitFields(V&) {}

  // Counted as soon as it exists, so that a pay-out at the cap shows the sign at once.
  void Awake() override;
  void OnDestroy() override;

 private:
  bool _counted = false;
};

}  // namespace P105
