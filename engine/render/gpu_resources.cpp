#include "engine/render/gpu_resources.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/render/texture_2d.h"

namespace engine {

namespace {

constexpr std::string_view kTag = "Renderer";

GLint WrapOf(TextureWrapMode mode) {
  switch (mode) {
    case TextureWrapMode::Repeat:
      return GL_REPEAT;
    case TextureWrapMode::Mirror:
      return GL_MIRRORED_REPEAT;
    case TextureWrapMode::Clamp:
    case TextureWrapMode::MirrorOnce:
      return GL_CLAMP_TO_EDGE;
  }
  return GL_CLAMP_TO_EDGE;
}

GLuint MakeStencilBuffer(int width, int height) {
  GLuint rb = 0;
  glGenRenderbuffers(1, &rb);
  glBindRenderbuffer(GL_RENDERBUFFER, rb);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  return rb;
}

bool HasExtension(std::string_view name) {
  const char* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  if (!all) return false;
  for (std::string_view rest = all; !rest.empty();) {
    const size_t space = rest.find(' ');
    if (rest.substr(0, space) == name) return true;
    if (space == std::string_view::npos) break;
    rest.remove_prefix(space + 1);
  }
  return false;
}

void CheckFramebuffer(const char* what) {
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE)
    Log::Error(kTag,
               std::string(what) + " framebuffer is incomplete (status " + std::to_string(status) + ")");
}

// The levels below a picture's own, down to one pixel, each pixel the average of the four above
// it (an odd last row or column is left out, as GL's own halving does). They are made here rather
// than by glGenerateMipmap: a software renderer makes them by drawing into the picture and then
// counts the picture as drawn into for as long as that drawing's slot is not reused, so every later
// bind of it sent off the drawing queued so far and waited for it to finish. `allocate`: the
// levels are new or of a new size.
void UploadSmallerLevels(const std::vector<Color32>& base, int width, int height, bool allocate) {
  std::vector<Color32> above, level;
  const Color32* from = base.data();
  for (int index = 1; width > 1 || height > 1; ++index) {
    const int w = std::max(width / 2, 1), h = std::max(height / 2, 1);
    level.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
      const Color32* row0 = from + static_cast<size_t>(std::min(2 * y, height - 1)) * static_cast<size_t>(width);
      const Color32* row1 = from + static_cast<size_t>(std::min(2 * y + 1, height - 1)) * static_cast<size_t>(width);
      Color32* out = level.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
      for (int x = 0; x < w; ++x) {
        const int x0 = std::min(2 * x, width - 1), x1 = std::min(2 * x + 1, width - 1);
        auto mean = [&](uint8_t Color32::*channel) {
          return static_cast<uint8_t>((row0[x0].*channel + row0[x1].*channel + row1[x0].*channel +
                                       row1[x1].*channel + 2) / 4);
        };
        out[x] = Color32(mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a));
      }
    }
    if (allocate)
      glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    else
      glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    above.swap(level);
    from = above.data();
    width = w;
    height = h;
  }
}

}  // namespace

GpuResources::GpuResources(bool toWindow) : toWindow_(toWindow) {
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  const uint8_t white[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
}

GpuResources::~GpuResources() {
  // Pictures drawn on the GPU keep their pixels when the device goes.
  for (auto& [key, entry] : targets_)
    if (auto* target = static_cast<RenderTexture*>(entry.texture.Get()); target && target->DrawnOnDevice())
      ReadBackTarget(target);
  for (auto& [key, entry] : textures_) glDeleteTextures(1, &entry.name);
  for (auto& [key, entry] : targets_) {
    glDeleteFramebuffers(1, &entry.framebuffer);
    glDeleteRenderbuffers(1, &entry.stencil);
  }
  glDeleteTextures(1, &white_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
  if (screenFramebuffer_) DeleteScreen();
}

GpuResources::TextureEntry& GpuResources::Upload(const Texture& texture) {
  auto it = textures_.find(&texture);
  // An entry whose picture is gone belongs to an earlier object at the same address.
  if (it != textures_.end() && it->second.texture.Get() != &texture) {
    glDeleteTextures(1, &it->second.name);
    textures_.erase(it);
    it = textures_.end();
  }
  if (it == textures_.end()) {
    TextureEntry entry;
    entry.texture = const_cast<Texture*>(&texture);
    glGenTextures(1, &entry.name);
    it = textures_.emplace(&texture, entry).first;
  }
  TextureEntry& entry = it->second;
  glBindTexture(GL_TEXTURE_2D, entry.name);
  if (entry.fresh || entry.revision != texture.PixelsRevision()) {
    const std::vector<Color32>& pixels = texture.RawPixels();
    int w = texture.Width(), h = texture.Height();
    bool whole = w > 0 && h > 0 && pixels.size() == static_cast<size_t>(w) * static_cast<size_t>(h);
    if (IsHalfFloat(texture)) {
      // A float texture takes float pixels only.
      std::vector<float> values;
      if (whole) {
        values.reserve(pixels.size() * 4);
        for (const Color32& c : pixels)
          for (uint8_t channel : {c.r, c.g, c.b, c.a}) values.push_back(channel / 255.0f);
      }
      if (entry.fresh || entry.width != w || entry.height != h)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, std::max(w, 1), std::max(h, 1), 0, GL_RGBA, GL_FLOAT,
                     whole ? values.data() : nullptr);
      else if (whole)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_FLOAT, values.data());
    } else if (entry.fresh || entry.width != w || entry.height != h) {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, std::max(w, 1), std::max(h, 1), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   whole ? pixels.data() : nullptr);
    } else if (whole) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    // The smaller levels are made anew where the last upload had none or another size.
    const bool newLevels = entry.fresh || entry.width != w || entry.height != h || !entry.mipmapped;
    entry.width = w;
    entry.height = h;
    entry.revision = texture.PixelsRevision();
    // A picture drawn smaller than its pixels reads its smaller levels, made from the new pixels.
    const auto* picture = dynamic_cast<const Texture2D*>(&texture);
    entry.mipmapped = whole && picture && picture->MipmapCount() > 1;
    if (entry.mipmapped) UploadSmallerLevels(pixels, w, h, newLevels);
    ApplySampling(entry, texture);
    entry.fresh = false;
  } else if (entry.filter != texture.GetFilterMode() || entry.wrap != texture.GetWrapMode()) {
    ApplySampling(entry, texture);
  }
  return entry;
}

