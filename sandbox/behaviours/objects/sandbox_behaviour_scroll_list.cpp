/*
 * An object joins a scrolling list through InsertObject, which serves both a drop and a restore. A
 * drop finds its index from the visible cells, inserts the id, gives the record a priority between
 * its neighbours and saves it; a restore looks its id up in the list and writes nothing. The
 * priority can be worked out only once the id is in the list, and must be in the record before the
 * save. OnEnd removes the id again and saves the object as one outside the list.
 */
#include "sandbox/behaviours/objects/sandbox_behaviour_scroll_list.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_mask_interaction.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/invariant.h"
#include "sandbox/behaviours/objects/doll_deployers.h"
#include "sandbox/behaviours/objects/object_behaviour_hooks.h"
#include "sandbox/behaviours/objects/object_behaviour_support.h"
#include "sandbox/behaviours/objects/scroll_list_hooks.h"
#include "state/sandbox_analytics.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_maskable.h"
#include "sandbox/sandbox_object_tween.h"
#include "sandbox/sandbox_slot.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_object_system.h"

namespace Sandbox {

namespace {

constexpr float kTiltSeconds = 0.2f;

bool Holds(const std::vector<std::string>& list, std::string_view entry) {
  return std::find(list.begin(), list.end(), entry) != list.end();
}

// The file name of the object's template: the id's last path part, cut at ".prefab".
std::string TemplateName(const std::string& objectId) {
  std::string last;
  size_t start = 0;
  // Walks the parts between slashes and keeps the last one that is not empty, so "a/b/Cat.prefab"
  // and "a/b/Cat.prefab/" both give "Cat". An empty id gives an empty name.
  while (start <= objectId.size()) {
    const size_t slash = std::min(objectId.find('/', start), objectId.size());
    if (slash > start) last = objectId.substr(start, slash - start);
    start = slash + 1;
  }
  const size_t prefab = last.find(".prefab");
  return prefab == std::string::npos ? last : last.substr(0, prefab);
}

}  // namespace

bool SandboxBehaviourScrollList::Filter() {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  if (slot == nullptr || obj == nullptr || slot->slotTag() != SandboxSlot::SlotTag::ScrollList) return false;
  return slot->configs().list.IsMatched(*slot, *obj);
}

bool SandboxBehaviourScrollList::Overlap() {
  return ObjectBehaviourSupport::GiverInsideReceiver(receiver(), giver());
}

// An entry in the extra list skips the place limits, but never a full slot.
bool SandboxBehaviourScrollList::IsEnabled() {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  if (slot == nullptr || obj == nullptr || slot->isFull()) return false;
  if (slot->configs().list.IsExtra(*slot, *obj)) return true;
  return slot->configs().place.IsMatched(*slot, *obj);
}

// Looked up among the slot's children on each call and may be null, so callers check the result.
ISandboxScrollList* SandboxBehaviourScrollList::List() const {
  SandboxSlot* slot = receiver();
  return slot ? slot->gameObject()->GetComponentInChildren<ISandboxScrollList>(false) : nullptr;
}

// ---- Start and restore --------------------------------------------------------------------------

void SandboxBehaviourScrollList::OnStart(const BehaviourArgs*) {
  if (receiver() == nullptr || giver() == nullptr) return;
  _tween.Kill();
  InsertObject(false);
  if (giver()->variety() == "Adult" && SandboxObjectBehaviourHooks::setBodyInt)
    SandboxObjectBehaviourHooks::setBodyInt(*giver(), 2);
  TrackYQ(2);
}

// Leaves out the body state and the pick report, which belong to a drop by the player.
void SandboxBehaviourScrollList::Deserialize() {
  if (receiver() == nullptr || giver() == nullptr) return;
  InsertObject(true);
}

// A deflection angle other than 0 applies to whatever enters the list and wins over the stick
// angle. With 0, just a stick in a list that inclines sticks is turned, by kStickAngle. A restore
// sets the angle at once, a drop turns to it.
void SandboxBehaviourScrollList::Tilt(bool isUnserialize) {
  SandboxObject* obj = giver();
  const auto& settings = receiver()->configs().scrollList;
  const bool stick = settings.isInclineStick && obj->configs().property.isStick;
  if (!stick && settings.deflectionAngle == 0.0f) return;
  const float angle = settings.deflectionAngle != 0.0f ? settings.deflectionAngle : kStickAngle;
  if (isUnserialize) {
    obj->SetLocalEulerAngles(angle);
    return;
  }
  _tween = SandboxObjectTween::DoLocalRotate(obj, angle, kTiltSeconds);
}

// Returns the data index of the first visible cell at or to the right of the drop point, so the
// giver goes in before it. With cells at x 0, 100 and 200 holding indexes 3, 4 and 5, a drop at
// 120 gives 5, and one at 250 gives 6 and sets afterEnd. That flag means past the last visible
// cell, not past the end of the whole list. Without visible cells the index is 0.
int SandboxBehaviourScrollList::DropIndex(ISandboxScrollList& list, bool& afterEnd, int& visibleCells) const {
  std::vector<ISandboxScrollList::VisibleCell> cells = list.VisibleCells();
  visibleCells = static_cast<int>(cells.size());
  afterEnd = false;
  if (cells.empty()) return 0;
  // Cells at the same place keep the list's order, so a drop repeats exactly.
  std::stable_sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
    return a.cell->LocalPosition().x < b.cell->LocalPosition().x;
  });
  const engine::Vector3 at = giver()->transform()->Position();
  for (const ISandboxScrollList::VisibleCell& c : cells) {
    // The drop point is brought into the space of the cell node's parent, because the node's
    // position it is compared with is local to that parent.
    engine::Transform* space = c.node->Parent();
    const float x = space ? space->InverseTransformPoint(at).x : at.x;
    if (c.node->LocalPosition().x >= x) return c.dataIndex;
  }
  afterEnd = true;
  return cells.back().dataIndex + 1;
}

