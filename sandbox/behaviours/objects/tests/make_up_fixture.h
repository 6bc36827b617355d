#pragma once
// A doll for the make-up tools: its main slot "Main" carries recording fakes of its deployers, its
// face and hair slots sit under "AllItems", with the anchors "EyesMask", "FaceLiquid" and
// "Sounds"; the skin colour table is built in memory; particles are recorded where they are made.

#include <memory>
#include <string>
#include <vector>

#include "config/body_config_template.h"
#include "config/dress_outfit_template.h"
#include "config/init_config_tables.h"
#include "config/memory_table_byte_source.h"
#include "foundation/scene_services.h"
#include "sandbox/behaviours/objects/doll_deployers.h"
#include "sandbox/behaviours/objects/tests/object_behaviour_fixture.h"
#include "sound/sound_gate.h"
#include "sound/sound_info.h"

namespace objects_test {

using engine::Color;
using engine::Vector3;

// Hears every sound the game's facade plays, as "<event>@<parent's name>".
class RecordingGate : public SoundGate {
 public:
  RecordingGate() {
    SoundGate::Install([this] { return this; });
  }
  ~RecordingGate() override { SoundGate::Install(nullptr); }
  std::optional<QVLibraryUnitySound::ExecuteSoundEventReturnData> PlaySound(const SoundInfo& info) override {
    played.push_back(info.eventName + "@" +
                     (info.parent ? info.parent->gameObject()->Name() : std::string()));
    return std::nullopt;
  }
  // How often the event played, wherever.
  int Count(const std::string& eventName) const {
    int n = 0;
    for (const std::string& p : played) n += p.rfind(eventName + "@", 0) == 0;
    return n;
  }
  Lines played;
};

// The doll's deployers, writing every change into the journal.
class FakeDeployers : public engine::Behaviour,
                      public Sandbox::IDeployersGenerator,
                      public Sandbox::IAnimatorDeployer,
                      public Sandbox::IClothDeployer {
 public:
  bool isInited() const override { return true; }
  bool diyDress() const override { return false; }
  int SuitIndex() const override { return 0; }
  Vector2 offset() const override { return {}; }
  Vector3 scale() const override { return {1, 1, 1}; }
  Vector3 extraOffset() const override { return {}; }
  bool IsAdult() const override { return true; }
  Sandbox::IDressUpDeployer* DressUpDeployer() const override { return nullptr; }
  Sandbox::ISuitDeployer* SuitDeployer() const override { return nullptr; }
  Sandbox::IShoesDeployer* ShoesDeployer() const override { return nullptr; }
  Sandbox::IClothDeployer* ClothDeployer() const override { return const_cast<FakeDeployers*>(this); }
  Sandbox::IAnimatorDeployer* AnimatorDeployer() const override { return const_cast<FakeDeployers*>(this); }

  bool IsAniInitCompleted() const override { return true; }

  int LipstickIndex() const override { return lipstick; }
  void SetLipstickIndex(int index) override { lipstick = index; }
  bool isSleeping() const override { return sleeping; }
  Color skinColor() const override { return skin; }
  void ChangeLipsColor(int index, bool canSerialize) override {
    lipstick = index;
    Note("lips " + std::to_string(index), canSerialize);
  }
  void ChangeSkinColor(Color color, float saturation, bool canSerialize) override {
    skin = color;
    Note("skin " + std::to_string(saturation).substr(0, 4), canSerialize);
  }
  void ResetMouthTint() override { Journal().push_back("mouth tint reset"); }

  void ChangeCloth(int, bool) override {}
  void ChangeShoes(int) override {}
  const DressOutfitTemplate* NpcConfig() const override { return &outfit; }
  int HairMatIndex() const override { return hair; }
  void ChangeMultiHairColor(int index, bool canSerialize) override {
    hair = index;
    Note("hair " + std::to_string(index), canSerialize);
  }

  int lipstick = -1;
  bool sleeping = false;
  Color skin = kUnsetSkinColor;
  int hair = 0;
  DressOutfitTemplate outfit;

 private:
  static void Note(std::string what, bool saved) { Journal().push_back(what + (saved ? " saved" : "")); }
};

class MakeUpTest : public ObjectBehaviourTest {
 protected:
  MakeUpTest() {
    // The object fixture stands in probes for the kinds of this folder; the real ones serve here.
    Sandbox::SandboxObjectBehaviours::RegisterClasses();
    InitConfigTables::ResetForTesting();
    ITableByteSource::Install(&tables);
    SetSkinRows({{"Skin_A", "128,128,128,255", 0.5f},
                 {"BodyColor_0", "10,20,30,255", 0.25f},
                 {"BodyColor_7", "255,200,180,255", 0.75f}});
    SceneServices::SetPlayParticle([this](const ParticleInfo& info) {
      engine::GameObject* made = engine::GameObject::Create("Particle", info.parent.Get());
      particles.push_back({info.path, info.parent ? info.parent->gameObject()->Name() : "", made});
      return made;
    });
  }
  ~MakeUpTest() override {
    SceneServices::Reset();
    ITableByteSource::Install(nullptr);
    InitConfigTables::ResetForTesting();
  }

