#pragma once
// A pass that the frame renderer runs for every camera after the camera's renderers and before
// its canvases: it draws the renderers whose shaders carry a pass tag (which the camera's own
// pass leaves out) into render textures, and copies pictures through materials, at last into the
// camera's colour target. Features are registered with the frame renderer and run in that order.

#include <span>
#include <string>
#include <vector>

namespace engine {

class Camera;
class Material;
class Renderer;
class RenderTexture;
class Texture;

// What a feature's pass may do for one camera; made by the frame renderer.
class RenderPassContext {
 public:
  Camera& camera() const { return camera_; }
  // The camera's size in pixels.
  int width() const { return width_; }
  int height() const { return height_; }

  // Whether the camera sees a renderer on `layerMask` whose shader carries one of the tags.
  bool HasRenderers(std::span<const std::string> passTags, int layerMask) const;
  // Clears `target` to transparent black and draws into it the camera's renderers on `layerMask`
  // whose shaders carry one of the tags, back to front as the camera sorts them. Answers the
  // renderers drawn.
  int DrawRenderers(RenderTexture& target, std::span<const std::string> passTags, int layerMask);
  // Copies `source` over the camera's viewport of its colour target through the material's
  // program, blended as its "_SrcBlend" and "_DstBlend" say (source alpha over when unset).
  void BlitToCamera(Texture* source, Material* material);

  // For the frame renderer.
  struct Backend {
    virtual ~Backend() = default;
    virtual bool HasRenderers(std::span<const std::string> passTags, int layerMask) const = 0;
    virtual int DrawRenderers(RenderTexture& target, std::span<const std::string> passTags, int layerMask) = 0;
    virtual void BlitToCamera(Texture* source, Material* material) = 0;
  };
  RenderPassContext(Camera& camera, int width, int height, Backend& backend)
      : camera_(camera), width_(width), height_(height), backend_(backend) {}

 private:
  Camera& camera_;
  int width_, height_;
  Backend& backend_;
};

class RendererFeature {
 public:
  virtual ~RendererFeature();
  // Whether the pass has work for the camera; a frame with none may be left undrawn when it
  // equals the frame the screen shows.
  virtual bool WantsPass(const RenderPassContext& context) const = 0;
  virtual void Execute(RenderPassContext& context) = 0;
};

}  // namespace engine
