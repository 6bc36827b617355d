#pragma once
// The data every UI event carries: the event system that sends it, whether a handler used it, and
// the selection. Event data lives in shared ownership so that a handler may keep it past the
// event (the record of a gesture stays the same object from press to release).

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine {

class BaseInputModule;
class EventSystem;

class BaseEventData : public std::enable_shared_from_this<BaseEventData> {
 public:
  explicit BaseEventData(EventSystem* eventSystem);
  virtual ~BaseEventData() = default;
  BaseEventData(const BaseEventData&) = delete;
  BaseEventData& operator=(const BaseEventData&) = delete;

  bool Used() const { return used_; }
  void Use() { used_ = true; }
  // Clears the used flag before the data is sent again.
  virtual void Reset() { used_ = false; }

  EventSystem* GetEventSystem() const { return eventSystem_.Get(); }
  BaseInputModule* CurrentInputModule() const;
  GameObject* SelectedObject() const;
  void SetSelectedObject(GameObject* selected);

 private:
  Ref<EventSystem> eventSystem_;
  bool used_ = false;
};

}  // namespace engine
