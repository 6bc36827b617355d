#pragma once
// The farm's test bench: the toy kit's sandbox with recording sounds, particles and content, a
// pit built in code (its mound and hole looks, a seed slot and an insect slot), and the templates
// of a plant of three fruit anchors (a skeleton with the fruit slots and the growth animations
// "aniIdle001" to "aniIdle004", three growth stages that play them), its fruit, the insects and a
// gift box. The engine's random numbers are seeded.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/dynamic_texture.h"
#include "dolls/spine_attachment_switch_ex.h"
#include "effects/triggers/play_skeleton_animation_on_enable.h"
#include "engine/core/object_template.h"
#include "engine/core/random.h"
#include "engine/core/scriptable_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "pets/actions/switch_active_child.h"
#include "scenes/p103_farm/cooked.h"
#include "scenes/p103_farm/farm_start_up.h"
#include "scenes/p103_farm/pit_controller.h"
#include "scenes/shared/tests/painted_suit_fixture.h"
#include "state/sandbox_extensions.h"

namespace farm_test {

using namespace painted_suit_test;
using Runtime::P103::PitController;

constexpr float kFrame = 1.0f / 64.0f;

class FarmFixture : public PaintedSuitFixture {
 protected:
  static constexpr const char* kGiftBoxPath = "Contents/P103Planting/Prefabs/Object/Obj_P103_GiftBox.prefab";
  static constexpr float kGrowSeconds = 0.5f;
  static constexpr float kParticleLifetime = 0.5f;

  FarmFixture() {
    FarmStartUp::Run();
    engine::Random::InitState(7);
    Scenes()->EnterScene(PageNumber::P103);
    ground = MakeObject("Ground", {0, -5}, {40, 1}, {}, world->transform(), Tag::Ground);
    Scripts()[BehaviourType::Ground].filter = [](SandboxSlot* r, SandboxObject*) { return r->slotTag() == Tag::Ground; };
    Scripts()[BehaviourType::Swimming].filter = [](SandboxSlot*, SandboxObject*) { return false; };
    // The pit's slots take what the pit puts into them.
    Scripts()[BehaviourType::Place].filter = [](SandboxSlot* r, SandboxObject* g) {
      return (r->Name() == "SeedContainer" && g->variety() == "Seed") ||
             (r->Name() == "InsectContainer" && g->variety() == "Insect");
    };
    Scripts()[BehaviourType::Place].onStart = [](SandboxBehaviour& b) { b.receiver()->AddObject(b.giver(), true); };
    BuildFarmTemplates();
    // The recording particles, which also tell their lifetime as the particle system does.
    SceneServices::SetPlayParticle([this](const ParticleInfo& info) -> GameObject* {
      engine::Transform* parent = info.parent.Get();
      GameObject* go = parent ? GameObject::Create(info.path, parent) : GameObject::Create(info.path);
      go->transform()->SetLocalPosition(info.pos);
      particles.push_back({info.path, parent ? parent->gameObject()->Name() : "", info.sortGroup, info.destroyTime, go});
      if (info.action) info.action(kParticleLifetime);
      return go;
    });
  }

  // ---- Templates -----------------------------------------------------------------------------------

  static engine::Json PlantSkeleton() {
    return engine::Json::parse(R"({
      "bones": [ { "name": "root" } ],
      "slots": [
        { "name": "stem", "bone": "root", "attachment": "stem" },
        { "name": "fruit_01_a", "bone": "root", "attachment": "a" },
        { "name": "fruit_01_b", "bone": "root", "attachment": "b" },
        { "name": "fruit_01_c", "bone": "root", "attachment": "c" }
      ],
      "skins": [ { "name": "default", "attachments": {
        "stem": { "stem": { "width": 100, "height": 200, "y": 100 } },
        "fruit_01_a": { "a": { "width": 30, "height": 30, "x": -30, "y": 120 } },
        "fruit_01_b": { "b": { "width": 30, "height": 30, "x": 30, "y": 150 } },
        "fruit_01_c": { "c": { "width": 30, "height": 30, "y": 180 } }
      } } ]
    })");
  }

  GameObject* SkeletonNode(GameObject* root, engine::Transform* parent, const std::string& name, engine::Json document,
                           std::vector<engine::SkeletonDataAsset::Animation> animations) {
    GameObject* node = GameObject::Create(name, parent);
    auto* skeleton = node->AddComponent<engine::SkeletonAnimation>();
    auto* data = engine::ScriptableObject::CreateInstance<engine::SkeletonDataAsset>();
    data->skeletonJson = std::move(document);
    data->atlases = {engine::Json::parse(R"({
      "pages": [ { "name": "Plant.png", "texture": "Spines/Test/Plant.png", "width": 64, "height": 64 } ],
      "regions": [
        { "name": "stem", "page": "Plant.png", "x": 0, "y": 0, "width": 32, "height": 32 },
        { "name": "a", "page": "Plant.png", "x": 32, "y": 0, "width": 16, "height": 16 },
        { "name": "b", "page": "Plant.png", "x": 48, "y": 0, "width": 16, "height": 16 },
        { "name": "c", "page": "Plant.png", "x": 32, "y": 16, "width": 16, "height": 16 }
      ] })")};
    data->animations = std::move(animations);
    skeleton->skeletonDataAsset = data;
    (void)root;
    return node;
  }