// Scaled pictures are sampled linearly; a mipmapped one shrunk takes the nearest level (bilinear) or
// blends the two nearest (trilinear).
void GpuResources::ApplySampling(TextureEntry& entry, const Texture& texture) {
  const FilterMode mode = texture.GetFilterMode();
  const GLint filter = mode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  GLint shrink = filter;
  if (entry.mipmapped && mode == FilterMode::Bilinear) shrink = GL_LINEAR_MIPMAP_NEAREST;
  if (entry.mipmapped && mode == FilterMode::Trilinear) shrink = GL_LINEAR_MIPMAP_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrink);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapOf(texture.GetWrapMode()));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapOf(texture.GetWrapMode()));
  entry.filter = texture.GetFilterMode();
  entry.wrap = texture.GetWrapMode();
}

void GpuResources::BindTexture(const Texture* texture, int unit) {
  glActiveTexture(GL_TEXTURE0 + unit);
  if (!texture || texture->Width() <= 0 || texture->Height() <= 0) {
    glBindTexture(GL_TEXTURE_2D, white_);
    return;
  }
  Upload(*texture);
}

void GpuResources::BindScreen(int& width, int& height) {
  width = Screen::Width();
  height = Screen::Height();
  if (!screenFramebuffer_ || screenWidth_ != width || screenHeight_ != height) {
    if (screenFramebuffer_) {
      ForgetBoundFramebuffer();  // GL binds 0 in place of a deleted bound one
      DeleteScreen();
    }
    glGenFramebuffers(1, &screenFramebuffer_);
    BindFramebuffer(screenFramebuffer_);
    // A window's pixels are kept in its own order (blue first on the desktop), so that showing
    // them is a copy of memory rather than a draw of every pixel (see ScreenFlipped).
    if (toWindow_ && HasExtension("GL_EXT_texture_format_BGRA8888")) {
      glGenTextures(1, &screenTexture_);
      glBindTexture(GL_TEXTURE_2D, screenTexture_);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, width, height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, screenTexture_, 0);
      if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        glDeleteTextures(1, &screenTexture_);
        screenTexture_ = 0;
      }
    }
    if (!screenTexture_) {
      glGenRenderbuffers(1, &screenColor_);
      glBindRenderbuffer(GL_RENDERBUFFER, screenColor_);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, screenColor_);
    }
    screenStencil_ = MakeStencilBuffer(width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, screenStencil_);
    CheckFramebuffer("the screen");
    screenWidth_ = width;
    screenHeight_ = height;
  }
  BindFramebuffer(screenFramebuffer_);
}

void GpuResources::DeleteScreen() {
  glDeleteFramebuffers(1, &screenFramebuffer_);
  glDeleteRenderbuffers(1, &screenColor_);
  glDeleteTextures(1, &screenTexture_);
  glDeleteRenderbuffers(1, &screenStencil_);
  screenFramebuffer_ = screenColor_ = screenTexture_ = screenStencil_ = 0;
}

