/*
 * Defines one abstract set of painter settings, as getter and setter pairs with no stored state.
 * The template parameter is used only for the type SelfComponent returns, so two painter families
 * can share the interface without a common painter class. IPainter is the version bound to
 * TexturePainter.
 */
#pragma once
// The parameters every painter takes: what the painter manager hands to each painter it makes.
// The doodling page's painters and the station's share it; only the painter class differs.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace SkeletonPainter {

// Declared rather than included, because only pointers to these classes appear here; code that
// uses their members must include their headers.
class SpineParticleSetting;
class TexturePainter;

using TextureList = std::vector<engine::Ref<engine::Texture>>;
using ColorList = std::vector<engine::Color>;

// Which pixels of a stamp's scratch copy the clip pass writes back into its target.
enum class IgnoreReferenceColorType : int32_t { Off = 0, IgnoreColor = 1, IgnoreAll = 2 };

// A new setting added here as a pure virtual must be implemented by each concrete painter family,
// or its classes can no longer be created.
template <class Painter>
class PainterParams {
 public:
  // Virtual, so an implementation can be deleted through a pointer to this interface.
  virtual ~PainterParams() = default;

  virtual Painter* SelfComponent() = 0;
  // Returned by reference, so an implementation must hand out a string that outlives the call, not
  // a temporary.
  virtual const std::string& SortingLayerName() const = 0;
  virtual void SetSortingLayerName(const std::string& name) = 0;
  virtual int SortingOrder() const = 0;
  virtual void SetSortingOrder(int order) = 0;
  virtual engine::Vector2 CanvasSize() const = 0;
  virtual void SetCanvasSize(engine::Vector2 size) = 0;
  virtual engine::Color CanvasColor() const = 0;
  virtual void SetCanvasColor(const engine::Color& color) = 0;
  virtual engine::Shader* PaintShader() const = 0;
  virtual void SetPaintShader(engine::Shader* shader) = 0;
  virtual engine::Shader* CanvasShader() const = 0;
  virtual void SetCanvasShader(engine::Shader* shader) = 0;
  virtual int CullMode() const = 0;
  virtual void SetCullMode(int mode) = 0;
  virtual engine::RenderTexture* Rt() const = 0;
  virtual void SetRt(engine::RenderTexture* rt) = 0;
  virtual engine::Material* CanvasMat() const = 0;
  virtual void SetCanvasMat(engine::Material* mat) = 0;
  // Also a reference: a caller that needs the old colours after calling the setter should take a
  // copy first.
  virtual const ColorList& PenColors() const = 0;
  // Can do more than store the list: GlowLinePainter also restarts its colour cycle here.
  virtual void SetPenColors(const ColorList& colors) = 0;
  virtual const TextureList& PenTexs() const = 0;
  virtual void SetPenTexs(const TextureList& textures) = 0;
  virtual engine::Texture* LineTex() const = 0;
  virtual void SetLineTex(engine::Texture* texture) = 0;
  virtual engine::Texture* MaskTex() const = 0;
  virtual void SetMaskTex(engine::Texture* texture) = 0;
  virtual engine::Texture* SourceTex() const = 0;
  virtual void SetSourceTex(engine::Texture* texture) = 0;
  virtual IgnoreReferenceColorType IgnoreReferenceColor() const = 0;
  virtual void SetIgnoreReferenceColor(IgnoreReferenceColorType type) = 0;
  virtual float BrushScale() const = 0;
  virtual void SetBrushScale(float scale) = 0;
  virtual float DrawLerpDamp() const = 0;
  virtual void SetDrawLerpDamp(float damp) = 0;
  virtual float ChangeRate() const = 0;
  virtual void SetChangeRate(float rate) = 0;
  virtual engine::Vector2 Discrete() const = 0;
  virtual void SetDiscrete(engine::Vector2 range) = 0;
  virtual bool ImgRotate() const = 0;
  virtual void SetImgRotate(bool on) = 0;
  virtual bool DrawParticle() const = 0;
  virtual void SetDrawParticle(bool on) = 0;
  // The particle mask, a second target beside Rt; fills, erasing and glow presses write to both.
  virtual engine::RenderTexture* PMRt() const = 0;
  virtual void SetPMRt(engine::RenderTexture* rt) = 0;
  // A plain pointer, so the type itself says nothing about who owns the setting.
  virtual SpineParticleSetting* ParticleSetting() const = 0;
  virtual void SetParticleSetting(SpineParticleSetting* setting) = 0;
  virtual bool IsAutoInit() const = 0;
  virtual void SetIsAutoInit(bool on) = 0;
};

using IPainter = PainterParams<TexturePainter>;

}  // namespace SkeletonPainter
