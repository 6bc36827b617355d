#pragma once
// The food bench: the sandbox behaviours with the kit's start-up (so a solid food gets its looks),
// sounds written down, materials served by content path with every load counted, and foods built
// in code: a sandbox object with a picture "Look" and its main slot "Main".

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/asset_store.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/utilities.h"
#include "sandbox/tests/sandbox_behaviour_fixture.h"
#include "scenes/shared/change_food_state.h"
#include "scenes/shared/tests/painted_suit_fixture.h"
#include "scenes/shared/scenes_shared_start_up.h"
#include "sound/sound_gate.h"

namespace food_test {

using namespace sandbox_test;
using FoodState = ChangeFoodState::FoodState;

// The sounds asked for, by event name.
class SoundList : public painted_suit_test::Sounds {
 public:
  int Count(const std::string& name) const { return static_cast<int>(std::count(played.begin(), played.end(), name)); }
};

class FoodFixture : public BehaviourFixture {
 protected:
  static constexpr const char* kOwnChocolate = "Materials/FoodCook/Food_P005_ManFood001.mat";

  FoodFixture() {
    ScenesSharedStartUp::Run();
    SoundGate::Install([this] { return &sounds; });
    Utilities::SetAssetAccess({[this](std::string_view name, std::string_view, std::type_index) -> engine::Object* {
                                 loads.emplace_back(name);
                                 auto it = assets.find(std::string(name));
                                 return it == assets.end() ? nullptr : it->second;
                               },
                               [this](std::string_view name) { return assets.count(std::string(name)) > 0; }});
    assets[ChangeFoodState::kOverCookMaterial] = Mat("Unlit_Overcooked", {{"_Progress0", 0.1f}, {"_Progress1", 0.0f}});
    assets[ChangeFoodState::kCommonChocolateMaterial] = Mat("Food_P005_ManFoodCommon", {});
    assets[kOwnChocolate] = Mat("Food_P005_ManFood001", {});
  }
  ~FoodFixture() override {
    Utilities::SetAssetAccess({});
    SoundGate::Install(nullptr);
  }

  static engine::Material* Mat(const std::string& name, const std::vector<std::pair<std::string, float>>& floats) {
    auto* mat = engine::AssetStore::Create<engine::Material>(nullptr);
    mat->SetName(name);
    for (const auto& [key, value] : floats) mat->SetFloat(key, value);
    return mat;
  }

  // A solid food (a giver) with its picture and main slot, live under the world.
  SandboxObject* Food(const std::string& name, const std::string& variety = "Food", const std::string& path = "",
                      bool canEat = true, Vector2 at = {0, 0}) {
    const std::string content = path.empty() ? "Contents/P005Party/Prefabs/" + name + ".prefab" : path;
    SandboxObject* obj = NewObject(name, {at.x, at.y, 0}, world->transform(),
                                   {{"_variety", variety},
                                    {"_path", content},
                                    {"_configs", {{"feed", {{"isGiver", true}, {"manEat", true}, {"canEat", canEat}}}}}});
    GameObject::Create("Look", obj->transform())->AddComponent<engine::SpriteRenderer>();
    NewSlot(obj, "Main", {0, 0, 0}, {0.5f, 0.5f}, {{"_isMain", true}});
    Activate(obj);
    return obj;
  }
  static ChangeFoodState* Look(SandboxObject* food) { return food->mainSlot()->GetComponent<ChangeFoodState>(); }
  static engine::Material* Drawn(SandboxObject* food) {
    return food->GetComponentInChildren<engine::SpriteRenderer>()->sharedMaterial();
  }
  int Loads(const std::string& path) const {
    int n = 0;
    for (const std::string& l : loads) n += l == path;
    return n;
  }

  std::map<std::string, engine::Object*> assets;
  std::vector<std::string> loads;
  SoundList sounds;
};

}  // namespace food_test
