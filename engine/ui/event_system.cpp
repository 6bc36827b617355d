/*
 * Keeps the list of enabled event systems, of which the front one drives UI input. Its update
 * gathers the input modules on its object, lets each read input, settles which one is current and
 * has that one process the frame. Raycasts collect hits from the active raycasters into one list
 * and sort it frontmost first. Selection changes go through ExecuteEvents, guarded by a flag
 * against nested changes.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/ui/base_input_module.h"
#include "engine/ui/base_raycaster.h"
#include "engine/ui/execute_events.h"

namespace engine {
namespace {

constexpr const char* kTag = "EventSystem";

// In the order they were enabled; references, since an engine reset skips the disable hooks.
std::vector<Ref<EventSystem>>& Systems() {
  static std::vector<Ref<EventSystem>> systems;
  return systems;
}

// What orders one hit against the others, frontmost first: the raycasters' priorities, the
// hits' sorting, then per root raycaster (nearest root first) the drawing depth, the distance and
// the place in its raycaster's list. Depth compares only hits of the same root, so roots are
// ordered as wholes by their nearest hit before it.
struct SortKey {
  int sortOrderPriority;
  int renderOrderPriority;
  int sortingLayer;
  int sortingOrder;
  float rootDistance;
  // The order in which roots first appear among the hits. It separates roots whose nearest hits
  // are equally far, so that their depths are never compared with each other.
  size_t rootRank;
  int depth;
  float distance;
  float index;

  auto Tuple() const {
    // Tuples compare ascending, so fields where the larger value is in front are negated. They are
    // widened to 64 bits first, because negating INT_MIN, used for hits without a raycaster, would
    // overflow an int.
    return std::make_tuple(-static_cast<int64_t>(sortOrderPriority),
                           -static_cast<int64_t>(renderOrderPriority), -static_cast<int64_t>(sortingLayer),
                           -static_cast<int64_t>(sortingOrder), rootDistance, rootRank,
                           -static_cast<int64_t>(depth), distance, index);
  }
};

// Works in two passes, since a root's nearest distance is known only after all hits are seen. With
// equal priorities and sorting, root A with hits at 5 and 9 and root B with one at 7 order as both
// of A's, then B's.
void SortFrontmostFirst(std::vector<RaycastResult>& results) {
  struct RootInfo {
    float nearest;
    size_t rank;
  };
  std::map<const BaseRaycaster*, RootInfo> roots;
  std::vector<const BaseRaycaster*> rootOf(results.size(), nullptr);
  for (size_t i = 0; i < results.size(); ++i) {
    const BaseRaycaster* module = results[i].module.Get();
    const BaseRaycaster* root = module ? module->RootRaycaster() : nullptr;
    rootOf[i] = root;
    // The map's size is read before the insertion, so the first root gets rank 0 and the next 1.
    // Hits without a raycaster share the null root.
    auto [it, added] = roots.try_emplace(root, RootInfo{results[i].distance, roots.size()});
    if (!added) it->second.nearest = std::min(it->second.nearest, results[i].distance);
  }
  std::vector<std::pair<SortKey, RaycastResult>> keyed;
  keyed.reserve(results.size());
  for (size_t i = 0; i < results.size(); ++i) {
    const RaycastResult& r = results[i];
    const BaseRaycaster* module = r.module.Get();
    const RootInfo& root = roots.at(rootOf[i]);
    SortKey key{module ? module->SortOrderPriority() : INT_MIN,
                module ? module->RenderOrderPriority() : INT_MIN,
                r.sortingLayer,
                r.sortingOrder,
                root.nearest,
                root.rank,
                r.depth,
                r.distance,
                r.index};
    keyed.emplace_back(key, r);
  }
  // Stable, so hits with equal keys keep the order in which the raycasters reported them.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first.Tuple() < b.first.Tuple(); });
  for (size_t i = 0; i < keyed.size(); ++i) results[i] = keyed[i].second;
}

}  // namespace

EventSystem* EventSystem::Current() {
  // Dead references are dropped here as well, so the front entry is a live system whenever the
  // list is not empty.
  std::erase_if(Systems(), [](const Ref<EventSystem>& s) { return !s; });
  return Systems().empty() ? nullptr : Systems().front().Get();
}

void EventSystem::OnEnable() {
  // Removing this system before appending it rules out duplicates and puts a re-enabled system at
  // the back, behind those already enabled.
  std::erase_if(Systems(), [this](const Ref<EventSystem>& s) { return !s || s.Get() == this; });
  Systems().emplace_back(this);
}

void EventSystem::OnDisable() {
  // The module is told to deactivate while it is still the current one, then forgotten, so
  // enabling the system again starts with a fresh choice.
  if (BaseInputModule* module = currentInputModule_.Get()) {
    module->DeactivateModule();
    currentInputModule_.Reset();
  }
  std::erase_if(Systems(), [this](const Ref<EventSystem>& s) { return !s || s.Get() == this; });
}

bool EventSystem::IsFocused() const { return Application::IsFocused(); }

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData& pointer) {
  ENGINE_FAIL_COND_MSG(
      selecting_,
      Tagged(kTag, "the selection was changed while it was changing (from a select or deselect handler)"));
  // Selecting the object that is already selected sends no events.
  if (currentSelected_.Get() == selected) return;
  selecting_ = true;
  ExecuteEvents::Execute(currentSelected_.Get(), pointer, ExecuteEvents::deselectHandler);
  // Assigned between the two events: deselect handlers still see the old object as selected,
  // select handlers the new one. Execute catches what a handler throws, so the flag is cleared
  // afterwards.
  currentSelected_ = selected;
  ExecuteEvents::Execute(selected, pointer, ExecuteEvents::selectHandler);
  selecting_ = false;
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
  // Made on the first call and reused, for selection changes that come without event data of their
  // own.
  if (!dummyData_) dummyData_ = std::make_shared<BaseEventData>(this);
  dummyData_->Reset();
  SetSelectedGameObject(selected, *dummyData_);
}

void EventSystem::RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& raycastResults) {
  raycastResults.clear();
  BaseRaycaster::GetActiveRaycasters(raycasters_);
  for (BaseRaycaster* raycaster : raycasters_)
    if (raycaster->IsAlive()) raycaster->Raycast(eventData, raycastResults);
  SortFrontmostFirst(raycastResults);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  BaseInputModule* module = currentInputModule_.Get();
  return module && module->IsPointerOverGameObject(pointerId);
}

void EventSystem::RefreshModules() {
  modules_.clear();
  for (size_t i = 0; i < gameObject()->ComponentCount(); ++i) {
    auto* module = dynamic_cast<BaseInputModule*>(gameObject()->GetComponentAt(i));
    if (module && module->IsActiveAndEnabled()) modules_.push_back(module);
  }
}

void EventSystem::ChangeEventModule(BaseInputModule* module) {
  if (currentInputModule_.Get() == module) return;
  if (BaseInputModule* old = currentInputModule_.Get()) old->DeactivateModule();
  currentInputModule_ = module;
  if (module) module->ActivateModule();
}

void EventSystem::Update() {
  if (Current() != this) return;
  RefreshModules();
  // A current module that was disabled or taken off this object is deactivated before any module
  // is updated.
  if (currentInputModule_ &&
      std::find(modules_.begin(), modules_.end(), currentInputModule_.Get()) == modules_.end())
    ChangeEventModule(nullptr);
  // Every enabled module is updated, not just the current one, so that each can notice the input
  // that makes it ask for activation. One may destroy another, hence the check before each call.
  for (BaseInputModule* module : modules_)
    if (module->IsAlive()) module->UpdateModule();

  BaseInputModule* chosen = nullptr;
  for (BaseInputModule* module : modules_) {
    if (module->IsAlive() && module->IsModuleSupported() && module->ShouldActivateModule()) {
      chosen = module;
      break;
    }
  }
  // With no module asking and none current, the first supported one becomes the default. If one is
  // already current it simply stays, since a null choice changes nothing.
  if (!chosen && !currentInputModule_) {
    for (BaseInputModule* module : modules_) {
      if (module->IsAlive() && module->IsModuleSupported()) {
        chosen = module;
        break;
      }
    }
  }
  if (chosen) ChangeEventModule(chosen);
  // The module chosen this frame processes this frame too, so that a first press is not lost.
  if (BaseInputModule* module = currentInputModule_.Get()) module->Process();
}

}  // namespace engine
