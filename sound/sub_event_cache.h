#pragma once
// The waiting sub-events, filed by container element id (or -1 for the actions on everything) in
// trigger order; advanced once per frame by the play container manager.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "sound/sub_event_unit.h"

namespace QVLibraryUnitySound {

class SubEventCache {
 public:
  // Keys in the order they were first used; an emptied list keeps its key.
  using UnitMap = std::vector<std::pair<int, std::vector<std::shared_ptr<SubEventUnit>>>>;

  // Queues an action after `delay` seconds of real time; types whose name contains "All" are filed
  // under -1.
  void AddSubEventUnit(int elementId, ExecuteSoundType type, float delay, std::function<void()> action);
  // Advances every unit, then drops the ones that ended.
  void OnUpdate();
  void AddUnitToRemoveDic(int elementId, const std::shared_ptr<SubEventUnit>& unit);
  static void AddSubEventUnitToCache(UnitMap& map, int elementId, const std::shared_ptr<SubEventUnit>& unit);
  void RemoveSubEventUnit();
  // Drops every unit, restarts the trigger order and empties the special-state table.
  void RemoveAllSubEventUnit();

  const UnitMap& SubEventUnits() const { return subEventUnits_; }
  size_t UnitCount() const;
  int TriggerIndex() const { return _triggerIndex; }

 private:
  void FileEnded(int elementId, const SubEventUnit& unit);

  UnitMap subEventUnits_;
  UnitMap removeSubEventUnits_;
  int _triggerIndex = 0;
};

}  // namespace QVLibraryUnitySound
