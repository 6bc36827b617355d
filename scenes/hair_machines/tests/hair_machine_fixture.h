/*
 * Builds machines and seated dolls and replaces what they reach outside themselves with recorders.
 * The constructor registers the component kinds and installs the sound and asset hooks, which
 * point back at the fixture, and the destructor takes them out again. A test makes a machine with
 * MakeMachine, may put a doll on its seat with SeatDoll, then presses a button or calls PullBy and
 * lets time pass on the host. What came of it is read from the recorded sounds, the asked paths
 * and the calls kept by the doll's RecordingCloth.
 */
#pragma once
// Hair machines on a test engine, laid out as their templates are: the generator's object with its
// slot, "Parts" with the preview "Hair" (a child per hair slot and the head model "Face") and the
// three buttons, the pull-down handle "DragCol", the rest and lowered heights and the seat. Dolls
// whose cloth deployer records the hair calls it gets; recorded sounds and analytics; picture
// sheets made in code, the content paths asked for recorded.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/dynamic_texture.h"
#include "config/dress_outfit_template.h"
#include "dolls/cloth_deployer.h"
#include "dolls/cloth_manager.h"
#include "dolls/deployers_generator.h"
#include "dolls/npc_tf_mgr.h"
#include "engine/core/asset_store.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/tween/tweens.h"
#include "engine/ui/pointer_event_data.h"
#include "flow/drag_trigger.h"
#include "foundation/utilities.h"
#include "pets/actions/tests/recording_sounds.h"
#include "sandbox/behaviours/objects/sandbox_object_behaviours.h"
#include "sandbox/tests/sandbox_behaviour_fixture.h"
#include "scenes/hair_machines/hair_machine_core.h"
#include "scenes/hair_machines/hair_machine_deployer.h"
#include "scenes/hair_machines/hair_machine_p154_deployer.h"
#include "scenes/hair_machines/hair_machine_serialization.h"
#include "scenes/hair_machines/hair_machines_start_up.h"
#include "sound/sound_gate.h"
#include "state/scene_model.h"

namespace hair_machines_test {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;
using Lines = std::vector<std::string>;
using Tag = Sandbox::SandboxSlot::SlotTag;
using sandbox_test::Take;
using DynamicTexture = QVLibraryUnityDynamicTexture::DynamicTexture;

// A doll's cloth deployer that records the hair calls and keeps the numbers they set.
class RecordingCloth : public ClothDeployer {
 public:
  explicit RecordingCloth(DeployersGenerator* generator) : ClothDeployer(generator) {}
  // Stands in for the real change: it writes a line such as "ChangeHair 12 saved" and keeps the
  // number. The variant goes back to 0, so a caller that wants a variant has to call ChangeSpHair
  // after this, not before.
  void ChangeHair(int hair, bool canSerialize) override {
    calls.push_back("ChangeHair " + std::to_string(hair) + (canSerialize ? " saved" : ""));
    SetHairIndex(hair);
    SetHairSpIndex(0);
  }
  // Keeps only the variant. The hair number stays what ChangeHair or SetHairIndex last made it,
  // even if `hair` differs.
  void ChangeSpHair(int hair, int variant, bool canSerialize) override {
    calls.push_back("ChangeSpHair " + std::to_string(hair) + " " + std::to_string(variant) + (canSerialize ? " saved" : ""));
    SetHairSpIndex(variant);
  }
  void ChangeMultiHairColor(int index, bool canSerialize) override {
    calls.push_back("ChangeMultiHairColor " + std::to_string(index) + (canSerialize ? " saved" : ""));
  }
  Lines calls;
};

class HairMachineTest : public sandbox_test::BehaviourFixture {
 protected:
  // Plain pointers into the objects MakeMachine built; nothing here owns them. Destroying `obj`
  // ends all of them but `seat`, which belongs to the separate stool.
  struct Machine {
    SandboxObject* obj = nullptr;
    DeployersGenerator* generator = nullptr;
    SandboxSlot* seat = nullptr;
    SandboxSlot* left = nullptr;
    SandboxSlot* right = nullptr;
    SandboxSlot* execute = nullptr;
    GameObject* dragCol = nullptr;
    engine::Transform* hair = nullptr;
    // The step and card methods are shared by both kinds of deployer, so tests go through the
    // common core. The salon's deployer is looked for first, and the plain one is used when there
    // is none.
    HairMachineCore* deployer() const {
      if (generator->hairMachineP154Deployer()) return dynamic_cast<HairMachineCore*>(generator->hairMachineP154Deployer());
      return dynamic_cast<HairMachineCore*>(generator->hairMachineDeployer());
    }
    // Null for a plain machine; use it only with the P154 subvarieties.
    HairMachineP154Deployer* salon() const { return dynamic_cast<HairMachineP154Deployer*>(generator->hairMachineP154Deployer()); }
    HairMachineSerialization* saver() const { return generator->GetComponent<HairMachineSerialization>(); }
    // `slot` has to be the name of a child of "Hair", such as "faD", since the result of the
    // search is used at once.
    engine::SpriteRenderer* preview(const char* slot) const {
      return hair->Find(slot)->gameObject()->GetComponent<engine::SpriteRenderer>();
    }
  };

