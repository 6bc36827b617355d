#pragma once
// The texture helpers of the game's utilities: a copy of a render texture's pixels, and pictures
// kept as PNG files in asset delivery's disk cache (LRUManager), below the writable folder of a
// directory.

#include <string>

namespace engine {
class RenderTexture;
class Texture2D;
}  // namespace engine

class UtilitiesTextures {
 public:
  // A new readable texture with a copy of the render texture's pixels; none without one.
  static engine::Texture2D* CreateTexture2DByRenderTexture(engine::RenderTexture* rt);
  // Writes the texture as PNG to "<writable folder of directory>/<name>.png" through the disk cache.
  static void SaveTextureToDisk(const engine::Texture2D* tex, const std::string& directory,
                                const std::string& name);
  static engine::Texture2D* GetTextureFromDisk(const std::string& directory, const std::string& name);
  // The cached picture, or none when it is not cached, unreadable, or 64 pixels or less on a side.
  static engine::Texture2D* GetTextureFromDisk(const std::string& path);
};
