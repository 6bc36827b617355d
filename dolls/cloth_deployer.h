#pragma once
// A doll's dressing deployer: it finds the doll's parts and its outfit row once the skeleton is
// ready, holds the dress textures the cloth manager's queue fills, and shows the doll again when
// it comes out of the scroll list. The suits, shoes, hair and face it puts on come with the
// dressing itself.

#include <array>
#include <string>

#include "assets/dynamic_texture.h"
#include "dolls/cloth_manager.h"
#include "dolls/deployer.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "sandbox/behaviours/objects/doll_deployers.h"
#include "sandbox/sandbox_object.h"

class NpcTFMgr;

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

  DressTextureArray& DressTextures() { return dressTextures; }
  SitTextureArray& StandDynTextures() { return standDynTextures; }
  SitTextureArray& SitDynTextures() { return sitDynTextures; }
  bool IsClothInitCompleted() const { return isClothInitCompleted; }
  void SetIsClothInitCompleted(bool value) { isClothInitCompleted = value; }
  engine::Transform* SpineLayer() const { return spineLayer.Get(); }
  engine::Transform* AllItems() const { return allItems.Get(); }
  bool IsMermaid() const { return isMermaid; }
  void SetIsMermaid(bool value) { isMermaid = value; }
  // The doll's animator says it sits.
  bool IsSitting() const;
  bool inList() const;

  // Shows the doll again after it was hidden in the scroll list.
  void SetActiveInList();

  // IClothDeployer.
  void ChangeCloth(int suitIndex, bool diy) override;
  void ChangeShoes(int shoesIndex) override;
  const DressOutfitTemplate* NpcConfig() const override { return npcConfig; }
  int HairMatIndex() const override { return hairMatIndex; }
  void ChangeMultiHairColor(int index, bool canSerialize) override;

  int SuitIndex() const { return suitIndex; }
  int ShoesIndex() const { return shoesIndex; }
  int HairIndex() const { return hairIndex; }
  int BeardIndex() const { return beardIndex; }
  bool DiySuit() const { return diySuit; }

 private:
  DressTextureArray dressTextures;
  SitTextureArray sitDynTextures;
  SitTextureArray standDynTextures;
  bool isClothInitCompleted = false;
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
  int hairMatIndex = 0;
  bool diySuit = false;
  bool isMermaid = false;
};
