#pragma once
// The 2D light render feature: for every camera it draws the light objects (renderers whose
// shaders carry the pass tag "OstrelLightObject") into a screen-sized light buffer, optionally
// blooms it (prefilter, half-size box downsamples, box upsamples, then the light buffer over the
// result), and combines it into the camera's picture with the global light colour and the light
// intensity. The global light colour lives in engine::Light2DRenderFeature, the one store that
// the day and night light sets; the feature reads it at Create and hears of every change. A page
// that goes takes its light with it: the colour is white again until the next page's light sets
// it, so a page without a light of its own is never left in the last one's dusk.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector4.h"
#include "engine/render/renderer_feature.h"

namespace engine {
class Material;
class RenderTexture;
}  // namespace engine

// The lighting system's settings asset.
class Light2DSettings {
 public:
  enum class CoreAxis { XY = 0, XYFLIPPED = 1, XZ = 2, XZFLIPPED = 3 };
  enum class ManagerInternalType { HideInHierarchy = 0, ShowInHierarchy = 1 };

  static inline Light2DSettings* Instance = nullptr;

  CoreAxis coreAxis = CoreAxis::XY;
  bool gizmos = false;
  float maxLightSize = 100.0f;
  ManagerInternalType managerInternal = ManagerInternalType::HideInHierarchy;
  ManagerInternalType ManagerInternal() const { return managerInternal; }
};

// How the light draw uses the stencil buffer; kept for the pass's render state.
struct StencilStateData {
  bool overrideStencilState = false;
  int stencilReference = 0;
  int stencilCompareFunction = 8;  // always
  int passOperation = 2;           // replace
  int failOperation = 0;           // keep
  int zFailOperation = 0;          // keep
};

struct StencilState {
  bool enabled = false;
  int compareFunction = 8;
  int passOperation = 2;
  int failOperation = 0;
  int zFailOperation = 0;
};

// The values the feature hands its pass.
struct PassParameters {
  std::string profilerTag = "RenderLightingObject";
  std::vector<std::string> shaderTagIds;
  int renderEvent = 440;
  int layerMask = -1;
  StencilState stencilState;
  int stencilReference = 0;
  int srcOpt = 0;
  int dstOpt = 0;
  engine::Color globalLightColor;
  float lightDensity = 0.8f;
  bool enableBloom = false;
  int iterations = 4;
  float intensity = 4.0f;
  float threshold = 1.0f;
  float softThreshold = 0.5f;
  engine::Vector4 _filter;

  float Knee() const { return threshold * softThreshold; }
  // (threshold, threshold - knee, 2 knee, 0.25 / (knee + 0.00001)).
  engine::Vector4 Filter() const;
  float GammaToLinearSpaceIntensity() const;
};

// The light pass: the light draw, the bloom chain and the combine, for one camera at a time.
class RenderObjectPass final : public engine::RendererFeature {
 public:
  static constexpr int BoxDownPrefilterPass = 0;
  static constexpr int BoxDownPass = 1;
  static constexpr int BoxUpPass = 2;
  static constexpr int kMaxBloomLevels = 16;

  struct Size {
    int width, height;
    bool operator==(const Size&) const = default;
  };
  // The bloom levels of a camera of that size: half its size, then halved again while fewer
  // than `iterations` levels exist and the current height is at least 4.
  static std::vector<Size> BloomLevelSizes(int width, int height, int iterations);

  explicit RenderObjectPass(PassParameters* parameters);
  ~RenderObjectPass() override;

  bool WantsPass(const engine::RenderPassContext& context) const override;
  void Execute(engine::RenderPassContext& context) override;

  // What the last Execute did, for tests and the frame's statistics.
  struct Report {
    int lightsDrawn = 0;
    bool bloomed = false;
    std::vector<Size> levels;
    // The texture the combine read: the light buffer, or bloom level 0.
    const engine::RenderTexture* combinedSource = nullptr;
    const engine::RenderTexture* lightBuffer = nullptr;
  };
  const Report& lastReport() const { return report_; }
  engine::Material* combineMaterial() const { return m_CombineLightMat.Get(); }

  int w = 0, h = 0;
  bool isBloomEnabled = false;

 private:
  void Configure(engine::RenderPassContext& context);
  void Bloom();
  void CleanUp();

  PassParameters* parameters_;
  engine::RenderTexture* lightDepth_ = nullptr;
  std::array<engine::RenderTexture*, kMaxBloomLevels> textures_{};
  engine::Ref<engine::Material> m_CombineLightMat;
  engine::Ref<engine::Material> m_BloomMaterial;
  engine::Ref<engine::Material> m_ApplyBoomMaterial;
  Report report_;
};

class Light2DRenderFeature {
 public:
  static inline Light2DRenderFeature* Instance = nullptr;

  Light2DRenderFeature();
  ~Light2DRenderFeature();
  Light2DRenderFeature(const Light2DRenderFeature&) = delete;
  Light2DRenderFeature& operator=(const Light2DRenderFeature&) = delete;

  Light2DSettings* light2DSettings = nullptr;
  std::vector<std::string> shaderTagIds{"OstrelLightObject"};
  int transparentLayerMask = -1;
  StencilStateData defaultStencilState;
  StencilState stencilState;
  bool enableBloom = false;
  int iterations = 4;
  float intensity = 4.0f;
  float threshold = 1.0f;
  float softThreshold = 0.5f;
  float lightDensity = 0.8f;
  int srcOpt = 0;
  int dstOpt = 0;

  // The global light colour of the one store; setting it also reaches the pass once it exists.
  static engine::Color globalLightColor();
  static void SetGlobalLightColor(const engine::Color& color);

  // Publishes the instance and the settings, fills the pass parameters from the settings and the
  // stored colour, makes the pass and registers it with the frame renderer.
  void Create();
  // Queues the pass for every camera, when it exists.
  void AddRenderPasses();

  RenderObjectPass* pass() const { return m_RenderObjectPass.get(); }
  const PassParameters* parameters() const { return parameters_.get(); }

 private:
  std::unique_ptr<PassParameters> parameters_;
  std::unique_ptr<RenderObjectPass> m_RenderObjectPass;
  int unloadedListener_ = -1;
};
