#pragma once
// A named event of a scene object, through which a button and the views meet: the button invokes
// it, the views add their handlers to `call`. A `predicate` gates it, and a `convert` decides
// when (or whether) the work runs, given it as an action. Events are held by shared pointer: an
// action that outlives its event does nothing.
//
//   auto click = GameObjectAdaptableEventShortcuts::GetEvent(go, InteractionType::OnClick);
//   int id = click->call.Add([](const AdaptableEvent::Args&) { Open(); });

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace Framework {

class AdaptableEvent : public std::enable_shared_from_this<AdaptableEvent> {
 public:
  using Args = std::vector<std::any>;
  using Action = std::function<void()>;

  explicit AdaptableEvent(std::string name) : name(std::move(name)) {}

  std::string name;
  std::function<bool()> predicate;
  std::function<void(Action)> convert;
  // The handlers: add to them, or clear and add to replace them.
  engine::Event<const Args&> call;

  // Ignored while the predicate says no. The action is formed only when `call` has handlers and
  // reads `call` when it runs; `convert`, when set, is handed the action (an empty one without
  // handlers), else it runs at once.
  void Invoke(const Args& args);
};

}  // namespace Framework
