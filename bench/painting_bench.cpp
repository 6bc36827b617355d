// The brush engine against hand-written baselines in the same run.
//
// Stroke: a 1024 x 1024 canvas painted with the glitter pen, one 5 s stroke of 60 segments a
// second (300 segments of 16 px), each segment through the clip pass with the particle mask
// redrawn from every stamp so far; against a minimal OpenGL ES 3 loop doing the same copies and
// stamps. The counters give the milliseconds of segments 1 and 300 (each waits for the GPU).
//
// Save: a 1024 x 1024 RGBA picture saved by Texture2DIO (pixels copied on the main thread; the
// PNG encode, the atomic write and the fsync on the worker) against libpng writing the same pixels
// at the same settings straight into a file. The counter gives the main thread's time of a save.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <png.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/asset_store.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"
#include "engine/render/screen.h"
#include "engine/render/texture_2d.h"
#include "engine/testing/test_host.h"
#include "painting/engine/texture2d_io.h"
#include "painting/engine/texture_painter_manager.h"

namespace {

using Clock = std::chrono::steady_clock;
using PaintTypes = SkeletonPainter::TexturePainterManager::PaintTypes;

// The glitter shader divides by a literal 1024.0, so a new canvas size has to be changed there
// too.
constexpr int kCanvas = 1024;
constexpr int kSegments = 300;
constexpr float kSegmentLength = 16;
constexpr int kStamp = 32;
constexpr float kDamp = 0.25f;  // a stamp every 8 px: two per segment

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The stroke's points in canvas pixels (y down): a zigzag that stays on the canvas.
std::vector<engine::Vector2> StrokePoints() {
  std::vector<engine::Vector2> points;
  float x = 64, y = 64, dx = kSegmentLength;
  points.push_back({x, y});
  for (int i = 0; i < kSegments; ++i) {
    // At x = 960 the next step would reach 976, past the 64 px margin, so this segment turns the
    // direction round and moves down instead of sideways. Its length is still 16 px, which keeps
    // the stamps per segment equal.
    if (x + dx > kCanvas - 64 || x + dx < 64) {
      dx = -dx;
      y += kSegmentLength;
    } else {
      x += dx;
    }
    points.push_back({x, y});
  }
  return points;
}

// Makes a w x h texture, opaque or, when round, a soft disc. The distance d is 0 at the centre and
// 1 at the rim, measured from pixel centres.
engine::Texture2D* Picture(int w, int h, bool round) {
  auto* t = engine::AssetStore::Create<engine::Texture2D>(w, h, engine::TextureFormat::RGBA32, false);
  std::vector<engine::Color32> pixels(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float d = std::hypot(x + 0.5f - w / 2.0f, y + 0.5f - h / 2.0f) / (w / 2.0f);
      // Alpha is full up to d = 0.75 and falls to 0 at the rim: in the 32 px stamp the inner 12 px
      // of the 16 px radius are opaque, and d = 0.875 gives half alpha.
      auto a = static_cast<uint8_t>(round ? std::clamp((1 - d) * 4, 0.0f, 1.0f) * 255 : 255);
      // The red ramp wraps in its byte every 64 columns.
      pixels[static_cast<size_t>(y) * w + x] = engine::Color32(static_cast<uint8_t>(x * 4), 200, 255, a);
    }
  t->SetPixels32(pixels);
  t->Apply();
  return t;
}

void BM_GlitterStroke(benchmark::State& state) {
  engine::testing::TestHost host("painting_bench");
  engine::RenderDevice::StartHeadless();
  engine::Screen::SetResolution(kCanvas, kCanvas);
  engine::GameObject* eye = engine::GameObject::Create("Camera");
  eye->transform()->SetPosition({0, 0, -10});
  auto* camera = eye->AddComponent<engine::Camera>();
  // The size is 5.12; taken as half the view's height, that puts 100 screen pixels to a world
  // unit.
  camera->SetOrthographicSize(kCanvas / 200.0f);
  auto* manager = engine::GameObject::Create("Canvas")->AddComponent<SkeletonPainter::TexturePainterManager>();
  manager->SetMaskTex(Picture(kCanvas, kCanvas, false));
  manager->SetCanvasSize({kCanvas, kCanvas});
  manager->SetPenTextures({Picture(kStamp, kStamp, true)});
  manager->SetSourceTex(Picture(64, 64, false));
  manager->SetPenColors({engine::Color::White()});
  manager->SetBrushScale(1);
  manager->SetDrawLerpDamp(kDamp);
  manager->SetDrawParticle(true);
  manager->SetPType(PaintTypes::GlitterLine);
  const std::vector<engine::Vector2> points = StrokePoints();
  // Stroke points count y downwards and the screen counts it upwards, so y = 64 becomes 960.
  auto screen = [](engine::Vector2 p) { return engine::Vector3{p.x, kCanvas - p.y, 0}; };
  double first = 0, last = 0;
  for (auto _ : state) {
    manager->ColorTest(screen(points[0]), camera);
    manager->ClickDraw(screen(points[0]), camera);
    // Drawing at the starting point puts the pen down before the timed segments, so segment 1
    // measures a move of 16 px like the others.
    manager->Drawing(screen(points[0]), camera, false);
    for (int i = 1; i <= kSegments; ++i) {
      Clock::time_point start = Clock::now();
      manager->Drawing(screen(points[static_cast<size_t>(i)]), camera, false);
      // GL calls may return before the GPU has drawn. Without this wait the clock would time only
      // the submission, and the work of one segment would spill into the next.
      glFinish();
      double ms = Ms(Clock::now() - start);
      if (i == 1) first = ms;
      if (i == kSegments) last = ms;
    }
    manager->EndDraw();
  }
  // Both values are overwritten on each iteration, so the counters show the last stroke and not a
  // mean.
  state.counters["segment1_ms"] = first;
  state.counters["segment300_ms"] = last;
}
BENCHMARK(BM_GlitterStroke)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- The hand-written loop ----

const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexCoord;
out vec2 vTexCoord;
void main() { gl_Position = vec4(aPosition, 0.0, 1.0); vTexCoord = aTexCoord; })";
const char* kCopy = R"(#version 300 es
precision highp float;
in vec2 vTexCoord; uniform sampler2D uTex; out vec4 o;
void main() { o = texture(uTex, vTexCoord); })";
// A discarded pixel leaves the target as it was, which is how paint stays off the area outside the
// mask. A pixel passes when the mask's alpha is above 0.1 and all four channels lie within 0.1 of
// uRef.
const char* kClip = R"(#version 300 es
precision highp float;
in vec2 vTexCoord; uniform sampler2D uTex; uniform sampler2D uMask; uniform vec4 uRef; out vec4 o;
void main() {
  vec4 m = texture(uMask, vTexCoord);
  if (!(m.a > 0.1 && all(lessThanEqual(abs(m - uRef), vec4(0.1))))) discard;
  o = texture(uTex, vTexCoord);
})";
// The pattern is looked up by canvas position, not by position in the stamp, so neighbouring
// stamps join without a seam. It repeats 16 times across the canvas, once every 64 px; fract does
// the repeating, so the sampler's wrap mode does not matter. The v coordinate is turned over
// because uRect counts y downwards.
const char* kGlitter = R"(#version 300 es
precision highp float;
in vec2 vTexCoord; uniform sampler2D uTex; uniform sampler2D uBrush; uniform vec4 uRect; out vec4 o;
void main() {
  float a = texture(uTex, vTexCoord).a;
  if (a <= 0.0) discard;
  vec2 p = vec2(uRect.x + vTexCoord.x * uRect.z, uRect.y + (1.0 - vTexCoord.y) * uRect.w) / 1024.0;
  o = vec4(texture(uBrush, fract(p * 16.0)).rgb, a);
})";
const char* kMaskPen = R"(#version 300 es
precision highp float;
in vec2 vTexCoord; uniform sampler2D uTex; uniform vec4 uColor; out vec4 o;
void main() { float a = texture(uTex, vTexCoord).a; if (a <= 0.0) discard; o = vec4(uColor.rgb, a); })";

