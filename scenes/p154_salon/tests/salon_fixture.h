#pragma once
// The salon's test bench: a sandbox with recorded sounds, particles and analytics, content
// templates and picture sheets served by path, the salon as the current page and a writable
// folder of its own for each test. Place behaviours put the object into their slot.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/dynamic_texture.h"
#include "config/hairstyle_template.h"
#include "dolls/cloth_deployer.h"
#include "dolls/deployers_generator.h"
#include "dolls/npc_tf_mgr.h"
#include "engine/core/asset_store.h"
#include "engine/core/random.h"
#include "engine/render/texture_2d.h"
#include "engine/tween/tweens.h"
#include "foundation/scene_services.h"
#include "pets/actions/tests/recording_sounds.h"
#include "sandbox/sandbox_start_up.h"
#include "sandbox/tests/sandbox_behaviour_fixture.h"
#include "scenes/p154_salon/salon_start_up.h"
#include "scenes/shared/scenes_shared_start_up.h"
#include "scenes/shared/tests/content_root_fixture.h"
#include "sound/sound_gate.h"
#include "state/scene_model.h"

namespace salon_test {

using namespace sandbox_test;

// A place that puts its object into the slot, when it starts and when it is restored.
class SalonPlace : public ProbeKind<BehaviourType::Place>, public Sandbox::IBehaviourSerializable {
 public:
  using ProbeKind::ProbeKind;
  void Serialize() override {}
  void Deserialize() override {
    if (receiver() && giver()) receiver()->AddObject(giver(), true);
  }
};

class SalonFixture : public shared_test::ContentRootFixture<BehaviourFixture> {
 protected:
  SalonFixture() : ContentRootFixture("salon_") {
    engine::Random::InitState(11);
    Sandbox::SandboxStartUp::Run();
    ScenesSharedStartUp::Run();
    SalonStartUp::Run();
    SoundGate::Install([this] { return &sounds; });
    SceneServices::SetPlayParticle([this](const ParticleInfo& info) -> GameObject* {
      particles.push_back(info.path);
      engine::Transform* parent = info.parent.Get();
      return parent ? GameObject::Create(info.path, parent) : GameObject::Create(info.path);
    });
    Scripts()[BehaviourType::Place].onStart = [](Sandbox::SandboxBehaviour& b) {
      if (b.receiver() && b.giver()) b.receiver()->AddObject(b.giver(), true);
    };
    Sandbox::SandboxBehaviourTypes::RegisterClass<ProbeKind<BehaviourType::Wear>>("SandboxBehaviourWear");
    Sandbox::SandboxBehaviourTypes::UnregisterClass("Sandbox.SandboxBehaviourPlace");
    Sandbox::SandboxBehaviourTypes::RegisterClass<SalonPlace>("SandboxBehaviourPlace");
    DeployersGenerator::RegisterDollKinds();
    MossfoldDHE::Interface()->GetModel<SceneModel>()->EnterScene(PageNumber::P102);
  }
  ~SalonFixture() override {
    Sandbox::SandboxBehaviourTypes::UnregisterClass("Sandbox.SandboxBehaviourWear");
    SceneServices::SetPlayParticle(nullptr);
    SoundGate::Install({});
  }

