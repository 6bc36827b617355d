#pragma once
// A page's toys on the real drag, place and ground behaviours: the page entered with an empty
// designer file, templates served from a map, the sounds and particles recorded, and a floor below
// that catches whatever falls (at `floorY`; none when the fixture lays its own). A scene's fixture
// derives from it and runs its scene's start-up.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/asset_store.h"
#include "engine/core/object_template.h"
#include "engine/core/text_asset.h"
#include "foundation/scene_services.h"
#include "foundation/utilities.h"
#include "pets/actions/tests/recording_sounds.h"
#include "sandbox/behaviours/objects/tests/object_behaviour_fixture.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_start_up.h"
#include "sound/sound_gate.h"
#include "state/page_number.h"
#include "state/sandbox_save_format.h"
#include "state/scene_model.h"

namespace page_toy_test {

using namespace objects_test;

class PageToyTest : public ObjectBehaviourTest {
 protected:
  explicit PageToyTest(PageNumber page, std::optional<float> floorY = -1.0f) {
    Sandbox::SandboxStartUp::Run();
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
    MossfoldDHE::Interface()->GetModel<SceneModel>()->EnterScene(page);
    System()->SetCurrentScene(page);
    Sandbox::RootDataT root;
    auto list = std::make_shared<Sandbox::SandboxObjectDataListT>();
    list->SandboxObjects = Sandbox::MakeList<Sandbox::SandboxObjectDataPtr>({});
    root.SandboxObjectDataList = Sandbox::MakeList<Sandbox::SandboxObjectDataListPtr>({list});
    const std::string name = PageNumberName(page);
    content[System()->RootDataModel()->GetDesignerContentPath(name)] =
        engine::AssetStore::Create<engine::TextAsset>(name, *Sandbox::RootDataT::SerializeToBinary(root));
    if (floorY) floor = MakeFloor(*floorY);
  }
  ~PageToyTest() override {
    Utilities::SetAssetAccess({});
    SceneServices::SetPlayParticle(nullptr);
    SoundGate::Install({});
  }

  SandboxObject* MakeFloor(float y) { return MakeObject("Floor", {0, y}, {40, 1}, {}, nullptr, Tag::Ground); }

  static Json FreePlace() { return {{"place", {{"isFreePosition", true}, {"canQBounce", false}}}}; }
  // A slot of a template: a box collider of `size` at `at`.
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
  // A platform slot on a live object that takes anything let go over it.
  SandboxSlot* Platform(SandboxObject* obj, const std::string& name, Vector2 at, Vector2 size) {
    return MakeSlot(obj, name, Tag::Platform, at, size, {{"_slotType", 2}, {"_configs", FreePlace()}});
  }
  // Starts the place behaviour of the slot and the object, as a drop would, and lets it land.
  bool Place(SandboxSlot* slot, SandboxObject* obj) {
    Sandbox::SandboxBehaviour* place = SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, slot, obj);
    if (place == nullptr) return false;
    place->Enter(nullptr);
    place->Start(nullptr, nullptr);
    host.Step();
    host.Step();
    return true;
  }
  // Lets the object fall from `at` onto what lies below.
  void Drop(SandboxObject* obj, Vector2 at) {
    obj->transform()->SetPosition({at.x, at.y, obj->transform()->Position().z});
    Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(obj, at);
    host.Step();
    host.Step();
  }
  static SandboxObject* HolderOf(const SandboxObject* obj) {
    return obj->belongSlot() ? obj->belongSlot()->sandboxObject() : nullptr;
  }

  actions_test::RecordingSounds sounds;
  std::vector<std::string> particles;
  std::map<std::string, engine::Object*> content;
  SandboxObject* floor = nullptr;
};

}  // namespace page_toy_test