// Needs a current GL context from construction to destruction, since both ends make GL calls.
// Segment works on three canvas-sized targets: paint_ and particles_ keep the results, and
// scratch_ holds the picture being stamped until it goes back through the clip.
class RawLoop {
 public:
  RawLoop() {
    copy_ = Program(kCopy);
    clip_ = Program(kClip);
    glitter_ = Program(kGlitter);
    maskPen_ = Program(kMaskPen);
    for (GLuint* t : {&paint_, &particles_, &scratch_}) *t = Target(kCanvas, kCanvas, nullptr);
    // An all-white mask with a white reference lets every pixel through, so the clip pass writes
    // the whole canvas.
    std::vector<uint8_t> mask(static_cast<size_t>(kCanvas) * kCanvas * 4, 255);
    mask_ = Texture(kCanvas, kCanvas, mask.data());
    std::vector<uint8_t> stamp(kStamp * kStamp * 4, 255);
    for (int i = 0; i < kStamp * kStamp; ++i) {
      float d = std::hypot(i % kStamp + 0.5f - kStamp / 2.0f, i / kStamp + 0.5f - kStamp / 2.0f) / (kStamp / 2.0f);
      // Only the alpha byte of each white pixel is changed, by the same falloff that Picture uses
      // for a round stamp.
      stamp[static_cast<size_t>(i) * 4 + 3] = static_cast<uint8_t>(std::clamp((1 - d) * 4, 0.0f, 1.0f) * 255);
    }
    stamp_ = Texture(kStamp, kStamp, stamp.data());
    std::vector<uint8_t> brush(64 * 64 * 4, 200);
    brush_ = Texture(64, 64, brush.data());
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
  }
  ~RawLoop() {
    for (GLuint t : {paint_, particles_, scratch_, mask_, stamp_, brush_}) glDeleteTextures(1, &t);
    for (auto& [t, fbo] : fbos_) glDeleteFramebuffers(1, &fbo);
    for (GLuint p : {copy_, clip_, glitter_, maskPen_}) glDeleteProgram(p);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteVertexArrays(1, &vao_);
  }

