// The stroke painter and the shader toy against hand-written OpenGL ES 3 loops of the same draws,
// in the same run (goal: at most 1.5x each).
//
// Tufting frame: a 512 x 512 Paint in Scratch mode, one Draw of 64 stamps (36 px brush) into the
// draw texture and the full-canvas scratch pass into the temp texture; against a loop that stamps
// the same 64 quads in one draw and runs the same scratch program over the canvas.
//
// Shader-toy frame: four half-float 1920 x 1080 buffer passes (A reads itself) and the image pass;
// against a loop drawing the same five full-screen passes and the one swap copy.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "effects/shadertoy/shader_toy_renderer_asset.h"
#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/render/render_device.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "engine/render/texture_2d.h"
#include "engine/testing/test_host.h"
#include "painting/tools/paint.h"

namespace {

constexpr int kCanvas = 512;
constexpr int kStamps = 64;
constexpr int kBrush = 36;
constexpr int kWidth = 1920, kHeight = 1080;

engine::Texture2D* Square(int side, uint8_t alpha) {
  auto* t = engine::AssetStore::Create<engine::Texture2D>(side, side, engine::TextureFormat::RGBA32, false);
  t->SetPixels32(std::vector<engine::Color32>(static_cast<size_t>(side) * side, engine::Color32(90, 160, 230, alpha)));
  t->Apply();
  return t;
}

void BM_TuftingFrame(benchmark::State& state) {
  engine::testing::TestHost host("effects_bench");
  engine::RenderDevice::StartHeadless();
  auto* go = engine::GameObject::Create("Tufting");
  go->SetActive(false);
  Paint* paint = go->AddComponent<Paint>();
  paint->canvasWidth = kCanvas;
  paint->canvasHeight = kCanvas;
  paint->brushTexture = Square(kBrush, 255);
  paint->scratchTexture = Square(kCanvas, 255);
  paint->startClearWithScratchTexture = false;
  paint->drawSpacing = 4;
  go->SetActive(true);
  paint->SetMode(Paint::Mode::Scratch);
  // The stroke goes back and forth between two points 256 px apart: 64 stamps, 4 px apart, a frame.
  const float ends[] = {100, 100 + kStamps * 4};
  paint->Draw({(ends[0] - kCanvas / 2) / 100.0f, 0, 0});
  int frame = 1;
  for (auto _ : state) {
    paint->Draw({(ends[frame++ % 2] - kCanvas / 2) / 100.0f, 0, 0});
    glFinish();
  }
}
BENCHMARK(BM_TuftingFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPos;
out vec2 vTexCoord;
uniform vec4 uRect;
void main() { vTexCoord = aPos; gl_Position = vec4((uRect.xy + aPos * uRect.zw) * 2.0 - 1.0, 0.0, 1.0); })";

// A small raw GL kit: programs, targets and unit-square quads.
class Raw {
 public:
  Raw() {
    const float square[] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof square, square, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  }
  ~Raw() {
    for (GLuint p : programs_) glDeleteProgram(p);
    for (GLuint t : textures_) glDeleteTextures(1, &t);
    for (GLuint f : fbos_) glDeleteFramebuffers(1, &f);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
  }
  GLuint Program(const char* fragment) {
    GLuint p = glCreateProgram();
    for (auto [stage, text] : {std::pair{GL_VERTEX_SHADER, kVertex}, std::pair{GL_FRAGMENT_SHADER, fragment}}) {
      GLuint s = glCreateShader(stage);
      glShaderSource(s, 1, &text, nullptr);
      glCompileShader(s);
      glAttachShader(p, s);
      glDeleteShader(s);
    }
    glLinkProgram(p);
    programs_.push_back(p);
    return p;
  }
  // A texture and its framebuffer.
  std::pair<GLuint, GLuint> Target(int w, int h, bool half) {
    GLuint t = 0, f = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexImage2D(GL_TEXTURE_2D, 0, half ? GL_RGBA16F : GL_RGBA8, w, h, 0, GL_RGBA, half ? GL_FLOAT : GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenFramebuffers(1, &f);
    glBindFramebuffer(GL_FRAMEBUFFER, f);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t, 0);
    textures_.push_back(t);
    fbos_.push_back(f);
    return {t, f};
  }
  GLuint Texture(int side) {
    std::vector<uint8_t> pixels(static_cast<size_t>(side) * side * 4, 200);
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    textures_.push_back(t);
    return t;
  }
  static void Bind(GLuint program, const char* name, GLuint texture, int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(glGetUniformLocation(program, name), unit);
  }
  // Quads in the target's unit square, one draw call for all of them.
  void Quads(GLuint program, const std::vector<std::array<float, 4>>& rects) {
    glBindVertexArray(vao_);
    const GLint rect = glGetUniformLocation(program, "uRect");
    for (const auto& r : rects) {
      glUniform4f(rect, r[0], r[1], r[2], r[3]);
      glDrawArrays(GL_TRIANGLES, 0, 6);
    }
  }

