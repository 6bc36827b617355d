#pragma once
// The sweets factory's test bench: the real drag, place and ground behaviours, recording fakes of
// the sounds and the particles, the foods' and boxes' templates built in code, and a line of three
// belt points ending at a packing machine with three box places.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/asset_store.h"
#include "engine/core/object_template.h"
#include "engine/core/text_asset.h"
#include "engine/core/time.h"
#include "engine/physics2d/edge_collider2d.h"
#include "foundation/scene_services.h"
#include "foundation/utilities.h"
#include "sandbox/behaviours/objects/tests/object_behaviour_fixture.h"
#include "sandbox/sandbox_start_up.h"
#include "scenes/p104_sweets/can_add_factory_obj.h"
#include "scenes/p104_sweets/creat_cake.h"
#include "scenes/p104_sweets/custom_action_after_place_belt.h"
#include "scenes/p104_sweets/custom_action_click_factorybox.h"
#include "scenes/p104_sweets/factory_foods.h"
#include "scenes/p104_sweets/fruit_ray_check.h"
#include "scenes/p104_sweets/p104_sweets_start_up.h"
#include "scenes/p104_sweets/pack_cake.h"
#include "sound/sound_gate.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_save_format.h"
#include "state/scene_model.h"

namespace sweets_test {

using namespace objects_test;

class Sounds : public SoundGate {
 public:
  std::optional<QVLibraryUnitySound::ExecuteSoundEventReturnData> PlaySound(const SoundInfo& info) override {
    played.push_back(info.eventName);
    return std::nullopt;
  }
  std::vector<std::string> played;
};

class SweetsFixture : public ObjectBehaviourTest {
 protected:
  SweetsFixture() {
    Sandbox::SandboxStartUp::Run();
    P104SweetsStartUp::Run();
    SoundGate::Install([this] { return &sounds; });
    SceneServices::SetPlayParticle([this](const ParticleInfo& info) -> GameObject* {
      particles.push_back(info.path);
      engine::Transform* parent = info.parent.Get();
      return parent ? GameObject::Create(info.path, parent) : GameObject::Create(info.path);
    });
    Utilities::SetAssetAccess({[this](std::string_view path, std::string_view, std::type_index) -> engine::Object* {
                                 auto it = content.find(std::string(path));
                                 return it == content.end() ? nullptr : it->second;
                               },
                               [this](std::string_view path) { return content.contains(std::string(path)); }});
    MossfoldDHE::Interface()->GetModel<SceneModel>()->EnterScene(PageNumber::P104);
    System()->SetCurrentScene(PageNumber::P104);
    ShipEmptyDesigner("P104");
    CreatCake::SetCakeCount(0);
  }
  ~SweetsFixture() override {
    Utilities::SetAssetAccess({});
    SceneServices::SetPlayParticle(nullptr);
    SoundGate::Install({});
    CreatCake::SetCakeCount(0);
  }

  // The page's designer file, holding nothing: the page's objects are numbered in its save.
  void ShipEmptyDesigner(const std::string& scene) {
    Sandbox::RootDataT root;
    auto list = std::make_shared<Sandbox::SandboxObjectDataListT>();
    list->SandboxObjects = Sandbox::MakeList<Sandbox::SandboxObjectDataPtr>({});
    root.SandboxObjectDataList = Sandbox::MakeList<Sandbox::SandboxObjectDataListPtr>({list});
    content[System()->RootDataModel()->GetDesignerContentPath(scene)] =
        engine::AssetStore::Create<engine::TextAsset>(scene, *Sandbox::RootDataT::SerializeToBinary(root));
  }

  // ---- templates
  static Json FreePlace() { return {{"place", {{"isFreePosition", true}, {"canQBounce", false}}}}; }
  // A template slot: a box collider of `size` at `at`.
  static SandboxSlot* TemplateSlot(GameObject* root, const std::string& name, Vector2 at, Vector2 size, bool isMain,
                                   Tag tag = Tag::None, int capacity = -1) {
    GameObject* go = GameObject::Create(name, root->transform());
    go->transform()->SetLocalPosition({at.x, at.y, 0});
    go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    auto* slot = go->AddComponent<SandboxSlot>();
    Configure(slot, root,
              {{"_isMain", isMain}, {"_slotTag", static_cast<int>(tag)}, {"_maxObjectCount", capacity},
               {"_slotType", 2}, {"_configs", FreePlace()}});
    return slot;
  }
  // A food template of `variety`, `size` high and wide around its origin, with its "Container" on top.
  GameObject* FoodTemplate(const std::string& path, const std::string& variety, Vector2 size) {
    GameObject* food = engine::ObjectTemplate::Create(variety);
    Configure(food->AddComponent<SandboxObject>(), food,
              {{"_path", path}, {"_variety", variety}, {"_configs", {{"drag", {{"isGiver", true}}}}}});
    TemplateSlot(food, "Body", {0, 0}, size, true);
    TemplateSlot(food, FactoryFoods::kContainer, {0, size.y / 2}, {size.x * 0.8f, 0.2f}, false, Tag::Floor, 1);
    food->AddComponent<CanAddFactoryObj>();
    if (variety == FactoryFoods::kFruit) Configure(food->AddComponent<FruitRayCheck>(), food, {{"thisobj", ""}});
    content[path] = food;
    return food;
  }
  void BuildBoxTemplates() {
    for (int n = 1; n <= 3; ++n) {
      GameObject* box = engine::ObjectTemplate::Create("FactoryBox_P104_00" + std::to_string(n));
      Configure(box->AddComponent<SandboxObject>(), box, {{"_path", PackCake::BoxPath(n)}, {"_variety", "FactoryBox"}});
      TemplateSlot(box, "Main", {0, 0}, {1, 1}, true);
      TemplateSlot(box, FactoryFoods::kContainer, {0, -0.4f}, {0.8f, 0.2f}, false, Tag::Floor, 1);
      Configure(box->AddComponent<CustomActionClickFactorybox>(), box, {{"Box", ""}, {"eventcollider", "Main"}});
      content[PackCake::BoxPath(n)] = box;
    }
  }

