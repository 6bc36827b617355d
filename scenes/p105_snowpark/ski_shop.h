#pragma once
// The snow park's ski shop: a sticker shelf of six places that lays a sticker on each place,
// remembers which, and lays a new one a while after a put-back sticker is taken; a board rack
// that keeps single boards only when they carry nothing; and a board for several riders that
// shows another picture while an adult stands on it.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

class CustomActionAfterPlaceSkiingShelf : public Sandbox::SandboxMonoBehaviour,
                                          public Sandbox::ICustomActionAfterPlace,
                                          public Sandbox::IObjectSerializable,
                                          public IPrefabRequiredAssets {
 public:
  static constexpr const char* kTypeName = "CustomActionAfterPlaceSkiingShelf";
  static constexpr const char* kPlacePrefix = "SkiilingStickerContainer";
  static constexpr const char* kStickerPrefix = "Contents/P105SnowPark/Prefabs/Object/SkiingObj/Obj_P105_Sticker_";
  static constexpr int kPlaces = 6;
  static constexpr int kStickers = 11;

  float GenerateTime = 2.0f;
  engine::Ref<Sandbox::SandboxObject> Sandobj;
  std::vector<engine::Ref<Sandbox::SandboxSlot>> StickerContainers;
  std::array<int, kPlaces> stickerindex{};

  template <class V>
  void VisitFields(V& v) {
    v("GenerateTime", GenerateTime);
    v("Sandobj", Sandobj);
    v("StickerContainers", StickerContainers);
  }

  static std::string StickerPath(int n);
  // A sticker number of the saved text or of a sticker's name: none outside 0..11 or unparsable.
  static std::optional<int> ParseNumber(std::string_view text);
  // The saved text: six numbers joined by ","; fewer parts leave the rest 0, extra parts are
  // ignored, a bad part is 0 (logged) so that its place gets a random sticker.
  static std::array<int, kPlaces> ParseEntry(std::string_view text);
  static std::string Entry(const std::array<int, kPlaces>& numbers);
  // The regeneration tween of place n.
  static std::string TweenId(int n);

  // Lays sticker `i` (random for less than 1) on the place; answers the number laid.
  int CreateSticker(Sandbox::SandboxSlot* place, int i);
  // The sticker lying on place n (laid by the shelf), if any.
  Sandbox::SandboxObject* StickerOn(int n) const;

  void Serialize() override;
  void Deserialize() override;
  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;
  void OnDestroy() override;

 private:
  void Save();
  std::string Key() const;
  static bool IsPlace(const Sandbox::SandboxSlot* slot);

  std::array<engine::Ref<Sandbox::SandboxObject>, kPlaces> _laid;
};

class CustomActionAfterPlaceSkiingBoard : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionAfterPlace {
 public:
  engine::Ref<engine::GameObject> UnPlace;
  engine::Ref<engine::GameObject> Placed;

  template <class V>
  void VisitFields(V& v) {
    v("UnPlace", UnPlace);
    v("Placed", Placed);
  }

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;

 private:
  void Show(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver, bool placed);
};

class CustomActionAfterPlaceSkiingContainer : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionAfterPlace {
 public:
  static constexpr const char* kBoardVariety = "SkiingBoard_Single";

  template <class V>
  void VisitFields(V&) {}

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;
};
