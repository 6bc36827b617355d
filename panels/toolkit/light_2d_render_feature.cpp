/*
 * Draws 2D lights into a buffer and multiplies the camera's picture by the result, with optional
 * bloom in between. Light2DRenderFeature copies its settings into PassParameters in Create, hands
 * the pass a bare pointer to them and registers the pass. For a camera, Execute prepares textures
 * and materials in Configure, draws the lights, may call Bloom, combines, and gives the textures
 * back in CleanUp. After Create, only the global colour is still followed.
 */
#include "panels/toolkit/light_2d_render_feature.h"

#include <algorithm>
#include <cmath>

#include "engine/core/asset_store.h"
#include "engine/core/scene_manager.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/graphics.h"
#include "engine/render/light_2d.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"

namespace {

constexpr const char* kCombineShader = "OSTREL/Internal/CombineLight";
constexpr const char* kBloomShader = "OSTREL/Internal/Bloom";
constexpr const char* kApplyBloomShader = "OSTREL/Internal/ApplyBloom";
// Blend factors of the engine: the combine multiplies the picture by its light factor.
constexpr int kBlendZero = 0;
constexpr int kBlendDstColor = 2;

engine::Material* MakeMaterial(const char* shaderName) {
  engine::Shader* shader = engine::Shader::Find(shaderName);
  if (!shader) shader = engine::Shader::Register(shaderName, nullptr);
  return engine::AssetStore::Create<engine::Material>(shader);
}

// The sRGB curve from gamma to linear space.
float GammaToLinear(float value) {
  // Negative values take the linear branch, which keeps their sign and spares pow a negative base.
  // Above 1, where a bloom intensity may lie, a plain 2.2 power is used: 4 becomes about 21.1.
  if (value <= 0.04045f) return value / 12.92f;
  if (value < 1.0f) return std::pow((value + 0.055f) / 1.055f, 2.4f);
  return std::pow(value, 2.2f);
}

// Each side is at least 1, since halving a tiny camera can give 0. The caller must hand the
// texture back through ReleaseTemporary.
engine::RenderTexture* Temporary(int width, int height) {
  engine::RenderTexture* t = engine::RenderTexture::GetTemporary(std::max(width, 1), std::max(height, 1), 0,
                                                                 engine::RenderTextureFormat::ARGB32);
  t->SetFilterMode(engine::FilterMode::Bilinear);
  return t;
}

}  // namespace

engine::Vector4 PassParameters::Filter() const {
  // With threshold 1 and softThreshold 0.5 the knee is 0.5 and the result (1, 0.5, 1, about 0.5).
  // The small addend keeps the last division finite at a knee of 0.
  float k = Knee();
  return engine::Vector4(threshold, threshold - k, 2.0f * k, 0.25f / (k + 0.00001f));
}

float PassParameters::GammaToLinearSpaceIntensity() const { return GammaToLinear(intensity); }

// ---- The pass ----

std::vector<RenderObjectPass::Size> RenderObjectPass::BloomLevelSizes(int width, int height, int iterations) {
  // A 1920x1080 camera with 4 iterations gives 960x540, 480x270, 240x135 and 120x67. With 16
  // iterations the height ends the chain, at a last level 2 high. There is at least one level,
  // even for 0 iterations, and at most kMaxBloomLevels, the size of textures_.
  std::vector<Size> levels;
  Size current{width / 2, height / 2};
  levels.push_back(current);
  int count = std::min(iterations, kMaxBloomLevels);
  for (int i = 1; i < count && current.height >= 4; ++i) {
    current = {current.width / 2, current.height / 2};
    levels.push_back(current);
  }
  return levels;
}

RenderObjectPass::RenderObjectPass(PassParameters* parameters) : parameters_(parameters) {}

RenderObjectPass::~RenderObjectPass() { CleanUp(); }