 private:
  GLuint vao_ = 0, vbo_ = 0;
  std::vector<GLuint> programs_, textures_, fbos_;
};

void BM_HandWrittenTuftingFrame(benchmark::State& state) {
  engine::testing::TestHost host("effects_bench");
  engine::RenderDevice::StartHeadless();
  {
    Raw gl;
    const GLuint stamp = gl.Program(R"(#version 300 es
precision mediump float; in vec2 vTexCoord; uniform sampler2D uTex; out vec4 o;
void main() { o = texture(uTex, vTexCoord); })");
    const GLuint scratch = gl.Program(R"(#version 300 es
precision mediump float; in vec2 vTexCoord; uniform sampler2D uScratch; uniform sampler2D uDraw; out vec4 o;
void main() { vec4 c = texture(uScratch, vTexCoord); o = vec4(c.rgb, c.a * texture(uDraw, vTexCoord).a); })");
    auto [drawTex, drawFbo] = gl.Target(kCanvas, kCanvas, false);
    auto [tempTex, tempFbo] = gl.Target(kCanvas, kCanvas, false);
    const GLuint brush = gl.Texture(kBrush), picture = gl.Texture(kCanvas);
    glViewport(0, 0, kCanvas, kCanvas);
    for (auto _ : state) {
      std::vector<std::array<float, 4>> rects;
      for (int i = 0; i < kStamps; ++i)
        rects.push_back({(100 + i * 4.0f - kBrush / 2.0f) / kCanvas, (kCanvas / 2.0f - kBrush / 2.0f) / kCanvas,
                         static_cast<float>(kBrush) / kCanvas, static_cast<float>(kBrush) / kCanvas});
      glBindFramebuffer(GL_FRAMEBUFFER, drawFbo);
      glUseProgram(stamp);
      Raw::Bind(stamp, "uTex", brush, 0);
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      gl.Quads(stamp, rects);
      glDisable(GL_BLEND);
      glBindFramebuffer(GL_FRAMEBUFFER, tempFbo);
      glUseProgram(scratch);
      Raw::Bind(scratch, "uScratch", picture, 0);
      Raw::Bind(scratch, "uDraw", drawTex, 1);
      gl.Quads(scratch, {{0, 0, 1, 1}});
      glFinish();
    }
    (void)tempTex;
  }
}
BENCHMARK(BM_HandWrittenTuftingFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// A shader by its name, registered with the program of that name where no asset brought it.
engine::Shader* ShaderNamed(const char* name) {
  engine::Shader* found = engine::Shader::Find(name);
  return found ? found : engine::Shader::Register(name, nullptr);
}

// Renders the asset's passes once an iteration, waiting for the GPU each time.
void TimeRenders(benchmark::State& state, ShaderToyRendererAsset& asset) {
  asset.Init();
  for (auto _ : state) {
    asset.Render();
    glFinish();
  }
  asset.OnDispose();
}

void BM_ShaderToyFrame(benchmark::State& state) {
  engine::testing::TestHost host("effects_bench");
  engine::RenderDevice::StartHeadless();
  engine::Screen::SetResolution(kWidth, kHeight);
  auto* material = engine::AssetStore::Create<engine::Material>(ShaderNamed("ShaderToy/Probe"));
  auto* asset = engine::ScriptableObject::CreateInstance<ShaderToyRendererAsset>();
  const ChannelEnum names[] = {ChannelEnum::bufferA, ChannelEnum::bufferB, ChannelEnum::bufferC, ChannelEnum::bufferD,
                               ChannelEnum::image};
  ChannelBuffer::Passes passes = asset->Passes();
  for (int i = 0; i < 5; ++i) {
    passes[static_cast<size_t>(i)]->bufferName = names[i];
    passes[static_cast<size_t>(i)]->material = material;
    passes[static_cast<size_t>(i)]->size = 0;
    // A reads itself; each later pass reads the one before.
    passes[static_cast<size_t>(i)]->inputBufferNames = {i == 0 ? ChannelEnum::bufferA : names[i - 1]};
  }
  TimeRenders(state, *asset);
}
BENCHMARK(BM_ShaderToyFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The snow village's snow window as its content sets it up: the falling snow's pass (128 pixels,
// reading itself) and the window's picture over it. The window draws both every other frame.
void BM_SnowWindowFrame(benchmark::State& state) {
  engine::testing::TestHost host("effects_bench");
  engine::RenderDevice::StartHeadless();
  engine::Screen::SetResolution(kWidth, kHeight);
  auto* snow = engine::AssetStore::Create<engine::Material>(ShaderNamed("ShaderToy/SnowFall"));
  auto* window = engine::AssetStore::Create<engine::Material>(ShaderNamed("ShaderToy/SnowWindow"));
  auto* asset = engine::ScriptableObject::CreateInstance<ShaderToyRendererAsset>();
  ChannelBuffer::Passes passes = asset->Passes();
  passes[0]->bufferName = ChannelEnum::bufferA;
  passes[0]->inputBufferNames = {ChannelEnum::bufferA};
  passes[0]->material = snow;
  passes[4]->bufferName = ChannelEnum::image;
  passes[4]->inputBufferNames = {ChannelEnum::bufferA};
  passes[4]->material = window;
  for (size_t i : {size_t{0}, size_t{4}}) passes[i]->size = 128;
  TimeRenders(state, *asset);
}
BENCHMARK(BM_SnowWindowFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HandWrittenShaderToyFrame(benchmark::State& state) {
  engine::testing::TestHost host("effects_bench");
  engine::RenderDevice::StartHeadless();
  {
    Raw gl;
    const GLuint pass = gl.Program(R"(#version 300 es
precision highp float; in vec2 vTexCoord; uniform sampler2D iChannel0; uniform sampler2D iChannel1;
uniform float iFrame; out vec4 o;
void main() { o = vec4(iFrame / 255.0, texture(iChannel0, vTexCoord).g + 16.0 / 255.0, texture(iChannel1, vTexCoord).g, 1.0); })");
    const GLuint copy = gl.Program(R"(#version 300 es
precision mediump float; in vec2 vTexCoord; uniform sampler2D uTex; out vec4 o;
void main() { o = texture(uTex, vTexCoord); })");
    std::vector<std::pair<GLuint, GLuint>> targets;
    for (int i = 0; i < 5; ++i) targets.push_back(gl.Target(kWidth, kHeight, true));
    auto swap = gl.Target(kWidth, kHeight, true);
    const GLuint white = gl.Texture(1);
    glViewport(0, 0, kWidth, kHeight);
    glDisable(GL_BLEND);
    int frame = 0;
    for (auto _ : state) {
      for (int i = 0; i < 5; ++i) {
        glBindFramebuffer(GL_FRAMEBUFFER, targets[static_cast<size_t>(i)].second);
        glUseProgram(pass);
        glUniform1f(glGetUniformLocation(pass, "iFrame"), static_cast<float>(frame));
        Raw::Bind(pass, "iChannel0", i == 0 ? swap.first : targets[static_cast<size_t>(i - 1)].first, 0);
        Raw::Bind(pass, "iChannel1", white, 1);
        gl.Quads(pass, {{0, 0, 1, 1}});
        if (i == 0) {
          glBindFramebuffer(GL_FRAMEBUFFER, swap.second);
          glUseProgram(copy);
          Raw::Bind(copy, "uTex", targets[0].first, 0);
          gl.Quads(copy, {{0, 0, 1, 1}});
        }
      }
      ++frame;
      glFinish();
    }
  }
}
BENCHMARK(BM_HandWrittenShaderToyFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