  // A picture sheet of 8 x 8 pixels of one colour at `path`.
  QVLibraryUnityDynamicTexture::DynamicTexture* Sheet(const std::string& path, engine::Color32 colour = {90, 120, 200, 255}) {
    auto* texture = engine::AssetStore::Create<engine::Texture2D>(8, 8, engine::TextureFormat::RGBA32, false);
    texture->SetPixels32(std::vector<engine::Color32>(64, colour));
    texture->Apply();
    auto* sheet = engine::AssetStore::Create<QVLibraryUnityDynamicTexture::DynamicTexture>();
    sheet->texture = texture;
    sheet->Add("picture", engine::Rect(0, 0, 8, 8), texture);
    content[path] = sheet;
    return sheet;
  }
  // The hair style table: these numbers short hair, those long.
  static void HairTable(const std::vector<int>& shortHair, const std::vector<int>& longHair) {
    std::vector<HairstyleTemplate> rows;
    for (const auto& [numbers, kind] : {std::pair{&shortHair, "Shair"}, std::pair{&longHair, "Lhair"}})
      for (int n : *numbers) {
        HairstyleTemplate row;
        row.key = HairstyleTemplate::Key(n);
        row.variaty = kind;
        rows.push_back(row);
      }
    HairstyleTemplateByte::ReloadByBytes(HairstyleTemplateByte::ToBytes(rows), "");
  }
  // A doll (variety "Adult") at `at` with hands, a hair-roller and a head-wear slot, its hair
  // ("ParticleHair", a contact slot) and a child "Hair", wearing hair style `hair`.
  SandboxObject* MakeDoll(Vector2 at = {0, 0}, int hair = 12, int colour = 0) {
    SandboxObject* doll = NewObject("Npc001", {at.x, at.y, 0}, world->transform(), {{"_variety", "Adult"}, {"_path", "Objects/Npc001.prefab"}});
    SandboxSlot* main = NewSlot(doll, "Main", {0, 0, 0}, {1, 2}, {{"_isMain", true}});
    NewSlot(doll, "HandL", {-0.5f, 0, 0}, {0.2f, 0.2f}, {{"_slotTag", static_cast<int>(Tag::Hand)}});
    NewSlot(doll, "ParticleHair", {0, 1, 0}, {0.6f, 0.4f}, {{"_slotTag", static_cast<int>(Tag::Contact)}});
    SandboxSlot* roll = NewSlot(doll, "HairRoll", {0, 1.1f, 0}, {0.3f, 0.3f}, {{"_slotTag", static_cast<int>(Tag::Wearable)}});
    SandboxSlot* headWear = NewSlot(doll, "HeadWear", {0, 1.2f, 0}, {0.3f, 0.3f}, {{"_slotTag", static_cast<int>(Tag::Wearable)}});
    NewSlot(doll, "Wings", {0, 0.5f, 0}, {0.3f, 0.3f}, {{"_slotTag", static_cast<int>(Tag::Wearable)}});
    GameObject::Create("Hair", doll->transform())->transform()->SetLocalPosition({0, 1, 0});
    GameObject::Create("Sounds", doll->transform());
    auto* parts = main->gameObject()->AddComponent<NpcTFMgr>();
    parts->hairroll = roll->transform();
    parts->headWearTf = headWear->transform();
    main->gameObject()->AddComponent<DeployersGenerator>()->npcIndex = 1;
    Activate(doll);
    host.Step();
    ClothDeployer* cloth = Cloth(doll);
    EXPECT_NE(cloth, nullptr);
    if (cloth) {
      cloth->SetHairIndex(hair);
      cloth->SetHairMatIndex(colour);
    }
    return doll;
  }
  static ClothDeployer* Cloth(SandboxObject* doll) {
    auto* generator = doll->mainSlot()->gameObject()->GetComponent<DeployersGenerator>();
    return generator ? dynamic_cast<ClothDeployer*>(generator->ClothDeployer()) : nullptr;
  }
  // A worn object of that variety in the doll's slot.
  SandboxObject* Wear(SandboxObject* doll, const char* slot, const std::string& variety) {
    SandboxObject* worn = MakeObject(variety + std::to_string(++made), {0, 0}, {0.2f, 0.2f}, {{"_variety", variety}});
    Hold(doll->FindSlot(slot), worn);
    return worn;
  }
  // The analytics lines of that event.
  std::vector<Lines> Events(const std::string& name) const {
    std::vector<Lines> out;
    for (const Lines& line : analytics)
      if (!line.empty() && line[0] == name) out.push_back(line);
    return out;
  }

  actions_test::RecordingSounds sounds;
  std::vector<std::string> particles;
  int made = 0;
};

}  // namespace salon_test
