/*
 * Sets up a whole room for each test and records what the tools do to it. The constructor
 * registers component types and behaviours, installs the recorders, fills the tables and
 * templates, and enters the page last, so that all of it is ready by then. Tests then build what
 * they need with the makers for tubes, pot, doll and tools, let time pass, and read the outcome
 * from the shared lists or from the doll's own records. The recorders are installed globally and
 * point back into the fixture, so the destructor has to remove them.
 */
#pragma once
// The magic room on a test engine: the skin tools' templates (tubes, the spoon, potions, the wand)
// made by the object system, the pot built in code, a doll whose deployers and form changer write
// down what is asked of them, and recorded sounds, effects and analytics, with a seeded random
// source and the colour tables filled in code.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/body_config_template.h"
#include "config/dress_outfit_template.h"
#include "config/p007_color_mix_template.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_components.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "foundation/scene_services.h"
#include "pets/actions/tests/recording_sounds.h"
#include "sandbox/behaviours/characters/i_doll_wear_parts.h"
#include "sandbox/behaviours/objects/doll_deployers.h"
#include "sandbox/tests/sandbox_behaviour_fixture.h"
#include "sandbox/tests/saving_fixture.h"
#include "scenes/p005_party/drink.h"
#include "scenes/p005_party/party_start_up.h"
#include "scenes/p007_magic/custom_action_after_contact_magic_revert_skin.h"
#include "scenes/p007_magic/custum_action_after_drag_magic_potions.h"
#include "scenes/p007_magic/custum_action_after_place_pot.h"
#include "scenes/p007_magic/custum_action_skin_color_tube.h"
#include "scenes/p007_magic/custum_action_spoon.h"
#include "scenes/p007_magic/magic_skin.h"
#include "scenes/p007_magic/magic_start_up.h"
#include "sound/sound_gate.h"
#include "state/sandbox_analytics.h"
#include "state/scene_model.h"

namespace magic_test {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;
using Lines = std::vector<std::string>;

inline constexpr const char* kTubeStem = "Contents/P007Magic/Prefabs/Object/";
// The same string is the key in `templates` and the `_path` inside the template, so both are built
// here and cannot drift apart.
inline std::string TubePath(const std::string& name) { return std::string(kTubeStem) + name + ".prefab"; }

// Compares channel by channel with a small tolerance, since colours written as 0 to 255 become
// fractions: 128 / 255 is about 0.50196. `what` names the case when a channel fails.
inline void ExpectColor(const Color& actual, const Color& expected, const std::string& what = "") {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f) << what;
  EXPECT_NEAR(actual.g, expected.g, 1e-5f) << what;
  EXPECT_NEAR(actual.b, expected.b, 1e-5f) << what;
  EXPECT_NEAR(actual.a, expected.a, 1e-5f) << what;
}

// A doll's body that writes down each skin colour asked of it.
class RecordingAnimator : public Sandbox::IAnimatorDeployer {
 public:
  bool IsAniInitCompleted() const override { return true; }
  int LipstickIndex() const override { return -1; }
  void SetLipstickIndex(int) override {}
  bool isSleeping() const override { return false; }
  Color skinColor() const override { return skin; }
  void ChangeLipsColor(int, bool) override {}
  // Keeps the colour as well as noting the call, so that code asking `skinColor()` afterwards sees
  // the last change, as it would on a real body.
  void ChangeSkinColor(Color c, float saturation, bool canSerialize) override {
    skin = c;
    changes.push_back({c, saturation, canSerialize});
  }
  void ResetMouthTint() override {}

  struct Change {
    Color color;
    float saturation;
    // The `canSerialize` flag of the call, which shows whether the change was meant to be saved.
    bool saved;
  };
  // Starts as the unset colour, so a doll nobody has recoloured can be told from one that was
  // given a colour.
  Color skin = kUnsetSkinColor;
  std::vector<Change> changes;
};

