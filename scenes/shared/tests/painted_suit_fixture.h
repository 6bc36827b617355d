/*
 * Runs the mat and the pen for real while their surroundings are replaced by fakes that answer
 * from, and write to, the fixture's own fields. The constructor puts these fakes into global
 * access points, and the destructor takes them out again, because their lambdas hold a pointer to
 * the fixture. A test first fills the inputs, mostly maps and sets keyed by object name, then
 * builds a mat or a wardrobe, steps the host, and reads what was recorded. Prefab paths are served
 * from one content map, so a template has to be in it before anything loads or instantiates it.
 */
#pragma once
// The magic mat's and the magic pen's test bench: a sandbox with recording fakes of the page
// change, the sounds, the particles, the doll deployers, the wardrobe list and the camera, the
// templates of the mannequin, the painted suit and the light spot, and a mat built in code.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/object_template.h"
#include "engine/core/prefs.h"
#include "flow/control_manager.h"
#include "foundation/scene_services.h"
#include "foundation/utilities.h"
#include "painting/doodling/doodling_scene_manager.h"
#include "sandbox/sandbox_start_up.h"
#include "sandbox/tests/sandbox_behaviour_fixture.h"
#include "foundation/transform_utility.h"
#include "scenes/shared/custom_action_of_suit_diy.h"
#include "scenes/shared/painted_suit_services.h"
#include "scenes/shared/scenes_shared_start_up.h"
#include "scenes/shared/wand_mat_controller.h"
#include "sound/sound_gate.h"
#include "state/load_scene_system.h"
#include "state/mossfold.h"
#include "state/mossfold_dhe.h"
#include "state/sandbox_object_system.h"
#include "state/scene_model.h"

namespace painted_suit_test {

using namespace sandbox_test;

// Takes the place of the real page change, so a request leaves the test in the same page. The
// success callback is left unnamed and is not called; code that waits for it will not continue
// here.
class RecordingPageChange : public LoadSceneSystem {
 public:
  struct Goto {
    PageNumber page;
    int mode;
    bool curtain;
  };
  std::vector<Goto> gotos;
  bool refuse = false;
  void GotoScene(PageNumber page, int mode, bool curtain, Action, Action failure) override {
    // Recorded before the refusal, so a refused request counts too: one refusal and one retry give
    // two entries. The failure callback runs inside this call, before GotoScene returns to the
    // caller.
    gotos.push_back({page, mode, curtain});
    if (refuse && failure) failure();
  }

 protected:
  // Left empty so that the base system's start-up does not run in a test.
  void OnInit() override {}
};

// Notes the event name and returns no playback data, so callers see a sound without a handle.
class Sounds : public SoundGate {
 public:
  std::optional<QVLibraryUnitySound::ExecuteSoundEventReturnData> PlaySound(const SoundInfo& info) override {
    played.push_back(info.eventName);
    return std::nullopt;
  }
  std::vector<std::string> played;
};

// The parent is kept as a name, so it can still be checked after that object is gone; it is empty
// for a particle without a parent. The instance is a reference that tells whether the particle
// still exists.
struct PlayedParticle {
  std::string path;
  std::string parent;
  int sortGroup;
  float destroyTime;
  engine::Ref<GameObject> instance;
};

class PaintedSuitFixture : public BehaviourFixture {
 protected:
  static constexpr const char* kList102 = "Contents/P102Snow/Prefabs/Buildings/SandboxScrollList_P102_002.prefab_P102_-1";