  struct SkinRow {
    std::string key;
    std::string color;
    float saturation;
  };
  void SetSkinRows(const std::vector<SkinRow>& rows) {
    std::vector<BodyConfigTemplate> table;
    for (const SkinRow& r : rows) {
      BodyConfigTemplate row;
      row.key = r.key;
      row.skinColor = r.color;
      row.SaturationParm = r.saturation;
      table.push_back(row);
    }
    BodyConfigTemplateByte::ResetForTesting();
    tables.SetPackaged(BodyConfigTemplateByte::PackagedPath(), BodyConfigTemplateByte::ToBytes(table));
  }

  // A doll at `at` with the face and hair slots named, each a 1 x 1 box at the doll's origin (the
  // hair slots one unit apart along x), of capacity 0 (always full) but the face painting and mask
  // slots, which hold two.
  SandboxObject* MakeDoll(const std::string& name, Vector2 at, const std::string& variety = "Adult") {
    SandboxObject* doll = NewObject(name, {at.x, at.y, 0}, nullptr,
                                    {{"_path", "Objects/Dolls/" + name + ".prefab"}, {"_variety", variety}});
    SandboxSlot* main = NewSlot(doll, "Main", {0, 0, 0}, {2, 4}, {{"_isMain", true}});
    deployers = main->gameObject()->AddComponent<FakeDeployers>();
    deployers->outfit.BodyColor = "Skin_A";
    deployers->outfit.Lipstick = 1;
    for (const char* anchor : {"EyesMask", "Sounds"}) GameObject::Create(anchor, doll->transform());
    GameObject* items = GameObject::Create("AllItems", doll->transform());
    for (const char* face : {"Lips", "FaceLiquid", "FacePainting", "FaciaMask"})
      AddSlot(doll, items, face, {0, 0});
    AddSlot(doll, items, "Hair", {0, 0});
    AddSlot(doll, items, "Hair", {1, 0});
    Activate(doll);
    doll->objectSerializeInfo().ObjectId = "Objects/Dolls/" + name + ".prefab_P102_-1";
    return doll;
  }
  static void AddSlot(SandboxObject* doll, GameObject* parent, const std::string& name, Vector2 at) {
    GameObject* go = GameObject::Create(name, parent->transform());
    go->transform()->SetLocalPosition({at.x, at.y, 0});
    go->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    auto* slot = go->AddComponent<SandboxSlot>();
    // Tagged, as the drag's hover search looks at tagged slots only.
    Configure(slot, doll->gameObject(),
              {{"_slotTag", static_cast<int>(Tag::Wearable)},
               {"_maxObjectCount", name == "FacePainting" || name == "FaciaMask" ? 2 : 0}});
  }
  // The named slot of the doll; `nth` counts the slots of that name.
  static SandboxSlot* SlotOf(SandboxObject* doll, const std::string& name, int nth = 0) {
    for (const engine::Ref<SandboxSlot>& s : doll->slots())
      if (s->gameObject()->Name() == name && nth-- == 0) return s.Get();
    return nullptr;
  }

  // A tool of `variety` at `at` whose main slot is a 0.5 x 0.5 box; area tools get an
  // "EffectArea" of the same size, the lipstick its "tip".
  SandboxObject* MakeTool(const std::string& name, const std::string& variety, Vector2 at) {
    SandboxObject* tool = NewObject(name, {at.x, at.y, 0}, nullptr,
                                    {{"_path", "Objects/Tools/" + name + ".prefab"}, {"_variety", variety}});
    SandboxSlot* main = NewSlot(tool, "Body", {0, 0, 0}, {0.5f, 0.5f}, {{"_isMain", true}});
    if (variety == "Lipstick") {
      GameObject::Create("tip", main->transform())
          ->AddComponent<engine::BoxCollider2D>()
          ->SetSize({0.5f, 0.5f});
    } else if (variety != "TissueNotUse" && variety != "HairTool3") {
      GameObject::Create("EffectArea", tool->transform())
          ->AddComponent<engine::BoxCollider2D>()
          ->SetSize({0.5f, 0.5f});
    }
    Activate(tool);
    tool->objectSerializeInfo().ObjectId = "Objects/Tools/" + name + ".prefab_P102_-1";
    return tool;
  }

  static SandboxBehaviour* EraseOf(SandboxSlot* slot, SandboxObject* tool) {
    return SandboxBehaviourManager::GetBehaviour(BehaviourType::Erase, slot, tool);
  }
  // Hovers the tool over the slot as the drag loop does once overlap and enabled hold.
  SandboxBehaviour* Hover(SandboxSlot* slot, SandboxObject* tool) {
    SandboxBehaviour* erase = EraseOf(slot, tool);
    EXPECT_NE(erase, nullptr);
    if (erase) erase->Enter(nullptr);
    return erase;
  }
  static void Leave(SandboxBehaviour* erase) {
    if (erase->status() != BehaviourStatus::Ended) erase->End();
  }

  int Played(const std::string& eventName) const { return sounds.Count(eventName); }
  Lines ParticlePaths() const {
    Lines paths;
    for (const auto& p : particles) paths.push_back(p.path);
    return paths;
  }
  Lines Events() const {
    Lines names;
    for (const Lines& e : analytics) names.push_back(e.front());
    return names;
  }

  struct Particle {
    std::string path;
    std::string parent;
    engine::Ref<engine::GameObject> made;
  };
  std::vector<Particle> particles;
  FakeDeployers* deployers = nullptr;
  RecordingGate sounds;
  MemoryTableByteSource tables;
};

}  // namespace objects_test
