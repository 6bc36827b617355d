#pragma once
// The farm's fishing rod by the lake: a tap casts the line when its end lies over the lake; after
// 3 s something bites and a second tap pulls it up. The catches come in turn from the rod's list
// (gift boxes only on the first pass through it); the child drags the catch off the hook and it
// becomes an ordinary saved object. Where the rod stands in the list is saved.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace engine {
class Collider2D;
class GameObject;
class SkeletonAnimation;
class Transform;
}  // namespace engine

namespace Sandbox {
class SandboxObject;
}

// The kind of a catch; the thousands digit is its group.
enum class FishingItem : int32_t {
  None = 0,
  Item01 = 1001, Item02 = 1002, Item03 = 1003,
  Item04 = 2001, Item05 = 2002, Item06 = 2003,
  Item07 = 3001, Item08 = 3002, Item09 = 3003, Item10 = 3004, Item11 = 3005, Item12 = 3006, Item13 = 3007,
  Item14 = 3008, Item15 = 3009,
  Item16 = 4001, Item17 = 4002, Item18 = 4003,
  Item19 = 5001, Item20 = 5002, Item21 = 5003,
};

enum class FishingState : int32_t { None = 0, Throwing = 1, Waiting = 2, Hooked = 3, Pulling = 4, Take = 5 };

// One catch of the rod's list.
struct FishingItemData {
  FishingItem type = FishingItem::None;
  std::string assetPath;
  engine::Vector3 pos;
  engine::Vector3 eulerAngles;

  template <class V>
  void VisitFields(V& v) {
    v("type", type);
    v("assetPath", assetPath);
    v("pos", pos);
    v("eulerAngles", eulerAngles);
  }
};

class FishingController : public Sandbox::SandboxMonoBehaviour, public Sandbox::IObjectSerializable, public IPrefabRequiredAssets {
 public:
  static constexpr const char* kLoopKey = "FishingItem_Loop";
  static constexpr const char* kIndexKey = "FishingItem_Index";
  static constexpr const char* kLakeCollider = "Bg_P103_Lakes";
  static constexpr const char* kGoodParticle = "Particles/Prefabs/P103/P103_FishingGet01.prefab";
  static constexpr const char* kBadParticle = "Particles/Prefabs/P103/P103_FishingGet02.prefab";
  static constexpr float kBiteSeconds = 3.0f;
  static constexpr float kCheckSeconds = 1.8f;

  // The gift path of a gift box among the object's children, to clear and give back; none when it
  // carries no gift-box component. Filled by the gift box's own folder.
  static inline std::function<std::string*(Sandbox::SandboxObject&)> giftPrefabOf;

  static bool IsGiftBox(FishingItem kind);
  static bool IsGoodCatch(FishingItem kind);

  // Settings of the template.
  engine::Ref<Sandbox::SandboxObject> sandbox;
  engine::Ref<Sandbox::SandboxObject> baitSandBox;
  engine::Ref<engine::Collider2D> col;
  engine::Ref<engine::SkeletonAnimation> fishingPole;
  engine::Ref<engine::Transform> fishNode;
  engine::Ref<engine::Transform> waterWave;
  std::string niceSound;
  std::string badSound;
  std::vector<FishingItemData> fishingItems;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnClick();
  engine::Routine PullPole();

  void Serialize() override;
  void Deserialize() override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  FishingState state() const { return _state; }
  bool hasItem() const { return _hasItem; }
  bool loop() const { return _loop; }
  int index() const { return _index; }
  Sandbox::SandboxObject* fishingItem() const { return _fishingItem.Get(); }
  engine::GameObject* particle() const { return par.Get(); }

  template <class V>
  void VisitFields(V& v) {
    v("sandbox", sandbox);
    v("baitSandBox", baitSandBox);
    v("col", col);
    v("fishingPole", fishingPole);
    v("fishNode", fishNode);
    v("waterWave", waterWave);
    v("niceSound", niceSound);
    v("badSound", badSound);
    v("fishingItems", fishingItems);
  }

 private:
  void Cast();
  void Hook();
  // The index of the next entry to catch from `_index` on, -1 when none can be caught.
  int NextCatchable() const;
  bool Skipped(const FishingItemData& entry) const;
  // Loops a random idle after what the rod plays now.
  void PlayIdle();
  void WhenPulledUp();
  void Take(Sandbox::SandboxObject* caught);
  void SetRodDraggable(bool draggable);

  FishingState _state = FishingState::None;
  float _waitingTime = 0.0f;
  bool _hasItem = false;
  bool _loop = false;
  int _index = 0;
  engine::Ref<engine::GameObject> par;
  engine::Ref<Sandbox::SandboxObject> _fishingItem;
  std::string _giftPath;
  bool _loggedNothingToCatch = false;
  int _clickHandler = 0;
};
