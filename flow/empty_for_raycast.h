#pragma once
// A UI graphic that draws nothing and still takes the canvas's pointer hits on its rectangle:
// adding it makes an object receive touches.

#include "engine/ui/graphic.h"

namespace Framework {

class EmptyForRaycast : public engine::Graphic {};

}  // namespace Framework
