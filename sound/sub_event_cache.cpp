/*
 * Holds delayed actions and runs them when their time comes. AddSubEventUnit files a unit, and
 * OnUpdate advances the units with one shared time. A unit that ends calls back into FileEnded,
 * which only notes it in a second map. RemoveSubEventUnit takes the noted units out after the
 * walk, so the indexes of the walk stay valid.
 */
#include "sound/sub_event_cache.h"

#include <algorithm>

#include "engine/core/time.h"
#include "sound/sub_event_unit_manager.h"

namespace QVLibraryUnitySound {
namespace {

// The pointer holds only until the map gains a key or is cleared.
std::vector<std::shared_ptr<SubEventUnit>>* FindList(SubEventCache::UnitMap& map, int key) {
  for (auto& [id, units] : map)
    if (id == key) return &units;
  return nullptr;
}

bool IsAllType(ExecuteSoundType type) { return EnumName(type).find("All") != std::string_view::npos; }

}  // namespace

void SubEventCache::AddSubEventUnit(int elementId, ExecuteSoundType type, float delay,
                                    std::function<void()> action) {
  // StopAll given element 7 is filed under -1, whereas Stop for element 7 is filed under 7.
  int key = IsAllType(type) ? -1 : elementId;
  // The callback keeps a raw pointer to this cache, so the cache must stay in place while its
  // units can still end.
  auto unit = std::make_shared<SubEventUnit>(type, key, _triggerIndex, delay, std::move(action),
                                             [this, key](SubEventUnit& ended) { FileEnded(key, ended); });
  AddSubEventUnitToCache(subEventUnits_, key, unit);
  ++_triggerIndex;
}

void SubEventCache::FileEnded(int elementId, const SubEventUnit& unit) {
  std::vector<std::shared_ptr<SubEventUnit>>* units = FindList(subEventUnits_, elementId);
  // The action may have dropped all units before its own unit reports its end; there is then
  // nothing to file.
  if (!units) return;
  for (const auto& candidate : *units) {
    if (candidate.get() == &unit) {
      AddUnitToRemoveDic(elementId, candidate);
      return;
    }
  }
}

void SubEventCache::AddUnitToRemoveDic(int elementId, const std::shared_ptr<SubEventUnit>& unit) {
  AddSubEventUnitToCache(removeSubEventUnits_, elementId, unit);
}

void SubEventCache::AddSubEventUnitToCache(UnitMap& map, int elementId,
                                           const std::shared_ptr<SubEventUnit>& unit) {
  std::vector<std::shared_ptr<SubEventUnit>>* units = FindList(map, elementId);
  if (!units) {
    map.emplace_back(elementId, std::vector<std::shared_ptr<SubEventUnit>>());
    // Fetched after the insertion, which may have moved the lists.
    units = &map.back().second;
  }
  if (std::find(units->begin(), units->end(), unit) == units->end()) units->push_back(unit);
}

void SubEventCache::OnUpdate() {
  if (subEventUnits_.empty()) return;
  double now = engine::Time::RealtimeSinceStartup();
  // Indexes, not iterators: an action may queue new units (they join this walk) or drop them all.
  for (size_t k = 0; k < subEventUnits_.size(); ++k) {
    for (size_t u = 0; k < subEventUnits_.size() && u < subEventUnits_[k].second.size(); ++u) {
      // This copy keeps the unit alive if its action clears the cache.
      std::shared_ptr<SubEventUnit> unit = subEventUnits_[k].second[u];
      unit->OnUpdate(now);
    }
  }
  RemoveSubEventUnit();
}

void SubEventCache::RemoveSubEventUnit() {
  for (auto& [key, ended] : removeSubEventUnits_) {
    std::vector<std::shared_ptr<SubEventUnit>>* units = FindList(subEventUnits_, key);
    if (!units) continue;
    std::erase_if(*units, [&ended = ended](const auto& unit) {
      return std::find(ended.begin(), ended.end(), unit) != ended.end();
    });
    // A paused unit still waits in its list, so its key is not empty and the state that holds it
    // stays.
    if (units->empty()) SubEventUnitManager::RemoveSpecialState(key);
  }
  removeSubEventUnits_.clear();
}

void SubEventCache::RemoveAllSubEventUnit() {
  subEventUnits_.clear();
  removeSubEventUnits_.clear();
  // Special states carry trigger indexes that are compared with those of units, so they are
  // emptied together with the restart of the count.
  _triggerIndex = 0;
  SubEventUnitManager::ClearSpecialStates();
}

size_t SubEventCache::UnitCount() const {
  size_t count = 0;
  for (const auto& [key, units] : subEventUnits_) count += units.size();
  return count;
}

}  // namespace QVLibraryUnitySound
