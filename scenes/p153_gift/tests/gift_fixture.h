#pragma once
// The gift shop's toys on the real drag, place and ground behaviours: the page P153 entered with
// an empty designer file, templates and pictures served from a map, the sounds, particles and
// analytics recorded, and a floor below that catches whatever falls.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "assets/dynamic_texture.h"
#include "engine/core/asset_store.h"
#include "engine/core/object_template.h"
#include "engine/core/random.h"
#include "engine/core/text_asset.h"
#include "engine/render/texture_2d.h"
#include "foundation/scene_services.h"
#include "foundation/utilities.h"
#include "pets/actions/tests/recording_sounds.h"
#include "sandbox/behaviours/objects/tests/object_behaviour_fixture.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_start_up.h"
#include "scenes/p153_gift/gift_start_up.h"
#include "sound/sound_gate.h"
#include "state/sandbox_save_format.h"
#include "state/scene_model.h"

namespace gift_test {

using namespace objects_test;

class GiftToyTest : public ObjectBehaviourTest {
 protected:
  GiftToyTest() {
    engine::Random::InitState(7);
    Sandbox::SandboxStartUp::Run();
    GiftStartUp::Run();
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
    MossfoldDHE::Interface()->GetModel<SceneModel>()->EnterScene(PageNumber::P153);
    System()->SetCurrentScene(PageNumber::P153);
    Sandbox::RootDataT root;
    auto list = std::make_shared<Sandbox::SandboxObjectDataListT>();
    list->SandboxObjects = Sandbox::MakeList<Sandbox::SandboxObjectDataPtr>({});
    root.SandboxObjectDataList = Sandbox::MakeList<Sandbox::SandboxObjectDataListPtr>({list});
    content[System()->RootDataModel()->GetDesignerContentPath("P153")] =
        engine::AssetStore::Create<engine::TextAsset>("P153", *Sandbox::RootDataT::SerializeToBinary(root));
    floor = MakeObject("Floor", {0, -1}, {40, 1}, {}, nullptr, Tag::Ground);
  }
  ~GiftToyTest() override {
    Utilities::SetAssetAccess({});
    SceneServices::SetPlayParticle(nullptr);
    SoundGate::Install({});
  }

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
  static SandboxObject* HolderOf(const SandboxObject* obj) {
    return obj->belongSlot() ? obj->belongSlot()->sandboxObject() : nullptr;
  }
  // A one-entry picture sheet of one colour.
  static QVLibraryUnityDynamicTexture::DynamicTexture* Picture(engine::Color32 colour) {
    auto* texture = engine::AssetStore::Create<engine::Texture2D>(8, 8, engine::TextureFormat::RGBA32, false);
    texture->SetPixels32(std::vector<engine::Color32>(64, colour));
    texture->Apply();
    auto* sheet = engine::AssetStore::Create<QVLibraryUnityDynamicTexture::DynamicTexture>();
    sheet->texture = texture;
    sheet->Add("picture", engine::Rect(0, 0, 8, 8), texture);
    return sheet;
  }
  // The sounds played whose names begin with `prefix`.
  Lines Played(const std::string& prefix) const {
    Lines out;
    for (const std::string& s : sounds.played)
      if (s.starts_with(prefix)) out.push_back(s);
    return out;
  }

  actions_test::RecordingSounds sounds;
  std::vector<std::string> particles;
  std::map<std::string, engine::Object*> content;
  SandboxObject* floor = nullptr;
};

}  // namespace gift_test
