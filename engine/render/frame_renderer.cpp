#include "engine/render/frame_renderer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/file_io.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/draw_batcher.h"
#include "engine/render/gpu_resources.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/png_codec.h"
#include "engine/render/render_device.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_geometry.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"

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

// One camera's pass: what it sees, queued in drawing order.
class CameraPass {
 public:
  CameraPass(DrawBatcher& batcher, ShaderLibrary& shaders, FrameStats& stats)
      : batcher_(batcher), shaders_(shaders), stats_(stats) {}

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
    Color32 color(r.color());
    for (const SpriteQuad& q : quads_) QueueQuad(batcher_, state, toWorld, q, color, r.FlipX(), r.FlipY());
    ++stats_.drawnItems;
  }

  void QueueMesh(const MeshRenderer& r) {
    const MeshFilter* filter = r.gameObject()->GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->SharedMesh() : nullptr;
    if (!mesh || mesh->VertexCount() == 0) return;
    Matrix4x4 toWorld = r.transform()->LocalToWorldMatrix();
    const auto& positions = mesh->Vertices();
    const auto& uv = mesh->UV();
    const auto& colors = mesh->Colors();
    vertices_.clear();
    for (size_t i = 0; i < positions.size(); ++i) {
      Vector3 p = toWorld.MultiplyPoint3x4(positions[i]);
      Vector2 t = i < uv.size() ? uv[i] : Vector2::Zero();
      Color32 c = i < colors.size() ? Color32(colors[i]) : Color32(255, 255, 255, 255);
      vertices_.push_back({p.x, p.y, p.z, t.x, t.y, c});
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
  int matrix_ = 0;
  std::vector<SpriteMask*> masks_;
  std::vector<SpriteMask*> activeMasks_;
  bool stencilDirty_ = false;
  std::vector<SpriteQuad> quads_;
  std::vector<DrawVertex> vertices_;
  std::vector<uint32_t> indices_;
};

struct RendererState {
  const GpuResources* gpu = nullptr;
  std::unique_ptr<DrawBatcher> batcher;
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

// A viewport that covers its whole target clears without the scissor, which drivers clear fastest.
void ClearViewport(const Camera& camera, const PixelBox& box, int targetWidth, int targetHeight) {
  bool whole =
      box.x <= 0 && box.y <= 0 && box.x + box.width >= targetWidth && box.y + box.height >= targetHeight;
  if (!whole) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.width, box.height);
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
  glDisable(GL_SCISSOR_TEST);
}

void DrawCamera(Camera& camera, const std::vector<Renderer*>& renderers, GpuResources& gpu,
                DrawBatcher& batcher, FrameStats& stats) {
  RenderTexture* target = camera.TargetTexture();
  int width = 0, height = 0;
  gpu.BindTarget(target, width, height);
  PixelBox box = ToPixels(camera.PixelRect());
  if (box.width <= 0 || box.height <= 0) return;
  glViewport(box.x, box.y, box.width, box.height);
  ClearViewport(camera, box, width, height);

  std::vector<Renderer*> visible;
  for (Renderer* r : renderers)
    if (InCullingMask(camera, *r->gameObject())) visible.push_back(r);
  int matrix = batcher.PushMatrix(camera.ProjectionMatrix() * camera.WorldToCameraMatrix());
  CameraPass pass(batcher, gpu.Shaders(), stats);
  pass.Queue(SortingGroup::SortForDrawing(visible), matrix);
  CanvasRenderer::QueueCameraCanvases(camera, matrix, batcher, gpu.Shaders(), stats);
  stats.drawCalls += batcher.Submit();
  if (target) gpu.MarkDrawn(target);
  ++stats.cameras;
}

}  // namespace

FrameStats FrameRenderer::Render() {
  RendererState& s = State();
  GpuResources* gpu = RenderDevice::Resources();
  if (!gpu) {
    if (!s.warnedNoDevice) Log::Warning(kTag, "nothing is drawn: the render device has not started");
    s.warnedNoDevice = true;
    return {};
  }
  if (s.gpu != gpu || !s.batcher) {
    s.batcher = std::make_unique<DrawBatcher>(*gpu);
    s.gpu = gpu;
  }
  DrawBatcher& batcher = *s.batcher;
  batcher.Reset();
  FrameStats stats;

  std::vector<Camera*> cameras = Camera::AllCameras();
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
  // The screen starts black where no camera drawn first clears all of it.
  int width = 0, height = 0;
  gpu->BindTarget(nullptr, width, height);
  glViewport(0, 0, width, height);
  auto firstOnScreen =
      std::find_if(cameras.begin(), cameras.end(), [](const Camera* c) { return !c->TargetTexture(); });
  if (firstOnScreen == cameras.end() || !CoversScreen(**firstOnScreen, width, height)) {
    glClearColor(0, 0, 0, 1);
    glStencilMask(0xFF);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  std::vector<Renderer*> renderers;
  for (Renderer* r : Object::FindObjectsOfType<Renderer>())
    if (r->Enabled()) renderers.push_back(r);
  for (Camera* camera : cameras) DrawCamera(*camera, renderers, *gpu, batcher, stats);

  gpu->BindTarget(nullptr, width, height);
  glViewport(0, 0, width, height);
  CanvasRenderer::QueueOverlayCanvases(width, height, batcher, gpu->Shaders(), stats);
  stats.drawCalls += batcher.Submit();

  gpu->Sweep();
  s.last = stats;
  return stats;
}

const FrameStats& FrameRenderer::LastFrame() { return State().last; }

std::vector<Color32> FrameRenderer::ReadScreenPixels(int x, int y, int width, int height) {
  GpuResources* gpu = RenderDevice::Resources();
  if (!gpu) return {};
  int screenWidth = 0, screenHeight = 0;
  gpu->BindTarget(nullptr, screenWidth, screenHeight);
  return GpuResources::ReadPixels(x, y, width, height);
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