  // A sandbox object template of a variety with its main slot "Body" and the picture "Sprite" in it.
  GameObject* FoodTemplate(const std::string& path, const std::string& variety, const std::string& name) {
    GameObject* food = engine::ObjectTemplate::Create(name);
    Configure(food->AddComponent<SandboxObject>(), food, {{"_path", path}, {"_variety", variety}});
    TemplateSlot(food, "Body", {0.3f, 0.3f}, true);
    GameObject* picture = GameObject::Create("Sprite", food->transform()->GetChild(0));
    picture->AddComponent<engine::SpriteRenderer>();
    content[path] = food;
    return food;
  }

  void BuildFarmTemplates() {
    GameObject* plant = engine::ObjectTemplate::Create("Seed_1");
    Configure(plant->AddComponent<SandboxObject>(), plant, {{"_path", PitController::SeedPath(1)}, {"_variety", "Seed"}});
    TemplateSlot(plant, "Body", {1, 2}, true);
    SkeletonNode(plant, plant->transform()->GetChild(0), "Spine", PlantSkeleton(),
                 {{"aniIdle001", kGrowSeconds}, {"aniIdle002", kGrowSeconds}, {"aniIdle003", kGrowSeconds},
                  {"aniIdle004", kGrowSeconds}});
    TemplateSlot(plant, "SwitchContainer", {1, 1}, false);
    engine::Transform* stages = plant->transform()->GetChild(1);
    auto* stageSwitch = stages->gameObject()->AddComponent<Sandbox::SwitchActiveChild>();
    stageSwitch->SetAutoStart(false);
    for (int stage = 2; stage <= 4; ++stage) {
      GameObject* node = GameObject::Create("Stage" + std::to_string(stage), stages);
      node->SetActive(false);
      auto* play = node->AddComponent<PlaySkeletonAnimationOnEnable>();
      play->skeletonAnimation = plant->transform()->GetChild(0)->GetChild(0)->GetComponent<engine::SkeletonAnimation>();
      play->animationName = "aniIdle00" + std::to_string(stage);
    }
    GameObject* anchors = GameObject::Create("HarvestContainer", plant->transform());
    const float xs[] = {-0.3f, 0.3f, 0.0f};
    const float ys[] = {1.2f, 1.5f, 1.8f};
    int i = 0;
    for (const char* name : {"Harvest_1", "Harvest_2", "Harvest_3"}) {
      GameObject* anchor = GameObject::Create(name, anchors->transform());
      anchor->transform()->SetLocalPosition({xs[i], ys[i], 0});
      ++i;
      FoodTemplate(std::string(PitController::kFruitFolder) + name + ".prefab", "Fruit", name);
    }
    content[PitController::SeedPath(1)] = plant;

    for (int kind = 1; kind <= PitController::kInsectKinds; ++kind) {
      GameObject* insect = FoodTemplate(PitController::InsectPath(kind), "Insect", "Obj_P103_Insect" + std::to_string(kind));
      insect->AddComponent<Runtime::P103::Cooked>();
    }
    FoodTemplate(kGiftBoxPath, "GiftBox", "Obj_P103_GiftBox");

    auto* transparent = engine::ScriptableObject::CreateInstance<SpineAttachmentSwitchEx::DynamicTexture>();
    transparent->SetName("alpha0");
    transparentTexture = engine::AssetStore::Create<engine::Texture2D>(2, 2);
    transparentTexture->SetName("alpha0");
    transparent->texture = transparentTexture;
    content[PitController::kTransparentPicture] = transparent;
  }

  // ---- The pit ---------------------------------------------------------------------------------------

