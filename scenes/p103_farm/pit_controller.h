#pragma once
// A soil pit of the farm: dug by a tap or a digging tool, sown by a seed pack, grown by watering
// through three stages to a ripe plant whose fruit are picked one by one (or shaken off all at
// once), visited by insects while left alone, and maybe giving a gift box once when dug. The pit's
// states are saved on its record; the fruit still hanging are saved as a sum of powers of 0.1, one
// per anchor of the plant.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace engine {
class BoxCollider2D;
class GameObject;
class MeshRenderer;
class SkeletonAnimation;
class Transform;
}  // namespace engine

namespace Sandbox {
class SandboxObject;
class SandboxSlot;
class SwitchActiveChild;
}  // namespace Sandbox

class SpineAttachmentSwitchEx;

namespace Runtime::P103 {

class PitController : public Sandbox::SandboxMonoBehaviour, public Sandbox::IObjectSerializable, public IPrefabRequiredAssets {
 public:
  // The seed kinds the content declares.
  static constexpr int kFirstSeed = 1;
  static constexpr int kLastSeed = 17;
  static constexpr int kInsectKinds = 4;
  static constexpr float kInsectSeconds = 10.0f;
  static constexpr float kContactDelay = 0.05f;
  static constexpr int kParticleOrder = 100;
  // Two fruit codes closer than this are the same.
  static constexpr float kHarvestTolerance = 0.0001f;

  static constexpr const char* kScoopSound = "P103Planting_Scoop";
  static constexpr const char* kSeedingSound = "P103Planting_Seeding";
  static constexpr const char* kPickSound = "P103Planting_Pick";
  static constexpr const char* kMoundParticle = "Particles/Prefabs/P103/P103_Mound.prefab";
  static constexpr const char* kSeedParticle = "Particles/Prefabs/P103/P103_Seed.prefab";
  static constexpr const char* kMagicParticle = "Particles/Prefabs/P103/P103_Magic.prefab";
  static constexpr const char* kScissorsPickParticle = "Particles/Prefabs/P103/P103_ScissorsPick.prefab";
  static constexpr const char* kClickBotanyParticle = "Particles/Prefabs/P103/P103_ClickBotany.prefab";
  static constexpr const char* kFinalBotanyParticle = "Particles/Prefabs/P103/P103_FinalBotany.prefab";
  static constexpr const char* kHandPickParticle = "Particles/Prefabs/P103/P103_HandPick.prefab";
  static constexpr const char* kClickFlowerParticle = "Particles/Prefabs/P103/P103_ClickFlower.prefab";
  static constexpr const char* kFruitFolder = "Contents/Common/Prefabs/Object/FruitVege/";
  static constexpr const char* kTransparentPicture = "Contents/Common/Textures/alpha0.dyn";

  static std::string SeedPath(int seed);
  static std::string InsectPath(int kind);
  // "fruit_05_b" for seed 5, anchor 1.
  static std::string FruitSlotName(int seed, int anchor);
  // 0.1 to the power i, in single precision.
  static float AnchorValue(int anchor);

  // Settings of the template.
  engine::Ref<Sandbox::SandboxObject> sandboxObject;
  engine::Ref<Sandbox::SandboxSlot> mainSlot;
  engine::Ref<Sandbox::SwitchActiveChild> switchChild;
  engine::Ref<Sandbox::SandboxSlot> seedContainer;
  engine::Ref<Sandbox::SandboxSlot> insectContainer;
  int probability = 50;
  std::string giftBoxPath;
  int giftBoxProbability = 50;

  // Read and written by the digging tools: the soil keeps flying while one stays on the pit.
  bool soilParLoopState = false;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // A tap or a digging tool on an untouched pit.
  void Digging();
  // A seed pack's seed.
  void Seeding(int seed);
  // One growth step by watering.
  void SeedGrowing();
  void DestroyPlant();
  // The scissors on a ripe plant: every fruit falls.
  void GetHarvestByPlantingTool();
  // A fruit dragged off the plant.
  void GetHarvest(Sandbox::SandboxObject* fruit);
  void PlaySoilParticle(float delay);
  void PlayMagicParticle();
  void PlayScissorsPick();

