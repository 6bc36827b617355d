#pragma once
// A list slot for the scroll-list behaviour and the adult-doll limit: a holder with a slot tagged
// ScrollList and, below it, a list standing in for the scene's adaptor, whose visible cells the
// test lays out.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "sandbox/behaviours/objects/sandbox_behaviour_scroll_list.h"
#include "sandbox/behaviours/objects/scroll_list_hooks.h"
#include "sandbox/behaviours/objects/tests/object_behaviour_fixture.h"
#include "state/root_data_model.h"
#include "state/sandbox_extensions.h"

namespace objects_test {

using Sandbox::ISandboxScrollList;
using Sandbox::SandboxBehaviourScrollList;

class FakeList : public engine::Behaviour, public ISandboxScrollList {
 public:
  const std::vector<std::string>& objectList() const override { return ids; }
  void InsertObjectID(int index, const std::string& objID, bool) override {
    if (std::find(ids.begin(), ids.end(), objID) != ids.end()) return;
    ids.insert(ids.begin() + std::clamp(index, 0, static_cast<int>(ids.size())), objID);
  }
  void RemoveObjectID(const std::string& objID) override { std::erase(ids, objID); }
  bool scrollsHorizontally() const override { return horizontal; }
  std::vector<VisibleCell> VisibleCells() const override { return cells; }
  engine::ScrollRect* scrollRect() const override { return nullptr; }

  std::vector<std::string> ids;
  std::vector<VisibleCell> cells;
  bool horizontal = true;
};

class ScrollListFixture : public ObjectBehaviourTest {
 protected:
  ScrollListFixture() {
    Sandbox::SandboxBehaviourTypes::RegisterClass<SandboxBehaviourScrollList>("SandboxBehaviourScrollList");
    System()->SetCurrentScene(PageNumber::P102);
  }
  ~ScrollListFixture() override {
    Sandbox::ScrollListHooks::npcPicker = nullptr;
    Sandbox::ScrollListHooks::npcMaxCount = nullptr;
    Sandbox::ScrollListHooks::petGrade = nullptr;
    Sandbox::ScrollListHooks::setIsFromList = nullptr;
  }

  // A list slot named `name` on `holder`, 20 wide, taking what its white list names.
  FakeList* MakeList(SandboxObject* holder, const std::string& name, Json whiteList = Json::array()) {
    SandboxSlot* slot = MakeSlot(holder, name, Tag::ScrollList, {0, 0}, {20, 2},
                                 {{"_maxObjectCount", -1}, {"_configs", {{"list", {{"whiteList", whiteList}}}}}});
    return GameObject::Create("View", slot->transform())->AddComponent<FakeList>();
  }
  // Visible cells at these local x positions, for data indices from `firstIndex` on; each has its
  // node at the cell's origin.
  static void ShowCells(FakeList* list, const std::vector<float>& xs, int firstIndex) {
    list->cells.clear();
    for (size_t i = 0; i < xs.size(); ++i) {
      GameObject* cell = GameObject::Create("Cell" + std::to_string(i), list->transform());
      cell->transform()->SetLocalPosition({xs[i], 0, 0});
      GameObject* node = GameObject::Create("ObjectNode", cell->transform());
      list->cells.push_back({cell->transform(), node->transform(), firstIndex + static_cast<int>(i)});
    }
  }
  // A saved object of the page: its record in the user file, named by its id.
  SandboxObject* Saved(const std::string& name, Vector2 at, const std::string& variety = "") {
    SandboxObject* obj = Toy(name, at);
    if (!variety.empty()) obj->SetVariety(variety);
    Sandbox::SandboxObjectDataT& record = obj->objectSerializeInfo();
    record.BirthPlace = "P102";
    record.Number = -1;
    System()->RootDataModel()->sandboxObjectDataDict_User[IdOf(obj)] = obj->objectSerializeInfoPtr();
    return obj;
  }
  static std::string IdOf(SandboxObject* obj) {
    return Sandbox::Extensions::UpdateObjectId(&obj->objectSerializeInfo()).value_or("");
  }
  // A record of an object that is not live, with its list priority.
  void Listed(FakeList* list, const std::string& id, double priority) {
    auto record = std::make_shared<Sandbox::SandboxObjectDataT>();
    record->ObjectId = id;
    record->ListPriority = priority;
    System()->RootDataModel()->sandboxObjectDataDict_User[id] = record;
    list->ids.push_back(id);
  }
  static SandboxBehaviour* ListBehaviour(FakeList* list, SandboxObject* obj) {
    return SandboxBehaviourManager::GetBehaviour(BehaviourType::ScrollList,
                                                 list->gameObject()->GetComponentInParent<SandboxSlot>(), obj);
  }
};

}  // namespace objects_test
