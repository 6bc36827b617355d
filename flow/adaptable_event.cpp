#include "flow/adaptable_event.h"

namespace Framework {

void AdaptableEvent::Invoke(const Args& args) {
  if (predicate && !predicate()) return;
  Action action;
  if (!call.Empty()) {
    // The converter may run the action after the event is gone; then it does nothing.
    action = [weak = weak_from_this(), args] {
      if (std::shared_ptr<AdaptableEvent> self = weak.lock()) self->call.Invoke(args);
    };
  }
  if (convert) {
    convert(std::move(action));
  } else if (action) {
    action();
  }
}

}  // namespace Framework
