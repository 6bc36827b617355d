#pragma once
// A named list of drawing commands recorded once and run on request (Graphics::ExecuteCommandBuffer):
// setting the render target, clearing it and copying a texture through one pass of a material.
// Clear empties the list for recording anew.
//
//   buffer->Clear();
//   buffer->SetRenderTarget(rt);
//   buffer->Blit(black, rt, material, 0);
//   engine::Graphics::ExecuteCommandBuffer(*buffer);

#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace engine {

class CommandBuffer : public Object {
 public:
  enum class Kind { SetRenderTarget, ClearRenderTarget, Blit };
  struct Command {
    Kind kind = Kind::Blit;
    Ref<Texture> source;
    Ref<RenderTexture> target;
    Ref<Material> material;
    int pass = -1;
    bool clearDepth = false;
    bool clearColor = false;
    Color color;
  };

  void Clear() { commands_.clear(); }
  void SetRenderTarget(RenderTexture* target) {
    Command c;
    c.kind = Kind::SetRenderTarget;
    c.target = target;
    commands_.push_back(c);
  }
  void ClearRenderTarget(bool clearDepth, bool clearColor, const Color& color) {
    Command c;
    c.kind = Kind::ClearRenderTarget;
    c.clearDepth = clearDepth;
    c.clearColor = clearColor;
    c.color = color;
    commands_.push_back(c);
  }
  // A copy as Graphics::Blit makes it; no material copies plainly.
  void Blit(Texture* source, RenderTexture* dest, Material* mat = nullptr, int pass = -1) {
    Command c;
    c.kind = Kind::Blit;
    c.source = source;
    c.target = dest;
    c.material = mat;
    c.pass = pass;
    commands_.push_back(c);
  }

  const std::vector<Command>& Commands() const { return commands_; }
  size_t size() const { return commands_.size(); }

 private:
  std::vector<Command> commands_;
};

}  // namespace engine
