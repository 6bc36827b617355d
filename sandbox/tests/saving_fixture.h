#pragma once
// Objects saved, written and rebuilt through the object system on a test engine: a ball and a
// basket (with a slot "Inside") that scene actions make from templates, scene objects placed by
// the page with their identity, a place behaviour that puts a giver into a slot, and the page's
// own restore (its scene's objects whose outermost holder is in the page, then its foreign list).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset_store.h"
#include "engine/core/component_registry.h"
#include "engine/core/file_io.h"
#include "engine/core/object_template.h"
#include "engine/core/text_asset.h"
#include "foundation/utilities.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_behaviour_types.h"
#include "sandbox/sandbox_start_up.h"
#include "sandbox/tests/sandbox_fixture.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_save_format.h"

namespace saving_test {

// Puts the giver into the receiving slot when started, and again when restored.
class TestPlace : public Sandbox::SandboxBehaviour, public Sandbox::IBehaviourSerializable {
 public:
  using SandboxBehaviour::SandboxBehaviour;
  Sandbox::BehaviourType type() const override { return Sandbox::BehaviourType::Place; }
  bool Filter() override { return true; }
  void Serialize() override {}
  void Deserialize() override { Put(); }

 protected:
  void OnStart(const Sandbox::BehaviourArgs*) override { Put(); }

 private:
  void Put() {
    if (Sandbox::SandboxSlot* old = giver()->belongSlot()) old->RemoveObject(giver(), nullptr);
    receiver()->AddObject(giver(), true);
  }
};

// No object here is dragged.
class NoDrag : public Sandbox::SandboxBehaviour {
 public:
  using SandboxBehaviour::SandboxBehaviour;
  Sandbox::BehaviourType type() const override { return Sandbox::BehaviourType::Drag; }
};

inline constexpr const char* kBall = "Toys/Ball.prefab";
inline constexpr const char* kBasket = "Toys/Basket.prefab";

class SavingTest : public SandboxTest {
 protected:
  using RecordPtr = Sandbox::SandboxObjectDataPtr;

  SavingTest() { StartRun(); }
  ~SavingTest() override {
    Utilities::SetAssetAccess({});
    Sandbox::SandboxBehaviourManager::ResetForTests();
    Sandbox::SandboxBehaviourTypes::UnregisterClass("Sandbox.SandboxBehaviourPlace");
    Sandbox::SandboxBehaviourTypes::UnregisterClass("Sandbox.SandboxBehaviourDrag");
  }

  // What the game does once per run before the first page.
  void StartRun() {
    Sandbox::SandboxStartUp::Run();
    if (!engine::ComponentRegistry::Find("BoxCollider2D"))
      engine::ComponentRegistry::Register<engine::BoxCollider2D>("BoxCollider2D");
    Sandbox::SandboxBehaviourManager::ResetForTests();
    Sandbox::SandboxBehaviourTypes::RegisterClass<TestPlace>("SandboxBehaviourPlace");
    Sandbox::SandboxBehaviourTypes::RegisterClass<NoDrag>("SandboxBehaviourDrag");
    templates.clear();
    templates[kBall] = Template("Ball", kBall, false);
    templates[kBasket] = Template("Basket", kBasket, true);
    model = System()->RootDataModel();
    for (const char* scene : {"P102", "P103"}) ShipDesigner(scene, {});
    Utilities::SetAssetAccess(
        {[this](std::string_view name, std::string_view, std::type_index) -> engine::Object* {
           auto it = templates.find(std::string(name));
           if (missingTemplates && it != templates.end() && name.ends_with(".prefab")) return nullptr;
           return it == templates.end() ? nullptr : it->second;
         },
         [this](std::string_view name) { return templates.contains(std::string(name)); }});
    model = System()->RootDataModel();
  }

  // Ends the run and starts a new one on the same folders: every cache and live object is gone.
  void Relaunch() {
    Utilities::SetAssetAccess({});
    host.Restart();
    Reset();
    Mossfold::Interface();
    MossfoldDHE::Interface();
    StartRun();
  }