  // ---- the line: three points (-4, 1), (0, 0.5), (4, 0.5) and, clear of it, a packer with three places
  void BuildLine(float speed = 2.0f, float maxHigh = 1.5f, float maxWidth = 1.5f) {
    BuildBoxTemplates();
    packerObj = MakeObject("Packer", {9, 0}, {3, 1});
    Json onlyBoxes = FreePlace();
    onlyBoxes["list"] = {{"whiteList", {"FactoryBox"}}};
    SandboxSlot* places = MakeSlot(packerObj, "Places", Tag::Platform, {0, 0}, {3, 1},
                                   {{"_slotType", 2}, {"_configs", onlyBoxes}});
    for (int i = 0; i < 3; ++i) {
      GameObject* spot = GameObject::Create("Spot" + std::to_string(i), places->transform());
      spot->transform()->SetLocalPosition({-1.0f + static_cast<float>(i), 0, 0});
    }
    packer = packerObj->gameObject()->AddComponent<PackCake>();
    Configure(packer, packerObj->gameObject(),
              {{"Containers", {"Places/Spot0", "Places/Spot1", "Places/Spot2"}},
               {"PlaceContainer", "Places"},
               {"CurrentBoxs", {"null", "null", "null"}}});

    beltObj = MakeObject("Belt", {0, 0}, {10, 1});
    beltSlot = MakeSlot(beltObj, "Container", Tag::Platform, {0, 0.5f}, {10, 1.5f},
                        {{"_slotType", 2}, {"_configs", FreePlace()}});
    GameObject* line = GameObject::Create("Line", beltObj->transform());
    line->AddComponent<engine::EdgeCollider2D>()->SetPoints({{-4, 1}, {0, 0.5f}, {4, 0.5f}});
    belt = beltObj->gameObject()->AddComponent<CustomActionAfterPlaceBelt>();
    Configure(belt, beltObj->gameObject(),
              {{"speed", speed},
               {"PlaceCollider", "Line"},
               {"Container", "Container"},
               {"maxhigh", maxHigh},
               {"maxweight", maxWidth},
               {"thisobj", ""}});
    belt->PackingMachine = packer;
    ground = MakeObject("Floor", {0, -6}, {40, 1}, {}, nullptr, Tag::Ground);
    host.Step();
  }

  // A live food made from its template, at `at` under the world.
  SandboxObject* Food(const std::string& path, Vector2 at) {
    SandboxObject* food = System()->CreateObject(path, world->transform()).Get();
    food->transform()->SetPosition({at.x, at.y, 0});
    FactoryFoods::MarkNew(*food);
    return food;
  }
  std::string CakeTemplate(Vector2 size = {1, 1}) {
    const std::string path = CreatCake::CakePath(1);
    if (!content.contains(path)) FoodTemplate(path, FactoryFoods::kCake, size);
    return path;
  }
  // Places the object on the belt's slot as a drop would.
  void PutOnBelt(SandboxObject* obj) {
    Sandbox::SandboxBehaviour* place = SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, beltSlot, obj);
    ASSERT_NE(place, nullptr);
    place->Enter(nullptr);
    place->Start(nullptr, nullptr);
  }
  static std::string IdOf(SandboxObject* obj) {
    return Sandbox::Extensions::UpdateObjectId(&obj->objectSerializeInfo()).value_or("");
  }
  SandboxObject* BoxOn(int place) {
    if (place >= static_cast<int>(packer->CurrentBoxs.size()) || packer->CurrentBoxs[place] == PackCake::kNull)
      return nullptr;
    return System()->FindObject(packer->CurrentBoxs[place]).Get();
  }
  static SandboxObject* CakeIn(SandboxObject* box) {
    SandboxSlot* inside = box ? box->FindSlot(FactoryFoods::kContainer) : nullptr;
    return inside && !inside->objects().empty() ? inside->objects().front().Get() : nullptr;
  }

  Sounds sounds;
  std::vector<std::string> particles;
  std::map<std::string, engine::Object*> content;
  SandboxObject* packerObj = nullptr;
  PackCake* packer = nullptr;
  SandboxObject* beltObj = nullptr;
  SandboxSlot* beltSlot = nullptr;
  CustomActionAfterPlaceBelt* belt = nullptr;
  SandboxObject* ground = nullptr;
};

}  // namespace sweets_test
