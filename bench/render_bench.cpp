// A frame of the renderer against the limit: 2,000 sprites cut from 4 atlases, 50 sprite masks,
// drawn offscreen at 1920 x 1080, and a minimal hand-written OpenGL ES 3 loop drawing the same
// quads with the same textures, masks and GLSL programs in the same run. Both end on one pixel read back, so
// each iteration waits for the drawing to finish. The engine's draw calls are reported; at most
// one per texture, material and mask change in sorted order.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/render_device.h"
#include "engine/render/screen.h"
#include "engine/render/shader_library.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/test_host.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kSprites = 2000;
constexpr int kAtlases = 4;
constexpr int kMasks = 50;
constexpr int kAtlasSide = 512;
constexpr int kCell = 64;  // sprites are 64 x 64 pixels of their atlas, and of the screen
constexpr float kPixelsPerUnit = 64.0f;
constexpr float kOrthoSize = kHeight / 2.0f / kPixelsPerUnit;

struct Quad {
  float x, y;  // lower-left corner in screen pixels
  float u0, v0, u1, v1;
  int atlas;
  bool masked;
};

// Where each sprite and mask stands, the same for both loops.
struct Layout {
  std::vector<Quad> sprites;
  std::vector<Quad> masks;
  Layout() {
    for (int i = 0; i < kSprites; ++i) {
      int atlas = i % kAtlases, cell = (i / kAtlases) % 64;
      float u0 = static_cast<float>(cell % 8 * kCell) / kAtlasSide,
            v0 = static_cast<float>(cell / 8 * kCell) / kAtlasSide;
      float step = static_cast<float>(kCell) / kAtlasSide;
      sprites.push_back({static_cast<float>((i * 37) % (kWidth - kCell)),
                         static_cast<float>((i * 53) % (kHeight - kCell)), u0, v0, u0 + step, v0 + step,
                         atlas, atlas < 2});
    }
    for (int i = 0; i < kMasks; ++i)
      masks.push_back(
          {static_cast<float>((i * 151) % (kWidth - kCell)), static_cast<float>((i * 97) % (kHeight - kCell)),
           0, 0, static_cast<float>(kCell) / kAtlasSide, static_cast<float>(kCell) / kAtlasSide, 0, false});
  }
};

std::vector<engine::Color32> AtlasPixels(int atlas) {
  std::vector<engine::Color32> pixels(static_cast<size_t>(kAtlasSide) * kAtlasSide);
  for (int y = 0; y < kAtlasSide; ++y)
    for (int x = 0; x < kAtlasSide; ++x)
      pixels[static_cast<size_t>(y) * kAtlasSide + x] =
          engine::Color32(static_cast<uint8_t>(x / 2), static_cast<uint8_t>(y / 2),
                          static_cast<uint8_t>(atlas * 60), (x / 8 + y / 8) % 5 == 0 ? 128 : 255);
  return pixels;
}

// The scene through the engine: sprites sorted by atlas (its order in layer), the masked ones
// inside the masks.
class EngineScene {
 public:
  explicit EngineScene(const Layout& layout) : host_("render_bench") {
    engine::Screen::SetResolution(kWidth, kHeight);
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition(
        {kWidth / 2.0f / kPixelsPerUnit, kHeight / 2.0f / kPixelsPerUnit, -10});
    cameraObject->AddComponent<engine::Camera>()->SetOrthographicSize(kOrthoSize);
    std::vector<engine::Texture2D*> atlases;
    for (int a = 0; a < kAtlases; ++a) {
      auto* t = engine::AssetStore::Create<engine::Texture2D>(kAtlasSide, kAtlasSide,
                                                              engine::TextureFormat::RGBA32, false);
      t->SetPixels32(AtlasPixels(a));
      t->Apply();
      atlases.push_back(t);
    }
    auto sprite = [&](const Quad& q) {
      engine::Rect rect(q.u0 * kAtlasSide, q.v0 * kAtlasSide, kCell, kCell);
      return engine::Sprite::Create(atlases[static_cast<size_t>(q.atlas)], rect, {0, 0}, kPixelsPerUnit);
    };
    for (const Quad& q : layout.sprites) {
      auto* go = engine::GameObject::Create("Sprite");
      go->transform()->SetPosition({q.x / kPixelsPerUnit, q.y / kPixelsPerUnit, 0});
      auto* r = go->AddComponent<engine::SpriteRenderer>();
      r->SetSprite(sprite(q));
      r->SetSortingOrder(q.atlas);
      if (q.masked) r->SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInsideMask);
      sprites_.push_back(go);
    }
    for (const Quad& q : layout.masks) {
      auto* go = engine::GameObject::Create("Mask");
      go->transform()->SetPosition({q.x / kPixelsPerUnit, q.y / kPixelsPerUnit, 0});
      go->AddComponent<engine::SpriteMask>()->SetSprite(sprite(q));
    }
    host_.Step();
  }

  const std::vector<engine::GameObject*>& Sprites() const { return sprites_; }

 private:
  engine::testing::TestHost host_;
  std::vector<engine::GameObject*> sprites_;
};

