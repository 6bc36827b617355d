#pragma once
// Whether the pointer (the first finger, or the mouse) is over an element of the interface, so
// that the part canvases leave the touch to it. The one place the doodling page asks.

namespace DoodlingInput {

bool CheckMouseOnUI();

}  // namespace DoodlingInput
