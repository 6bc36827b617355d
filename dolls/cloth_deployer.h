#pragma once
// A doll's dressing deployer: it finds the doll's parts and its outfit row once the skeleton is
// ready and dresses the doll through its attachment switcher, one slot at a time: suits (content,
// painted and queued), the swap between sitting and standing pictures, shoes, hair and its dye,
// face, beard, necklace, effects and the mermaid tail. It shows the doll again when it comes out
// of the scroll list.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "assets/dynamic_texture.h"
#include "dolls/cloth_manager.h"
#include "dolls/deployer.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "sandbox/behaviours/objects/doll_deployers.h"
#include "sandbox/sandbox_object.h"

class NpcTFMgr;

namespace engine {
class SkeletonPartsRenderer;
class SpriteMask;
class Texture2D;
}  // namespace engine

class ClothDeployer : public Deployer, public Sandbox::IClothDeployer {
 public:
  using DynamicTexture = QVLibraryUnityDynamicTexture::DynamicTexture;
  using DressTextureArray = std::array<engine::Ref<DynamicTexture>, ClothManager::kDressSlotCount>;
  using SitTextureArray =
      std::array<engine::Ref<DynamicTexture>, ClothManager::kDressSlotCount - ClothManager::kFirstSitSlotIndex>;

  explicit ClothDeployer(DeployersGenerator* generator);
  ~ClothDeployer() override;

  std::string logTag() const override { return "ClothDeployer"; }
  engine::Routine InitAfterSpineChangeInit() override;
  void OnGeneratorDestroyed() override;

  // Dress texture paths: standing, sitting, mermaid standing and mermaid sitting.
  static std::string DressPath(std::string_view slot, int suitIndex, std::string_view form = "");
  // "Spines/Npc/images/" part slot "/cloth" NNN "_" slot ".dyn".
  static std::string PartPath(std::string_view part, std::string_view slot, int index);
  // The hair file number of a style: -h for -2 and below, h otherwise.
  static int HairFileIndex(int hairIndex);

  DressTextureArray& DressTextures() { return dressTextures; }
  SitTextureArray& StandDynTextures() { return standDynTextures; }
  SitTextureArray& SitDynTextures() { return sitDynTextures; }
  bool IsClothInitCompleted() const { return isClothInitCompleted; }
  void SetIsClothInitCompleted(bool value) { isClothInitCompleted = value; }
  engine::Transform* SpineLayer() const { return spineLayer.Get(); }
  engine::Transform* AllItems() const { return allItems.Get(); }
  bool IsMermaid() const { return isMermaid; }
  void SetIsMermaid(bool value) { isMermaid = value; }
  engine::Texture2D* DiySitTexture() const { return diySitStandTexture.Get(); }
  // The doll's animator says it sits.
  bool IsSitting() const;
  bool inList() const;

  // Shows the doll again after it was hidden in the scroll list.
  void SetActiveInList();

  // Suits.
  void ChangeCloth(int suitIndex);
  void ChangeClothDiy(int suitIndex);
  void ChangeClothInList(int suitIndex);
  void SitStandChange(bool changedBySitting) override;
  void SuitInit(int suitIndex);
  void ShoesInit(int shoesIndex);
  void ChangePart(std::string_view part, const std::vector<std::string>& slots, int index);
  void ChangePartWithDyn(std::string_view part, const std::vector<std::string>& slots, int index);

  // Head.
  engine::Routine Init();
  virtual void ChangeHair(int hairIndex, bool canSerialize);
  void ChangeHairWithDyn(std::string_view part, const std::vector<std::string>& slots, int hairIndex);
  virtual void ChangeSpHair(int hairIndex, int spIndex, bool canSerialize);
  void ChangeFace(int faceIndex);
  void ChangeHead(bool is2Male);
  void ChangeBeard(int beardIndex);
  void ChangeNecklace(int necklaceIndex);
  void ChangeEffects();
  void MermaidCheck();
  void SpriteMaskInit();
  void HairrollInit();
  void RegisterAndUpdateUV8();
  void UnregisterUV8();
  void UpdateUV8(engine::SkeletonPartsRenderer& renderer);

  // IClothDeployer.
  void ChangeCloth(int suitIndex, bool diy) override;
  void ChangeShoes(int shoesIndex) override;
  const DressOutfitTemplate* NpcConfig() const override { return npcConfig; }
  int HairMatIndex() const override { return hairMatIndex; }
  void ChangeMultiHairColor(int index, bool canSerialize) override;

  int SuitIndex() const override { return suitIndex; }
  void SetSuitIndex(int value) { suitIndex = value; }
  int ShoesIndex() const { return shoesIndex; }
  void SetShoesIndex(int value) { shoesIndex = value; }
  int HairIndex() const { return hairIndex; }
  void SetHairIndex(int value) { hairIndex = value; }
  int HairSpIndex() const { return hairSpIndex; }
  void SetHairSpIndex(int value) { hairSpIndex = value; }
  int BeardIndex() const { return beardIndex; }
  void SetBeardIndex(int value) { beardIndex = value; }
  void SetHairMatIndex(int value) { hairMatIndex = value; }
  bool DiySuit() const { return diySuit; }
  void SetDiySuit(bool value) { diySuit = value; }
  const std::vector<engine::Ref<engine::SkeletonPartsRenderer>>& HairPartsRenderers() const {
    return hairPartsRenderers;
  }
  const std::map<int, std::vector<std::string>>& HairIndexSlotsDict() const { return hairIndexSlotsDict; }
  bool Uv8Updated() const { return uv8Updated; }

 private:
  static DynamicTexture* Load(const std::string& path);
  // The picture, else the transparent placeholder.
  static DynamicTexture* OrAlpha0(DynamicTexture* texture);
  void Put(std::string_view slot, DynamicTexture* texture, float zoom = 1.0f);
  void Save();
  void DestroyDiyTextures();

  engine::Ref<engine::SpriteMask> spriteMask;
  engine::Ref<DynamicTexture> texture;
  engine::Ref<engine::Texture2D> diySitStandTexture;
  // The other pictures of the worn painted suit, owned like the skirt.
  engine::Ref<engine::Texture2D> diyBodyTexture;
  engine::Ref<engine::Texture2D> diyArmLTexture;
  engine::Ref<engine::Texture2D> diyArmRTexture;
  SitTextureArray sitDynTextures;
  SitTextureArray standDynTextures;
  bool isClothInitCompleted = false;
  DressTextureArray dressTextures;
  const DressOutfitTemplate* npcConfig = nullptr;
  engine::Ref<NpcTFMgr> npcTFMgr;
  engine::Ref<Sandbox::SandboxObject> sandboxObject;
  engine::Ref<engine::Transform> spineLayer;
  engine::Ref<engine::Transform> allItems;
  engine::Ref<engine::Transform> HandL;
  engine::Ref<engine::Transform> HandR;
  int suitIndex = 0;
  int shoesIndex = 0;
  int beardIndex = 0;
  int hairIndex = 0;
  int hairSpIndex = 0;
  int hairMatIndex = 0;
  bool diySuit = false;
  bool isMermaid = false;
  std::vector<engine::Ref<engine::SkeletonPartsRenderer>> hairPartsRenderers;
  // The mesh-updated handler added to each hair renderer, by renderer.
  std::vector<std::pair<engine::Ref<engine::SkeletonPartsRenderer>, int>> uv8Handlers;
  std::map<int, std::vector<std::string>> hairIndexSlotsDict;
  bool uv8Updated = false;
};
