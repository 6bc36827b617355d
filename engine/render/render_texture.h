#pragma once
// A picture that drawing writes into: the target of Graphics::Blit and Graphics::DrawTexture, read
// back into a Texture2D with ReadPixels while it is the active render texture.

#include <vector>

#include "engine/render/texture.h"

namespace engine {

enum class RenderTextureFormat { ARGB32 = 0, Default = 7 };

class RenderTexture : public Texture {
 public:
  // Sizes are brought into 1..16384 (logged). Render textures clamp at their edges by default.
  RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::Default);
  ~RenderTexture() override;

  int Depth() const { return depth_; }
  RenderTextureFormat Format() const { return format_; }
  bool UseMipMap() const { return useMipMap_; }
  void SetUseMipMap(bool on) { useMipMap_ = on; }
  bool AutoGenerateMips() const { return autoGenerateMips_; }
  void SetAutoGenerateMips(bool on) { autoGenerateMips_ = on; }

  // The pixels exist from creation; Release drops them (they read clear afterwards) and the next
  // drawing creates them again.
  bool Create();
  void Release();
  bool IsCreated() const { return created_; }
  void DiscardContents() {}

  // The pixels, for the engine's drawing code; creates them when released.
  std::vector<Color32>& MutablePixels();

  // The render texture drawing goes to; nullptr stands for the screen.
  static RenderTexture* Active();
  static void SetActive(RenderTexture* target);

  // A render texture from the shared pool: one released earlier with the same size, depth and
  // format (its pixels as they were left), or a new one. Give it back with ReleaseTemporary.
  static RenderTexture* GetTemporary(int width, int height, int depth = 0,
                                     RenderTextureFormat format = RenderTextureFormat::Default);
  static void ReleaseTemporary(RenderTexture* texture);
  // Frees every pooled texture that is not in use.
  static void ReleaseUnusedTemporaries();

  // Pooled textures kept for reuse; older ones beyond this are freed.
  static constexpr size_t kMaxFreeTemporaries = 16;

 private:
  int depth_;
  RenderTextureFormat format_;
  bool useMipMap_ = false;
  bool autoGenerateMips_ = true;
  bool created_ = true;
  bool temporary_ = false;
  bool inPool_ = false;
};

}  // namespace engine
