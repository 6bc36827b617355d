/*
 * Keeps one process-wide map from element id to an optional special state, beside a list of the
 * ids seen so far. Records enter through AddSpecialState, for one element or broadcast with -1,
 * and the remove calls either put an entry back to Normal or empty it. The difference matters: a
 * broadcast reaches only entries holding a Normal record, so an emptied entry is passed over until
 * its element gets a pause or stop of its own.
 */
#include "sound/sub_event_unit_manager.h"

#include <algorithm>

namespace QVLibraryUnitySound {

std::map<int, std::optional<SpecialStateCache>>& SubEventUnitManager::States() {
  static std::map<int, std::optional<SpecialStateCache>> states;
  return states;
}

std::vector<int>& SubEventUnitManager::ElementIds() {
  static std::vector<int> ids;
  return ids;
}

const std::map<int, std::optional<SpecialStateCache>>& SubEventUnitManager::SpecialStates() {
  return States();
}

void SubEventUnitManager::AddSpecialState(int elementId, const SpecialStateCache& record) {
  auto& states = States();
  if (elementId != -1) {
    auto it = states.find(elementId);
    if (it != states.end()) {
      // An existing entry, even an empty one, ignores a Normal record, so adding Normal cannot
      // lift a standing pause or stop.
      if (record.State != EventSpecialState::Normal) it->second = record;
    } else {
      states.emplace(elementId, record);
      std::vector<int>& ids = ElementIds();
      if (std::find(ids.begin(), ids.end(), elementId) == ids.end()) ids.push_back(elementId);
    }
    return;
  }
  if (record.State == EventSpecialState::Normal) return;
  // Every element gets its own copy, so that resetting one element leaves the others.
  for (int id : ElementIds()) {
    // Ids outlive ClearSpecialStates, so a listed id may have no entry here.
    auto it = states.find(id);
    if (it == states.end() || !it->second) continue;
    if (it->second->State == EventSpecialState::Normal) it->second = record;
  }
}

void SubEventUnitManager::RemoveSpecialState(int elementId) {
  auto it = States().find(elementId);
  if (it != States().end() && it->second) it->second->Reset();
}

void SubEventUnitManager::RemovePauseState(int elementId) {
  auto it = States().find(elementId);
  if (it != States().end() && it->second && it->second->State == EventSpecialState::Pause) it->second.reset();
}

void SubEventUnitManager::RemoveAllPauseState() {
  for (auto& [id, entry] : States())
    if (entry && entry->State == EventSpecialState::Pause) entry.reset();
}

std::optional<SpecialStateCache> SubEventUnitManager::GetSpecialState(int elementId) {
  auto it = States().find(elementId);
  if (it == States().end()) return std::nullopt;
  return it->second;
}

void SubEventUnitManager::ClearSpecialStates() { States().clear(); }

}  // namespace QVLibraryUnitySound
