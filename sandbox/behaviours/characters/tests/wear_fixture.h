#pragma once
// Dolls, mannequins, pets and wearable items built in code for the wear behaviours, with recording
// fakes of the deployers, the pet and packed-item components and the decoration table; particles
// and sounds are written into the log so that their order against the saves can be read.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/dynamic_texture.h"
#include "engine/core/asset_store.h"
#include "engine/core/scriptable_object.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/scene_services.h"
#include "foundation/utilities.h"
#include "sandbox/behaviours/characters/i_doll_wear_parts.h"
#include "sandbox/behaviours/characters/i_pet_wear_parts.h"
#include "sandbox/behaviours/characters/sandbox_behaviour_pet_wear.h"
#include "sandbox/behaviours/characters/sandbox_behaviour_wear.h"
#include "sandbox/behaviours/characters/sandbox_character_behaviours.h"
#include "sandbox/behaviours/characters/tests/character_fakes.h"
#include "sandbox/behaviours/characters/wear_services.h"
#include "sandbox/behaviours/objects/object_behaviour_hooks.h"
#include "sandbox/tests/sandbox_behaviour_fixture.h"
#include "sound/sound_gate.h"

namespace wear_test {

using namespace sandbox_test;
using namespace behaviour_fakes;
using engine::Transform;
using engine::Vector3;
using Sandbox::SandboxBehaviourPetWear;
using Sandbox::SandboxBehaviourWear;

class FakeNpcManager : public engine::Behaviour, public Sandbox::INpcManager {
 public:
  void SetIsDiyDress(bool value) override { isDiyDress = value; }
  void SetDiyIndex(int value) override { diyIndex = value; }
  bool isDiyDress = false;
  int diyIndex = -1;
};

class FakeFold : public engine::Behaviour, public Sandbox::IAnimatedMeshAnimator {
 public:
  void Play() override { Journal().push_back("fold:" + gameObject()->transform()->Parent()->gameObject()->Name()); }
  void SetTexture(engine::Texture*) override {}
  engine::Routine SetFoldState(int) override { co_return; }
};

class SoundLog : public SoundGate {
 public:
  std::optional<QVLibraryUnitySound::ExecuteSoundEventReturnData> PlaySound(const SoundInfo& info) override {
    engine::Log::Message("sound:" + info.eventName);
    return std::nullopt;
  }
};

struct Landing {
  std::string on;
  std::string item;
  Vector2 at;
};
inline std::vector<Landing>& Landings() {
  static std::vector<Landing> landings;
  return landings;
}

// The ground, writing down where dropped items land.
class LandingKind : public ProbeKind<BehaviourType::Ground> {
 public:
  using ProbeKind::ProbeKind;

 protected:
  void OnEnter(const BehaviourArgs*) override {}
  void OnEnd() override {}
  void OnStart(const BehaviourArgs* args) override {
    Landings().push_back({receiver()->sandboxObject()->Name(), giver()->Name(),
                          args ? args->targetWorldPosition : Vector2()});
  }
};

// The names of the wear slots of a doll, each holding two items.
inline const char* const kDollSlots[] = {"Suit", "Shoes", "HeadWear", "Wings", "FaceWear",
                                         "FacePainting", "Hairroll", "FaciaMask", "EyesMask"};

class WearFixture : public BehaviourFixture {
 protected:
  WearFixture() {
    Sandbox::SandboxCharacterBehaviours::RegisterClasses();
    SoundGate::Install([this] { return &sounds; });
    SceneServices::SetPlayParticle([](const ParticleInfo& info) {
      engine::Log::Message("particle:" + info.path);
      // At the top level, so that effects never count among a slot's children.
      return GameObject::Create("Effect");
    });
    Utilities::SetAssetAccess({[this](std::string_view name, std::string_view, std::type_index) -> engine::Object* {
                                 auto it = assets.find(std::string(name));
                                 return it == assets.end() ? nullptr : it->second;
                               },
                               [this](std::string_view name) { return assets.count(std::string(name)) > 0; }});
    // Only the ground takes a dropped item.
    Scripts()[BehaviourType::Place].filter = [](SandboxSlot*, SandboxObject*) { return false; };
    Scripts()[BehaviourType::Swimming].filter = [](SandboxSlot*, SandboxObject*) { return false; };
    Scripts()[BehaviourType::Ground].filter = [](SandboxSlot* r, SandboxObject*) { return r->slotTag() == Tag::Ground; };
    Sandbox::SandboxBehaviourTypes::RegisterClass<LandingKind>("SandboxBehaviourGround");
    Landings().clear();
    floor = MakeObject("Floor", {0, -10}, {40, 1});
    MakeSlot(floor, "Ground", Tag::Ground, {0, 0}, {40, 1});
  }
  ~WearFixture() override {
    Sandbox::SandboxObjectBehaviourHooks::playVO = nullptr;
    Sandbox::WearServices::getPetDecoInfo = nullptr;
    Sandbox::WearServices::doodlingStyle = nullptr;
    Utilities::SetAssetAccess({});
    SceneServices::Reset();
    SoundGate::Install(nullptr);
    Sandbox::SandboxCharacterBehaviours::UnregisterClasses();
  }