  PaintedSuitFixture() {
    Sandbox::SandboxStartUp::Run();
    ScenesSharedStartUp::Run();
    // Probe kinds stand in for the scroll list and wear behaviours. They are registered by class
    // name, and the destructor must unregister the same two.
    Sandbox::SandboxBehaviourTypes::RegisterClass<ProbeKind<BehaviourType::ScrollList>>("SandboxBehaviourScrollList");
    Sandbox::SandboxBehaviourTypes::RegisterClass<ProbeKind<BehaviourType::Wear>>("SandboxBehaviourWear");
    Reset();
    // Registered under the base type, which is the type GetSystem looks up. The unchecked cast
    // below is valid only because this object was registered just before it.
    Mossfold::Interface()->RegisterSystem(std::unique_ptr<LoadSceneSystem>(new RecordingPageChange));
    Mossfold::Interface();
    pageChange = static_cast<RecordingPageChange*>(MossfoldDHE::Interface()->GetSystem<LoadSceneSystem>());
    SoundGate::Install([this] { return &sounds; });
    SceneServices::SetPlayParticle([this](const ParticleInfo& info) -> GameObject* {
      engine::Transform* parent = info.parent.Get();
      // Makes a plain object named after the particle's path, under the parent if there is one and
      // at the root if not, so callers get something they can move or destroy.
      GameObject* go = parent ? GameObject::Create(info.path, parent) : GameObject::Create(info.path);
      particles.push_back({info.path, parent ? parent->gameObject()->Name() : "", info.sortGroup, info.destroyTime, go});
      return go;
    });
    InstallFakes();
    BuildTemplates();
    // A path missing from the content map loads as null, and the second function, which tells
    // whether a path exists, uses the same map, so the two answers agree.
    Utilities::SetAssetAccess({[this](std::string_view path, std::string_view, std::type_index) -> engine::Object* {
                                 auto it = content.find(std::string(path));
                                 return it == content.end() ? nullptr : it->second;
                               },
                               [this](std::string_view path) { return content.contains(std::string(path)); }});
    DoodlingSceneManager::doodlingSceneInfo = DoodlingSceneInfo{};
    // The last used dress index. A new painting is expected to take the next one, so 6 here goes
    // with the 7 in the pen's test and in PaintedNewSuit.
    engine::Prefs::SetInt(DoodlingSceneManager::kDressIndexKey, 6);
    // Keeps the order of lock changes, not just the final state, so a test can tell one lock and
    // release, {true, false}, from a repeated one.
    lockListener = Framework::ControlManager::onLockChanged().Add([this](bool locked) { lockChanges.push_back(locked); });
    Scenes()->EnterScene(PageNumber::P102);
  }
  ~PaintedSuitFixture() override {
    // Removed before the reset, so that a lock change caused by the reset does not reach this
    // fixture.
    Framework::ControlManager::onLockChanged().Remove(lockListener);
    Framework::ControlManager::Reset();
    PaintedSuitServices::Install(std::nullopt);
    Utilities::SetAssetAccess({});
    SceneServices::SetPlayParticle(nullptr);
    SoundGate::Install({});
    for (const char* kind : {"ScrollList", "Wear"})
      Sandbox::SandboxBehaviourTypes::UnregisterClass(std::string("Sandbox.SandboxBehaviour") + kind);
    DoodlingSceneManager::doodlingSceneInfo = DoodlingSceneInfo{};
  }

  static SceneModel* Scenes() { return MossfoldDHE::Interface()->GetModel<SceneModel>(); }

