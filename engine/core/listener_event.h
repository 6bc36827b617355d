#pragma once
// An event with two kinds of listeners: persistent ones, authored on a template (a target object
// and the name of a message it receives, see message.h), and runtime ones added by code. Invoking
// calls the persistent listeners in their order, then the runtime ones in the order added. A
// persistent listener may carry a bool for its message.
//
//   "onClick": {"persistentCalls": [{"target": "Lid", "methodName": "Open"},
//                                   {"target": "Lamp", "methodName": "Light", "boolArgument": true}]}

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine {

struct PersistentListener {
  Ref<GameObject> target;
  std::string methodName;
  // Sent with the message when set; the message goes without a value otherwise.
  std::optional<bool> boolArgument;

  template <class V>
  void VisitFields(V& v) {
    v("target", target);
    v("methodName", methodName);
    v("boolArgument", boolArgument);
  }
};

class ListenerEvent {
 public:
  virtual ~ListenerEvent() = default;

  int AddListener(std::function<void()> listener) { return runtime_.Add(std::move(listener)); }
  void RemoveListener(int id) { runtime_.Remove(id); }
  // Removes the runtime listeners; the persistent ones stay.
  void RemoveAllListeners() { runtime_.Clear(); }
  int GetPersistentEventCount() const { return static_cast<int>(persistentCalls.size()); }
  size_t RuntimeListenerCount() const { return runtime_.Count(); }

  // A persistent listener whose target is gone is skipped; one whose target has no receiver of
  // its message is logged.
  void Invoke() const;

  std::vector<PersistentListener> persistentCalls;

  template <class V>
  void VisitFields(V& v) {
    v("persistentCalls", persistentCalls);
  }

 private:
  Event<> runtime_;
};

}  // namespace engine
