#pragma once
// Named messages to the components of one scene object: every component of the object that
// receives messages is offered it, in component order. A component receives messages by
// implementing IMessageReceiver and answering the names it knows.
//
//   engine::SendMessage(doll->transform()->Find("Main")->gameObject(), "NpcMaskSet",
//                       std::make_tuple(true, interaction));

#include <any>
#include <string_view>

namespace engine {

class GameObject;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

class IMessageReceiver {
 public:
  virtual ~IMessageReceiver() = default;
  // True when the component knows the message (and has acted on it).
  virtual bool ReceiveMessage(std::string_view methodName, const std::any& value) = 0;
};

// Offers the message to every receiving component of `target`. With RequireReceiver a message
// that no component knows is logged as an error. False when no component knew it (or `target`
// is none).
bool SendMessage(GameObject* target, std::string_view methodName, const std::any& value = {},
                 SendMessageOptions options = SendMessageOptions::RequireReceiver);

}  // namespace engine