  // A wearer of `variety` at `at`: main slot "Main" (a 2 x 4 box, the doll's deployers), the wear
  // slots of kDollSlots under "AllItems" (2 x 2 boxes at the origin, `capacity` items each), the hair
  // layers, a "Sounds" child and the particle anchors.
  SandboxObject* MakeWearer(const std::string& name, const std::string& variety, Vector2 at, int capacity = 2) {
    SandboxObject* obj = NewObject(name, {at.x, at.y, 0}, world->transform(),
                                   {{"_path", "Objects/" + name + ".prefab"}, {"_variety", variety}});
    obj->objectSerializeInfo().BirthPlace = "P102";
    obj->objectSerializeInfo().Number = -1;
    SandboxSlot* main = NewSlot(obj, "Main", {0, 0, 0}, {2, 4}, {{"_isMain", true}});
    auto* generator = main->gameObject()->AddComponent<FakeGenerator>();
    generator->hasCloth = generator->hasAnimator = true;
    main->gameObject()->AddComponent<FakeNpcManager>();
    GameObject::Create("Sounds", obj->transform());
    GameObject* layers = GameObject::Create("SpineLayers", obj->transform());
    for (const char* hair : {"hairH", "hair2", "hairQ"}) GameObject::Create(hair, layers->transform());
    for (const char* anchor : {"hatBone", "wingBone", "FaceLiquid"}) GameObject::Create(anchor, obj->transform());
    GameObject* allItems = GameObject::Create("AllItems", obj->transform());
    SandboxSlot* roll = nullptr;
    for (const char* slotName : kDollSlots) {
      SandboxSlot* slot = NewSlot(obj, slotName, {0, 0, 0}, {2, 2},
                                  {{"_slotTag", static_cast<int>(Tag::Wearable)}, {"_maxObjectCount", capacity}});
      slot->transform()->SetParent(allItems->transform(), false);
      if (std::string(slotName) == "Hairroll") roll = slot;
    }
    GameObject* sprite = GameObject::Create("Sprite", roll->transform());
    GameObject::Create("Sprite1", sprite->transform())->AddComponent<engine::SpriteRenderer>();
    sprite->SetActive(false);
    Activate(obj);
    return obj;
  }
  static SandboxSlot* SlotOf(SandboxObject* wearer, const std::string& name) { return wearer->FindSlot(name); }
  static FakeNpcManager* DollMainNpc(SandboxObject* doll) {
    return doll->mainSlot()->gameObject()->GetComponent<FakeNpcManager>();
  }
  static FakeGenerator* GeneratorOf(SandboxObject* obj) {
    return obj->mainSlot()->gameObject()->GetComponent<FakeGenerator>();
  }

