/*
 * Keeps a render texture's pixels in step between memory and the GPU, and reuses temporary
 * textures through a shared pool. A draw marks the GPU copy as newer; access to the pixels in
 * memory then goes through SyncPixels, which has them read back while a device runs. GetTemporary
 * takes a matching texture out of the pool, and ReleaseTemporary puts it back at the end and
 * destroys the oldest beyond the limit.
 */
#include "engine/render/render_texture.h"

#include <algorithm>
#include <deque>

#include "engine/core/asset_store.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/render/gpu_resources.h"
#include "engine/render/png_codec.h"
#include "engine/render/render_device.h"

namespace engine {

namespace {

constexpr std::string_view kTag = "RenderTexture";

Ref<RenderTexture>& ActiveRef() {
  static Ref<RenderTexture> active;
  return active;
}

std::deque<Ref<RenderTexture>>& FreePool() {
  static std::deque<Ref<RenderTexture>> pool;
  return pool;
}

// Runs in the constructor's initialiser list, so the base class gets a side within range: 0 is
// logged and becomes 1.
int ClampedSide(int side) {
  if (side >= 1 && side <= PngCodec::kMaxSide) return side;
  Log::Error(Tagged(kTag, "render texture side " + std::to_string(side) + " is outside 1.." +
                              std::to_string(PngCodec::kMaxSide)));
  return std::clamp(side, 1, PngCodec::kMaxSide);
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : Texture(ClampedSide(width), ClampedSide(height)), depth_(depth), format_(format) {
  SetWrapMode(TextureWrapMode::Clamp);
}

RenderTexture::RenderTexture(const RenderTextureDescriptor& d)
    : RenderTexture(d.width, d.height, d.depthBufferBits, d.colorFormat) {
  SetFilterMode(d.filterMode);
  useMipMap_ = d.useMipMap;
  autoGenerateMips_ = d.autoGenerateMips;
}

RenderTextureDescriptor RenderTexture::Descriptor() const {
  RenderTextureDescriptor d(Width(), Height(), format_, depth_);
  d.filterMode = GetFilterMode();
  d.useMipMap = useMipMap_;
  d.autoGenerateMips = autoGenerateMips_;
  return d;
}

RenderTexture::~RenderTexture() {
  if (ActiveRef().Get() == this) ActiveRef().Reset();
}

void RenderTexture::MarkDrawnOnDevice() {
  // One counter serves all render textures, so no two draws share a revision: draws into A, B and
  // A again give 1, 2 and 3.
  static uint64_t revisions = 0;
  drawnOnDevice_ = true;
  deviceRevision_ = ++revisions;
}

bool RenderTexture::Create() {
  // `created_` starts out true, so this has work to do only after Release.
  if (!created_) {
    ResetBuffer(Width(), Height());
    created_ = true;
  }
  return true;
}

void RenderTexture::Release() {
  // Cleared first so that a later SyncPixels does not bring the GPU's old picture back over the
  // cleared pixels.
  drawnOnDevice_ = false;
  std::fill(pixels_.begin(), pixels_.end(), Color32());
  MarkPixelsChanged();
  created_ = false;
}

void RenderTexture::SyncPixels() const {
  if (!drawnOnDevice_) return;
  if (GpuResources* gpu = RenderDevice::Resources()) gpu->ReadBackTarget(const_cast<RenderTexture*>(this));
}

std::vector<Color32>& RenderTexture::MutablePixels() {
  // The read-back comes before the caller writes, since a caller may change only some pixels and
  // the rest must be the ones last drawn.
  SyncPixels();
  Create();
  MarkPixelsChanged();
  return pixels_;
}

RenderTexture* RenderTexture::Active() { return ActiveRef().Get(); }

void RenderTexture::SetActive(RenderTexture* target) {
  if (target) target->Create();
  ActiveRef() = target;
}

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depth, RenderTextureFormat format) {
  auto& pool = FreePool();
  // Drops empty entries first, because the loop below uses each pointer without a null check.
  std::erase_if(pool, [](const Ref<RenderTexture>& r) { return !r; });
  for (auto it = pool.begin(); it != pool.end(); ++it) {
    RenderTexture* t = it->Get();
    // Format values are compared as they are, so a pooled ARGB32 texture does not serve a request
    // for Default.
    if (t->Width() == width && t->Height() == height && t->depth_ == depth && t->format_ == format) {
      pool.erase(it);
      t->inPool_ = false;
      return t;
    }
  }
  auto* t = AssetStore::Create<RenderTexture>(width, height, depth, format);
  t->SetName("TempBuffer " + std::to_string(t->GetInstanceID()));
  t->temporary_ = true;
  return t;
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
  if (!texture) return;
  ENGINE_FAIL_COND_MSG(
      !texture->temporary_,
      Tagged(kTag, "'" + texture->Name() + "' was not made by GetTemporary and is not pooled"));
  // A second release must not add a second entry, or GetTemporary could hand one texture to two
  // callers.
  if (texture->inPool_) return;
  texture->inPool_ = true;
  // Sampling goes back to the defaults for the next taker; the pixels are left as they are.
  texture->SetFilterMode(FilterMode::Bilinear);
  texture->SetWrapMode(TextureWrapMode::Clamp);
  auto& pool = FreePool();
  pool.push_back(texture);
  // New entries join at the back, so the front is the longest unused: with 16 pooled, a 17th
  // release destroys the first.
  while (pool.size() > kMaxFreeTemporaries) {
    if (RenderTexture* oldest = pool.front().Get()) Object::DestroyImmediate(oldest);
    pool.pop_front();
  }
}

void RenderTexture::ReleaseUnusedTemporaries() {
  auto& pool = FreePool();
  for (Ref<RenderTexture>& r : pool)
    if (RenderTexture* t = r.Get()) Object::DestroyImmediate(t);
  pool.clear();
}

}  // namespace engine
