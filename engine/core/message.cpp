#include "engine/core/message.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

bool SendMessage(GameObject* target, std::string_view methodName, const std::any& value,
                 SendMessageOptions options) {
  if (!target || !target->IsAlive()) return false;
  bool received = false;
  // A receiver may add or remove components while it handles the message: walk a snapshot.
  for (IMessageReceiver* receiver : target->GetComponents<IMessageReceiver>())
    if (receiver->ReceiveMessage(methodName, value)) received = true;
  if (!received && options == SendMessageOptions::RequireReceiver)
    Log::Error(Tagged("SendMessage", std::string(methodName) + " has no receiver on " + target->Name()));
  return received;
}

}  // namespace engine