  // A wearable item of `variety` named `name` at `at`: main slot "Body" (a 1 x 1 box, the item's
  // deployers) holding "PivotOffset" with the artwork "Parts" (a sorting group); a suit also has
  // "drag" and a folded "fold", a hair roll its "Common", a face painting its "sprite".
  SandboxObject* MakeItem(const std::string& name, const std::string& variety, Vector2 at = {0, 0}) {
    SandboxObject* obj = NewObject(name, {at.x, at.y, 0}, world->transform(),
                                   {{"_path", "Objects/" + name + ".prefab"}, {"_variety", variety},
                                    {"_configs", {{"drag", {{"isGiver", true}}}}}});
    SandboxSlot* main = NewSlot(obj, "Body", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    auto* generator = main->gameObject()->AddComponent<FakeGenerator>();
    generator->hasDressUp = variety != "Suit" && variety != "Shoes";
    generator->hasSuit = variety == "Suit";
    generator->hasShoes = variety == "Shoes";
    GameObject* pivot = GameObject::Create("PivotOffset", main->transform());
    GameObject::Create("Parts", pivot->transform())->AddComponent<engine::SortingGroup>();
    GameObject::Create("Common", obj->transform());
    GameObject::Create("drag", obj->transform());
    GameObject* fold = GameObject::Create("fold", obj->transform());
    fold->AddComponent<FakeFold>();
    fold->SetActive(false);
    GameObject* sprite = GameObject::Create("sprite", obj->transform());
    sprite->AddComponent<engine::SpriteRenderer>()->SetSharedMaterial(engine::AssetStore::Create<engine::Material>(static_cast<engine::Shader*>(nullptr)));
    obj->objectSerializeInfo().BirthPlace = "P102";
    obj->objectSerializeInfo().Number = -1;
    Activate(obj);
    return obj;
  }
  static SandboxBehaviourWear* WearOf(SandboxSlot* slot, SandboxObject* obj) {
    return dynamic_cast<SandboxBehaviourWear*>(SandboxBehaviourManager::GetBehaviour(BehaviourType::Wear, slot, obj));
  }
  static SandboxBehaviourPetWear* PetWearOf(SandboxSlot* slot, SandboxObject* obj) {
    return dynamic_cast<SandboxBehaviourPetWear*>(
        SandboxBehaviourManager::GetBehaviour(BehaviourType::PetWear, slot, obj));
  }
  // Starts the behaviour as a release does.
  static void Release(SandboxBehaviour* b) {
    b->Enter(nullptr);
    b->Start(nullptr, nullptr);
  }
  // The log lines with the text, in order.
  Lines LogWith(const std::string& part) const {
    Lines out;
    for (const auto& e : log.Entries())
      if (e.line.find(part) != std::string::npos) out.push_back(e.line);
    return out;
  }
  int Saves() const { return static_cast<int>(LogWith("BelongSlotInfoTimestamp:").size()); }
  // Where the line lies in the log, or -1.
  int LogIndex(const std::string& part) const {
    int i = 0;
    for (const auto& e : log.Entries()) {
      if (e.line.find(part) != std::string::npos) return i;
      ++i;
    }
    return -1;
  }

  // A packed picture at `path` with one entry `entry` covering a `width` x 8 texture.
  engine::Texture2D* AddPicture(const std::string& path, const std::string& entry, int width = 8) {
    auto* picture = engine::ScriptableObject::CreateInstance<QVLibraryUnityDynamicTexture::DynamicTexture>();
    engine::Texture2D* texture = engine::AssetStore::Create<engine::Texture2D>(width, 8);
    picture->texture = texture;
    picture->Add(entry, engine::Rect(0, 0, static_cast<float>(width), 8), texture);
    assets[path] = picture;
    return texture;
  }

  SoundLog sounds;
  std::map<std::string, engine::Object*> assets;
  std::vector<Landing>& landings = Landings();
  SandboxObject* floor = nullptr;
};

}  // namespace wear_test
