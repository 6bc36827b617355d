#pragma once
// The farm's cooking pot over a fire: a cookable food released on it jumps in and shrinks away,
// the fire flares, the food is cooked and after `cookTime` it jumps back out at its own size onto
// a random spot of the landing area. A tap on the idle pot flares the fire for a second.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/message.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace engine {
class BoxCollider2D;
class GameObject;
class Transform;
}  // namespace engine

namespace Runtime::P103 {

class Cooked;

class CustomActionAfterPlacePot : public Sandbox::SandboxMonoBehaviour,
                                  public Sandbox::ICustomActionContact,
                                  public IPrefabRequiredAssets,
                                  public engine::IMessageReceiver {
 public:
  static constexpr const char* kPutFoodParticle = "Particles/Prefabs/P103/P103_PutFood.prefab";
  static constexpr const char* kIntoWaterSound = "Common_FallInto_Water";
  static constexpr float kJumpSeconds = 0.5f;
  static constexpr float kFlareSeconds = 1.0f;

  // Settings of the template.
  engine::Ref<engine::Transform> placePos;
  float cookTime = 3.0f;
  engine::Ref<engine::BoxCollider2D> placeCollider;
  engine::Ref<engine::GameObject> firePar1, bubblePar1, fogPar1;
  engine::Ref<engine::GameObject> firePar2, bubblePar2, fogPar2;
  std::string cookSound;
  std::string boilingSound, boilingStopSound;
  std::string fireSound, fireStopSound;
  std::string fireBigSound;

  void Awake() override;

  void EnterCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}

  // The tap on the pot.
  void OnClick();
  bool ReceiveMessage(std::string_view methodName, const std::any& value) override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  bool isCooking() const { return _isCooking; }
  bool isClicked() const { return isClicked_; }
  Sandbox::SandboxObject* food() const { return _oldGiver.Get(); }

  template <class V>
  void VisitFields(V& v) {
    v("placePos", placePos);
    v("cookTime", cookTime);
    v("placeCollider", placeCollider);
    v("firePar1", firePar1);
    v("bubblePar1", bubblePar1);
    v("fogPar1", fogPar1);
    v("firePar2", firePar2);
    v("bubblePar2", bubblePar2);
    v("fogPar2", fogPar2);
    v("cookSound", cookSound);
    v("boilingSound", boilingSound);
    v("boilingStopSound", boilingStopSound);
    v("fireSound", fireSound);
    v("fireStopSound", fireStopSound);
    v("fireBigSound", fireBigSound);
  }

 private:
  void ShowWithFood(bool withFood);
  void Cook();
  void ThrowOut();
  void PlayAtSounds(const std::string& eventName);
  void PlaySound(const std::string& eventName);

  bool _isCooking = false;
  engine::Ref<Cooked> _cooked;
  engine::Ref<Sandbox::SandboxObject> _oldGiver;
  engine::Ref<engine::Transform> soundsTf;
  engine::Vector2 _scale{1, 1};
  bool isClicked_ = false;
};

}  // namespace Runtime::P103