  HairMachineTest() {
    // A fixed seed, so that random choices such as a new machine's card come out the same each
    // time a test is run.
    engine::Random::InitState(7);
    Sandbox::SandboxObjectBehaviours::RegisterClasses();
    DeployersGenerator::RegisterDollKinds();
    // Comes after RegisterDollKinds, so that the recording deployer is the one left registered for
    // Cloth. Doll::cloth() casts to it and would give null with another.
    DeployersGenerator::RegisterKind(DeployersGenerator::Kind::Cloth, [](DeployersGenerator& g) { return std::make_unique<RecordingCloth>(&g); });
    // An empty maker: dolls here go without an animator deployer.
    DeployersGenerator::RegisterKind(DeployersGenerator::Kind::Animator, {});
    HairMachinesStartUp::Run();
    Sandbox::SandboxBehaviourTypes::RegisterClass<sandbox_test::ProbeKind<Sandbox::BehaviourType::Wear>>("SandboxBehaviourWear");
    // What falls lands on the floor only.
    sandbox_test::Scripts()[Sandbox::BehaviourType::Swimming].filter = [](SandboxSlot*, SandboxObject*) { return false; };
    SoundGate::Install([this] { return &sounds; });
    SetOutfitRows();
    // The first function loads and the second tells whether a path exists. Both note the path
    // before looking, so `asked` also holds paths that were not found; a path missing from
    // `assets` loads as null.
    Utilities::SetAssetAccess({[this](std::string_view name, std::string_view, std::type_index) -> engine::Object* {
                                 asked.emplace_back(name);
                                 auto it = assets.find(std::string(name));
                                 return it == assets.end() ? nullptr : it->second;
                               },
                               [this](std::string_view name) {
                                 asked.emplace_back(name);
                                 return assets.contains(std::string(name));
                               }});
    // Filed under the path the machine core uses for its transparent picture, and kept in `alpha0`
    // so that a test can compare the very same texture.
    assets[HairMachineCore::kAlpha0Picture] = alpha0 = engine::AssetStore::Create<engine::Texture2D>(2, 2);
    System()->SetCurrentScene(PageNumber::P102);
    MossfoldDHE::Interface()->GetModel<SceneModel>()->EnterScene(PageNumber::P102);
  }
  // The sound and asset hooks hold `this`, so they are removed here, while the members they use
  // are still alive. The registrations are shared by the whole process and would otherwise reach
  // the next test.
  ~HairMachineTest() override {
    Sandbox::SandboxBehaviourTypes::UnregisterClass("Sandbox.SandboxBehaviourWear");
    Utilities::SetAssetAccess({});
    SoundGate::Install({});
    // Clears the kinds from 0 up to and including Animator, the recording Cloth among them; a kind
    // numbered after Animator would be left as it is. The doll kinds are then registered anew.
    for (int k = 0; k <= static_cast<int>(DeployersGenerator::Kind::Animator); ++k)
      DeployersGenerator::RegisterKind(static_cast<DeployersGenerator::Kind>(k), {});
    DeployersGenerator::RegisterDollKinds();
  }

