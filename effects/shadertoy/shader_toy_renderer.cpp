/*
 * Ties a scene object to an asset that others may share: Awake loads and connects it, a routine
 * begun in Start applies colour and material a frame later, Update renders it and OnDestroy counts
 * this renderer out. A failed load leaves data_ null, which the later steps test for. Colour and
 * mouse position land in the asset's passes, so renderers sharing it affect each other.
 */
#include "effects/shadertoy/shader_toy_renderer.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/screen.h"
#include "foundation/utilities.h"

void ShaderToyRenderer::Awake() {
  if (assetPath.empty()) return;
  data_ = Utilities::LoadByRelativePath<ShaderToyRendererAsset>(assetPath, "");
  if (!data_) return;
  data_->AddRenderer();
  data_->Init();
}

void ShaderToyRenderer::Start() { StartCoroutine(FirstFrame()); }

engine::Routine ShaderToyRenderer::FirstFrame() {
  mainCamera = engine::Camera::main();
  co_await engine::NextFrame{};
  if (!data_) co_return;
  data_->SetImageBaseColor(color);
  if (renderTarget) renderTarget->SetSharedMaterial(data_->mainMaterial.Get());
}

bool ShaderToyRenderer::ShouldRender() const {
  if (!data_ || engine::Time::FrameCount() % 2 != 0 || !mainCamera) return false;
  // Only x counts: at a width of 1920 the limit is 11.52, so a camera 10 away renders and one 20
  // away does not.
  const float distance = std::fabs(transform()->Position().x - mainCamera->transform()->Position().x);
  return static_cast<float>(engine::Screen::Width()) * 0.006f > distance;
}

void ShaderToyRenderer::Update() {
  if (ShouldRender()) data_->Render();
}

void ShaderToyRenderer::OnDestroy() {
  if (data_) data_->OnDispose();
}

void ShaderToyRenderer::SetMousePosition(engine::Vector2 position) {
  mousePosition = engine::Vector4(position.x, position.y, 1, mousePosition.w);
  if (data_) data_->SetMousePosition(mousePosition);
}

void ShaderToyRenderer::ResetMousePosition() {
  mousePosition = engine::Vector4(0, 0, 0, 0);
  if (data_) data_->SetMousePosition(mousePosition);
}
