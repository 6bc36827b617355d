/*
 * Sends each persistent target that still exists its message, then fires the runtime listeners.
 */
#include "engine/core/listener_event.h"

#include "engine/core/message.h"

namespace engine {

void ListenerEvent::Invoke() const {
  // Walks a copy, so a receiver may edit persistentCalls meanwhile.
  std::vector<PersistentListener> calls = persistentCalls;
  for (const PersistentListener& call : calls)
    if (GameObject* target = call.target.Get())
      SendMessage(target, call.methodName, call.boolArgument ? std::any(*call.boolArgument) : std::any());
  runtime_.Invoke();
}

}  // namespace engine