  void InstallFakes() {
    PaintedSuitServices fakes;
    // The camera is optional: a test that clears it gets the answer for a page without a camera.
    fakes.cameraPosition = [this]() -> std::optional<Vector2> { return camera; };
    fakes.setCameraPosition = [this](Vector2 at) { camera = at; };
    fakes.listIds = [this](engine::Transform* view) -> std::optional<std::vector<std::string>> {
      // Returns no value for a view that is not named "ScrollView", which differs from an empty
      // list: the first means there is no list, the second a list without items.
      if (view == nullptr || view->gameObject()->Name() != "ScrollView") return std::nullopt;
      return listIds;
    };
    fakes.scrollToIndex = [this](engine::Transform*, int index) {
      scrolledTo.push_back(index);
      // Lets a test act at the moment of scrolling, for example by calling ShowMannequin as a real
      // list would when the item comes into view. The index is recorded first.
      if (onScroll) onScroll(index);
    };
    fakes.setAutoScroll = [this](engine::Transform*, bool on) { autoScroll.push_back(on); };
    fakes.hasSuitDeployer = [this](SandboxSlot* main) { return main && deployed.contains(main->sandboxObject()->Name()); };
    fakes.suitInit = [this](SandboxSlot* main, int index, bool onNpc) {
      // Written as "name:index", with ":npc" added for a doll, so a call for index 7 on an object
      // named Suit reads "Suit:7" or "Suit:7:npc".
      suitInits.push_back(main->sandboxObject()->Name() + ":" + std::to_string(index) + (onNpc ? ":npc" : ""));
    };
    fakes.setSuitIndex = [this](SandboxSlot* main, int index) {
      suitIndexSet.push_back(main->sandboxObject()->Name() + ":" + std::to_string(index));
    };
    fakes.suitIndex = [this](SandboxSlot* main) {
      auto it = suitIndex.find(main->sandboxObject()->Name());
      // A suit that was not listed has index 0, whereas npcDiyIndex below returns no value for an
      // unlisted doll.
      return it == suitIndex.end() ? 0 : it->second;
    };
    fakes.diyDress = [this](SandboxSlot* main) { return painted.contains(main->sandboxObject()->Name()); };
    fakes.npcDiyIndex = [this](SandboxSlot* main) -> std::optional<int> {
      auto it = dollDiy.find(main->sandboxObject()->Name());
      if (it == dollDiy.end()) return std::nullopt;
      return it->second;
    };
    PaintedSuitServices::Install(fakes);
  }

  // The mannequin: a main slot, a "Suit" slot and its "Sounds"; the painted suit with its saving;
  // the light spot.
  void BuildTemplates() {
    // The path given to the object is also its key in the content map, so an instance made from
    // the template reports the path it was loaded by, and Live can find it.
    GameObject* model = engine::ObjectTemplate::Create("Model");
    Configure(model->AddComponent<SandboxObject>(), model, {{"_path", WandMatController::kModelPath}, {"_variety", "Model"}});
    TemplateSlot(model, "Body", {1, 3}, true);
    TemplateSlot(model, "Suit", {1, 1.5f}, false);
    GameObject::Create("Sounds", model->transform());
    content[WandMatController::kModelPath] = model;

    GameObject* suit = engine::ObjectTemplate::Create("Suit");
    Configure(suit->AddComponent<SandboxObject>(), suit, {{"_path", WandMatController::kSuitPath}, {"_variety", "Suit"}});
    suit->AddComponent<CustomActionOfSuitDiy>();
    TemplateSlot(suit, "Main", {1, 1}, true);
    // The main slot is added before the template is published here, so each instance comes with a
    // slot and its own CustomActionOfSuitDiy.
    content[WandMatController::kSuitPath] = suit;

    content[WandMatController::kLightSpotPath] = engine::ObjectTemplate::Create("LightSpot");
  }
  static void TemplateSlot(GameObject* root, const std::string& name, Vector2 size, bool isMain) {
    GameObject* go = GameObject::Create(name, root->transform());
    // The collider is added and sized before the slot is configured with the root as its owner.
    go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    Configure(go->AddComponent<SandboxSlot>(), root, {{"_isMain", isMain}});
  }

  // A slot under `parent` (not the object's own root) that belongs to `owner`.
  SandboxSlot* SlotUnder(SandboxObject* owner, engine::Transform* parent, const std::string& name, Vector2 at) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition({at.x, at.y, 0});
    go->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    auto* slot = go->AddComponent<SandboxSlot>();
    // Configured with the owner's object and not with the direct parent, since the slot may sit
    // several levels below the object it belongs to.
    Configure(slot, owner->gameObject(), {});
    return slot;
  }

