#pragma once
// The looks of a solid food: dipped in chocolate or grilled on a barbecue plate, where it browns and
// then burns. ChangeFoodState sits on the food's main slot, swaps the food's material, runs the
// grilling and keeps the look in the food's record; CustomActionFoodFall sits on the food object
// and lets the food drop off slots that ask for it. The object adds both to a solid food when it
// gets its main slot (SandboxHooks::addFoodComponents).

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_object_serializable.h"

namespace engine {
class SpriteRenderer;
}

namespace Sandbox {
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

class ChangeFoodState : public engine::Behaviour, public Sandbox::IObjectSerializable {
 public:
  enum class FoodState : int32_t { normal = 0, Chocolate = 1, BBQ = 2 };

  static constexpr const char* kOverCookMaterial = "Materials/OverCook/Unlit_Overcooked.mat";
  static constexpr const char* kCommonChocolateMaterial = "Materials/FoodCook/Food_P005_ManFoodCommon.mat";
  static constexpr const char* kOwnChocolateFood = "Food_P005_ManFood001";
  // One phase of grilling takes this many seconds of counted frame time.
  static constexpr float kPhaseSeconds = 1.5f;

  // Takes the food object of the slot on this scene object and its first active sprite renderer.
  void Init();

  FoodState CurrentState() const { return _currentState; }
  // Applies the look of the state; a food that cannot be eaten keeps its look and state.
  void SetCurrentState(FoodState value);
  FoodState LastState() const { return _lastState; }

  bool BeginBBQ() const { return _beginBBQ; }
  void SetBeginBBQ(bool value) { _beginBBQ = value; }
  float Progress1() const { return _progress1; }
  float Progress2() const { return _progress2; }
  void SetProgress2(float value) { _progress2 = value; }
  const std::array<float, 3>& HSV1() const { return _hsv1; }
  void SetHSV1(const std::array<float, 3>& value) { _hsv1 = value; }
  const std::string& path() const { return _path; }
  Sandbox::SandboxObject* sandobj() const { return _sandobj.Get(); }
  engine::SpriteRenderer* sp() const { return _sp.Get(); }

  // "<main slot name>_ChangeFoodState" + suffix.
  std::string Key(const char* suffix) const;

  // One frame of grilling: odd frames only, while BeginBBQ is set.
  void Grill(int64_t frame, float deltaTime);
  void Update() override;

  void Serialize() override;
  void Deserialize() override;

 private:
  engine::SpriteRenderer* Renderer();
  void LoadLook(const std::string& path);

  FoodState _currentState = FoodState::normal;
  FoodState _lastState = FoodState::normal;
  engine::Ref<Sandbox::SandboxObject> _sandobj;
  engine::Ref<engine::SpriteRenderer> _sp;
  float _progress1 = 0.0f;
  float _progress2 = 0.0f;
  bool _beginBBQ = false;
  std::array<float, 3> _hsv1{};
  std::string _path;
};

class CustomActionFoodFall : public engine::Behaviour, public Sandbox::ICustomActionContact {
 public:
  void EnterCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  // A slot whose contact setting asks for it lets the food fall from where it is.
  void StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
};