void GpuResources::ShowScreen() {
  if (!toWindow_ || !screenFramebuffer_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, screenFramebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The rows go back the right way up.
  glBlitFramebuffer(0, 0, screenWidth_, screenHeight_, 0, screenHeight_, screenWidth_, 0, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
  bound_ = screenFramebuffer_;
  boundKnown_ = true;
}

void GpuResources::BindFramebuffer(GLuint framebuffer) {
  if (boundKnown_ && bound_ == framebuffer) return;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  bound_ = framebuffer;
  boundKnown_ = true;
}

void GpuResources::BindTarget(RenderTexture* target, int& width, int& height, bool withStencil) {
  if (!target) {
    BindScreen(width, height);
    return;
  }
  target->Create();
  TextureEntry& texture = Upload(*target);
  auto it = targets_.find(target);
  if (it != targets_.end() && (it->second.texture.Get() != target || it->second.width != texture.width ||
                               it->second.height != texture.height)) {
    ForgetBoundFramebuffer();  // GL binds 0 in place of a deleted bound one
    glDeleteFramebuffers(1, &it->second.framebuffer);
    glDeleteRenderbuffers(1, &it->second.stencil);
    targets_.erase(it);
    it = targets_.end();
  }
  if (it == targets_.end()) {
    TargetEntry entry;
    entry.texture = target;
    entry.width = texture.width;
    entry.height = texture.height;
    glGenFramebuffers(1, &entry.framebuffer);
    BindFramebuffer(entry.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name, 0);
    it = targets_.emplace(target, entry).first;
  }
  TargetEntry& entry = it->second;
  BindFramebuffer(entry.framebuffer);
  // The stencil buffer (for sprite masks) is attached the first time a pass needs it: copies and
  // stamps into a canvas never do, and a rasteriser then keeps no depth tiles for them.
  if (withStencil && !entry.stencil) {
    entry.stencil = MakeStencilBuffer(entry.width, entry.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, entry.stencil);
    CheckFramebuffer("a render texture's");
  }
  width = entry.width;
  height = entry.height;
}

void GpuResources::MarkDrawn(RenderTexture* target) {
  target->MarkDrawnOnDevice();
  // The GL texture holds newer pixels than memory: nothing to upload until code writes some.
  auto it = textures_.find(target);
  if (it != textures_.end()) it->second.revision = target->PixelsRevision();
}

void GpuResources::ReadBackTarget(RenderTexture* target) {
  auto it = targets_.find(target);
  if (it == targets_.end() || it->second.texture.Get() != target) {
    target->MarkSyncedFromDevice();
    return;
  }
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  BindFramebuffer(it->second.framebuffer);
  if (IsHalfFloat(*target)) {
    target->pixels_ = ReadFloatPixels(0, 0, target->Width(), target->Height());
  } else {
    target->pixels_.resize(static_cast<size_t>(target->Width()) * static_cast<size_t>(target->Height()));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, target->Width(), target->Height(), GL_RGBA, GL_UNSIGNED_BYTE, target->pixels_.data());
  }
  BindFramebuffer(static_cast<GLuint>(previous));
  target->MarkSyncedFromDevice();
}

GLuint GpuResources::TargetFramebuffer(RenderTexture* target) {
  int width = 0, height = 0;
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  BindTarget(target, width, height, false);
  BindFramebuffer(static_cast<GLuint>(previous));
  return targets_.at(target).framebuffer;
}

bool GpuResources::CopyTarget(RenderTexture& from, RenderTexture& to) {
  if (from.Width() != to.Width() || from.Height() != to.Height() || IsHalfFloat(from) != IsHalfFloat(to))
    return false;
  int width = 0, height = 0;
  BindTarget(&from, width, height, false);  // the framebuffer, with pixels written from code
  const GLuint read = targets_.at(&from).framebuffer;
  BindTarget(&to, width, height, false);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, read);
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, targets_.at(&to).framebuffer);
  MarkDrawn(&to);
  return true;
}

std::vector<Color32> GpuResources::ReadPixels(int x, int y, int width, int height) {
  std::vector<Color32> pixels(static_cast<size_t>(std::max(width, 0)) *
                              static_cast<size_t>(std::max(height, 0)));
  if (pixels.empty()) return pixels;
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

std::vector<Color32> GpuResources::ReadFloatPixels(int x, int y, int width, int height) {
  const size_t count = static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0));
  std::vector<float> values(count * 4);
  std::vector<Color32> pixels(count);
  if (pixels.empty()) return pixels;
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, width, height, GL_RGBA, GL_FLOAT, values.data());
  auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  for (size_t i = 0; i < count; ++i)
    pixels[i] = Color32(byte(values[i * 4]), byte(values[i * 4 + 1]), byte(values[i * 4 + 2]), byte(values[i * 4 + 3]));
  return pixels;
}

bool GpuResources::IsHalfFloat(const Texture& texture) {
  const auto* rt = dynamic_cast<const RenderTexture*>(&texture);
  return rt && rt->Format() == RenderTextureFormat::ARGBHalf;
}

void GpuResources::Sweep() {
  for (auto it = targets_.begin(); it != targets_.end();) {
    if (it->second.texture) {
      ++it;
      continue;
    }
    ForgetBoundFramebuffer();  // GL binds 0 in place of a deleted bound one
    glDeleteFramebuffers(1, &it->second.framebuffer);
    glDeleteRenderbuffers(1, &it->second.stencil);
    it = targets_.erase(it);
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.texture) {
      ++it;
      continue;
    }
    glDeleteTextures(1, &it->second.name);
    it = textures_.erase(it);
  }
}

}  // namespace engine
