/*
 * A lookup turns the object's handle into a 64-bit key, finds the entry in the index and then the
 * event by name in that entry's map. The vector owns the entries and the index only points at
 * them, so the two must change together.
 */
#include "flow/game_object_adaptable_event_shortcuts.h"

#include <algorithm>

namespace Framework {

GameObjectAdaptableEventShortcuts::State& GameObjectAdaptableEventShortcuts::state() {
  static State s;
  return s;
}

// The generation fills the upper 32 bits: generation 2 with index 5 gives 0x0000000200000005.
uint64_t GameObjectAdaptableEventShortcuts::KeyOf(engine::ObjectHandle handle) {
  return (static_cast<uint64_t>(handle.generation) << 32) | handle.index;
}

GameObjectAdaptableEventShortcuts::Events& GameObjectAdaptableEventShortcuts::GetGameObjectEvents(
    const engine::GameObject* go) {
  State& s = state();
  uint64_t key = KeyOf(go->Handle());
  if (auto it = s.index.find(key); it != s.index.end()) return it->second->events;
  auto entry = std::make_unique<Entry>();
  entry->object = go->Handle();
  // The entry sits behind a unique_ptr, so this address holds while the vector grows or is swept.
  Entry* added = entry.get();
  s.entries.push_back(std::move(entry));
  s.index.emplace(key, added);
  // The sweep never drops the new entry: its object is alive.
  if (++s._tick % 100 == 0) ClearInvalidGameObjectEvents();
  return added->events;
}

std::shared_ptr<AdaptableEvent> GameObjectAdaptableEventShortcuts::GetGameObjectEvent(
    const engine::GameObject* go, std::string_view name) {
  Events& events = GetGameObjectEvents(go);
  // A new name first yields an empty pointer in the map, filled on the next line.
  std::shared_ptr<AdaptableEvent>& event = events[std::string(name)];
  if (!event) event = std::make_shared<AdaptableEvent>(std::string(name));
  return event;
}

void GameObjectAdaptableEventShortcuts::ClearInvalidGameObjectEvents() {
  State& s = state();
  std::erase_if(s.entries, [&s](const std::unique_ptr<Entry>& e) {
    if (e->object.IsAlive()) return false;
    // The index goes first, while the entry that supplies the key still exists.
    s.index.erase(KeyOf(e->object));
    return true;
  });
}

size_t GameObjectAdaptableEventShortcuts::entryCount() { return state().entries.size(); }

void GameObjectAdaptableEventShortcuts::Reset() { state() = State{}; }

}  // namespace Framework