// The engine's own GLSL, so that both loops pay for the same per-pixel work: the sprite program
// (matrix, texture, vertex tint and the material's "_Color") and the mask program (the cutoff in
// the vertex alpha).
std::string EngineSource(std::string_view name) {
  for (const engine::ShaderLibrary::SourceFile& f : engine::ShaderLibrary::EmbeddedFiles())
    if (name == f.name) return f.text;
  return {};
}

// The limit: the same quads, pre-sorted and pre-placed, streamed and drawn with the fewest state
// changes by hand.
class HandLoop {
 public:
  explicit HandLoop(const Layout& layout) {
    program_ = Link("sprites_default.frag");
    maskProgram_ = Link("sprite_mask.frag");
    for (int a = 0; a < kAtlases; ++a) {
      GLuint t = 0;
      glGenTextures(1, &t);
      glBindTexture(GL_TEXTURE_2D, t);
      std::vector<engine::Color32> pixels = AtlasPixels(a);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kAtlasSide, kAtlasSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   pixels.data());
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      textures_.push_back(t);
    }
    glGenRenderbuffers(2, renderbuffers_);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kWidth, kHeight);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, kWidth, kHeight);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers_[0]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              renderbuffers_[1]);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(2, buffers_);

    // Masks, then the sprites atlas by atlas.
    Append(layout.masks, [](const Quad&) { return true; }, engine::Color32(255, 255, 255, 51));
    batches_.push_back(static_cast<int>(indices_.size()));
    for (int a = 0; a < kAtlases; ++a) {
      Append(layout.sprites, [a](const Quad& q) { return q.atlas == a; }, engine::Color32(255, 255, 255, 255));
      batches_.push_back(static_cast<int>(indices_.size()));
    }
  }
  ~HandLoop() {
    glDeleteProgram(program_);
    glDeleteProgram(maskProgram_);
    glDeleteTextures(static_cast<GLsizei>(textures_.size()), textures_.data());
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(2, renderbuffers_);
    glDeleteBuffers(2, buffers_);
    glDeleteVertexArrays(1, &vao_);
  }

  void Frame() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0.2f, 0.3f, 0.5f, 1.0f);
    glStencilMask(0xFF);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint32_t)),
                 indices_.data(), GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);

    glUseProgram(maskProgram_);
    SetMatrix(maskProgram_);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glBindTexture(GL_TEXTURE_2D, textures_[0]);
    Draw(0, batches_[0]);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0);
    glUseProgram(program_);
    SetMatrix(program_);
    glUniform4f(glGetUniformLocation(program_, "_Color"), 1, 1, 1, 1);
    for (int a = 0; a < kAtlases; ++a) {
      if (a < 2) {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_LEQUAL, 1, 0xFF);
      } else {
        glDisable(GL_STENCIL_TEST);
      }
      glBindTexture(GL_TEXTURE_2D, textures_[static_cast<size_t>(a)]);
      Draw(batches_[static_cast<size_t>(a)], batches_[static_cast<size_t>(a) + 1]);
    }
    glDisable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    uint8_t pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    benchmark::DoNotOptimize(pixel);
  }

 private:
  struct Vertex {
    float x, y, z, u, v;
    engine::Color32 color;
  };
  static GLuint Compile(GLenum stage, const std::string& source) {
    GLuint s = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    return s;
  }
  static GLuint Link(std::string_view fragment) {
    GLuint vs = Compile(GL_VERTEX_SHADER, EngineSource("sprite.vert"));
    GLuint fs = Compile(GL_FRAGMENT_SHADER, EngineSource(fragment));
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glBindAttribLocation(program, 0, "aPosition");
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    return program;
  }
  // Screen pixels to clip space, as the engine's camera matrix takes its world there.
  static void SetMatrix(GLuint program) {
    const float m[16] = {2.0f / kWidth, 0, 0, 0, 0, 2.0f / kHeight, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
    glUniformMatrix4fv(glGetUniformLocation(program, "uMatrix"), 1, GL_FALSE, m);
  }
  // Masks carry the engine's default cutoff (0.2) in their vertex alpha; sprites are untinted.
  template <class Keep>
  void Append(const std::vector<Quad>& quads, Keep keep, engine::Color32 color) {
    for (const Quad& q : quads) {
      if (!keep(q)) continue;
      auto base = static_cast<uint32_t>(vertices_.size());
      vertices_.push_back({q.x, q.y, 0, q.u0, q.v0, color});
      vertices_.push_back({q.x, q.y + kCell, 0, q.u0, q.v1, color});
      vertices_.push_back({q.x + kCell, q.y + kCell, 0, q.u1, q.v1, color});
      vertices_.push_back({q.x + kCell, q.y, 0, q.u1, q.v0, color});
      for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
    }
  }
  static void Draw(int first, int end) {
    glDrawElements(GL_TRIANGLES, end - first, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(first) * sizeof(uint32_t)));
  }

  GLuint program_ = 0, maskProgram_ = 0, framebuffer_ = 0, vao_ = 0;
  GLuint renderbuffers_[2] = {}, buffers_[2] = {};
  std::vector<GLuint> textures_;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<int> batches_ = {0};
};