// Ignores all changes of clothes and serves only to hand out an outfit. Its `BodyColor` is the key
// by which the doll's natural skin is found in the body table.
class OutfitCloth : public Sandbox::IClothDeployer {
 public:
  void ChangeCloth(int, bool) override {}
  void ChangeShoes(int) override {}
  const DressOutfitTemplate* NpcConfig() const override { return &outfit; }
  int HairMatIndex() const override { return 0; }
  void ChangeMultiHairColor(int, bool) override {}
  DressOutfitTemplate outfit;
};

// Reports itself as ready at once and hands out the recording body and the outfit. The dress-up,
// suit and shoes deployers are null, so code run on this doll must not need them.
class DollGenerator : public engine::Behaviour, public Sandbox::IDeployersGenerator {
 public:
  bool isInited() const override { return true; }
  bool diyDress() const override { return false; }
  int SuitIndex() const override { return 0; }
  Vector2 offset() const override { return {}; }
  Vector3 scale() const override { return Vector3::One(); }
  Vector3 extraOffset() const override { return {}; }
  bool IsAdult() const override { return false; }
  Sandbox::IDressUpDeployer* DressUpDeployer() const override { return nullptr; }
  Sandbox::ISuitDeployer* SuitDeployer() const override { return nullptr; }
  Sandbox::IShoesDeployer* ShoesDeployer() const override { return nullptr; }
  Sandbox::IClothDeployer* ClothDeployer() const override { return &cloth; }
  Sandbox::IAnimatorDeployer* AnimatorDeployer() const override { return &body; }
  // Mutable because the const getters above return non-const pointers to these members; without it
  // they would not compile.
  mutable OutfitCloth cloth;
  mutable RecordingAnimator body;
};

// The doll's anchors and its form changer in one component. The face anchors are null; only the
// child anchor is set, by `MakeDoll`.
class DollNodes : public engine::Behaviour, public Sandbox::INpcTFMgr, public Sandbox::ISkeletonChanger {
 public:
  engine::Transform* facePaintingTf() const override { return nullptr; }
  engine::Transform* faceLiquidTf() const override { return nullptr; }
  engine::Transform* beChildParTf() const override { return beChildPar.Get(); }
  void ChangeAdult(bool isChild2Adult, bool serialize) override {
    // One word for the form asked for, with a suffix if it is to be saved: `ChangeAdult(true,
    // true)` gives "adult:saved" and `ChangeAdult(false, false)` gives "child".
    forms.push_back(std::string(isChild2Adult ? "adult" : "child") + (serialize ? ":saved" : ""));
  }
  void ChangeMermaid(bool isMermaid2Human, bool serialize) override {
    // The flag gives the direction, so true is written as "human", the form the doll ends in.
    forms.push_back(std::string(isMermaid2Human ? "human" : "mermaid") + (serialize ? ":saved" : ""));
  }
  engine::Ref<engine::Transform> beChildPar;
  Lines forms;
};

// One request for an effect, with the object made for it. Entries are not taken out when an effect
// goes, so the list tells what was asked for, not what is still there.
struct Spawned {
  std::string path;
  engine::Ref<engine::Transform> parent;
  int sortGroup;
  float destroyTime;
  bool autoDestroy;
  engine::Ref<GameObject> instance;
};

// Plain pointers to the parts of a doll in the world; they own nothing and are good only as long
// as the doll lives.
struct Doll {
  SandboxObject* obj;
  SandboxSlot* head;
  DollGenerator* generator;
  DollNodes* nodes;
  RecordingAnimator& body() const { return generator->body; }
};

