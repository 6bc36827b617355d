#include "engine/render/frame_renderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <span>

#include "engine/core/file_io.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/draw_batcher.h"
#include "engine/render/gpu_resources.h"
#include "engine/render/light_2d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/png_codec.h"
#include "engine/render/render_device.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer_feature.h"
#include "engine/render/renderer_visibility.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_geometry.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/text_layout.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

constexpr std::string_view kTag = "Renderer";

struct PixelBox {
  int x, y, width, height;
};

PixelBox ToPixels(const Rect& r) {
  int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
  int x1 = static_cast<int>(std::lround(r.x + r.width)), y1 = static_cast<int>(std::lround(r.y + r.height));
  return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

// The pass tag of the renderer's shader; empty for the renderers every camera draws itself.
std::string_view PassTagOf(const Renderer& r, const ShaderLibrary& shaders) {
  const Material* material = r.sharedMaterial();
  const Shader* shader = material ? material->GetShader() : nullptr;
  return shader ? shaders.PassTagOf(shader->Name()) : std::string_view();
}

bool InLayerMask(const Renderer& r, int layerMask) {
  int layer = r.gameObject()->Layer();
  return layer >= 0 && layer < 32 && ((static_cast<unsigned>(layerMask) >> layer) & 1u);
}

// The renderers of a renderer feature's pass: those of the layers whose tag is one of the tags.
std::vector<Renderer*> TaggedRenderers(const std::vector<Renderer*>& visible, std::span<const std::string> tags,
                                       int layerMask, const ShaderLibrary& shaders) {
  std::vector<Renderer*> tagged;
  for (Renderer* r : visible) {
    std::string_view tag = PassTagOf(*r, shaders);
    if (!tag.empty() && InLayerMask(*r, layerMask) && std::find(tags.begin(), tags.end(), tag) != tags.end())
      tagged.push_back(r);
  }
  return tagged;
}

// One camera's pass: what it sees, queued in drawing order.
class CameraPass {
 public:
  CameraPass(DrawBatcher& batcher, ShaderLibrary& shaders, FrameStats& stats, bool lightPass = false)
      : batcher_(batcher), shaders_(shaders), stats_(stats), lightPass_(lightPass) {}

  void Queue(const std::vector<Renderer*>& sorted, int matrix) {
    matrix_ = matrix;
    for (Renderer* r : sorted)
      if (auto* mask = dynamic_cast<SpriteMask*>(r); mask && mask->sprite() && mask->sprite()->texture())
        masks_.push_back(mask);
    for (Renderer* r : sorted) {
      if (auto* sprite = dynamic_cast<SpriteRenderer*>(r)) {
        QueueSprite(*sprite);
      } else if (auto* mesh = dynamic_cast<MeshRenderer*>(r)) {
        QueueMesh(*mesh);
      } else if (auto* particles = dynamic_cast<ParticleSystemRenderer*>(r)) {
        QueueParticles(*particles);
      } else if (auto* line = dynamic_cast<LineRenderer*>(r)) {
        QueueLine(*line);
      } else if (auto* label = dynamic_cast<TextMesh*>(r)) {
        QueueText(*label);
      }
    }
  }

 private:
  // The program of the material's shader; the default sprite program for a material without a
  // shader or one no program stands for (logged once per name).
  const ShaderLibrary::Program* ProgramOf(const Material* material) {
    const Shader* shader = material ? material->GetShader() : nullptr;
    if (shader) {
      if (const ShaderLibrary::Program* p = shaders_.Find(shader->Name())) return p;
      static std::vector<std::string> warned;
      if (std::find(warned.begin(), warned.end(), shader->Name()) == warned.end()) {
        warned.push_back(shader->Name());
        Log::Warning(kTag, "no GLSL program for shader '" + shader->Name() + "'; drawn as " +
                               std::string(ShaderLibrary::kDefaultShader));
      }
    }
    return shaders_.Default();
  }

  // The stencil test of a renderer: its mask interaction, after filling the stencil buffer with
  // the masks that cover its sorting; else what its material asks for.
  StencilState StencilFor(const Renderer& r, SpriteMaskInteraction interaction, const Material* material) {
    if (interaction == SpriteMaskInteraction::None) return MaterialStencil(material);
    FillMasksFor(r);
    StencilState s;
    s.test = true;
    s.ref = 1;
    s.writeMask = 0;
    // Inside: at least one mask covers the pixel (1 <= count); outside: none does (1 > count).
    s.func = interaction == SpriteMaskInteraction::VisibleInsideMask ? GL_LEQUAL : GL_GREATER;
    return s;
  }

  // Fills the stencil buffer with the masks that cover the renderer's sorting, unless it holds them.
  void FillMasksFor(const Renderer& r) {
    std::vector<SpriteMask*> wanted;
    for (SpriteMask* m : masks_)
      if (m->CoversSortingOf(r)) wanted.push_back(m);
    if (wanted == activeMasks_) return;
    // The camera starts with a clear stencil buffer; a clear is only needed after writes.
    if (stencilDirty_) batcher_.ClearStencil();
    for (SpriteMask* m : wanted) QueueMask(*m);
    stencilDirty_ = !wanted.empty();
    activeMasks_ = std::move(wanted);
    ++stats_.maskPasses;
  }

  // A mesh material's own stencil test; one that only reads the buffer (a doll's slot material
  // set to show inside or outside the masks) reads the masks over the renderer.
  StencilState MeshStencil(const Renderer& r, const Material* material) {
    StencilState s = MaterialStencil(material);
    if (s.test && s.func != GL_ALWAYS && (s.passOp == GL_KEEP || s.writeMask == 0)) FillMasksFor(r);
    return s;
  }

  // A material that writes the stencil buffer leaves it for the masks to clear.
  StencilState MaterialStencil(const Material* material) {
    StencilState s = StencilState::FromMaterial(material);
    if (s.test && s.passOp != GL_KEEP && s.writeMask != 0) stencilDirty_ = true;
    return s;
  }

  void QueueMask(const SpriteMask& mask) {
    const ShaderLibrary::Program* program = shaders_.Find(ShaderLibrary::kMaskShader);
    if (!program) return;
    const Sprite& sprite = *mask.sprite();
    DrawState state;
    state.program = program;
    state.mainTexture = sprite.texture();
    state.matrix = matrix_;
    state.stencil.test = true;
    state.stencil.passOp = GL_INCR;
    state.stencil.writeColor = false;
    quads_.clear();
    AppendSpriteQuads(&sprite, SimpleRect(sprite), false, 0.0f, quads_);
    Color32 cutoff(255, 255, 255,
                   static_cast<uint8_t>(std::lround(std::clamp(mask.AlphaCutoff(), 0.0f, 1.0f) * 255)));
    Matrix4x4 toWorld = mask.transform()->LocalToWorldMatrix();
    for (const SpriteQuad& q : quads_) QueueQuad(batcher_, state, toWorld, q, cutoff);
  }

  static Rect SimpleRect(const Sprite& s) {
    float ppu = s.PixelsPerUnit();
    Vector2 pivot = s.Pivot();
    return Rect(-pivot.x / ppu, -pivot.y / ppu, s.rect().width / ppu, s.rect().height / ppu);
  }

  void QueueSprite(const SpriteRenderer& r) {
    const Sprite* sprite = r.sprite();
    if (!sprite || !sprite->texture()) return;
    const Material* material = r.sharedMaterial();
    DrawState state;
    state.program = ProgramOf(material);
    if (!state.program) return;
    state.material = material;
    state.mainTexture = sprite->texture();
    state.blendFunc = BlendState::FromMaterial(material);
    state.properties = r.PropertyBlockFor(0);
    state.matrix = matrix_;
    state.stencil = StencilFor(r, r.MaskInteraction(), material);
    Rect local = SimpleRect(*sprite);
    bool stretched = r.DrawMode() != SpriteDrawMode::Simple;
    if (stretched) {
      Vector2 size = r.Size(), pivot = sprite->NormalizedPivot();
      local = Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
    }
    quads_.clear();
    AppendSpriteQuads(sprite, local, stretched, 1.0f / sprite->PixelsPerUnit(), quads_);
    Matrix4x4 toWorld = r.transform()->LocalToWorldMatrix();
    Color32 color(lightPass_ ? LitColor(r) : r.color());
    state.blend = !CoversWhatIsBehind(state, color);
    if (!state.blend) ++stats_.opaqueItems;
    for (const SpriteQuad& q : quads_) QueueQuad(batcher_, state, toWorld, q, color, r.FlipX(), r.FlipY());
    ++stats_.drawnItems;
  }

  // A world label: its glyphs as quads of the glyph atlas, in its colour.
  void QueueText(const TextMesh& r) {
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    if (r.text().empty() || !atlas.Ready()) return;
    quads_.clear();
    LayoutLine(r.text(), r.FontSize(), quads_);
    if (quads_.empty() || !atlas.Texture()) return;
    const Material* material = r.sharedMaterial();
    DrawState state;
    state.program = ProgramOf(material);
    if (!state.program) return;
    state.material = material;
    state.mainTexture = atlas.Texture();
    state.blendFunc = BlendState::FromMaterial(material);
    state.matrix = matrix_;
    state.stencil = StencilFor(r, SpriteMaskInteraction::None, material);
    const Matrix4x4 toWorld = r.transform()->LocalToWorldMatrix();
    const Color32 color(r.GetColor());
    for (const SpriteQuad& q : quads_) QueueQuad(batcher_, state, toWorld, q, color);
    ++stats_.drawnItems;
  }

  // A light's sprite shows in the light's colour, its alpha scaled by the light's intensity and
  // by its flicker's.
  static Color LitColor(const SpriteRenderer& r) {
    Color c = r.color();
    if (const auto* light = r.gameObject()->GetComponent<Light2D>()) {
      const Color& l = light->color();
      float alpha = l.a * light->intensity();
      if (const auto* flicker = r.gameObject()->GetComponent<LightFlicker>()) alpha *= flicker->intensity();
      c = Color(c.r * l.r, c.g * l.g, c.b * l.b, std::clamp(c.a * alpha, 0.0f, 1.0f));
    }
    return c;
  }

  // A picture every pixel of which is opaque, drawn by the default program and blend untinted in
  // alpha (by the renderer, its material or its property block), hides what is behind it: blending
  // it would only read pixels it overwrites. Only a picture's pixels are known here; a render
  // texture's live on the GPU.
  bool CoversWhatIsBehind(const DrawState& state, Color32 color) {
    if (color.a != 255 || state.program != shaders_.Default() || !state.stencil.writeColor ||
        !(state.blendFunc == BlendState{}))
      return false;
    for (const ShaderLibrary::Property& p : state.program->properties) {
      const DrawBatcher::Uniform u = DrawBatcher::Resolve(p, state);
      if (p.type == ShaderLibrary::PropertyType::Texture) {
        const auto* picture = dynamic_cast<const Texture2D*>(u.texture);
        if (!picture || !picture->IsOpaque()) return false;
      } else if (p.type == ShaderLibrary::PropertyType::Color && u.value.w < 1.0f) {
        return false;
      }
    }
    return true;
  }

  void QueueMesh(const MeshRenderer& r) {
    const MeshFilter* filter = r.gameObject()->GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->SharedMesh() : nullptr;
    if (!mesh || mesh->VertexCount() == 0) return;
    Matrix4x4 toWorld = r.transform()->LocalToWorldMatrix();
    const auto& positions = mesh->Vertices();
    const auto& uv = mesh->UV();
    const auto& colors = mesh->Colors();
    const auto& gradient = mesh->GetUVs(7);
    vertices_.clear();
    for (size_t i = 0; i < positions.size(); ++i) {
      Vector3 p = toWorld.MultiplyPoint3x4(positions[i]);
      Vector2 t = i < uv.size() ? uv[i] : Vector2::Zero();
      Color32 c = i < colors.size() ? Color32(colors[i]) : Color32(255, 255, 255, 255);
      Vector2 g = i < gradient.size() ? gradient[i] : Vector2::Zero();
      vertices_.push_back({p.x, p.y, p.z, t.x, t.y, c, g.x, g.y});
    }
    std::vector<Material*> materials = r.SharedMaterials();
    for (int sub = 0; sub < mesh->SubMeshCount(); ++sub) {
      const int slot = materials.empty() ? 0 : std::min(sub, static_cast<int>(materials.size()) - 1);
      const Material* material = materials.empty() ? nullptr : materials[static_cast<size_t>(slot)];
      DrawState state = MaterialState(material);
      if (!state.program) continue;
      state.stencil = MeshStencil(r, material);
      state.properties = r.PropertyBlockFor(slot);
      const std::vector<int>& triangles = mesh->SubMeshTriangles(sub);
      indices_.assign(triangles.begin(), triangles.end());
      batcher_.AddTriangles(state, vertices_, indices_);
    }
    ++stats_.drawnItems;
  }

  // The line's strip in its colour, with its material's stencil.
  void QueueLine(const LineRenderer& r) {
    const LineRenderer::Strip strip = r.BuildStrip();
    if (strip.triangles.empty()) return;
    const Material* material = r.sharedMaterial();
    DrawState state = MaterialState(material);
    if (!state.program) return;
    state.stencil = MaterialStencil(material);
    state.properties = r.PropertyBlockFor(0);
    const Color32 c(r.color());
    vertices_.clear();
    for (size_t i = 0; i < strip.vertices.size(); ++i) {
      const Vector3& p = strip.vertices[i];
      vertices_.push_back({p.x, p.y, p.z, strip.uv[i].x, strip.uv[i].y, c, 0.0f, 0.0f});
    }
    indices_.assign(strip.triangles.begin(), strip.triangles.end());
    batcher_.AddTriangles(state, vertices_, indices_);
    ++stats_.drawnItems;
  }

  // Drawing with a material and its main texture; no program when none serves.
  DrawState MaterialState(const Material* material) {
    DrawState state;
    state.program = ProgramOf(material);
    state.material = material;
    state.mainTexture = material ? material->MainTexture() : nullptr;
    state.blendFunc = BlendState::FromMaterial(material);
    state.matrix = matrix_;
    return state;
  }

  // Each particle a square of its size facing the camera, centred on it.
  void QueueParticles(const ParticleSystemRenderer& r) {
    const ParticleSystem* system = r.gameObject()->GetComponent<ParticleSystem>();
    if (!system || system->particles().empty()) return;
    const Material* material = r.sharedMaterial();
    DrawState state = MaterialState(material);
    if (!state.program) return;
    state.stencil = StencilFor(r, r.MaskInteraction(), material);
    bool local = system->main().simulationSpace == ParticleSystemSimulationSpace::Local;
    Matrix4x4 toWorld = local ? r.transform()->LocalToWorldMatrix() : Matrix4x4::Identity();
    for (const Particle& p : system->particles()) {
      Vector3 at = toWorld.MultiplyPoint3x4(p.position);
      float half = p.size * 0.5f;
      SpriteQuad quad{-half, -half, half, half, 0.0f, 0.0f, 1.0f, 1.0f};
      QueueQuad(batcher_, state, Matrix4x4::Translate(at), quad, Color32(system->ColorOf(p)));
    }
    ++stats_.drawnItems;
  }

  DrawBatcher& batcher_;
  ShaderLibrary& shaders_;
  FrameStats& stats_;
  bool lightPass_ = false;
  int matrix_ = 0;
  std::vector<SpriteMask*> masks_;
  std::vector<SpriteMask*> activeMasks_;
  bool stencilDirty_ = false;
  std::vector<SpriteQuad> quads_;
  std::vector<DrawVertex> vertices_;
  std::vector<uint32_t> indices_;
};

// What the screen shows, while it shows the last frame drawn: the cameras' set-up as one number,
// and the items of each camera's queues (its renderers', then its canvases'), then of the
// overlay's.
struct ShownFrame {
  uint64_t layout = 0;
  std::vector<std::vector<DrawItem>> passes;
};

struct RendererState {
  const GpuResources* gpu = nullptr;
  // Two queues per camera of the frame (its renderers, its canvases), and one for the overlay
  // canvases after them.
  std::vector<std::unique_ptr<DrawBatcher>> batchers;
  std::optional<ShownFrame> shown;
  FrameStats last;
  bool warnedNoDevice = false;
};

RendererState& State() {
  static RendererState state;
  return state;
}

bool ClearsColor(const Camera& camera) {
  return camera.ClearFlags() == CameraClearFlags::SolidColor ||
         camera.ClearFlags() == CameraClearFlags::Skybox;
}

// Whether the camera clears the whole screen in colour, so that nothing of the last frame shows.
bool CoversScreen(const Camera& camera, int width, int height) {
  if (camera.TargetTexture() || !ClearsColor(camera)) return false;
  PixelBox box = ToPixels(camera.PixelRect());
  return box.x <= 0 && box.y <= 0 && box.x + box.width >= width && box.y + box.height >= height;
}

bool InCullingMask(const Camera& camera, const GameObject& go) {
  int layer = go.Layer();
  return layer >= 0 && layer < 32 && ((static_cast<unsigned>(camera.CullingMask()) >> layer) & 1u);
}

PixelBox Intersection(const PixelBox& a, const PixelBox& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

PixelBox Union(const PixelBox& a, const PixelBox& b) {
  if (a.width <= 0 || a.height <= 0) return b;
  if (b.width <= 0 || b.height <= 0) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

// The framebuffer drawn into, as GL's boxes see it: a window's screen holds its rows top-down.
struct Target {
  bool flipped = false;
  int height = 0;
  PixelBox Gl(const PixelBox& b) const { return flipped ? PixelBox{b.x, height - b.y - b.height, b.width, b.height} : b; }
};

void Viewport(const PixelBox& box, const Target& target) {
  const PixelBox gl = target.Gl(box);
  glViewport(gl.x, gl.y, gl.width, gl.height);
}

// Drawing stays inside `clip` (none: the whole target).
void Scissor(const std::optional<PixelBox>& clip, const Target& target) {
  if (!clip) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  const PixelBox gl = target.Gl(*clip);
  glEnable(GL_SCISSOR_TEST);
  glScissor(gl.x, gl.y, gl.width, gl.height);
}

// A viewport that covers its whole target clears without the scissor, which drivers clear fastest.
// A frame drawn again in part clears only the part, `clip`.
void ClearViewport(const Camera& camera, const PixelBox& box, int targetWidth, int targetHeight,
                   const std::optional<PixelBox>& clip, const Target& target) {
  bool whole =
      box.x <= 0 && box.y <= 0 && box.x + box.width >= targetWidth && box.y + box.height >= targetHeight;
  if (clip) {
    Scissor(Intersection(box, *clip), target);
  } else if (!whole) {
    Scissor(box, target);
  }
  GLbitfield bits = GL_STENCIL_BUFFER_BIT;
  CameraClearFlags flags = camera.ClearFlags();
  if (ClearsColor(camera)) {
    const Color& c = camera.BackgroundColor();
    glClearColor(c.r, c.g, c.b, c.a);
    bits |= GL_COLOR_BUFFER_BIT;
  }
  if (flags != CameraClearFlags::Nothing) bits |= GL_DEPTH_BUFFER_BIT;
  glStencilMask(0xFF);
  glClearStencil(0);
  glClear(bits);
  Scissor(clip, target);
}

// Never freed: features held in statics take themselves out at exit.
std::vector<RendererFeature*>& Features() {
  static auto* features = new std::vector<RendererFeature*>;
  return *features;
}

// One camera's share of the frame: where it draws and what, queued before anything is drawn:
// its renderers, then the passes of the renderer features that have work, then its canvases.
struct CameraWork {
  Camera* camera;
  PixelBox box;
  DrawBatcher* batcher;
  DrawBatcher* canvases;
  // The camera's visible renderers in drawing order, for the features' passes.
  std::vector<Renderer*> sorted;
  std::vector<RendererFeature*> features;
};

// What a frame draws, gathered in one walk over the loaded scenes (each walk casts every
// component): the enabled cameras, the enabled renderers and every canvas, in hierarchy order.
struct SceneParts {
  std::vector<Camera*> cameras;
  std::vector<Renderer*> renderers;
  std::vector<Canvas*> canvases;
};

SceneParts GatherScene() {
  SceneParts parts;
  Object::ForEachSceneComponent(false, [&parts](Object* object) {
    auto* component = static_cast<Component*>(object);
    if (auto* renderer = component->As<Renderer>()) {
      if (renderer->Enabled()) parts.renderers.push_back(renderer);
    } else if (auto* camera = component->As<Camera>()) {
      if (camera->Enabled()) parts.cameras.push_back(camera);
    } else if (auto* canvas = component->As<Canvas>()) {
      parts.canvases.push_back(canvas);
    }
    return true;
  });
  return parts;
}

// What a renderer feature's pass draws with, for one camera.
class FeatureBackend final : public RenderPassContext::Backend {
 public:
  FeatureBackend(const CameraWork& work, GpuResources& gpu, FrameStats& stats)
      : work_(work), gpu_(gpu), stats_(stats) {}

  bool HasRenderers(std::span<const std::string> passTags, int layerMask) const override {
    return !TaggedRenderers(work_.sorted, passTags, layerMask, gpu_.Shaders()).empty();
  }

  int DrawRenderers(RenderTexture& target, std::span<const std::string> passTags, int layerMask) override {
    std::vector<Renderer*> tagged = TaggedRenderers(work_.sorted, passTags, layerMask, gpu_.Shaders());
    DrawBatcher batcher(gpu_);
    int matrix = batcher.PushMatrix(work_.camera->ProjectionMatrix() * work_.camera->WorldToCameraMatrix());
    CameraPass pass(batcher, gpu_.Shaders(), stats_, true);
    pass.Queue(tagged, matrix);
    target.Create();
    int width = 0, height = 0;
    gpu_.BindTarget(&target, width, height);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 0);
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    stats_.drawCalls += batcher.Submit();
    gpu_.MarkDrawn(&target);
    return static_cast<int>(tagged.size());
  }

  void BlitToCamera(Texture* source, Material* material) override {
    const Shader* shader = material ? material->GetShader() : nullptr;
    const ShaderLibrary::Program* program =
        shader ? gpu_.Shaders().Find(shader->Name()) : gpu_.Shaders().Find("Unlit/Texture");
    ENGINE_FAIL_COND_MSG(!program, kTag, "BlitToCamera: no program for the material's shader");
    DrawBatcher batcher(gpu_);
    DrawState state;
    state.program = program;
    state.material = material;
    state.mainTexture = source;
    state.blendFunc = BlendState::FromMaterial(material);
    state.matrix = batcher.PushMatrix(Matrix4x4::Identity());
    Color32 white(255, 255, 255, 255);
    const DrawVertex corners[4] = {{-1, -1, 0, 0, 0, white}, {1, -1, 0, 1, 0, white},
                                   {1, 1, 0, 1, 1, white}, {-1, 1, 0, 0, 1, white}};
    batcher.AddQuad(state, corners);
    RenderTexture* target = work_.camera->TargetTexture();
    int width = 0, height = 0;
    gpu_.BindTarget(target, width, height);
    const Target space{!target && gpu_.ScreenFlipped(), height};
    Viewport(work_.box, space);
    stats_.drawCalls += batcher.Draw(nullptr, space.flipped);
    if (target) gpu_.MarkDrawn(target);
  }

 private:
  const CameraWork& work_;
  GpuResources& gpu_;
  FrameStats& stats_;
};

void QueueCamera(CameraWork& work, const SceneParts& scene, GpuResources& gpu, FrameStats& stats) {
  Camera& camera = *work.camera;
  ShaderLibrary& shaders = gpu.Shaders();
  std::vector<Renderer*> visible;
  for (Renderer* r : scene.renderers)
    if (InCullingMask(camera, *r->gameObject())) visible.push_back(r);
  work.sorted = SortingGroup::SortForDrawing(visible);
  // Renderers whose shader carries a pass tag are drawn by the features' passes only.
  std::vector<Renderer*> own;
  for (Renderer* r : work.sorted)
    if (PassTagOf(*r, shaders).empty()) own.push_back(r);
  int matrix = work.batcher->PushMatrix(camera.ProjectionMatrix() * camera.WorldToCameraMatrix());
  CameraPass pass(*work.batcher, shaders, stats);
  pass.Queue(own, matrix);
  int canvasMatrix = work.canvases->PushMatrix(camera.ProjectionMatrix() * camera.WorldToCameraMatrix());
  CanvasRenderer::QueueCameraCanvases(scene.canvases, camera, canvasMatrix, *work.canvases, shaders, stats);
  FeatureBackend backend(work, gpu, stats);
  RenderPassContext context(camera, work.box.width, work.box.height, backend);
  for (RendererFeature* feature : Features())
    if (feature->WantsPass(context)) work.features.push_back(feature);
}

// The part of a viewport in its clip space.
ClipRect ToClip(const PixelBox& area, const PixelBox& viewport) {
  auto along = [](int at, int from, int size) { return static_cast<float>(at - from) / static_cast<float>(size) * 2 - 1; };
  return {along(area.x, viewport.x, viewport.width), along(area.y, viewport.y, viewport.height),
          along(area.x + area.width, viewport.x, viewport.width),
          along(area.y + area.height, viewport.y, viewport.height)};
}

// The pixels an item's clip-space bounds may touch in the viewport: snapped outwards and grown by
// a margin for the edge pixels that sampling and rasterising reach.
PixelBox ToPixels(const ClipRect& r, const PixelBox& viewport) {
  constexpr int kMargin = 2;
  if (r.Empty()) return {};
  auto at = [](float clip, int from, int size) { return static_cast<float>(from) + (clip + 1) * 0.5f * static_cast<float>(size); };
  const int x0 = static_cast<int>(std::floor(at(r.x0, viewport.x, viewport.width))) - kMargin;
  const int y0 = static_cast<int>(std::floor(at(r.y0, viewport.y, viewport.height))) - kMargin;
  const int x1 = static_cast<int>(std::ceil(at(r.x1, viewport.x, viewport.width))) + kMargin;
  const int y1 = static_cast<int>(std::ceil(at(r.y1, viewport.y, viewport.height))) + kMargin;
  return Intersection({x0, y0, x1 - x0, y1 - y0}, viewport);
}

void DrawCamera(const CameraWork& work, GpuResources& gpu, FrameStats& stats, const std::optional<PixelBox>& clip) {
  RenderTexture* target = work.camera->TargetTexture();
  int width = 0, height = 0;
  gpu.BindTarget(target, width, height);
  const Target space{!target && gpu.ScreenFlipped(), height};
  Viewport(work.box, space);
  ClearViewport(*work.camera, work.box, width, height, clip, space);
  const ClipRect only = clip ? ToClip(*clip, work.box) : ClipRect::Whole();
  stats.drawCalls += work.batcher->Draw(clip ? &only : nullptr, space.flipped);
  // The features' passes draw through render textures, so a frame that runs one is drawn whole
  // (see Layout).
  if (!work.features.empty()) {
    FeatureBackend backend(work, gpu, stats);
    RenderPassContext context(*work.camera, work.box.width, work.box.height, backend);
    for (RendererFeature* feature : work.features) feature->Execute(context);
    gpu.BindTarget(target, width, height);
    Viewport(work.box, space);
    Scissor(clip, space);
  }
  stats.drawCalls += work.canvases->Draw(clip ? &only : nullptr, space.flipped);
  if (target) gpu.MarkDrawn(target);
  ++stats.cameras;
}

// How the cameras draw into the screen, as one number: the screen's size and, camera by camera,
// where it draws and how it clears. None when the frame's pixels cannot be told from its queues (a
// camera drawing into a render texture, or one that runs a renderer feature's pass, which draws
// through render textures).
std::optional<uint64_t> Layout(const std::vector<CameraWork>& works, int width, int height) {
  uint64_t hash = static_cast<uint64_t>(width) << 32 | static_cast<uint32_t>(height);
  auto mix = [&hash](uint64_t value) { hash = (hash ^ value) * 0x9e3779b97f4a7c15ull + (hash >> 31); };
  for (const CameraWork& w : works) {
    if (w.camera->TargetTexture() || !w.features.empty()) return std::nullopt;
    mix(static_cast<uint64_t>(w.box.x) << 32 | static_cast<uint32_t>(w.box.y));
    mix(static_cast<uint64_t>(w.box.width) << 32 | static_cast<uint32_t>(w.box.height));
    mix(static_cast<uint64_t>(w.camera->ClearFlags()));
    const Color background = w.camera->BackgroundColor();
    for (float channel : {background.r, background.g, background.b, background.a})
      mix(std::bit_cast<uint32_t>(channel));
  }
  mix(works.size());
  return hash;
}

// The frame as the screen will show it; none when its pixels cannot be told from its queues.
std::optional<ShownFrame> Shown(const std::vector<CameraWork>& works, const DrawBatcher& overlay, int width,
                                int height) {
  const std::optional<uint64_t> layout = Layout(works, width, height);
  if (!layout) return std::nullopt;
  ShownFrame frame;
  frame.layout = *layout;
  auto add = [&frame](const DrawBatcher& batcher) {
    std::optional<std::vector<DrawItem>> items = batcher.Items();
    if (items) frame.passes.push_back(std::move(*items));
    return items.has_value();
  };
  for (const CameraWork& w : works)
    if (!add(*w.batcher) || !add(*w.canvases)) return std::nullopt;
  if (!add(overlay)) return std::nullopt;
  return frame;
}

// Calls `changed` with the bounds of every item of `before` and of `after` outside their longest
// common subsequence: the items kept keep their order, so a pixel that none of the others touches
// is drawn by the same items in the same order in both. False when the two differ in more than
// `kMaxEdits` items, which is cheaper to draw whole than to compare.
template <class Changed>
bool DiffItems(std::span<const DrawItem> before, std::span<const DrawItem> after, Changed changed) {
  constexpr int kMaxEdits = 256;
  while (!before.empty() && !after.empty() && before.front() == after.front()) {
    before = before.subspan(1);
    after = after.subspan(1);
  }
  while (!before.empty() && !after.empty() && before.back() == after.back()) {
    before = before.first(before.size() - 1);
    after = after.first(after.size() - 1);
  }
  const int n = static_cast<int>(before.size()), m = static_cast<int>(after.size());
  // Items changed in place, compared one to one: the common case, and the fallback.
  int inPlace = 0;
  if (n == m)
    for (int i = 0; i < n; ++i) inPlace += before[static_cast<size_t>(i)] == after[static_cast<size_t>(i)] ? 0 : 1;
  auto oneToOne = [&] {
    for (int i = 0; i < n; ++i)
      if (!(before[static_cast<size_t>(i)] == after[static_cast<size_t>(i)])) {
        changed(before[static_cast<size_t>(i)].bounds);
        changed(after[static_cast<size_t>(i)].bounds);
      }
    return true;
  };
  if (n == m && inPlace <= 1) return oneToOne();
  // Myers' difference, for an item that moved in the order, appeared or vanished: v[k] is the
  // furthest x on diagonal k = x - y after d edits; each step's v is kept to walk the edits back.
  // Changes in place take two edits each, so more than that is no better than one to one.
  const int most = std::min({n + m, kMaxEdits, n == m ? 2 * inPlace - 1 : kMaxEdits});
  const int offset = most + 1;
  std::vector<int> v(static_cast<size_t>(2 * most + 3), 0);
  std::vector<std::vector<int>> trace;
  int edits = -1;
  for (int d = 0; d <= most && edits < 0; ++d) {
    trace.push_back(v);
    for (int k = -d; k <= d; k += 2) {
      const auto at = [&](int diagonal) -> int& { return v[static_cast<size_t>(diagonal + offset)]; };
      int x = k == -d || (k != d && at(k - 1) < at(k + 1)) ? at(k + 1) : at(k - 1) + 1;
      int y = x - k;
      while (x < n && y < m && before[static_cast<size_t>(x)] == after[static_cast<size_t>(y)]) ++x, ++y;
      at(k) = x;
      if (x >= n && y >= m) {
        edits = d;
        break;
      }
    }
  }
  if (edits < 0) return n == m ? oneToOne() : false;
  int x = n, y = m;
  for (int d = edits; d > 0; --d) {
    const std::vector<int>& w = trace[static_cast<size_t>(d)];
    const auto at = [&](int diagonal) { return w[static_cast<size_t>(diagonal + offset)]; };
    const int k = x - y;
    const int previousK = k == -d || (k != d && at(k - 1) < at(k + 1)) ? k + 1 : k - 1;
    const int previousX = at(previousK), previousY = previousX - previousK;
    while (x > previousX && y > previousY) --x, --y;
    if (x == previousX) {
      changed(after[static_cast<size_t>(previousY)].bounds);  // appeared
    } else {
      changed(before[static_cast<size_t>(previousX)].bounds);  // vanished
    }
    x = previousX;
    y = previousY;
  }
  return true;
}

int64_t Pixels(const PixelBox& box) { return static_cast<int64_t>(box.width) * box.height; }

bool Overlap(const PixelBox& a, const PixelBox& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Adds the box to the areas, joined with those it overlaps.
void AddArea(std::vector<PixelBox>& areas, PixelBox box) {
  if (box.width <= 0 || box.height <= 0) return;
  for (size_t i = 0; i < areas.size();) {
    if (!Overlap(areas[i], box)) {
      ++i;
      continue;
    }
    box = Union(box, areas[i]);
    areas.erase(areas.begin() + static_cast<ptrdiff_t>(i));
    i = 0;
  }
  areas.push_back(box);
}

// Where this frame differs from the one on show, as areas of screen pixels apart from each other
// (a few; more are joined into one); none when it must be drawn whole. No area: the frame is the
// one on show.
std::optional<std::vector<PixelBox>> Damage(const ShownFrame& shown, const ShownFrame& now,
                                            const std::vector<CameraWork>& works, int width, int height) {
  constexpr size_t kMostAreas = 4;
  if (shown.layout != now.layout || shown.passes.size() != now.passes.size()) return std::nullopt;
  const PixelBox screen{0, 0, width, height};
  std::vector<PixelBox> areas;
  for (size_t i = 0; i < now.passes.size(); ++i) {
    const PixelBox viewport = i / 2 < works.size() ? works[i / 2].box : screen;
    const bool bounded = DiffItems(shown.passes[i], now.passes[i], [&](const ClipRect& r) {
      AddArea(areas, Intersection(ToPixels(r, viewport), screen));
    });
    if (!bounded) return std::nullopt;
  }
  // Too many areas: the two whose box adds the fewest pixels become one, until few are left, so
  // that small changes far apart (a blinking icon, a bubble bobbing) stay small.
  while (areas.size() > kMostAreas) {
    size_t first = 0, second = 1;
    int64_t leastAdded = std::numeric_limits<int64_t>::max();
    for (size_t i = 0; i < areas.size(); ++i)
      for (size_t j = i + 1; j < areas.size(); ++j) {
        const int64_t added = Pixels(Union(areas[i], areas[j])) - Pixels(areas[i]) - Pixels(areas[j]);
        if (added < leastAdded) leastAdded = added, first = i, second = j;
      }
    const PixelBox joined = Union(areas[first], areas[second]);
    areas.erase(areas.begin() + static_cast<ptrdiff_t>(second));
    areas.erase(areas.begin() + static_cast<ptrdiff_t>(first));
    AddArea(areas, joined);
  }
  return areas;
}

}  // namespace

FrameStats FrameRenderer::Render() {
  RendererState& s = State();
  RendererVisibility::Check();
  GpuResources* gpu = RenderDevice::Resources();
  if (!gpu) {
    if (!s.warnedNoDevice) Log::Warning(kTag, "nothing is drawn: the render device has not started");
    s.warnedNoDevice = true;
    return {};
  }
  if (s.gpu != gpu) {
    s.batchers.clear();
    s.gpu = gpu;
    s.shown.reset();
  }
  gpu->ForgetBoundFramebuffer();
  FrameStats stats;

  const SceneParts scene = GatherScene();
  std::vector<Camera*> cameras = scene.cameras;
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });

  // Everything is queued first, camera by camera, then the overlay canvases.
  auto batcherAt = [&](size_t i) -> DrawBatcher& {
    while (s.batchers.size() <= i) s.batchers.push_back(std::make_unique<DrawBatcher>(*gpu));
    s.batchers[i]->Reset();
    return *s.batchers[i];
  };
  std::vector<CameraWork> works;
  for (Camera* camera : cameras) {
    if (RenderTexture* target = camera->TargetTexture()) target->Create();
    PixelBox box = ToPixels(camera->PixelRect());
    if (box.width <= 0 || box.height <= 0) continue;
    CameraWork& work = works.emplace_back();
    work.camera = camera;
    work.box = box;
    work.batcher = &batcherAt(2 * (works.size() - 1));
    work.canvases = &batcherAt(2 * (works.size() - 1) + 1);
    QueueCamera(work, scene, *gpu, stats);
  }
  const int width = Screen::Width(), height = Screen::Height();
  DrawBatcher& overlay = batcherAt(2 * works.size());
  CanvasRenderer::QueueOverlayCanvases(scene.canvases, width, height, overlay, gpu->Shaders(), stats);

  auto resetQueues = [&] {
    for (const CameraWork& w : works) {
      w.batcher->Reset();
      w.canvases->Reset();
    }
    overlay.Reset();
  };
  // Each camera's items, then the overlay's, beside those of the frame on show. A frame that would
  // draw just what the screen shows is not drawn again: the idle page costs the queueing, not the
  // drawing of every pixel. One that differs in some items is drawn again where they were and are.
  const PixelBox screen{0, 0, width, height};
  std::optional<ShownFrame> now = Shown(works, overlay, width, height);
  std::optional<std::vector<PixelBox>> areas;
  if (now && s.shown) {
    areas = Damage(*s.shown, *now, works, width, height);
    if (areas && areas->empty()) {
      resetQueues();
      gpu->Sweep();
      s.last.redrawn = false;
      return s.last;
    }
    // Most of the screen is drawn faster whole, without sorting out the items outside.
    int64_t pixels = 0;  // areas never overlap
    for (const PixelBox& a : areas.value_or(std::vector<PixelBox>{})) pixels += Pixels(a);
    if (pixels * 4 > static_cast<int64_t>(width) * height * 3) areas.reset();
  }

  int screenWidth = 0, screenHeight = 0;
  gpu->BindTarget(nullptr, screenWidth, screenHeight);
  const Target onScreen{gpu->ScreenFlipped(), screenHeight};
  auto firstOnScreen =
      std::find_if(cameras.begin(), cameras.end(), [](const Camera* c) { return !c->TargetTexture(); });
  const bool clearsScreen =
      firstOnScreen != cameras.end() && CoversScreen(**firstOnScreen, screenWidth, screenHeight);
  // The whole frame, or one area of it (with the scissor): every camera, then the overlay.
  auto drawFrame = [&](const std::optional<PixelBox>& clip) {
    gpu->BindTarget(nullptr, screenWidth, screenHeight);
    glViewport(0, 0, screenWidth, screenHeight);
    Scissor(clip, onScreen);
    // The screen starts black where no camera drawn first clears all of it.
    if (!clearsScreen) {
      glClearColor(0, 0, 0, 1);
      glStencilMask(0xFF);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    for (const CameraWork& w : works) DrawCamera(w, *gpu, stats, clip);
    gpu->BindTarget(nullptr, screenWidth, screenHeight);
    glViewport(0, 0, screenWidth, screenHeight);
    const ClipRect only = clip ? ToClip(*clip, screen) : ClipRect::Whole();
    stats.drawCalls += overlay.Draw(clip ? &only : nullptr, onScreen.flipped);
    Scissor(std::nullopt, onScreen);
  };
  PixelBox drawn{};
  if (areas) {
    for (const PixelBox& area : *areas) {
      drawFrame(area);
      drawn = Union(drawn, area);
      stats.redrawnPixels += Pixels(area);
    }
  } else {
    drawFrame(std::nullopt);
    drawn = screen;
    stats.redrawnPixels = static_cast<int64_t>(width) * height;
  }
  stats.cameras = static_cast<int>(works.size());
  resetQueues();
  gpu->ShowScreen();

  gpu->Sweep();
  stats.redrawnArea = {drawn.x, drawn.y, drawn.width, drawn.height};
  stats.wholeRedrawn = !areas;
  s.shown = std::move(now);
  s.last = stats;
  return stats;
}

void Camera::Render() {
  RenderTexture* target = TargetTexture();
  ENGINE_FAIL_COND_MSG(!target, Tagged(kTag, "Camera.Render: a camera draws once only into a target texture"));
  if (!RenderDevice::IsStarted() && !RenderDevice::StartHeadless()) return;
  GpuResources* gpu = RenderDevice::Resources();
  ENGINE_FAIL_COND_MSG(!gpu, Tagged(kTag, "Camera.Render: no render device"));
  target->Create();
  PixelBox box = ToPixels(PixelRect());
  if (box.width <= 0 || box.height <= 0) return;
  const SceneParts scene = GatherScene();
  DrawBatcher batcher(*gpu), canvases(*gpu);
  FrameStats stats;
  CameraWork work{};
  work.camera = this;
  work.box = box;
  work.batcher = &batcher;
  work.canvases = &canvases;
  QueueCamera(work, scene, *gpu, stats);
  gpu->ForgetBoundFramebuffer();
  DrawCamera(work, *gpu, stats, std::nullopt);
  gpu->ForgetBoundFramebuffer();
}

void FrameRenderer::Invalidate() { State().shown.reset(); }

void FrameRenderer::AddRendererFeature(RendererFeature* feature) {
  auto& features = Features();
  if (feature && std::find(features.begin(), features.end(), feature) == features.end()) features.push_back(feature);
  Invalidate();
}

void FrameRenderer::RemoveRendererFeature(RendererFeature* feature) {
  std::erase(Features(), feature);
  Invalidate();
}

const FrameStats& FrameRenderer::LastFrame() { return State().last; }

std::vector<Color32> FrameRenderer::ReadScreenPixels(int x, int y, int width, int height) {
  GpuResources* gpu = RenderDevice::Resources();
  if (!gpu) return {};
  int screenWidth = 0, screenHeight = 0;
  gpu->BindTarget(nullptr, screenWidth, screenHeight);
  if (!gpu->ScreenFlipped()) return GpuResources::ReadPixels(x, y, width, height);
  // Rows top-down: the block is read turned over, and turned back.
  std::vector<Color32> pixels = GpuResources::ReadPixels(x, screenHeight - y - height, width, height);
  for (int row = 0; row < height / 2; ++row)
    std::swap_ranges(pixels.begin() + static_cast<ptrdiff_t>(row) * width,
                     pixels.begin() + static_cast<ptrdiff_t>(row + 1) * width,
                     pixels.end() - static_cast<ptrdiff_t>(row + 1) * width);
  return pixels;
}

bool FrameRenderer::WriteScreenshot(const std::string& path) {
  ENGINE_FAIL_COND_V_MSG(!RenderDevice::IsStarted(), false, kTag,
                         "no screenshot: the render device has not started");
  PixelBox box{0, 0, Screen::Width(), Screen::Height()};
  if (Camera* main = Camera::main(); main && !main->TargetTexture()) box = ToPixels(main->PixelRect());
  ENGINE_FAIL_COND_V_MSG(box.width <= 0 || box.height <= 0, false, kTag,
                         "no screenshot: the main camera shows nothing");
  std::vector<Color32> pixels = ReadScreenPixels(box.x, box.y, box.width, box.height);
  std::string png = PngCodec::Encode(pixels, box.width, box.height, false);
  ENGINE_FAIL_COND_V_MSG(png.empty(), false, kTag, "no screenshot: the picture could not be encoded");
  ENGINE_FAIL_COND_V_MSG(!WriteFileAtomic(path, png), false, kTag,
                         "no screenshot: '" + path + "' cannot be written");
  Log::Message(kTag, "screenshot written to " + path);
  return true;
}

}  // namespace engine