  // The keys match the names SeatDoll gives its dolls, and the two rows differ only in key and
  // body. The rows are turned to bytes and read back, so they enter the table by its own loading
  // path.
  static void SetOutfitRows() {
    auto row = [](const char* key, const char* body) {
      DressOutfitTemplate r;
      r.key = key;
      r.Body = body;
      r.HairColor = "0";
      return r;
    };
    const std::vector<DressOutfitTemplate> rows = {row("Npc012", "adult"), row("Npc013", "child")};
    DressOutfitTemplateByte::ReloadByBytes(DressOutfitTemplateByte::ToBytes(rows), "");
  }

  // A picture sheet of one sprite `sprite`, its texture named after it, with a centre offset.
  DynamicTexture* Sheet(const std::string& path, const std::string& sprite, Vector2 offset = {0, 0}) {
    auto* texture = engine::AssetStore::Create<engine::Texture2D>(8, 8);
    texture->SetName(sprite);
    auto* sheet = engine::AssetStore::Create<DynamicTexture>();
    sheet->texture = texture;
    sheet->width = sheet->height = sheet->originWidth = sheet->originHeight = 8;
    sheet->offset = offset;
    sheet->Add(sprite, engine::Rect(0, 0, 8, 8), texture);
    // The sheet can be found from here on, so it has to be made before the machine loads the
    // picture. A second sheet on the same path takes the place of the first.
    assets[path] = sheet;
    return sheet;
  }
  // Hair 4 in slot "faD" gives "Spines/Npc/images/hair/faD/cloth004_faD.dyn", the number padded to
  // three digits. That is 43 characters; a slot name long enough to pass 63 would be cut off by
  // the buffer.
  static std::string HairSheet(int hair, const char* slot) {
    char name[64];
    std::snprintf(name, sizeof(name), "Spines/Npc/images/hair/%s/cloth%03d_%s.dyn", slot, hair, slot);
    return name;
  }
  bool Asked(const std::string& path) const { return std::find(asked.begin(), asked.end(), path) != asked.end(); }

  // A machine of the subvariety at world x, under an object named `name`, its first frame run.
  Machine MakeMachine(const std::string& name, const std::string& subvariety, float x = 0.0f, bool start = true) {
    Machine m;
    m.obj = NewObject(name, {x, 0, 0}, world->transform(),
                      {{"_variety", "HairMachine"}, {"_subvariety", subvariety}, {"_path", "Objects/" + name + ".prefab"}});
    // The slot is named "Obj_HairMachine" whatever the object is called. Saved keys begin with the
    // slot's name, so they are the same for machines with different object names.
    SandboxSlot* own = NewSlot(m.obj, "Obj_HairMachine", {0, 0, 0}, {0.8f, 0.8f}, {{"_isMain", true}});
    engine::Transform* gen = own->transform();
    GameObject::Create("Skin", gen);
    engine::Transform* parts = GameObject::Create("Parts", gen)->transform();
    m.hair = GameObject::Create("Hair", parts)->transform();
    m.hair->SetLocalScale({0.5f, 0.5f, 1});
    // One renderer for each slot name, as preview() finds a child by that name and reads its
    // renderer.
    for (std::string_view slot : ClothManager::faSlots) GameObject::Create(slot, m.hair)->AddComponent<engine::SpriteRenderer>();
    for (std::string_view slot : ClothManager::spFaSlots) GameObject::Create(slot, m.hair)->AddComponent<engine::SpriteRenderer>();
    GameObject::Create("Face", m.hair)->AddComponent<engine::SpriteRenderer>();
    auto button = [&](const char* buttonName, float bx) {
      GameObject* go = GameObject::Create(buttonName, parts);
      go->transform()->SetLocalPosition({bx, 0.5f, 0});
      go->AddComponent<engine::BoxCollider2D>()->SetSize({0.2f, 0.2f});
      return go->AddComponent<SandboxSlot>();
    };
    m.left = button("Left", -0.3f);
    m.right = button("Right", 0.3f);
    m.execute = button("Execute", 0.0f);
    m.dragCol = GameObject::Create("DragCol", gen);
    GameObject::Create("StartPos", m.obj->transform())->transform()->SetLocalPosition({0, 0, 0});
    // One unit below the rest height, so a run for an adult or an empty seat has its lowest point
    // at local y -1.
    GameObject::Create("EndPos", m.obj->transform())->transform()->SetLocalPosition({0, -1, 0});
    GameObject::Create("particleTF", m.obj->transform());
    // The seat stands apart from the machine, on a stool of its own.
    SandboxObject* stool = MakeObject(name + "Stool", {x, -2});
    m.seat = MakeSlot(stool, "Seat", Tag::Seat, {0, 0.3f}, {0.6f, 0.6f});
    GameObject::Create("Hair", m.seat->transform())->transform()->SetLocalPosition({0, 0.5f, 0});
    // The saver and the generator are tied to each other and to the seat before the object is
    // activated, so the references are there when the components start.
    auto* saver = own->gameObject()->AddComponent<HairMachineSerialization>();
    saver->humanContainer = m.seat;
    m.generator = own->gameObject()->AddComponent<DeployersGenerator>();
    saver->generator = m.generator;
    // Without `start` the object stays inactive, so the caller can fill its record first and has
    // to activate it and step the host itself.
    if (start) {
      Activate(m.obj);
      host.Step(2);
    }
    return m;
  }