  PitController* MakePit(const std::string& name, Vector2 at, const std::string& giftBox = "",
                         engine::Transform* parent = nullptr) {
    SandboxObject* obj = NewObject(name, {at.x, at.y, 0}, parent ? parent : world->transform(),
                                   {{"_path", "Contents/P103Planting/Prefabs/Object/Obj_P103_Pit.prefab"}, {"_variety", "Pit"}});
    obj->objectSerializeInfo().ObjectId = name;
    SandboxSlot* main = NewSlot(obj, "Body", {0, 0, 0}, {1, 0.5f}, {{"_isMain", true}});
    GameObject* look = GameObject::Create("Look", obj->transform());
    GameObject::Create("Mound", look->transform());
    GameObject::Create("Hole", look->transform())->SetActive(false);
    auto* looks = look->AddComponent<Sandbox::SwitchActiveChild>();
    SandboxSlot* seeds = NewSlot(obj, "SeedContainer", {0, 0.25f, 0}, {1, 1}, {{"_maxObjectCount", 1}});
    SandboxSlot* insects = NewSlot(obj, "InsectContainer", {0, 0.25f, 0}, {1, 1},
                                   {{"_maxObjectCount", 1}, {"_placeCollider", "InsectContainer"}});
    auto* pit = obj->gameObject()->AddComponent<PitController>();
    pit->sandboxObject = obj;
    pit->mainSlot = main;
    pit->switchChild = looks;
    pit->seedContainer = seeds;
    pit->insectContainer = insects;
    pit->probability = 0;
    pit->giftBoxPath = giftBox;
    pit->giftBoxProbability = 100;
    Activate(obj);
    host.Step();
    return pit;
  }

  static SandboxObject* ObjectOf(PitController* pit) { return pit->sandboxObject.Get(); }
  static std::string Look(PitController* pit) {
    engine::Transform* look = pit->switchChild->transform();
    for (int i = 0; i < look->ChildCount(); ++i)
      if (look->GetChild(i)->gameObject()->ActiveSelf()) return look->GetChild(i)->gameObject()->Name();
    return "none";
  }

  // Sows the pit and lets the hole fill.
  void Sow(PitController* pit, int seed = 1) {
    pit->Seeding(seed);
    host.StepSeconds(1.1f);
  }
  // Waters the pit `times` times, each growth animation played out.
  void Water(PitController* pit, int times) {
    for (int i = 0; i < times; ++i) {
      pit->SeedGrowing();
      host.StepSeconds(kGrowSeconds + 0.2f);
    }
  }
  void Ripen(PitController* pit) {
    Sow(pit);
    Water(pit, 3);
  }
  // What the plant's skeleton shows in a fruit slot: the texture name put there, empty for its own.
  static std::string FruitSlotTexture(PitController* pit, int anchor) {
    SandboxObject* plant = pit->seed();
    if (plant == nullptr) return "no plant";
    auto* attach = plant->mainSlot()->transform()->GetChild(0)->GetComponent<SpineAttachmentSwitchEx>();
    return attach ? attach->SlotTextureName(PitController::FruitSlotName(1, anchor)) : "no switcher";
  }

  // The pit's saved record as the page would keep it, and a new visit: a pit built again from that
  // record, which reads its entries before the object system puts its saved plant back.
  PitController* Revisit(PitController* pit) {
    pit->Serialize();
    const auto saved = ObjectOf(pit)->objectSerializeInfo().ExtraDatas;
    const bool hadPlant = pit->seed() != nullptr;
    const std::string name = ObjectOf(pit)->Name();
    const Vector3 at = ObjectOf(pit)->transform()->Position();
    const std::string giftBox = pit->giftBoxPath;
    engine::Object::DestroyImmediate(ObjectOf(pit)->gameObject());
    host.Step();
    PitController* again = MakePit(name, {at.x, at.y}, giftBox);
    ObjectOf(again)->objectSerializeInfo().ExtraDatas = saved;
    again->Deserialize();
    if (hadPlant) {
      GameObject* plant = engine::Object::Instantiate(static_cast<GameObject*>(content[PitController::SeedPath(1)]),
                                                      again->seedContainer->transform());
      again->seedContainer->AddObject(plant->GetComponent<SandboxObject>(), true);
    }
    host.StepSeconds(kGrowSeconds + 0.2f);
    return again;
  }

  // The particles played so far have run out (the recording fake keeps them until then).
  void EndParticles() {
    for (PlayedParticle& played : particles)
      if (GameObject* go = played.instance.Get()) engine::Object::DestroyImmediate(go);
  }

  static bool Entry(PitController* pit, const std::string& key, Sandbox::ExtraValue& value) {
    return Sandbox::Extensions::GetExtraData(ObjectOf(pit)->objectSerializeInfo(), key, value);
  }
  static std::vector<std::string> Keys(PitController* pit) {
    std::vector<std::string> keys;
    if (auto& extras = ObjectOf(pit)->objectSerializeInfo().ExtraDatas)
      for (const auto& entry : *extras) keys.push_back(entry->Key.value_or(""));
    return keys;
  }

  SandboxObject* ground = nullptr;
  engine::Texture2D* transparentTexture = nullptr;
};

}  // namespace farm_test
