#pragma once
// Renders its camera once, on request, into a render texture of its own, showing only the chosen
// layers, and leaves the camera as it was. The photo toys read the texture and save it.

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/render_texture.h"
#include "engine/ui/canvas.h"

class CameraSnapshot : public engine::Behaviour {
 public:
  int cullingMask = -1;
  bool renderTextureSizeFollowScreen = true;
  int renderTextureWidth = 0;
  int renderTextureHeight = 0;

  template <class V>
  void VisitFields(V& v) {
    v("cullingMask", cullingMask);
    v("renderTextureSizeFollowScreen", renderTextureSizeFollowScreen);
    v("renderTextureWidth", renderTextureWidth);
    v("renderTextureHeight", renderTextureHeight);
  }

  void Snap();
  // Made on first use. Replacing it (a new size) destroys the old one under any reader.
  engine::RenderTexture* renderTexture();
  void SetRenderTextureSize(int width, int height);
  void SetRenderTextureSizeFollowScreen();
  void InitRenderTexture();

 protected:
  void Awake() override;

 private:
  void Replace(int width, int height);

  engine::Ref<engine::RenderTexture> _renderTexture;
  engine::Ref<engine::Canvas> _canvas;
};
