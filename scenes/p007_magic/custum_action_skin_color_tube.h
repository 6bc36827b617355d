#pragma once
// A skin-colour tube: tilted over a doll's head it paints the doll's skin in its colour (a revert
// tube gives back the skin of the doll's outfit); poured or dropped into the pot it mixes the
// pot's water. Its colour comes from the colour-mix table by the id in its name, unless the pot
// made it, and a colour other than its table colour is saved with it.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "scenes/p007_magic/skin_color_tube_serialization.h"

class CustumActionAfterPlacePot;
class DrinkData;

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

class CustumActionSkinColorTube : public Sandbox::SandboxMonoBehaviour,
                                  public Sandbox::ICustomActionContact,
                                  public Sandbox::ICustomActionDrag,
                                  public Sandbox::IObjectSerializable,
                                  public IPrefabRequiredAssets {
 public:
  static constexpr const char* kTypeName = "CustumActionSkinColorTube";
  static constexpr const char* kLightSpot = "Particles/Prefabs/Common/MagicPen/LightSpot.prefab";
  static constexpr const char* kTubePathStem = "Contents/P007Magic/Prefabs/Object/SkinColorTube_P007_0";
  // The tilt of a pouring tube, in degrees.
  static constexpr float kPourAngle = 70.0f;

  // Settings of the template.
  engine::Ref<engine::GameObject> particleRoot;
  float delayTime = 0.0f;
  engine::Ref<engine::ParticleSystem> particleSystem;
  std::string parStartSoundEventName;
  std::string parStopSoundEventName;
  engine::Ref<engine::Transform> soundsTF;
  // Black opaque: take the colour from the colour-mix table.
  engine::Color tubeSkinColor{0, 0, 0, 1};
  engine::Ref<DrinkData> drinkData;
  float tubeTweenDur = 0.2f;
  bool isRevertTube = false;
  bool isOriginalTube = true;
  engine::Tween tubeTween;
  engine::Sequence _seq;
  engine::Ref<Sandbox::SandboxSlot> slot;
  engine::Ref<Sandbox::SandboxObject> sandboxObject;
  std::unique_ptr<SkinColorTubeSerialization> skinColorTubeSerialization;
  bool isDragging = false;

  // False while the tube jumps into the pot.
  bool CanMixPot() const { return canMixPot; }
  void SetCanMixPot(bool can) { canMixPot = can; }

  // Tilts the giver: to 0 degrees (`zeroAngle`), to pour, or back to its drag angle.
  void DoTubeTween(Sandbox::SandboxObject* giver, bool isDumping, bool zeroAngle);
  // The same hue and saturation, the HSV value raised by 0.15 without clamping, alpha 1.
  static engine::Color SetSurfaceColor(const engine::Color& color);
  // The liquid (with `changeColor`) and the liquid effect take the colour; with `canSerialize`
  // the tube is saved.
  static void ChangeLiquidColor(const engine::Color& color, CustumActionSkinColorTube& tube, bool canSerialize,
                                bool changeColor);
  // A new tube of the pot's mixed colour rises from the pot and lands near the table; nothing for
  // a first colour.
  static void CreateTube(bool isFirstMixedColor, CustumActionAfterPlacePot& pot, const engine::Color& color,
                         engine::Vector2 randomX, engine::Vector2 randomY);
  // For the template's bindings.
  void StartPartical();
  void StopPartical();

  void Awake() override;
  void OnDestroy() override;
  void EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void EndCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                              Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {
    isDragging = true;
  }
  void EndCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {
    isDragging = false;
  }
  void Serialize() override;
  void Deserialize() override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  template <class V>
  void VisitFields(V& v) {
    v("particleRoot", particleRoot);
    v("delayTime", delayTime);
    v("particleSystem", particleSystem);
    v("parStartSoundEventName", parStartSoundEventName);
    v("parStopSoundEventName", parStopSoundEventName);
    v("soundsTF", soundsTF);
    v("tubeSkinColor", tubeSkinColor);
    v("tubeTweenDur", tubeTweenDur);
    v("isRevertTube", isRevertTube);
  }

 private:
  // The colour set-up at creation (from the table unless set) and the saving companion.
  void SetUpColor();
  // The liquid effect's start colour.
  void ColorEffect(const engine::Color& color);

  bool canMixPot = true;
};
