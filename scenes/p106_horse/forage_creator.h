#pragma once
// The stable's forage rack: a ready forage lies at each spawn point, and dragging one out makes a
// new one there. Forage taken out is counted oldest first; when more than `max` lie about, the
// oldest disappears (so at most max + 1 exist at once, as the rack has always behaved).

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/sorting_group.h"
#include "pets/actions/switch_active_child.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

class Forage;

class ForageCreator : public Sandbox::SandboxMonoBehaviour, public IPrefabRequiredAssets {
 public:
  static constexpr const char* kFolder = "Contents/P106Horse/Prefabs/Object/";
  static constexpr const char* kClickParticle = "Particles/Prefabs/P103/P103_ClickFlower.prefab";

  // Settings of the template.
  engine::Ref<engine::Transform> tra;
  int max = 5;
  engine::Ref<Sandbox::SwitchActiveChild> switchChild;
  engine::Ref<engine::SortingGroup> coverGroup;

  void Start() override;
  void OnDestroy() override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  void AddForage(Forage* forage);
  void RemoveForage(Forage* forage);

  size_t forageCount() const { return forages.size(); }

  template <class V>
  void VisitFields(V& v) {
    v("tra", tra);
    v("max", max);
    v("switchChild", switchChild);
    v("coverGroup", coverGroup);
  }

 private:
  void MakeForage(engine::Transform* spawnPoint);
  void Evict(Forage* oldest);

  std::vector<engine::Ref<Forage>> forages;
  int _switchId = -1;
};
