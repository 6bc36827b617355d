#pragma once
// A picture that drawing writes into: the target of Graphics::Blit, Graphics::DrawTexture and
// cameras. Its pixels live on the GPU as a framebuffer while a render device runs; they come back
// into memory only when code reads them (RawPixels, Texture2D::ReadPixels, an asynchronous
// read-back), and pixels written from code go up again at the next draw.

#include <vector>

#include "engine/render/texture.h"

namespace engine {

// ARGBHalf holds four 16-bit float channels on the GPU (values outside 0..1 survive between
// passes); its pixels read back into memory clamped to 8 bits a channel.
enum class RenderTextureFormat { ARGB32 = 0, ARGBHalf = 2, Default = 7 };

// What a render texture is made from: size, format, depth bits, sampling and mip levels.
struct RenderTextureDescriptor {
  RenderTextureDescriptor() = default;
  RenderTextureDescriptor(int w, int h, RenderTextureFormat format = RenderTextureFormat::ARGB32, int depth = 0)
      : width(w), height(h), colorFormat(format), depthBufferBits(depth) {}
  int width = 0;
  int height = 0;
  RenderTextureFormat colorFormat = RenderTextureFormat::ARGB32;
  int depthBufferBits = 0;
  FilterMode filterMode = FilterMode::Bilinear;
  bool useMipMap = false;
  bool autoGenerateMips = true;
};

class RenderTexture : public Texture {
 public:
  // Sizes are brought into 1..16384 (logged). Render textures clamp at their edges by default.
  RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::Default);
  explicit RenderTexture(const RenderTextureDescriptor& descriptor);
  ~RenderTexture() override;

  RenderTextureDescriptor Descriptor() const;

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

  // The pixels, for the engine's drawing code; creates them when released. Pixels the GPU drew
  // are read back first, and what is written goes up at the next draw.
  std::vector<Color32>& MutablePixels();

  // For the renderer: the GPU copy now holds newer pixels than memory (after a draw into it).
  void MarkDrawnOnDevice();
  bool DrawnOnDevice() const { return drawnOnDevice_; }
  // Counts up (uniquely among render textures) at every draw into the GPU copy, as
  // PixelsRevision does at every write to memory: together they say when the pixels changed.
  uint64_t DeviceRevision() const { return deviceRevision_; }
  // For the renderer: memory holds the GPU's pixels again.
  void MarkSyncedFromDevice() { drawnOnDevice_ = false; }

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
  bool drawnOnDevice_ = false;
  uint64_t deviceRevision_ = 0;

  friend class GpuResources;  // reads the GPU's pixels into `pixels_`

  void SyncPixels() const override;
};

}  // namespace engine
