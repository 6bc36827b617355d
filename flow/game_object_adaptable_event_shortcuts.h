#pragma once
// The named events of scene objects, made on first ask: whoever asks first (the firing button or
// the listening view) makes the event, and both share it. Entries of destroyed objects are swept
// on every 100th new object.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"
#include "flow/adaptable_event.h"

namespace Framework {

class GameObjectAdaptableEventShortcuts {
 public:
  using Events = std::unordered_map<std::string, std::shared_ptr<AdaptableEvent>>;

  static Events& GetGameObjectEvents(const engine::GameObject* go);
  static std::shared_ptr<AdaptableEvent> GetGameObjectEvent(const engine::GameObject* go,
                                                            std::string_view name);

  static std::shared_ptr<AdaptableEvent> GetEvent(const engine::GameObject* go, std::string_view name) {
    return GetGameObjectEvent(go, name);
  }
  static std::shared_ptr<AdaptableEvent> GetEvent(const engine::Transform* transform, std::string_view name) {
    return GetGameObjectEvent(transform->gameObject(), name);
  }
  static Events& GetEvents(const engine::GameObject* go) { return GetGameObjectEvents(go); }
  static Events& GetEvents(const engine::Transform* transform) {
    return GetGameObjectEvents(transform->gameObject());
  }

  static void ClearInvalidGameObjectEvents();

  // Objects with an entry, destroyed ones included (tests of the sweep).
  static size_t entryCount();
  // Forgets every entry and the count (tests).
  static void Reset();

 private:
  struct Entry {
    engine::ObjectHandle object;
    Events events;
  };
  struct State {
    // In the order the objects were entered; `index` finds an object's entry by its handle, which
    // no later object shares.
    std::vector<std::unique_ptr<Entry>> entries;
    std::unordered_map<uint64_t, Entry*> index;
    int _tick = 0;
  };
  static State& state();
  static uint64_t KeyOf(engine::ObjectHandle handle);
};

}  // namespace Framework