bool RenderObjectPass::WantsPass(const engine::RenderPassContext& context) const {
  // A white global light leaves every pixel as it is, whatever lights show: the combine's factor
  // is the global colour plus the lights' glow, at most one, so it is one wherever the glow cannot
  // be negative. Skipping the pass then lets a still frame go undrawn (the renderer follows no
  // pass through its render textures).
  const PassParameters& p = *parameters_;
  const engine::Color& c = p.globalLightColor;
  const bool white = c.r >= 1.0f && c.g >= 1.0f && c.b >= 1.0f;
  // The bloom intensity counts only while bloom is on. With a white colour and the default
  // settings the pass is skipped; with a lightDensity of -0.5 it runs, but only if there are
  // lights to draw.
  const bool glowNeverNegative = p.lightDensity >= 0.0f && (!p.enableBloom || p.intensity >= 0.0f);
  if (!white) return true;
  return !glowNeverNegative && context.HasRenderers(p.shaderTagIds, p.layerMask);
}

void RenderObjectPass::Configure(engine::RenderPassContext& context) {
  w = context.width();
  h = context.height();
  lightDepth_ = Temporary(w, h);
  if (!m_CombineLightMat) m_CombineLightMat = MakeMaterial(kCombineShader);
  if (!m_BloomMaterial) m_BloomMaterial = MakeMaterial(kBloomShader);
  if (!m_ApplyBoomMaterial) m_ApplyBoomMaterial = MakeMaterial(kApplyBloomShader);
  engine::Material& combine = *m_CombineLightMat;
  combine.SetColor("_GlobalColor", parameters_->globalLightColor);
  combine.SetFloat("_LightIntensity", parameters_->lightDensity);
  // The result is source times destination and nothing else: a picture value of 0.8 under a factor
  // of 0.5 becomes 0.4.
  combine.SetInt("_SrcBlend", kBlendDstColor);
  combine.SetInt("_DstBlend", kBlendZero);
  parameters_->_filter = parameters_->Filter();
  m_BloomMaterial->SetVector("_Filter", parameters_->_filter);
  m_BloomMaterial->SetFloat("_BloomIntensity", parameters_->GammaToLinearSpaceIntensity());
  m_ApplyBoomMaterial->SetFloat("_BloomIntensity", parameters_->intensity);
}

void RenderObjectPass::Execute(engine::RenderPassContext& context) {
  report_ = {};
  Configure(context);
  isBloomEnabled = parameters_->enableBloom;
  report_.lightsDrawn = context.DrawRenderers(*lightDepth_, parameters_->shaderTagIds, parameters_->layerMask);
  report_.lightBuffer = lightDepth_;
  engine::RenderTexture* source = lightDepth_;
  if (isBloomEnabled) {
    Bloom();
    source = textures_[0];
  }
  // The report keeps bare pointers to textures that CleanUp gives back below: compare them, do not
  // read through them.
  report_.combinedSource = source;
  context.BlitToCamera(source, m_CombineLightMat.Get());
  CleanUp();
}

void RenderObjectPass::Bloom() {
  engine::Material& bloom = *m_BloomMaterial;
  report_.bloomed = true;
  report_.levels = BloomLevelSizes(w, h, parameters_->iterations);
  const int count = static_cast<int>(report_.levels.size());
  for (int i = 0; i < count; ++i) textures_[static_cast<size_t>(i)] = Temporary(report_.levels[i].width, report_.levels[i].height);
  engine::Graphics::Blit(lightDepth_, textures_[0], &bloom, BoxDownPrefilterPass);
  // With four levels the glow goes down from 0 to 1 to 2 to 3, then back from 3 to 2 to 1 to 0.
  // With a single level neither loop runs.
  for (int i = 1; i < count; ++i)
    engine::Graphics::Blit(textures_[static_cast<size_t>(i - 1)], textures_[static_cast<size_t>(i)], &bloom, BoxDownPass);
  for (int i = count - 2; i >= 0; --i)
    engine::Graphics::Blit(textures_[static_cast<size_t>(i + 1)], textures_[static_cast<size_t>(i)], &bloom, BoxUpPass);
  // The light buffer over the bloomed glow: level 0 is read as "_BloomTex" into a new level 0,
  // since a level cannot be read while it is drawn into.
  engine::RenderTexture* applied = Temporary(report_.levels[0].width, report_.levels[0].height);
  m_ApplyBoomMaterial->SetTexture("_BloomTex", textures_[0]);
  engine::Graphics::Blit(lightDepth_, applied, m_ApplyBoomMaterial.Get());
  // Unset before the release, so the material keeps no texture that has been given back.
  m_ApplyBoomMaterial->SetTexture("_BloomTex", nullptr);
  engine::RenderTexture::ReleaseTemporary(textures_[0]);
  // The new level 0 takes the old slot, where Execute reads it and CleanUp releases it.
  textures_[0] = applied;
}

