#pragma once
// The GPU side of the engine's pictures and the frame's buffers, in the current context: each
// texture's GL texture (uploaded again when its pixels change), each render texture's
// framebuffer, the screen's framebuffer (which keeps the frame between frames), a white texture for untextured drawing, the streamed vertex
// and index buffers and the shader programs. Internal to the renderer; RenderDevice owns it.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/gles.h"
#include "engine/render/shader_library.h"
#include "engine/render/texture.h"

namespace engine {

class RenderTexture;

class GpuResources {
 public:
  // `toWindow`: the context's own framebuffer is a window's, shown a copy of the screen's.
  explicit GpuResources(bool toWindow);
  ~GpuResources();
  GpuResources(const GpuResources&) = delete;
  GpuResources& operator=(const GpuResources&) = delete;

  // Binds the texture's GL texture to `unit`, uploading its pixels first when they changed; a
  // missing texture binds the white one.
  void BindTexture(const Texture* texture, int unit);

  // Makes `target` (nullptr: the screen) the framebuffer drawing goes to, with a stencil buffer
  // unless `withStencil` is false; the render texture's current pixels are on it. Answers its size.
  void BindTarget(RenderTexture* target, int& width, int& height, bool withStencil = true);
  // Notes that the GPU drew into the render texture: its pixels are read back only when asked.
  void MarkDrawn(RenderTexture* target);
  // Forgets which framebuffer is bound, for code that bound one by itself; the frame starts so.
  void ForgetBoundFramebuffer() { boundKnown_ = false; }
  // Copies what was drawn into the render texture back into its pixels; the framebuffer bound
  // before stays bound.
  void ReadBackTarget(RenderTexture* target);
  // The render texture's framebuffer (made when missing), leaving the bound one bound.
  GLuint TargetFramebuffer(RenderTexture* target);
  // Copies one render texture's pixels into another of its size and format as a copy of memory,
  // without drawing; false, with nothing done, for two that differ. Leaves `to` bound.
  bool CopyTarget(RenderTexture& from, RenderTexture& to);
  // The pixels of the bound framebuffer in the block, rows bottom-up.
  static std::vector<Color32> ReadPixels(int x, int y, int width, int height);
  // The same of a half-float framebuffer, each channel clamped to 0..1.
  static std::vector<Color32> ReadFloatPixels(int x, int y, int width, int height);
  // Whether the texture is a render texture of four 16-bit float channels.
  static bool IsHalfFloat(const Texture& texture);

  // Copies the screen's framebuffer into the window's, for the window to present; offscreen it
  // does nothing. The scissor test must be off.
  void ShowScreen();
  // Whether the screen's framebuffer holds its rows top-down: a window's framebuffer runs the
  // other way to GL's, and a copy between two of one order and format is a copy of memory, where
  // one that turns the picture over draws every pixel (on a software renderer, most of a frame's
  // cost). Drawing into the screen turns its viewports, scissors and matrices over to match.
  bool ScreenFlipped() const { return toWindow_; }

  ShaderLibrary& Shaders() { return shaders_; }
  GLuint VertexArray() const { return vertexArray_; }
  GLuint VertexBuffer() const { return vertexBuffer_; }
  GLuint IndexBuffer() const { return indexBuffer_; }

  // Frees the GL objects of pictures that no longer exist.
  void Sweep();

 private:
  struct TextureEntry {
    Ref<Texture> texture;
    GLuint name = 0;
    uint64_t revision = 0;
    int width = 0, height = 0;
    FilterMode filter = FilterMode::Bilinear;
    TextureWrapMode wrap = TextureWrapMode::Repeat;
    bool mipmapped = false;
    bool fresh = true;
  };
  struct TargetEntry {
    Ref<Texture> texture;
    GLuint framebuffer = 0;
    GLuint stencil = 0;
    int width = 0, height = 0;
  };
  TextureEntry& Upload(const Texture& texture);
  void ApplySampling(TextureEntry& entry, const Texture& texture);
  void BindScreen(int& width, int& height);
  void DeleteScreen();
  // Binds the framebuffer unless it is the bound one: a frame binds each of its targets once.
  void BindFramebuffer(GLuint framebuffer);

  bool toWindow_;
  // The screen's colour is a renderbuffer, or for a window a texture in the window's order.
  GLuint screenFramebuffer_ = 0, screenColor_ = 0, screenTexture_ = 0, screenStencil_ = 0;
  int screenWidth_ = 0, screenHeight_ = 0;
  GLuint bound_ = 0;
  bool boundKnown_ = false;
  GLuint white_ = 0;
  GLuint vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
  std::unordered_map<const Texture*, TextureEntry> textures_;
  std::unordered_map<const Texture*, TargetEntry> targets_;
  ShaderLibrary shaders_;
};

}  // namespace engine