  bool CanSeeding() const;
  bool Seeded() const;
  bool CanGrowing() const;
  bool CanHarvest() const { return _harvestState > 0.0f; }

  void Serialize() override;
  void Deserialize() override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  int pitState() const { return _pitState; }
  int seedState() const { return _seedState; }
  int seedIndex() const { return _seedIndex; }
  float harvestState() const { return _harvestState; }
  int getGiftBox() const { return _getGiftBox; }
  float noOperationTimes() const { return _noOperationTimes; }
  Sandbox::SandboxObject* seed() const { return _seed.Get(); }
  Sandbox::SandboxObject* insect() const { return _insect.Get(); }
  std::vector<Sandbox::SandboxObject*> harvests() const;
  engine::BoxCollider2D* contactCollider() const { return _contactCollider.Get(); }
  engine::GameObject* magicPar() const { return magicPar_.Get(); }

  template <class V>
  void VisitFields(V& v) {
    v("sandboxObject", sandboxObject);
    v("mainSlot", mainSlot);
    v("switchChild", switchChild);
    v("seedContainer", seedContainer);
    v("insectContainer", insectContainer);
    v("probability", probability);
    v("giftBoxPath", giftBoxPath);
    v("giftBoxProbability", giftBoxProbability);
  }

 private:
  void OnSlotAdd(Sandbox::SandboxSlot* slot, Sandbox::SandboxObject* obj);
  void OnSlotRemove(Sandbox::SandboxSlot* slot, Sandbox::SandboxObject* obj);
  void TakePlant(Sandbox::SandboxObject* plant);
  void TryGiveGiftBox();
  void InsectCheck(float dt);
  void BringInsect();
  void TryToCreateHarvest();
  void MakeFruit(int anchor);
  void PickByDrag(Sandbox::SandboxObject* fruit);
  void PlayClickBotany();
  // The plant's drawing of the anchor's fruit becomes transparent.
  void HideFruit(int anchor, bool delayed);
  void ResetState();
  void ShowLook(int child);
  void SaveSelf();
  engine::Routine UpdateContact(float delay);
  engine::Routine SoilRoutine(float delay);
  engine::GameObject* PlayAtPit(const std::string& path, bool autoDestroy);
  engine::GameObject* PlayAtPlant(const std::string& path, bool autoDestroy);
  engine::SkeletonAnimation* PlantSkeleton() const;
  // A saved state read back as it is when it lies in range; else the pit starts empty.
  bool RestoredStateInRange() const;

  int _pitState = 0;
  int _seedState = 0;
  int _seedIndex = 0;
  float _harvestState = 0.0f;
  int _getGiftBox = 0;
  bool _seeded = false;
  float _noOperationTimes = 0.0f;
  engine::Ref<Sandbox::SandboxObject> _seed;
  engine::Ref<Sandbox::SwitchActiveChild> _seedAniSwitch;
  engine::Ref<engine::BoxCollider2D> _contactCollider;
  engine::Ref<engine::MeshRenderer> _meshRenderer;
  engine::Ref<Sandbox::SandboxObject> _insect;
  std::vector<engine::Ref<engine::Transform>> _harvestContainers;
  std::vector<engine::Ref<Sandbox::SandboxObject>> _harvests;
  engine::Ref<SpineAttachmentSwitchEx> _spineAttach;
  std::vector<std::string> _slots{"a", "b", "c", "d"};
  engine::Ref<engine::GameObject> soilPar_;
  engine::Ref<engine::GameObject> magicPar_;
  engine::Ref<engine::GameObject> scissorsPick_;
  engine::Ref<engine::GameObject> clickBotany_;
  engine::Ref<engine::GameObject> finalBotany_;
  bool _soilPending = false;
  int _addHandler = 0;
  int _removeHandler = 0;
  int _clickHandler = 0;
  // Tap handlers added to each hanging fruit's main slot, by fruit.
  std::vector<std::pair<engine::Ref<Sandbox::SandboxObject>, int>> _fruitClicks;
};

}  // namespace Runtime::P103
