#pragma once
// An OpenGL ES 3 context without any window or display, through EGL: Mesa's surfaceless platform
// (llvmpipe renders in software where no GPU is present), else the default display with a small
// pbuffer. CI machines and servers draw the same pixels as a desktop.

#include <memory>
#include <string>

#include "engine/render/graphics_context.h"

namespace engine {

class EglOffscreenContext {
 public:
  // A current context, or nullptr with the reason in `error`.
  static std::unique_ptr<GraphicsContext> Create(std::string& error);
};

}  // namespace engine