// Slots are nulled as they are released, so the destructor's call after an Execute releases
// nothing twice.
void RenderObjectPass::CleanUp() {
  for (engine::RenderTexture*& t : textures_) {
    if (t) engine::RenderTexture::ReleaseTemporary(t);
    t = nullptr;
  }
  if (lightDepth_) engine::RenderTexture::ReleaseTemporary(lightDepth_);
  lightDepth_ = nullptr;
}

// ---- The feature ----

Light2DRenderFeature::Light2DRenderFeature() = default;

Light2DRenderFeature::~Light2DRenderFeature() {
  if (unloadedListener_ >= 0) engine::SceneManager::SceneUnloaded().Remove(unloadedListener_);
  // A later feature may have taken over Instance and the change listener; an older one must not
  // cut it off.
  if (Instance == this) {
    Instance = nullptr;
    engine::Light2DRenderFeature::SetChangeListener(nullptr);
  }
}

// The engine:: prefix picks the store of the same name; without it this function would call
// itself.
engine::Color Light2DRenderFeature::globalLightColor() { return engine::Light2DRenderFeature::globalLightColor(); }

void Light2DRenderFeature::SetGlobalLightColor(const engine::Color& color) {
  // The store tells the feature, which copies the colour into its parameters once they exist.
  engine::Light2DRenderFeature::SetGlobalLightColor(color);
}

void Light2DRenderFeature::Create() {
  Instance = this;
  Light2DSettings::Instance = light2DSettings;
  stencilState.enabled = defaultStencilState.overrideStencilState;
  stencilState.compareFunction = defaultStencilState.stencilCompareFunction;
  stencilState.passOperation = defaultStencilState.passOperation;
  stencilState.failOperation = defaultStencilState.failOperation;
  stencilState.zFailOperation = defaultStencilState.zFailOperation;

  // Create may run again: the renderer must let go of the old pass before it is destroyed below.
  if (m_RenderObjectPass) engine::FrameRenderer::RemoveRendererFeature(m_RenderObjectPass.get());
  // A snapshot: a later change to the feature's own fields reaches the pass only through another
  // Create.
  auto p = std::make_unique<PassParameters>();
  p->profilerTag = "RenderLightingObject";
  p->shaderTagIds = shaderTagIds;
  p->renderEvent = 440;
  p->layerMask = transparentLayerMask;
  p->stencilState = stencilState;
  p->stencilReference = defaultStencilState.stencilReference;
  p->globalLightColor = engine::Light2DRenderFeature::globalLightColor();
  p->enableBloom = enableBloom;
  p->iterations = iterations;
  p->intensity = intensity;
  p->threshold = threshold;
  p->softThreshold = softThreshold;
  p->srcOpt = srcOpt;
  p->dstOpt = dstOpt;
  p->lightDensity = lightDensity;
  parameters_ = std::move(p);
  m_RenderObjectPass = std::make_unique<RenderObjectPass>(parameters_.get());
  engine::Light2DRenderFeature::SetChangeListener([this](const engine::Color& color) {
    if (parameters_) parameters_->globalLightColor = color;
  });
  if (unloadedListener_ < 0)
    unloadedListener_ = engine::SceneManager::SceneUnloaded().Add(
        [](engine::Scene) { engine::Light2DRenderFeature::SetGlobalLightColor(engine::Color::White()); });
  AddRenderPasses();
}

void Light2DRenderFeature::AddRenderPasses() {
  if (m_RenderObjectPass) engine::FrameRenderer::AddRendererFeature(m_RenderObjectPass.get());
}