void SandboxBehaviourScrollList::InsertObject(bool isUnserialize) {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  slot->AddObject(obj, true);
  Tilt(isUnserialize);

  ISandboxScrollList* list = List();
  const Text objectId = Extensions::UpdateObjectId(&obj->objectSerializeInfo());
  const std::string id = objectId.value_or("");
  if (list != nullptr) {
    // DropIndex compares x alone, so a vertical list has to be a horizontal one that is rotated.
    // The error is just logged and the insert goes ahead.
    if (!list->scrollsHorizontally()) LogError("只支持横向列表 竖向通过旋转实现");
    bool afterEnd = false;
    int visibleCells = 0;
    int index = 0;
    if (isUnserialize) {
      const auto& ids = list->objectList();
      // An id the list does not hold yields the size of the list, which is the index for
      // appending.
      index = static_cast<int>(std::find(ids.begin(), ids.end(), id) - ids.begin());
    } else {
      index = DropIndex(*list, afterEnd, visibleCells);
    }
    list->InsertObjectID(index, id, isUnserialize);
    Log("InsetIndex:" + std::to_string(index));

    if (!isUnserialize) {
      // Needs the id already inserted, because it finds the neighbours by the id's place in the
      // list; the save below then writes the priority it stores.
      StorePriority(*list, id);
      const auto& white = slot->configs().list.whiteList;
      const bool toBirth = Holds(white, "Adult") || Holds(white, "Pet") || Holds(white, "P106_Horse");
      if (auto* system = GetArchitecture()->GetSystem<SandboxObjectSystem>())
        system->SerializeObjectAndBehaviour(*obj, true, toBirth, true);
      if (afterEnd) {
        // Counted after the insert, while visibleCells was counted before it, so the new id is
        // part of the difference.
        const int ids = static_cast<int>(list->objectList().size());
        if (std::optional<float> nudge = ScrollNudge(ids, visibleCells))
          slot->StartCoroutine(NudgeScroll(engine::Ref<engine::ScrollRect>(list->scrollRect()), *nudge));
      }
    }
  }

  // Limits drawing to the inside of the sprite mask, so the parts of the object beyond it are not
  // shown. This happens even when the slot has no list.
  SandboxObjectMaskable::GetMaskable(obj)->SetMask(engine::SpriteMaskInteraction::VisibleInsideMask, false, true);
  if (obj->variety() == "Adult" && ScrollListHooks::setIsFromList) ScrollListHooks::setIsFromList(*obj, true);
}

// Gives a value that keeps priorities rising from left to right without touching the neighbours.
// Between 1 and 2 it is 1.5. A first entry gets 0, or one step below its right neighbour when that
// is 0 or less; a last entry gets 1, or one step above its left neighbour when that is 1 or more.
// A lone entry gets 0.
double SandboxBehaviourScrollList::ListPriorityBetween(int p, int count, double left, double right) {
  const bool last = p >= count - 1;
  if (p <= 0 && last) return 0.0;
  if (p <= 0) return right <= 0.0 ? right - kPriorityStep : 0.0;
  if (!last) return (left + right) * 0.5;
  return left >= 1.0 ? left + kPriorityStep : 1.0;
}

