#pragma once
// The table of special states per container element that decides whether waiting sub-events are
// held back by a later pause or stop. An element's entry may be empty.

#include <map>
#include <optional>
#include <vector>

#include "sound/special_state_cache.h"

namespace QVLibraryUnitySound {

class SubEventUnitManager {
 public:
  static const std::map<int, std::optional<SpecialStateCache>>& SpecialStates();
  // For an element: a new entry takes the record; an existing one only a record that is not Normal.
  // For -1: a Pause or Stop record goes to every element whose entry holds a Normal record.
  static void AddSpecialState(int elementId, const SpecialStateCache& record);
  // Resets an entry holding a record to Normal in place.
  static void RemoveSpecialState(int elementId);
  // Empties the element's entry when it is a pause.
  static void RemovePauseState(int elementId);
  static void RemoveAllPauseState();
  // None for an absent or empty entry.
  static std::optional<SpecialStateCache> GetSpecialState(int elementId);
  // Empties the table (the ids stay known).
  static void ClearSpecialStates();

 private:
  static std::map<int, std::optional<SpecialStateCache>>& States();
  static std::vector<int>& ElementIds();
};

}  // namespace QVLibraryUnitySound
