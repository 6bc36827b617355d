#pragma once
// Shows a shader-toy asset on a mesh renderer and renders it every second frame while the main
// camera is near (within the screen's width in pixels × 0.006 world units horizontally).

#include <string>
#include <vector>

#include "effects/shadertoy/shader_toy_renderer_asset.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "sandbox/i_prefab_required_assets.h"

class ShaderToyRenderer : public engine::Behaviour, public IPrefabRequiredAssets {
 public:
  std::string assetPath;
  engine::Ref<engine::MeshRenderer> renderTarget;
  engine::Color color{1, 1, 1, 1};
  engine::Vector4 mousePosition{0, 0, 0, 0};

  template <class V>
  void VisitFields(V& v) {
    v("assetPath", assetPath);
    v("renderTarget", renderTarget);
    v("color", color);
  }

  void SetMousePosition(engine::Vector2 position);
  void ResetMousePosition();
  ShaderToyRendererAsset* data() const { return data_.Get(); }
  void data(ShaderToyRendererAsset* value) { data_ = value; }
  void GetRequiredAssets(std::vector<std::string>& assets) override { assets.push_back(assetPath); }

  // Whether this frame renders: an even engine frame, and the camera near enough.
  bool ShouldRender() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine FirstFrame();

  engine::Ref<ShaderToyRendererAsset> data_;
  engine::Ref<engine::Camera> mainCamera;
};
