#pragma once
// The vocabulary of doll dressing, one component for the whole run: the dress, hair, shoe and hat
// slot tables, the content roots of doll textures, the drawing orders of worn items, the
// transparent placeholder that stands in for every missing doll picture, the hair dye materials
// and gradient coordinates, a queue that loads doll dress textures one per frame, and the list of
// dolls whose dressing has not been seen finished.

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/dynamic_texture.h"
#include "dolls/cloth_info.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "sandbox/behaviours/characters/wear_constants.h"

namespace engine {
class Material;
class Mesh;
class Transform;
}  // namespace engine

class ClothDeployer;
class SpineAttachmentSwitchEx;

class ClothManager : public engine::Behaviour {
 public:
  using DynamicTexture = QVLibraryUnityDynamicTexture::DynamicTexture;

  static constexpr const char* dressRoot = "Spines/Npc/images/dress/";
  static constexpr const char* partsRoot = Sandbox::ClothManagerSorts::partsRoot;
  static constexpr const char* dressUpRoot = "Contents/DressUp/";
  static constexpr const char* kAlpha0Path = "Spines/Npc/images/common/alpha0.dyn";
  static constexpr const char* kEyeSocketClosedPath = "Spines/Npc/images/face/eyes/eyesocket/cloth001_g_eyesocket.dyn";
  static constexpr const char* kObjectName = "[ClothManager]";
  static constexpr const char* kHairRollShaderName = "OSTREL/URP/Lit/2D/Sprite-Lit-Color-Vertical";

  // The dress slots of a doll skeleton; the order is the index space of every dress texture
  // array. From 26 on a slot has a sitting and a standing texture.
  static constexpr int kDressSlotCount = 46;
  static constexpr int kFirstSitSlotIndex = 26;
  static const std::array<std::string_view, kDressSlotCount> dressSlots;
  // The dress slots without the four painted-suit slots, in dressSlots order.
  static const std::vector<std::string_view>& requiredDressSlots();
  static const std::array<std::string_view, 4> tsSlots;
  static const std::array<std::string_view, 11> faSlots;
  static const std::array<std::string_view, 9> spFaSlots;
  // The hair styles 1 to 64 but 38, 46, 47 and 61.
  static const std::vector<int>& faIndexSlots();
  // The hair styles that have a special-hair variant: 83 to 90.
  static const std::array<int, 8> faSpHairIndexes;
  static const std::array<std::string_view, 2> hatSlots;
  static const std::array<std::string_view, 6> shoesSlots;

  // The one manager: the first in the loaded scenes, else one on "[ClothManager]".
  static ClothManager* instance();
  static void Initialize();
  // A doll that goes before its dressing is done: its queued loads are cancelled and it leaves
  // InitingCDs.
  static void Forget(ClothDeployer* clothDeployer);

  int FirstSitSlotIndex() const { return firstSitSlotIndex; }
  int headWearUpperSort = 56;
  int headWearMidSort = 6;
  int headWearLowerSort = 4;
  int bodySort = Sandbox::ClothManagerSorts::BodySort;
  int faceSort = Sandbox::ClothManagerSorts::FaceSort;
  int hairQSort = Sandbox::ClothManagerSorts::HairQSort;
  int hairHSort = Sandbox::ClothManagerSorts::HairHSort;
  // A scene's first hair machine runs reversed; each new one takes the flag and flips it.
  bool IsNextHairMachineReverseIndex = true;

  DynamicTexture* Alpha0() const { return alpha0.Get(); }
  DynamicTexture* EyeSocketClosed() const { return eyeSocketClosed.Get(); }
  engine::Ref<DynamicTexture> eyebrowSleep;
  engine::Ref<DynamicTexture> mouthSSleep;
  engine::Ref<DynamicTexture> mouthXSleep;

  std::vector<ClothDeployer*> InitingCDs;
  bool NoCDisIniting() const { return noCDisIniting; }
  // None until Loading has taken its first step.
  std::deque<ClothInfo>* ClothInfoCache() { return clothInfoCache ? &*clothInfoCache : nullptr; }
  std::map<std::string, std::vector<engine::Vector2>>& HairUVDict() { return hairUVDict; }

  // The texture queue: one live entry handled per frame. Never ends.
  engine::Routine Loading();
  // Drops the dolls whose dressing is complete from InitingCDs, once per frame. Never ends.
  engine::Routine CheckCDInit();
  void RemoveNpcClothLoadingQueue(const ClothDeployer* clothDeployer);
  // The hair gradient coordinates for "<hair style>_<vertex count>_<sub-mesh count>", computed
  // once per key.
  std::optional<std::vector<engine::Vector2>> GetUV(std::string_view key, const engine::Mesh& mesh);

  // Tints the transform's renderer (the lipstick) through a property block on every material.
  static void ChangeColor(engine::Transform* transform, engine::Color color);
  // Hair dye `matIndex` on the transform's renderer, through a property block per material.
  static void ChangeMultiColor(engine::Transform* transform, int matIndex);
  // Hair dye `matIndex` on the switcher's slot materials; before the skeleton is ready, once it is.
  static void ChangeMultiColor(const std::vector<std::string>& slotNames, int matIndex, SpineAttachmentSwitchEx* spine);
  // "Materials/HairColor/Obj_P003_Hairdye<NNN>.mat".
  static std::string HairDyeMaterialPath(int matIndex);

  void Awake() override;
  void OnDestroy() override;

 private:
  static inline engine::Ref<ClothManager> s_instance;

  void Handle(ClothInfo& info);

  int firstSitSlotIndex = kFirstSitSlotIndex;
  engine::Ref<DynamicTexture> alpha0;
  engine::Ref<DynamicTexture> eyeSocketClosed;
  bool noCDisIniting = true;
  std::optional<std::deque<ClothInfo>> clothInfoCache;
  std::map<std::string, std::vector<engine::Vector2>> hairUVDict;
};