  // One segment as the painter draws it.
  void Segment(engine::Vector2 from, engine::Vector2 to) {
    std::vector<engine::Rect> stamps;
    float dx = to.x - from.x, dy = to.y - from.y, d = std::hypot(dx, dy), s = kDamp * kStamp;
    // Stamps start at the segment's beginning and stop short of its end, which the next segment's
    // first stamp covers. With d = 16 and s = 8 they fall at t = 0 and 8. When both points
    // coincide the loop does not run, so nothing is divided by zero.
    for (float t = 0; t < d; t += s)
      stamps.emplace_back(from.x + dx * t / d - kStamp / 2.0f, from.y + dy * t / d - kStamp / 2.0f, kStamp, kStamp);
    // Paint: copy into the scratch, stamps, back through the clip.
    Copy(paint_, scratch_, copy_);
    glUseProgram(glitter_);
    Bind(glitter_, "uTex", stamp_, 0);
    Bind(glitter_, "uBrush", brush_, 1);
    // Copy has just switched blending off, so it must be enabled again before the stamps. The
    // framebuffer and viewport that Copy set remain in force, and the stamps therefore land in
    // scratch_.
    glEnable(GL_BLEND);
    // Colour is mixed by the stamp's alpha, while alpha builds up by its own rule: 0.5 over 0.5
    // gives 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const engine::Rect& r : stamps) {
      // The rectangle is a uniform, so each glitter stamp needs its own draw call, unlike the mask
      // stamps below.
      glUniform4f(glGetUniformLocation(glitter_, "uRect"), r.x, r.y, r.width, r.height);
      Quads({r});
    }
    Copy(scratch_, paint_, clip_);
    // Particles: every stamp of the stroke so far, in one draw.
    all_.insert(all_.end(), stamps.begin(), stamps.end());
    Copy(particles_, scratch_, copy_);
    glUseProgram(maskPen_);
    Bind(maskPen_, "uTex", stamp_, 0);
    glUniform4f(glGetUniformLocation(maskPen_, "uColor"), 1, 0, 0, 1);
    // Copy disabled blending again; the blend function set for the paint still holds.
    glEnable(GL_BLEND);
    Quads(all_);
    Copy(scratch_, particles_, clip_);
  }
  // Forgets the stamps, so that the next stroke starts again at two quads. The textures keep their
  // pixels, which does not change the amount of drawing.
  void Reset() { all_.clear(); }

 private:
  static GLuint Compile(GLenum stage, const char* source) {
    GLuint s = glCreateShader(stage);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    return s;
  }
  static GLuint Program(const char* fragment) {
    GLuint p = glCreateProgram(), vs = Compile(GL_VERTEX_SHADER, kVertex), fs = Compile(GL_FRAGMENT_SHADER, fragment);
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // A shader attached to a program is only marked for deletion here and goes when the program is
    // deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    return p;
  }
  static GLuint Texture(int w, int h, const void* pixels) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The default minifying filter expects mipmaps; with a single level the texture would be
    // incomplete and could not be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return t;
  }
  GLuint Target(int w, int h, const void* pixels) {
    GLuint t = Texture(w, h, pixels);
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t, 0);
    fbos_.emplace_back(t, fbo);
    return t;
  }
  // Finds the framebuffer made with a texture by Target. Textures made by Texture alone have none
  // and give 0, the default framebuffer.
  GLuint Fbo(GLuint texture) const {
    for (auto [t, fbo] : fbos_)
      if (t == texture) return fbo;
    return 0;
  }
  // The sampler uniform is set on the program in use, so glUseProgram(program) must come before
  // this call.
  static void Bind(GLuint program, const char* name, GLuint texture, int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(glGetUniformLocation(program, name), unit);
  }
  // Draws one texture over the whole of another and leaves that target bound for what follows. The
  // two must differ, because sampling a texture while drawing into it is undefined.
  void Copy(GLuint from, GLuint to, GLuint program) {
    glBindFramebuffer(GL_FRAMEBUFFER, Fbo(to));
    glViewport(0, 0, kCanvas, kCanvas);
    glUseProgram(program);
    Bind(program, "uTex", from, 0);
    if (program == clip_) {
      Bind(program, "uMask", mask_, 1);
      glUniform4f(glGetUniformLocation(program, "uRef"), 1, 1, 1, 1);
    }
    glDisable(GL_BLEND);
    Quads({engine::Rect(0, 0, kCanvas, kCanvas)}, true);
  }
  // Quads in canvas pixels (y down), or the whole target.
  void Quads(const std::vector<engine::Rect>& rects, bool whole = false) {
    std::vector<float> v;
    std::vector<uint32_t> idx;
    for (const engine::Rect& r : rects) {
      // Each vertex is four floats, x, y, u and v, so the second quad starts at vertex 16 / 4 = 4.
      auto base = static_cast<uint32_t>(v.size() / 4);
      float x0 = r.x / kCanvas * 2 - 1, x1 = (r.x + r.width) / kCanvas * 2 - 1;
      float y0 = 1 - r.y / kCanvas * 2, y1 = 1 - (r.y + r.height) / kCanvas * 2;
      // The swap turns the picture over on each whole copy, and the copy back undoes it. A stamp
      // at canvas y = 64 is drawn at row 960 of scratch_ and returns to row 64 of the target, so
      // old and new stamps line up in every segment.
      if (whole) std::swap(y0, y1);
      v.insert(v.end(), {x0, y0, 0, 1, x1, y0, 1, 1, x1, y1, 1, 0, x0, y1, 0, 0});
      for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) idx.push_back(base + i);
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The buffers are filled anew on each call, so the cost of building and uploading the quads is
    // part of the segment's time.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * 4), idx.data(), GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 16, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<const void*>(8));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(idx.size()), GL_UNSIGNED_INT, nullptr);
  }

  GLuint copy_ = 0, clip_ = 0, glitter_ = 0, maskPen_ = 0;
  GLuint paint_ = 0, particles_ = 0, scratch_ = 0, mask_ = 0, stamp_ = 0, brush_ = 0;
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  // Pairs of a texture and the framebuffer that draws into it.
  std::vector<std::pair<GLuint, GLuint>> fbos_;
  std::vector<engine::Rect> all_;
};

