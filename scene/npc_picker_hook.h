#pragma once
// Where a sandbox page reaches the doll and pet picker, which is built apart from the page: the
// picker fills the hook while it lives (or scene start-up fills it with a lookup of the live
// picker), and an empty hook means there is no picker.

#include <functional>

namespace Sandbox {

struct NpcPickerHook {
  // Fills the live picker's doll and pet lists; does nothing when no picker lives.
  static inline std::function<void()> initHumanAndPetList;
};

}  // namespace Sandbox
