/*
 * Passes the drawing calls of a feature's pass on to the backend it was given, and takes a feature
 * out of the frame renderer when it is destroyed.
 */
#include "engine/render/renderer_feature.h"

#include "engine/render/frame_renderer.h"

namespace engine {

RendererFeature::~RendererFeature() { FrameRenderer::RemoveRendererFeature(this); }

bool RenderPassContext::HasRenderers(std::span<const std::string> passTags, int layerMask) const {
  return backend_.HasRenderers(passTags, layerMask);
}

int RenderPassContext::DrawRenderers(RenderTexture& target, std::span<const std::string> passTags, int layerMask) {
  return backend_.DrawRenderers(target, passTags, layerMask);
}

void RenderPassContext::BlitToCamera(Texture* source, Material* material) { backend_.BlitToCamera(source, material); }

}  // namespace engine