  // The mat: a board "Sprite" (a slot with a switcher) of three designs, three small icons of the
  // same names each with its "pin", two step buttons and "Sounds".
  WandMatController* MakeMat(float switchTime = 2.0f) {
    // Placed at x = -6 with a body 4 wide, it covers -8 to -4 and stays clear of the pen test's
    // targets at 2, 3 and 4.
    SandboxObject* obj = NewObject("WandMat", {-6, 0, 0}, nullptr,
                                   {{"_path", "Objects/WandMat.prefab"}, {"_variety", WandMatController::kVariety}});
    SandboxSlot* main = NewSlot(obj, "Body", {0, 0, 0}, {4, 3}, {{"_isMain", true}});
    SandboxSlot* board = SlotUnder(obj, main->transform(), "Sprite", {0, 1});
    // The designs and the small icons below use the same names in the same order, because the two
    // sets are matched with each other.
    for (const char* name : {"D1", "D2", "D3"}) GameObject::Create(name, board->transform());
    auto* switcher = board->gameObject()->AddComponent<Sandbox::SwitchActiveChild>();
    GameObject* small = GameObject::Create("SmallIcon", obj->transform());
    float x = -1;
    for (const char* name : {"D1", "D2", "D3"}) {
      // x grows after each use, so the icons stand at -1, 0 and 1 and, being 1 wide, touch without
      // overlapping.
      SandboxSlot* icon = SlotUnder(obj, small->transform(), name, {x++, -1});
      GameObject::Create("pin", icon->transform());
    }
    GameObject::Create("Sounds", obj->transform());
    GameObject* last = GameObject::Create("Last", obj->transform());
    GameObject* next = GameObject::Create("Next", obj->transform());
    auto* mat = obj->gameObject()->AddComponent<WandMatController>();
    // The fields are filled by hand, as a prefab would carry them, and this has to be done before
    // Activate below, so the controller starts with its icons, buttons and times in place.
    mat->BigIcon = board->transform();
    mat->SmallIcon = small->transform();
    mat->m_switch = switcher;
    mat->SwitchLast = last->AddComponent<Clickable>();
    mat->SwitchNext = next->AddComponent<Clickable>();
    mat->SwitchTime = switchTime;
    mat->angle = 10;
    mat->shaketime = 1;
    mat->LightSpotOffset = {0, 2, 0};
    Activate(obj);
    host.Step();
    return mat;
  }
  static std::string Shown(WandMatController* mat) {
    // Joins the names of all active designs: "D2" means exactly one is shown, "D1D2" gives away
    // two at once, and an empty string means none.
    std::string shown;
    for (int i = 0; i < mat->BigIcon->ChildCount(); ++i)
      if (mat->BigIcon->GetChild(i)->gameObject()->ActiveSelf()) shown += mat->BigIcon->GetChild(i)->gameObject()->Name();
    return shown;
  }
  static std::string Current(WandMatController* mat) {
    return mat->CurrentIcon ? mat->CurrentIcon->gameObject()->Name() : "none";
  }
  static SandboxSlot* SmallIcon(WandMatController* mat, const char* name) {
    // The name must be one of the mat's icons; the result of the lookup is used without a check.
    return TransformUtility::GetChildByName(mat->SmallIcon.Get(), name)->GetComponent<SandboxSlot>();
  }

