#pragma once
// The skin-colour pot. A tube held over it for a while pours its colour in; a tube released on it
// jumps in and is used up. The first colour into clean water colours it; every further colour is
// averaged with the pot's, and once the water has settled with no other tube on its way a new
// tube of the mixed colour rises out of the pot and lands near the table. A revert tube cleans the
// water back to white. Anything else released on the pot jumps in and fizzles: swallowed when its
// variety is listed, otherwise spat out beside the pot. A spoon laid on the pot scoops its colour.
// The pot itself is not saved: each visit starts from the template's water.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

class CustumActionSkinColorTube;
class CustumActionSpoon;

namespace engine {
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Sandbox {
class SandboxObject;
}  // namespace Sandbox

class CustumActionAfterPlacePot : public Sandbox::SandboxMonoBehaviour,
                                  public Sandbox::ICustomActionContact,
                                  public Sandbox::ICustomActionAfterPlace,
                                  public IPrefabRequiredAssets {
 public:
  static constexpr const char* kTypeName = "CustumActionAfterPlacePot";
  static constexpr const char* kEffectStem = "Particles/Prefabs/P007Magic/P007_";
  static constexpr const char* kPotionVariety = "MagicPotions";
  static constexpr const char* kSpoonVariety = "MagicSpoon";
  static constexpr float kJumpSeconds = 0.5f;

  // Settings of the template.
  float mixDuration = 1.0f;
  engine::Ref<Sandbox::SandboxObject> potObj;
  engine::Vector3 offset;
  std::vector<std::string> noSpitObj;
  std::vector<std::string> unresponsiveObj;
  engine::Vector2 RandmX, RandmY;
  engine::Vector2 randomX, randomY;
  float contactMaxTime = 1.0f;
  engine::Ref<engine::Transform> soundsTF;
  std::string succSoundEventName;
  std::string failSoundEventName;
  engine::Ref<engine::Transform> containerTF;
  engine::Ref<engine::Transform> tubeCreatedPos;
  engine::Ref<engine::Transform> createParticle;
  engine::Ref<engine::SpriteRenderer> waterSR, waterSR2;
  std::vector<engine::Ref<engine::SpriteRenderer>> lightSprite2Ds;
  std::vector<engine::Ref<engine::ParticleSystem>> parSystems;
  engine::Ref<engine::Transform> tableTf;

  // State.
  engine::Ref<Sandbox::SandboxObject> curTube;
  int dropTubeCount = 0;
  float contactCountTime = 0.0f;
  std::string skinTubeName = "SkinColorTube";
  engine::RoutineHandle contactCor;
  engine::Ref<CustumActionSpoon> spoon;
  engine::Color potColor;
  engine::RoutineHandle mixColorCor;
  bool isRevertWater = true;

  void EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                              Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}

  void TryMixPotColor(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver, Sandbox::SandboxBehaviour* behaviour,
                      bool isDropped);
  void MixPotColor(Sandbox::SandboxObject* giver, CustumActionSkinColorTube& tubeAction, bool isDropped);
  // The result effect at `createParticle`: success, a potion's fizzle or a failure. The success
  // effect's systems are answered.
  std::vector<engine::ParticleSystem*> PlayCreateParticle(bool success, bool isMagic);
  // For the template's bindings: the water effects loop and play, or stop looping.
  void SetParticleAlive(bool setAlive);
  // A one-colour start colour becomes the water colour; a two-colour one takes the water's red,
  // green and blue at both ends, each keeping its alpha.
  static void RecolorFromWater(engine::ParticleSystem& system, const engine::Color& water);
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  void Start() override;
  void Update() override;

  template <class V>
  void VisitFields(V& v) {
    v("mixDuration", mixDuration);
    v("potObj", potObj);
    v("offset", offset);
    v("noSpitObj", noSpitObj);
    v("unresponsiveObj", unresponsiveObj);
    v("RandmX", RandmX);
    v("RandmY", RandmY);
    v("randomX", randomX);
    v("randomY", randomY);
    v("contactMaxTime", contactMaxTime);
    v("soundsTF", soundsTF);
    v("succSoundEventName", succSoundEventName);
    v("failSoundEventName", failSoundEventName);
    v("containerTF", containerTF);
    v("tubeCreatedPos", tubeCreatedPos);
    v("createParticle", createParticle);
    v("waterSR", waterSR);
    v("waterSR2", waterSR2);
    v("lightSprite2Ds", lightSprite2Ds);
    v("parSystems", parSystems);
    v("tableTf", tableTf);
  }

 private:
  engine::Routine Pour(engine::Ref<Sandbox::SandboxObject> tube, engine::Ref<Sandbox::SandboxSlot> receiver);
  engine::Routine DoChangeWaterColor(engine::Ref<Sandbox::SandboxObject> giver,
                                     engine::Ref<CustumActionSkinColorTube> tubeAction, engine::Vector2 randomX,
                                     engine::Vector2 randomY, bool isFirstMixedColor, bool isDropped);
  // Back from the jump: a tube mixes, anything else fizzles and is swallowed or spat out.
  void Landed(Sandbox::SandboxObject* giver, bool isTube, bool isMagic, bool swallowed);
  void StopRoutine(engine::RoutineHandle& handle);
  Sandbox::SandboxObject* PotObject();
  bool IsTube(const Sandbox::SandboxObject* obj) const;

  // The tube whose pour started the running colour change, which stops when that tube leaves.
  engine::Ref<Sandbox::SandboxObject> _pouredMixTube;
};
