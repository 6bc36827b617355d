#pragma once
// Pictures kept as PNG files in the writable folder, and copies of pixels between render textures
// (on the GPU) and readable pictures. Every call runs on the main thread; only the encode and
// write of a save run on a worker, one save at a time.

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/rect.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_2d.h"

namespace engine {
class Behaviour;
}

namespace SkeletonPainter {

class Texture2DIO {
 public:
  // A pixel whose alpha is above this counts as visible in FixTransparency.
  static constexpr int LOW_ALPHA = 0;
  // Decoded pictures of this many pixels or fewer count as failed loads.
  static constexpr int kMinPixels = 512;
  // How long a save waits for its folder to appear, in real seconds.
  static constexpr double kCreatePathTimeout = 2.0;

  using TextureCallback = std::function<void(engine::Texture2D*)>;

  // The picture file at the path as a new clamped RGBA picture named after its file name; none
  // when it is missing ("Not Exist: " + path), undecodable or of at most 512 pixels.
  static engine::Texture2D* LoadTexture2DByIO(const std::string& path);
  // Starts SaveTextureCoroutine on the host and returns at once.
  static void SaveTexture(engine::Behaviour* host, engine::Texture2D* texture, const std::string& path);
  // Copies the pixels, creates the path's folder (failing with "Create Path " + folder +
  // " fail!!" when it does not exist after 2 s), then encodes and writes the file atomically on a
  // worker and ends when the write has finished. A failed write, or a path that leaves the
  // writable folder, fails the routine.
  static engine::Routine SaveTextureCoroutine(engine::Texture2D* texture, std::string path);

  // The render texture read back at once into a new picture of that format; none without one.
  static engine::Texture2D* RenderTextureToTexture2D(engine::RenderTexture* rt,
                                                     engine::TextureFormat format = engine::TextureFormat::RGBA32);
  // The same without stalling: the callback receives the picture when the pixels arrive.
  static void RenderTextureToTexture2DCallback(engine::RenderTexture* rt, TextureCallback onFinish,
                                               engine::TextureFormat format = engine::TextureFormat::RGBA32);
  static engine::Routine RenderTextureToTexture2DCoroutine(
      engine::RenderTexture* rt, TextureCallback onFinish, engine::TextureFormat format = engine::TextureFormat::RGBA32);
  // Draws the picture whole into the render texture.
  static void RenderingTexture2D(engine::Texture* texture, engine::RenderTexture* rt);
  // A copy scaled by the factor (sizes truncated); none without a texture.
  static engine::Texture2D* ZoomTexture2D(engine::Texture* texture, float scale);
  // A copy whose invisible pixels take the mean colour of visible neighbours, four steps out,
  // at alpha 0. Neighbours are taken in the flat pixel array, so rows wrap.
  static engine::Texture2D* FixTransparency(engine::Texture2D* texture);
  // One rectangle of the render texture (sizes truncated), with alpha when `transparent`.
  static engine::Texture2D* ClipRenderTextureToTexture2D(engine::RenderTexture* rt, const engine::Rect& rect,
                                                         bool transparent);
  // A readable RGBA copy of any texture.
  static engine::Texture2D* TextureToTexture2D(engine::Texture* texture);
  // Keeps nothing: loaded pictures belong to their callers.
  static void AddToCache(const std::string& key, engine::Texture* texture);
  static void Clear();

  // The file a path names: under the writable folder as given when it starts with it, else
  // relative to it. Empty (logged) for a path with a ".." part.
  static std::string ResolvePath(std::string_view path);

 private:
  static std::map<std::string, engine::Ref<engine::Texture>>& cache();
  static std::mutex _lock;
};

}  // namespace SkeletonPainter
