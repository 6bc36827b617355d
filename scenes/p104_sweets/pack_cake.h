#pragma once
// The packing machine at the end of the sweets belt: each object that rides to the end is locked,
// put into a new cake box of one of three looks and the box set on a free place of the machine;
// with every place taken the boxes are replaced in the order of the places. It remembers which box
// stands on which place across visits.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace Sandbox {
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

class PackCake : public Sandbox::SandboxMonoBehaviour,
                 public Sandbox::ICustomActionAfterPlace,
                 public Sandbox::IObjectSerializable,
                 public IPrefabRequiredAssets {
 public:
  static constexpr const char* kNull = "null";
  static constexpr const char* kBoxFormat = "Contents/P104Sweets/Prefabs/Object/FactoryBox_P104_00";
  static constexpr int kBoxLooks = 3;

  std::vector<engine::Ref<engine::Transform>> Containers;
  engine::Ref<Sandbox::SandboxSlot> PlaceContainer;
  std::vector<std::string> CurrentBoxs;

  int ContainersIndex = 0;
  int DesTroyIndex = -1;

  // The box template of look n (1 to 3).
  static std::string BoxPath(int n);
  // The saved entry's key: the machine's main slot name and "_PackCake".
  std::string SaveKey() const;

  void PackingCake(Sandbox::SandboxObject* cake);

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;
  void Serialize() override;
  void Deserialize() override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  void Start() override;

  template <class V>
  void VisitFields(V& v) {
    v("Containers", Containers);
    v("PlaceContainer", PlaceContainer);
    v("CurrentBoxs", CurrentBoxs);
  }

 private:
  Sandbox::SandboxObject* Machine();
  // Entries that name no live box are free again (logged).
  void ForgetLostBoxes();
  int ChoosePlace();
  void SaveMachine();

  engine::Ref<Sandbox::SandboxObject> _sandbox;
};