void BM_HandWrittenStroke(benchmark::State& state) {
  engine::testing::TestHost host("painting_bench");
  engine::RenderDevice::StartHeadless();
  // Built after StartHeadless has been called, and destroyed before the host because it is
  // declared later.
  RawLoop loop;
  const std::vector<engine::Vector2> points = StrokePoints();
  double first = 0, last = 0;
  for (auto _ : state) {
    loop.Reset();
    for (int i = 1; i <= kSegments; ++i) {
      Clock::time_point start = Clock::now();
      loop.Segment(points[static_cast<size_t>(i - 1)], points[static_cast<size_t>(i)]);
      glFinish();
      double ms = Ms(Clock::now() - start);
      if (i == 1) first = ms;
      if (i == kSegments) last = ms;
    }
  }
  state.counters["segment1_ms"] = first;
  state.counters["segment300_ms"] = last;
}
BENCHMARK(BM_HandWrittenStroke)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- Saving ----

constexpr int kPicture = 1024;

std::vector<engine::Color32> SavePixels() {
  std::vector<engine::Color32> pixels(static_cast<size_t>(kPicture) * kPicture);
  for (size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = engine::Color32(static_cast<uint8_t>(i), static_cast<uint8_t>(i / kPicture), 128, 255);
  return pixels;
}

// Has no behaviour of its own; it is there to start the save's coroutine.
class SaveHost : public engine::Behaviour {};

void BM_SaveTexture(benchmark::State& state) {
  engine::testing::TestHost host("painting_bench_save");
  auto* picture = engine::AssetStore::Create<engine::Texture2D>(kPicture, kPicture);
  picture->SetPixels32(SavePixels());
  picture->Apply();
  auto* saver = engine::GameObject::Create("Saver")->AddComponent<SaveHost>();
  const std::string path = engine::Application::PersistentDataPath() + "/bench/picture.png";
  double mainThread = 0;
  int saves = 0;
  for (auto _ : state) {
    Clock::duration busy{};
    Clock::time_point start = Clock::now();
    engine::RoutineHandle handle = saver->StartCoroutine(SkeletonPainter::Texture2DIO::SaveTextureCoroutine(picture, path));
    busy += Clock::now() - start;
    // Steps frames until the save ends. Only the start call and the steps count as the main
    // thread's time; the yield, which lets the worker run, is left out of busy but remains in the
    // benchmark's real time.
    while (handle.IsRunning()) {
      Clock::time_point frame = Clock::now();
      host.Step();
      busy += Clock::now() - frame;
      if (handle.IsRunning()) std::this_thread::yield();
    }
    mainThread += Ms(busy);
    ++saves;
  }
  state.counters["main_thread_ms"] = saves ? mainThread / saves : 0;
}
BENCHMARK(BM_SaveTexture)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PngLibraryPlainWrite(benchmark::State& state) {
  const std::vector<engine::Color32> pixels = SavePixels();
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "mossfold_painting_bench.png";
  for (auto _ : state) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = kPicture;
    image.height = kPicture;
    image.format = PNG_FORMAT_RGBA;
    FILE* file = std::fopen(path.c_str(), "wb");
    // A negative stride tells libpng that the first row in memory is the bottom of the picture.
    // For 1024 RGBA pixels it is -4096.
    auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    png_image_write_to_stdio(&image, file, 0, pixels.data(), stride, nullptr);
    std::fclose(file);
    png_image_free(&image);
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_PngLibraryPlainWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