  static GameObject* Template(const std::string& name, const std::string& path, bool withInside) {
    std::string inside = withInside ? R"(, {"name": "Inside", "components": [
        {"type": "BoxCollider2D", "fields": {"size": {"x": 1, "y": 1}}},
        {"type": "SandboxSlot", "fields": {"_maxObjectCount": 3}}]})"
                                    : "";
    return engine::ObjectTemplate::FromJsonText(R"({"name": ")" + name + R"(", "components": [
        {"type": "SandboxObject", "fields": {"_path": ")" + path + R"("}}],
      "children": [{"name": "Body", "components": [
        {"type": "BoxCollider2D", "fields": {"size": {"x": 1, "y": 1}}},
        {"type": "SandboxSlot", "fields": {"_isMain": true}}]})" + inside + "]}");
  }

  // The designer file of a scene in the content, holding these records.
  void ShipDesigner(const std::string& scene, std::vector<RecordPtr> records) {
    Sandbox::RootDataT root;
    auto list = std::make_shared<Sandbox::SandboxObjectDataListT>();
    list->SandboxObjects = Sandbox::MakeList(std::move(records));
    root.SandboxObjectDataList = Sandbox::MakeList<Sandbox::SandboxObjectDataListPtr>({list});
    templates[model->GetDesignerContentPath(scene)] =
        engine::AssetStore::Create<engine::TextAsset>(scene, *Sandbox::RootDataT::SerializeToBinary(root));
  }
  static RecordPtr Designer(const char* path, const std::string& scene, int number) {
    auto r = std::make_shared<Sandbox::SandboxObjectDataT>();
    r->Path = path;
    r->BirthPlace = scene;
    r->CurrentPlace = scene;
    r->Number = number;
    r->Serializable = true;
    r->CreatedType = Sandbox::CreatedType::Scene;
    r->SlotObjects = Sandbox::MakeList<std::string>();
    r->BelongSlotInfo = std::make_shared<Sandbox::SandboxSlotDataT>();
    Sandbox::Extensions::UpdateObjectId(r.get());
    return r;
  }

  void Enter(PageNumber page) { System()->SetCurrentScene(page); }

  // An object a scene action makes during play.
  SandboxObject* Make(const char* path, Vector2 at, Sandbox::CreatedType type = Sandbox::CreatedType::New) {
    engine::Ref<SandboxObject> made = model->CreateObject(path, nullptr);
    EXPECT_TRUE(made) << path;
    made->SetLocalPosition(at);
    System()->MarkObjectCreatedType(*made, type);
    System()->SerializeObjectAndBehaviour(*made, true, false, true);
    return made.Get();
  }

  // An object placed in the page's scene, given its identity (and its saved state) by the page.
  SandboxObject* SceneObject(const char* path, int number, Vector2 at = {0, 0}) {
    engine::Ref<SandboxObject> made = model->CreateObject(path, nullptr);
    made->SetLocalPosition(at);
    Sandbox::SandboxObjectDataT& own = made->objectSerializeInfo();
    const std::string page = PageNumberName(System()->CurrentScene());
    own.CreatedType = Sandbox::CreatedType::Scene;
    own.BirthPlace = page;
    own.CurrentPlace = page;
    own.Number = number;
    own.ObjectId.reset();
    std::string id = *Sandbox::Extensions::UpdateObjectId(&own);
    if (RecordPtr saved = model->GetSandboxObjectDataById(id, false))
      made->UpdateSerializeInfo(*saved);
    else
      System()->SetObjectDirty(*made);
    return made.Get();
  }

  // Puts the object into the holder's slot through the place behaviour, then saves it.
  void PutInto(SandboxObject* obj, SandboxObject* holder, const char* slot = "Inside") {
    Sandbox::SandboxBehaviour* place = Sandbox::SandboxBehaviourManager::GetBehaviour(
        Sandbox::BehaviourType::Place, holder->FindSlot(slot), obj);
    ASSERT_NE(place, nullptr);
    place->Start();
    System()->SerializeObjectAndBehaviour(*obj, true, false, true);
  }
  // Takes the object out of its slot onto the scene and saves it.
  void TakeOut(SandboxObject* obj, Vector2 at) {
    if (Sandbox::SandboxSlot* slot = obj->belongSlot()) slot->RemoveObject(obj, nullptr);
    obj->SetCurrentBehaviour(nullptr);
    obj->SetLocalPosition(at);
    System()->SerializeObjectAndBehaviour(*obj, true, false, true);
  }

  // Writes what the page changed, as the page does when it is left, then removes its objects.
  std::vector<std::string> Leave(const std::vector<SandboxObject*>& keep = {}) {
    System()->CheckResetObjectDatas();
    std::vector<std::string> written = System()->CheckDirtyObjectsAndWriteFile(false);
    // What the child carries along leaves its holder's scene object, which goes with the page.
    for (SandboxObject* obj : keep)
      if (Sandbox::SandboxSlot* slot = obj->belongSlot()) slot->RemoveObject(obj, nullptr);
    std::vector<engine::Ref<SandboxObject>> live = System()->objects();
    for (const engine::Ref<SandboxObject>& obj : live)
      if (obj && std::find(keep.begin(), keep.end(), obj.Get()) == keep.end() && !obj->belongSlot())
        engine::Object::DestroyImmediate(obj->gameObject());
    return written;
  }

  // The page's restore: its own records whose outermost holder is in the page, then its foreign
  // objects, each rebuilt holders first with one list of ids already handled.
  void Restore() {
    const std::string page = PageNumberName(System()->CurrentScene());
    std::vector<std::string> ids;
    for (const RecordPtr& record : System()->LoadSceneObjectSerializeDatas(page, false)) {
      RecordPtr root = System()->GetRootObjectSerializeData(*record->ObjectId, nullptr);
      if (root && root->CurrentPlace == page) ids.push_back(*record->ObjectId);
    }
    for (const std::string& id : *System()->GetForeignObjectList(page)) ids.push_back(id);
    RootDataModel::RestoredIds handled;
    for (const std::string& id : ids) System()->DeserializeObjectAndBehaviourFromChildToParent(id, handled);
  }

  static std::string Id(const SandboxObject* obj) { return obj->objectSerializeInfo().ObjectId.value_or(""); }
  RecordPtr Cached(const std::string& id) { return model->GetSandboxObjectDataById(id, false); }
  std::vector<std::string> Held(const std::string& id) {
    RecordPtr r = Cached(id);
    return r && r->SlotObjects ? *r->SlotObjects : std::vector<std::string>();
  }
  std::vector<std::string> Foreign(const std::string& page) { return *System()->GetForeignObjectList(page); }
  std::vector<std::string> LiveIds() {
    std::vector<std::string> ids;
    for (const engine::Ref<SandboxObject>& obj : System()->objects())
      if (obj) ids.push_back(Id(obj.Get()));
    return ids;
  }

  // The user file of a scene as it is on disk.
  std::optional<std::string> FileBytes(const std::string& scene) {
    return engine::ReadFile(model->GetSavePath(model->GetFileName(model->userDataPrefix, scene)));
  }
  Sandbox::RootDataPtr File(const std::string& scene) {
    std::optional<std::string> bytes = FileBytes(scene);
    return bytes ? Sandbox::RootDataT::DeserializeFromBinary(*bytes) : nullptr;
  }
  static RecordPtr InFile(const Sandbox::RootDataPtr& root, const std::string& id) {
    if (!root || !root->SandboxObjectDataList || root->SandboxObjectDataList->empty()) return nullptr;
    for (const RecordPtr& r : *root->SandboxObjectDataList->front()->SandboxObjects)
      if (r->ObjectId == id) return r;
    return nullptr;
  }

  ::RootDataModel* model = nullptr;
  std::map<std::string, engine::Object*> templates;
  bool missingTemplates = false;
};

}  // namespace saving_test