// Starts the offscreen render device; false, with the benchmark skipped, where there is none.
bool DeviceStarted(benchmark::State& state) {
  if (engine::RenderDevice::StartHeadless()) return true;
  state.SkipWithError("no offscreen OpenGL ES 3 context");
  return false;
}

void BM_EngineFrame(benchmark::State& state) {
  if (!DeviceStarted(state)) return;
  Layout layout;
  EngineScene scene(layout);
  engine::FrameStats stats;
  for (auto _ : state) {
    // Every frame drawn, as though something in it had changed.
    engine::FrameRenderer::Invalidate();
    stats = engine::FrameRenderer::Render();
    benchmark::DoNotOptimize(engine::FrameRenderer::ReadScreenPixels(0, 0, 1, 1));
  }
  state.counters["drawCalls"] = stats.drawCalls;
  state.counters["maskPasses"] = stats.maskPasses;
  state.counters["sprites"] = stats.drawnItems;
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same scene standing still: each frame is queued and found equal to the one shown.
void BM_EngineUnchangedFrame(benchmark::State& state) {
  if (!DeviceStarted(state)) return;
  Layout layout;
  EngineScene scene(layout);
  engine::FrameRenderer::Render();
  engine::FrameStats stats;
  for (auto _ : state) stats = engine::FrameRenderer::Render();
  state.counters["redrawn"] = stats.redrawn;
}
BENCHMARK(BM_EngineUnchangedFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same scene with four sprites far apart nudged by a pixel each frame, as an idle page's few
// animated toys are: the frame is drawn again in four areas, each cleared first.
void BM_EnginePartlyChangedFrame(benchmark::State& state) {
  if (!DeviceStarted(state)) return;
  Layout layout;
  EngineScene scene(layout);
  const std::vector<engine::GameObject*>& sprites = scene.Sprites();
  std::vector<engine::GameObject*> nudged;
  for (size_t i = 0; i < 4; ++i) nudged.push_back(sprites[i * sprites.size() / 4]);
  engine::FrameRenderer::Render();
  engine::FrameStats stats;
  float step = 1.0f / kPixelsPerUnit;
  for (auto _ : state) {
    for (engine::GameObject* go : nudged)
      go->transform()->SetPosition(go->transform()->Position() + engine::Vector3(step, 0, 0));
    step = -step;
    stats = engine::FrameRenderer::Render();
    benchmark::DoNotOptimize(engine::FrameRenderer::ReadScreenPixels(0, 0, 1, 1));
  }
  state.counters["wholeRedrawn"] = stats.wholeRedrawn;
  state.counters["redrawnPixels"] = static_cast<double>(stats.redrawnPixels);
}
BENCHMARK(BM_EnginePartlyChangedFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HandWrittenLoop(benchmark::State& state) {
  if (!DeviceStarted(state)) return;
  Layout layout;
  HandLoop loop(layout);
  for (auto _ : state) loop.Frame();
  state.counters["drawCalls"] = 1 + kAtlases;
}
BENCHMARK(BM_HandWrittenLoop)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