class MagicFixture : public saving_test::SavingTest {
 protected:
  MagicFixture() {
    // A fixed seed makes the draws from the pot's ranges the same on each run. It is set first,
    // before anything can draw.
    engine::Random::InitState(11);
    // The templates below name their components as text, so the types have to be registered before
    // any template is built.
    engine::RegisterRenderComponents();
    PartyStartUp::Run();
    MagicStartUp::Run();
    using T = Sandbox::BehaviourType;
    Sandbox::SandboxBehaviourTypes::RegisterClass<sandbox_test::ProbeKind<T::Ground>>("SandboxBehaviourGround");
    Sandbox::SandboxBehaviourTypes::RegisterClass<sandbox_test::ProbeKind<T::Swimming>>("SandboxBehaviourSwimming");
    Sandbox::SandboxBehaviourTypes::RegisterClass<sandbox_test::ProbeKind<T::Contact>>("SandboxBehaviourContact");
    // Ground and swimming refuse every slot, so an object let go in a test does not land or swim
    // of its own accord. Contact gets no such filter here.
    sandbox_test::Scripts()[T::Ground].filter = [](SandboxSlot*, SandboxObject*) { return false; };
    sandbox_test::Scripts()[T::Swimming].filter = [](SandboxSlot*, SandboxObject*) { return false; };
    SoundGate::Install([this] { return &sounds; });
    Sandbox::SandboxAnalytics::SetTracker([this](const std::string& name, const std::vector<std::string>& values) {
      // The name goes first and its values after it, the layout that `Interacts` relies on.
      Lines event{name};
      event.insert(event.end(), values.begin(), values.end());
      analytics.push_back(event);
    });
    SceneServices::SetPlayParticle([this](const ParticleInfo& info) -> GameObject* {
      engine::Transform* parent = info.parent.Get();
      // Without a parent the effect is made at the top level, and the local position set next is
      // then its world position.
      GameObject* go = parent ? GameObject::Create(info.path, parent) : GameObject::Create(info.path);
      go->transform()->SetLocalPosition(info.pos);
      // Each effect carries one system, so that recolouring and timing can be seen.
      GameObject::Create("System", go->transform())->AddComponent<engine::ParticleSystem>()->Stop();
      // The destroy time and the auto-destroy flag are only noted, not acted on here, so a test
      // can still look at an effect after its time.
      spawned.push_back({info.path, parent, info.sortGroup, info.destroyTime, info.autoDestroy, go});
      return go;
    });
    // The makers below hang their objects under this world, so it has to exist before the first of
    // them runs.
    world = GameObject::Create("World")->AddComponent<Sandbox::SandboxWorld>();
    // The rows are turned to bytes and loaded back, so the tests read them through the tables' own
    // loader.
    P007ColorMixTemplateByte::ReloadByBytes(P007ColorMixTemplateByte::ToBytes(ColorRows()), "");
    BodyConfigTemplateByte::ReloadByBytes(BodyConfigTemplateByte::ToBytes(SkinRows()), "");
    // The pot's tubes 001 to 020, three of which are also the scene's own (003, 004 and 007).
    for (int n = 1; n <= 20; ++n) {
      const std::string name = "SkinColorTube_P007_" + TubeNumber(n);
      templates[TubePath(name)] = TubeTemplate(name);
    }
    // Two tubes outside the pot's numbers: the revert tube, whose flag is set from the end of its
    // name, and 999, which has no row in the colour table.
    for (const char* name : {"SkinColorTube_P007_Revert", "SkinColorTube_P007_999"})
      templates[TubePath(name)] = TubeTemplate(name, std::string(name).ends_with("Revert"));
    Enter(PageNumber::P102);
    // The scene model is told the same page as the fixture, so that code asking either one gets
    // the same answer.
    MossfoldDHE::Interface()->GetModel<SceneModel>()->EnterScene(PageNumber::P102);
  }
  ~MagicFixture() override {
    for (const char* kind : {"Ground", "Swimming", "Contact"})
      Sandbox::SandboxBehaviourTypes::UnregisterClass(std::string("Sandbox.SandboxBehaviour") + kind);
    // The scripts are shared between tests, and the filters set above would otherwise stay in
    // force for the next one.
    sandbox_test::Scripts().clear();
    // This callback, like the tracker and the sound source, captures `this`; left installed, it
    // would be called on a fixture that is gone.
    SceneServices::SetPlayParticle(nullptr);
    Sandbox::SandboxAnalytics::SetTracker(nullptr);
    SoundGate::Install({});
    // Drops tweens still under way, which could otherwise run on into the next test and reach
    // objects of this one.
    engine::Tweens::Clear();
  }

