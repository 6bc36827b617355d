/*
 * Holds weakly checked references to its toggles and turns the others off through their own
 * setters.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  if (!toggle) return;
  for (const Ref<Toggle>& t : toggles_)
    if (t.Get() == toggle) return;
  toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  // Entries whose toggle is gone are dropped along the way.
  std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
  // A copy: a listener may change the group.
  std::vector<Ref<Toggle>> toggles = toggles_;
  // Listeners of the others hear this change. It cannot loop, since a toggle calls back here only
  // when turning on.
  for (const Ref<Toggle>& t : toggles)
    if (Toggle* other = t.Get(); other && other != toggle) other->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->IsOn(); });
}

}  // namespace engine