  struct Doll {
    SandboxObject* obj = nullptr;
    SandboxSlot* hairroll = nullptr;
    SandboxSlot* headWear = nullptr;
    // Goes through the main slot's generator each time, so it needs a doll that is active and
    // still exists.
    RecordingCloth* cloth() const {
      return dynamic_cast<RecordingCloth*>(obj->mainSlot()->gameObject()->GetComponent<DeployersGenerator>()->clothDeployer());
    }
  };
  // A doll (12 an adult, 13 a child) seated on the machine's seat, wearing `hair`.
  Doll SeatDoll(const Machine& m, int npc, int hair) {
    Doll d;
    // Takes a two-digit number: 12 gives "Npc012", which is also the key of its outfit row.
    const std::string name = "Npc0" + std::to_string(npc);
    d.obj = NewObject(name, {0, 0, 0}, world->transform(), {{"_variety", "Adult"}, {"_path", "Contents/P102Snow/Prefabs/Npc/" + name + ".prefab"}});
    d.obj->objectSerializeInfo().ObjectId = "Contents/P102Snow/Prefabs/Npc/" + name + ".prefab_P102_-1";
    SandboxSlot* main = NewSlot(d.obj, "Main", {0, 0, 0}, {0.5f, 1}, {{"_isMain", true}});
    d.hairroll = NewSlot(d.obj, "Hairroll", {0, 0.6f, 0}, {0.2f, 0.2f});
    d.headWear = NewSlot(d.obj, "HeadWear", {0, 0.7f, 0}, {0.2f, 0.2f});
    GameObject::Create("Sounds", d.obj->transform());
    auto* generator = main->gameObject()->AddComponent<DeployersGenerator>();
    generator->npcIndex = npc;
    auto* parts = main->gameObject()->AddComponent<NpcTFMgr>();
    parts->hairroll = d.hairroll->transform();
    parts->headWearTf = d.headWear->transform();
    Activate(d.obj);
    host.Step(1);
    // Set directly and not through ChangeHair, so `calls` is still empty when the run begins. The
    // deployer has to exist by now, hence the activation and the frame before it.
    d.cloth()->SetHairIndex(hair);
    Hold(m.seat, d.obj);
    return d;
  }

  // A drag step on the pull-down handle moving by `delta`.
  static void PullBy(const Machine& m, Vector2 delta) {
    // Only the delta is filled in. The fixture puts no DragTrigger on "DragCol" itself, so this
    // works on a machine that has been started.
    engine::PointerEventData e(nullptr);
    e.delta = delta;
    m.dragCol->GetComponent<DragTrigger>()->onDrag.Invoke(e);
  }
  // A whole run with its moves and waits.
  void RunToEnd() { host.StepSeconds(1.5f); }

  actions_test::RecordingSounds sounds;
  std::map<std::string, engine::Object*> assets;
  std::vector<std::string> asked;
  engine::Texture2D* alpha0 = nullptr;
};

}  // namespace hair_machines_test
