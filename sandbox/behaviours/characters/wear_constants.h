#pragma once
// The fixed numbers, paths and sound events of dressing dolls and pets: the doll's drawing orders
// (the cloth manager's, never changed), the particle templates, the picture folders and the sound
// events the wear and pet wear behaviours use.

namespace Sandbox {

// The cloth manager's drawing orders of a doll's layers.
struct ClothManagerSorts {
  static constexpr int BodySort = 20;
  static constexpr int FaceSort = 25;
  static constexpr int HairQSort = 55;
  static constexpr int HairHSort = 5;
  // The root of the doll texture folders.
  static constexpr const char* partsRoot = "Spines/Npc/images/";
};

struct WearConstants {
  static constexpr const char* kDressUpSound = "Particle_DressUp";
  static constexpr const char* kMakeUpSound = "Particle_MakeUp";
  static constexpr const char* kGlitterSound = "Particle_Glitter";

  static constexpr const char* kSuitParticle = "Particles/Prefabs/Common/Dress/NpcSuit.prefab";
  static constexpr const char* kShoesParticle = "Particles/Prefabs/Common/Dress/NpcShoes.prefab";
  static constexpr const char* kHeadWearParticle = "Particles/Prefabs/Common/Dress/NpcHeadWear.prefab";
  static constexpr const char* kWingsParticle = "Particles/Prefabs/Common/Dress/NpcWings.prefab";
  static constexpr const char* kFaceWearParticle = "Particles/Prefabs/Common/Dress/NpcFaceWear.prefab";
  static constexpr const char* kFaciaMaskParticle = "Particles/Prefabs/p102/P102_FaciaMask.prefab";
  static constexpr const char* kEyepatchParticle = "Particles/Prefabs/p102/P102_UseEyepatch.prefab";
  static constexpr const char* kHairRollParticle = "Particles/Prefabs/p102/P102_Change01.prefab";
  // Wear particles draw above the doll.
  static constexpr int kParticleSortGroup = 999;

  // The hair pictures a hair roll shows: "cloth038_<k>_faDQB" in this folder under partsRoot.
  static constexpr const char* kHairFolder = "hair/";
  static constexpr const char* kHairPicturePrefix = "cloth038_";
  static constexpr const char* kHairPictureSuffix = "_faDQB";
  // The rolls count 1 to 3 and show the pictures after them, the last one the first.
  static constexpr int kHairPictureCount = 3;
};

struct PetWearConstants {
  static constexpr int kNecklaceOrder = 0;
  static constexpr int kFacewearOrder = 11;
  static constexpr int kHeadwearOrder = 16;
  static constexpr const char* kNecklaceParticle = "Particles/Prefabs/Common/Pet/PetNecklace.prefab";
  static constexpr const char* kFacewearParticle = "Particles/Prefabs/Common/Pet/PetFacewear.prefab";
  static constexpr const char* kHeadwearParticle = "Particles/Prefabs/Common/Pet/PetHeadwear.prefab";
  static constexpr int kParticleSortGroup = 100;
  static constexpr float kPlaceDuration = 0.1f;
  // Face wear on these pet kinds shows the picture of the "Unicorn" folder.
  static constexpr const char* kUnicornFacewearFolder = "Contents/P006PetRoom/Textures/DressUp/Facewear/Unicorn/";
  static constexpr const char* kFacewearFolder = "Contents/P006PetRoom/Textures/DressUp/Facewear/";
};

}  // namespace Sandbox