void SandboxBehaviourScrollList::StorePriority(ISandboxScrollList& list, const std::string& id) {
  const auto& ids = list.objectList();
  const int count = static_cast<int>(ids.size());
  const int p = static_cast<int>(std::find(ids.begin(), ids.end(), id) - ids.begin());
  Log("ListIndex:" + std::to_string(p));
  auto* system = GetArchitecture()->GetSystem<SandboxObjectSystem>();
  // A neighbour without a record reads as priority 0, the value a new record starts with.
  auto priorityOf = [&](int at, const char* label) {
    SandboxObjectSystem::RecordPtr record = system ? system->DownloadData(ids[at], false) : nullptr;
    const double value = record ? record->ListPriority : 0.0;
    Log(std::string(label) + Invariant::FormatDouble(value));
    return value;
  };
  double left = 0.0;
  double right = 0.0;
  if (p > 0) left = priorityOf(p - 1, "LeftListPriority:");
  if (p >= 0 && p < count - 1) right = priorityOf(p + 1, "RightListPriority:");
  // Equal neighbours leave no room between them: the mean is the same value again, so the order of
  // the three is no longer told by priority. It is logged and stored all the same.
  if (p > 0 && p < count - 1 && left == right) LogError("LeftListPriority==RightListPriority");
  const double priority = ListPriorityBetween(p, count, left, right);
  Log("ListPriority:" + Invariant::FormatDouble(priority));
  SandboxObjectDataT& record = giver()->objectSerializeInfo();
  record.ListPriority = priority;
  // Cleared while the object belongs to the list; OnEnd sets it again on take-out.
  record.Deserializable = false;
}

std::optional<float> SandboxBehaviourScrollList::ScrollNudge(int ids, int visibleCells) {
  // With a cell for every id the list cannot scroll, and the share would divide by zero.
  if (ids - visibleCells <= 0) return std::nullopt;
  // The scroll position runs from 0 to 1 over the cells out of view, so this is the share of one
  // cell: 10 ids with 6 visible cells give 0.25.
  return 1.0f / static_cast<float>(ids - visibleCells);
}

engine::Routine SandboxBehaviourScrollList::NudgeScroll(engine::Ref<engine::ScrollRect> scroll, float by) {
  // Waits a frame after the insert before scrolling; the scroll view may be destroyed in that
  // time, hence the check that follows.
  co_await engine::NextFrame{};
  if (!scroll) co_return;
  const engine::Vector2 at = scroll->NormalizedPosition();
  scroll->SetNormalizedPosition({at.x + by, at.y});
}

// ---- Take-out ----------------------------------------------------------------------------------

void SandboxBehaviourScrollList::OnEnd() {
  _tween.Kill();
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  if (slot == nullptr || obj == nullptr) return;
  if (ISandboxScrollList* list = List()) list->RemoveObjectID(Extensions::UpdateObjectId(&obj->objectSerializeInfo()).value_or(""));
  slot->RemoveObject(obj, nullptr);
  if (lastStatus() != BehaviourStatus::Started) return;
  obj->objectSerializeInfo().Deserializable = true;
  if (auto* system = GetArchitecture()->GetSystem<SandboxObjectSystem>())
    system->SerializeObjectAndBehaviour(*obj, false, false, true);
}

// ---- Pick report --------------------------------------------------------------------------------

void SandboxBehaviourScrollList::TrackYQ(int trackid) {
  SandboxObject* obj = giver();
  if (obj == nullptr) return;
  int grade = 0;
  if (obj->variety() == "Adult") {
    const IDeployersGenerator* generator = IDeployersGenerator::On(obj->mainSlot());
    grade = generator != nullptr && generator->IsAdult() ? 3 : 2;
  } else if (obj->variety() == "Pet") {
    grade = (ScrollListHooks::petGrade ? ScrollListHooks::petGrade(*obj) : 0) + 1;
  } else {
    return;
  }
  const std::string name = TemplateName(obj->objectSerializeInfo().ObjectId.value_or(""));
  SandboxAnalytics::Track("pick", {std::to_string(trackid), name, std::to_string(grade)});
}

}  // namespace Sandbox
