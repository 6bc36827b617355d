/*
 * Holds the parts of event sending that do not depend on the handler type, so the templates in the
 * header can share them.
 */
#include "engine/ui/execute_events.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace engine {

bool ExecuteEvents::ShouldSendTo(Component* component) {
  // This check must come first: the static_cast below is valid only for behaviours. Other
  // components have no enabled state to test.
  if (!component->Type().isBehaviour) return true;
  return static_cast<Behaviour*>(component)->IsActiveAndEnabled();
}

GameObject* ExecuteEvents::ParentObject(GameObject* go) {
  Transform* parent = go->transform()->Parent();
  return parent ? parent->gameObject() : nullptr;
}

void ExecuteEvents::ReportFailure(Component* handler, const char* what) {
  Log::Error(Tagged("EventSystem",
                    "a handler of " + handler->Type().name + " on '" + handler->Name() + "' threw: " + what));
}

}  // namespace engine
