#pragma once
// Whether the pointer (the first finger, or the mouse) is over an element of the interface, so
// that the part canvases leave the touch to it. The one place the doodling page asks.

#include <functional>

namespace DoodlingInput {

// The check the common panels' pointer toolkit installs, in which its own over-interface flag
// counts too; until it does, only the event system is asked.
inline std::function<bool()> pointerOverInterface;

bool CheckMouseOnUI();

}  // namespace DoodlingInput