  // Pads to three digits: 7 gives "007" and 20 gives "020". Good for 1 to 99; 100 would come out
  // as "0100".
  static std::string TubeNumber(int n) { return (n < 10 ? "00" : "0") + std::to_string(n); }
  static std::vector<P007ColorMixTemplate> ColorRows() {
    std::vector<P007ColorMixTemplate> rows;
    auto add = [&](const std::string& key, const std::string& color) {
      P007ColorMixTemplate row;
      row.key = key;
      row.color = color;
      rows.push_back(row);
    };
    // The scene's three tubes each get a differently written colour: plain brackets here,
    // full-width brackets for 004, and only two numbers for 007.
    add("003", "(255, 128, 0, 255)");
    add("004", "（0, 0, 255, 255）");
    add("007", "255, 0");
    // Gives the other pot tubes a row each, passing over the three above so that no key appears
    // twice.
    for (int n = 1; n <= 20; ++n)
      if (n != 3 && n != 4 && n != 7) add(TubeNumber(n), "1, 2, 3, 255");
    return rows;
  }
  static std::vector<BodyConfigTemplate> SkinRows() {
    BodyConfigTemplate row;
    // Must match the `BodyColor` that `MakeDoll` puts in the outfit; it is the only row, so
    // another key would find nothing.
    row.key = "Skin01";
    row.skinColor = "255,224,189,255";
    // Not 1, so that a test can see in the recorded change whether the row's own value was passed
    // on.
    row.SaturationParm = 1.5f;
    return {row};
  }