  // The wardrobe of the snow village: a list object with its "ScrollView" and "Container".
  SandboxObject* MakeWardrobe(const std::string& id = kList102) {
    SandboxObject* list = NewObject("Wardrobe", {5, 0, 0}, nullptr, {{"_path", "Objects/Wardrobe.prefab"}});
    NewSlot(list, "Body", {0, 0, 0}, {4, 2}, {{"_isMain", true}});
    NewSlot(list, "Container", {0, 0, 0}, {4, 2});
    GameObject::Create("ScrollView", list->transform());
    // The id is set before activation so that the list is already known by it when it starts. A
    // test can pass another id to get a wardrobe that is not the expected one.
    list->objectSerializeInfo().ObjectId = id;
    Activate(list);
    return list;
  }
  // A mannequin's saved record in the list, dressed (holding a suit) or not.
  void ListMannequin(const std::string& id, bool dressed) {
    // Creates saved data only, no live object: this is a mannequin that has not scrolled into
    // view. ShowMannequin makes the object for the same id.
    auto record = std::make_shared<Sandbox::SandboxObjectDataT>();
    record->ObjectId = id;
    record->Path = WandMatController::kModelPath;
    record->BirthPlace = "P102";
    // An undressed mannequin has an empty list and not a null one; a dressed one holds a single
    // entry, for example "Suit_m1" for the id "m1".
    record->SlotObjects = Sandbox::MakeList<std::string>();
    if (dressed) record->SlotObjects->push_back("Suit_" + id);
    System()->RootDataModel()->AddCachedRecord("P102", id, record);
    // The position in this list is the item's index, so the order of calls decides which index the
    // fake scroll is asked for.
    listIds.push_back(id);
  }
  // The object the list makes for an item that scrolled into view.
  SandboxObject* ShowMannequin(const std::string& id) {
    GameObject* go = engine::Object::Instantiate(static_cast<GameObject*>(content[WandMatController::kModelPath]),
                                                 world->transform());
    auto* obj = go->GetComponent<SandboxObject>();
    // Gives the copy the id of its saved record, which is what links the object to the entry in
    // the list.
    obj->objectSerializeInfo().ObjectId = id;
    return obj;
  }
  // The returning page after painting a new suit.
  void PaintedNewSuit(int64_t index = 7) {
    DoodlingSceneInfo& info = DoodlingSceneManager::doodlingSceneInfo;
    // Fills the hand-over record as if the painting had been kept. The enter type 1 is the one the
    // pen writes for the mat, as opposed to 2 for a painted suit and 3 for a doll.
    info.savePainterCanvas = true;
    info.enterType = 1;
    info.index = index;
  }
  // Runs the check; counts its callbacks.
  void Check(WandMatController* mat) {
    // Counting the calls, instead of setting a flag, shows a callback that is missing as well as
    // one that runs twice.
    mat->CheckDiyIsComplete([this] { ++callbacks; });
  }
  int ParticleCount(const std::string& path) const {
    int n = 0;
    for (const PlayedParticle& p : particles) n += p.path == path;
    return n;
  }
  bool Played(const std::string& sound) const {
    return std::find(sounds.played.begin(), sounds.played.end(), sound) != sounds.played.end();
  }
  SandboxObject* Live(const std::string& path) {
    // Entries can outlive their objects, so each reference is tested before its path is read.
    // Returns the first match, or null if there is none.
    for (const engine::Ref<SandboxObject>& obj : System()->objects())
      if (obj && obj->path() == path) return obj.Get();
    return nullptr;
  }

  // Not owned here: the pointer refers to the system handed over to Mossfold in the constructor.
  RecordingPageChange* pageChange = nullptr;
  Sounds sounds;
  std::vector<PlayedParticle> particles;
  std::map<std::string, engine::Object*> content;
  std::vector<bool> lockChanges;
  int lockListener = 0;
  int callbacks = 0;

  std::optional<Vector2> camera = Vector2{0.8f, 0.5f};
  // From here on, inputs and recordings alternate: the ids, deployed, suitIndex, painted and
  // dollDiy are set by a test, while the scroll, suitInits and suitIndexSet entries are written by
  // the fakes.
  std::vector<std::string> listIds;
  std::vector<int> scrolledTo;
  std::function<void(int)> onScroll;
  std::vector<bool> autoScroll;
  std::set<std::string> deployed;
  std::vector<std::string> suitInits;
  std::vector<std::string> suitIndexSet;
  std::map<std::string, int> suitIndex;
  std::set<std::string> painted;
  std::map<std::string, int> dollDiy;
};

}  // namespace painted_suit_test