  // Builds a tube from JSON text. The name is pasted in as it is, so it must hold no quotes or
  // backslashes.
  static GameObject* TubeTemplate(const std::string& name, bool revert = false) {
    const std::string path = TubePath(name);
    // `particleSystem` and `liquid` refer to children by name, so "Effect" and "Liquid" have to be
    // renamed in both places. The liquid starts at 0.2 grey and the effect at 0.9, which makes a
    // recolouring of either one easy to see.
    return engine::ObjectTemplate::FromJsonText(R"({"name": ")" + name + R"(", "components": [
        {"type": "SandboxObject", "fields": {"_path": ")" + path + R"(", "_variety": "SkinColorTube",
          "_configs": {"drag": {"dragAngle": 15}}}},
        {"type": "CustumActionSkinColorTube", "fields": {"particleSystem": "Effect", "tubeTweenDur": 0.1,
          "isRevertTube": )" + (revert ? "true" : "false") + R"(}}],
      "children": [{"name": "Body", "components": [{"type": "BoxCollider2D", "fields": {"size": {"x": 0.2, "y": 0.5}}},
                                                   {"type": "SandboxSlot", "fields": {"_isMain": true}}]},
                   {"name": "Liquid", "components": [{"type": "SpriteRenderer"}, {"type": "DrinkData", "fields": {
                     "liquid": "Liquid", "currentcolor": {"r": 0.2, "g": 0.2, "b": 0.2, "a": 1}}}]},
                   {"name": "Effect", "components": [{"type": "ParticleSystem", "fields": {"main": {"playOnAwake": false,
                     "startColor": {"r": 0.9, "g": 0.9, "b": 0.9, "a": 1}}}}]},
                   {"name": "Particles"}]})");
  }

  // A tube of the scene (placed by the page) or, with `made`, one made during play.
  CustumActionSkinColorTube* Tube(const std::string& name, Vector2 at = {3, 0}) {
    // The counter goes up before use, so the first tube gets 1 and no two tubes of a test share a
    // number.
    SandboxObject* obj = SceneObject(TubePath(name).c_str(), ++numbers, at);
    return obj->GetComponent<CustumActionSkinColorTube>();
  }
  static SandboxObject* ObjOf(engine::Component* c) { return c->GetComponent<SandboxObject>(); }

  // The pot at the origin with its water, glows and effects, its tube container and the table at
  // (5, 0).
  CustumActionAfterPlacePot* MakePot(const Color& water = Color(1, 1, 1, 0.8f)) {
    SandboxObject* obj = NewObject("Pot", {0, 0, 0}, world->transform(), {{"_path", "Contents/P007Magic/Prefabs/Pot.prefab"}, {"_variety", "Pot"}});
    NewSlot(obj, "Body", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    // Kept in the fixture for tests that drop things into the pot; a second pot would replace it.
    contact = NewSlot(obj, "ContactSlot", {0, 0.5f, 0}, {1, 0.5f}, {});
    auto* waterSR = GameObject::Create("Water", obj->transform())->AddComponent<engine::SpriteRenderer>();
    waterSR->SetColor(water);
    auto* waterSR2 = GameObject::Create("Water2", obj->transform())->AddComponent<engine::SpriteRenderer>();
    auto* glow = GameObject::Create("Glow", obj->transform())->AddComponent<engine::SpriteRenderer>();
    auto* single = GameObject::Create("Bubbles", obj->transform())->AddComponent<engine::ParticleSystem>();
    auto* pair = GameObject::Create("Steam", obj->transform())->AddComponent<engine::ParticleSystem>();
    // Two start colours with alphas of 0.25 and 0.75, while the other system keeps its default, so
    // recolouring can be checked on both kinds and for each alpha.
    pair->main().SetStartColors(Color(1, 1, 1, 0.25f), Color(1, 1, 1, 0.75f));
    GameObject* container = GameObject::Create("Container", obj->transform());
    container->transform()->SetLocalPosition({0, 0.2f, 0});
    GameObject* rise = GameObject::Create("TubeCreatedPos", obj->transform());
    // The three anchors sit at heights of 0.2, 2 and 1, so a position alone shows which of them
    // was used.
    rise->transform()->SetLocalPosition({0, 2, 0});
    GameObject* effects = GameObject::Create("CreateParticle", obj->transform());
    effects->transform()->SetLocalPosition({0, 1, 0});
    GameObject* table = GameObject::Create("Table", world->transform());
    // A child of the world and not of the pot, so it stays at (5, 0) if the pot is moved.
    table->transform()->SetPosition({5, 0, 0});
    auto* pot = obj->gameObject()->AddComponent<CustumActionAfterPlacePot>();
    pot->mixDuration = 1.0f;
    pot->potObj = obj;
    pot->offset = {0, 0.3f, 0};
    pot->noSpitObj = {"Swallowed"};
    pot->unresponsiveObj = {"Ignored"};
    // `RandmX` and `RandmY` are separate fields from `randomX` and `randomY`. Their ranges differ,
    // so a drawn x of 0.4 can only come from this pair.
    pot->RandmX = {-0.5f, 0.5f};
    pot->RandmY = {0.0f, 0.25f};
    pot->randomX = {-0.25f, 0.25f};
    pot->randomY = {-0.1f, 0.1f};
    // Shorter than the mixing time of 1 second, so the two waits end at different moments.
    pot->contactMaxTime = 0.5f;
    pot->succSoundEventName = "P007Magic_success";
    pot->failSoundEventName = "P007Magic_fail";
    pot->containerTF = container->transform();
    pot->tubeCreatedPos = rise->transform();
    pot->createParticle = effects->transform();
    pot->waterSR = waterSR;
    pot->waterSR2 = waterSR2;
    pot->lightSprite2Ds = {glow};
    pot->parSystems = {single, pair};
    pot->tableTf = table->transform();
    // Made active only when all the fields are filled; the frame after it lets the pot start
    // before the test gets it.
    Activate(obj);
    host.Step();
    return pot;
  }

  // A doll with the outfit "Skin01", its head slot, its effect parents and its anchors.
  Doll MakeDoll(Vector2 at = {-4, 0}) {
    SandboxObject* obj = NewObject("Doll01", {at.x, at.y, 0}, world->transform(),
                                   {{"_path", "Contents/Dolls/Doll01.prefab"}, {"_variety", "Adult"}});
    SandboxSlot* main = NewSlot(obj, "Main", {0, 0, 0}, {1, 2}, {{"_isMain", true}});
    SandboxSlot* head = NewSlot(obj, "ParticleHair", {0, 1, 0}, {0.5f, 0.5f}, {});
    auto* generator = main->gameObject()->AddComponent<DollGenerator>();
    // Leads through the body table to the colour 255, 224, 189, the doll's natural skin.
    generator->cloth.outfit.BodyColor = "Skin01";
    auto* nodes = main->gameObject()->AddComponent<DollNodes>();
    nodes->beChildPar = GameObject::Create("BeChildPar", obj->transform())->transform();
    GameObject* effects = GameObject::Create("MagicPotionParticle", main->transform());
    GameObject::Create("Sounds", effects->transform());
    GameObject* ugly = GameObject::Create("MagicPotionParticle2", main->transform());
    // Both sprites begin switched off, so a test can see which one a potion turns on.
    for (const char* sprite : {"Sprite1", "Sprite2"}) GameObject::Create(sprite, ugly->transform())->SetActive(false);
    GameObject* face = GameObject::Create("FacePainting", main->transform());
    face->transform()->SetLocalPosition({0, 1.2f, 0});
    // Last, so that the generator, anchors and effect parents are in place when the doll goes
    // live.
    Activate(obj);
    return {obj, head, generator, nodes};
  }

  // A tool of the variety with its main slot, live at `at`.
  SandboxObject* MakeTool(const std::string& name, const std::string& variety, Vector2 at = {2, 2}) {
    SandboxObject* obj = NewObject(name, {at.x, at.y, 0}, world->transform(),
                                   {{"_path", "Contents/P007Magic/Prefabs/" + name + ".prefab"}, {"_variety", variety}});
    NewSlot(obj, "Body", {0, 0, 0}, {0.3f, 0.3f}, {{"_isMain", true}});
    Activate(obj);
    return obj;
  }

  int Spawns(const std::string& path) const {
    int n = 0;
    // The comparison adds 1 or 0; only the whole path counts, not a part of it.
    for (const Spawned& s : spawned) n += s.path == path;
    return n;
  }
  // Keeps the "interact" events and cuts off their name: {"interact", "a", "b"} becomes {"a",
  // "b"}. Empty events are passed over before the first entry is read.
  std::vector<Lines> Interacts() const {
    std::vector<Lines> found;
    for (const Lines& e : analytics)
      if (!e.empty() && e[0] == "interact") found.emplace_back(e.begin() + 1, e.end());
    return found;
  }
  int Plays(const std::string& name) const {
    // Counts exact names, so a sound and its "_Stop" partner are counted apart.
    return static_cast<int>(std::count(sounds.played.begin(), sounds.played.end(), name));
  }
  // The tubes of the scene whose names begin with the stem, made ones included.
  std::vector<CustumActionSkinColorTube*> Tubes() const {
    std::vector<CustumActionSkinColorTube*> out;
    // An entry may refer to an object that is gone, so it is tested before its variety is read.
    for (const engine::Ref<SandboxObject>& obj : System()->objects())
      if (obj && obj->variety() == "SkinColorTube")
        if (auto* t = obj->GetComponent<CustumActionSkinColorTube>()) out.push_back(t);
    return out;
  }
  // Leaves out the tubes marked as original, so what remains are those made during play, such as
  // by the pot.
  std::vector<CustumActionSkinColorTube*> MadeTubes() const {
    std::vector<CustumActionSkinColorTube*> out;
    for (CustumActionSkinColorTube* t : Tubes())
      if (!t->isOriginalTube) out.push_back(t);
    return out;
  }
  // Frames of the test clock until `seconds` have passed.
  void Run(float seconds) { host.StepSeconds(seconds); }

  Sandbox::SandboxWorld* world = nullptr;
  // Null until `MakePot` has run.
  SandboxSlot* contact = nullptr;
  // Outlives the body of the destructor, which takes the sound gate off it first.
  actions_test::RecordingSounds sounds;
  std::vector<Lines> analytics;
  std::vector<Spawned> spawned;
  int numbers = 0;
};

}  // namespace magic_test
