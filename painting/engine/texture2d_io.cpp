/*
 * Loads and saves PNG pictures and copies pixels between render textures and readable textures. A
 * path goes through ResolvePath before the disk is touched. Loading is synchronous, while a save
 * copies the pixels, passes them to a detached worker in a shared SaveJob and polls its done flag
 * once a frame. The blocking GPU copies draw into or select a render texture, read the active one
 * with ReadPixels and then call Apply; the callback and coroutine copies take their pixels from an
 * asynchronous readback instead.
 */
#include "painting/engine/texture2d_io.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/asset_store.h"
#include "engine/core/background_work.h"
#include "engine/core/behaviour.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/async_gpu_readback.h"
#include "engine/render/graphics.h"
#include "engine/render/png_codec.h"

namespace SkeletonPainter {

namespace fs = std::filesystem;
using engine::Log;
using engine::RenderTexture;
using engine::Texture2D;

std::mutex Texture2DIO::_lock;

namespace {

const char* FormatName(engine::TextureFormat format) {
  switch (format) {
    case engine::TextureFormat::RGB24:
      return "RGB24";
    case engine::TextureFormat::RGBA32:
      return "RGBA32";
    case engine::TextureFormat::ARGB32:
      return "ARGB32";
  }
  return "?";
}

std::string FolderOf(std::string_view path) {
  size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

std::string LastSegment(std::string_view path) {
  while (!path.empty() && path.back() == '/') path.remove_suffix(1);
  size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool IsDirectory(const std::string& folder) {
  std::error_code ec;
  return fs::is_directory(folder, ec);
}

// What the worker of one save shares with its routine, which may end first.
struct SaveJob {
  std::vector<engine::Color32> pixels;
  int width = 0, height = 0;
  bool alpha = true;
  std::string file;
  // The worker writes ok or error before setting this, and the routine reads them only after
  // seeing it true. That order is what lets those two be plain fields.
  std::atomic<bool> done{false};
  bool ok = false;
  std::string error;
};

}  // namespace

std::map<std::string, engine::Ref<engine::Texture>>& Texture2DIO::cache() {
  static std::map<std::string, engine::Ref<engine::Texture>> textures;
  return textures;
}

std::string Texture2DIO::ResolvePath(std::string_view path) {
  // Compares whole path parts, so "a/../b.png" is refused while "a..b.png" is accepted.
  for (const fs::path& part : fs::path(path))
    if (part == "..") {
      Log::Error("Texture2DIO: the path " + std::string(path) + " leaves its folder; refused");
      return std::string();
    }
  const std::string& root = engine::Application::PersistentDataPath();
  // Only a path that starts with the writable folder is taken as it is; one that merely contains
  // its name somewhere goes under it like any other relative path.
  if (path == root || (path.size() > root.size() && path.starts_with(root) && path[root.size()] == '/'))
    return std::string(path);
  // With the root "/data/app", "/data/app/a.png" was returned above as given, "/data/app2/a.png"
  // becomes "/data/app/data/app2/a.png" and "a.png" becomes "/data/app/a.png". Leading slashes are
  // removed so that the join adds just one.
  std::string_view relative = path;
  while (!relative.empty() && relative.front() == '/') relative.remove_prefix(1);
  return root + "/" + std::string(relative);
}

Texture2D* Texture2DIO::LoadTexture2DByIO(const std::string& path) {
  // A hit counts only while its Ref still yields an object and that object is a Texture2D;
  // otherwise the file is read.
  auto hit = cache().find(path);
  if (hit != cache().end() && hit->second)
    if (auto* cached = dynamic_cast<Texture2D*>(hit->second.Get())) return cached;
  std::string file = ResolvePath(path);
  std::error_code ec;
  if (file.empty() || !fs::exists(file, ec)) {
    Log::Message("Not Exist: " + path);
    return nullptr;
  }
  std::optional<std::string> bytes = engine::ReadFile(file);
  // Created as 1 x 1 because the size is known only after decoding; LoadImage sets it, so the size
  // test has to follow.
  auto* texture = engine::AssetStore::Create<Texture2D>(1, 1, engine::TextureFormat::RGBA32, false, true);
  texture->SetName(LastSegment(path));
  texture->SetWrapMode(engine::TextureWrapMode::Clamp);
  bool decoded = bytes && texture->LoadImage(*bytes);
  if (decoded && texture->Width() * texture->Height() > kMinPixels) {
    texture->Apply();
    AddToCache(path, texture);
    return texture;
  }
  // Unread, undecodable and too small pictures all end here: 16 x 32 is 512 pixels and is refused,
  // 23 x 23 is 529 and passes. Destroying the texture keeps a failed load from leaving an object
  // behind.
  engine::Object::DestroyImmediate(texture);
  return nullptr;
}

void Texture2DIO::SaveTexture(engine::Behaviour* host, Texture2D* texture, const std::string& path) {
  ENGINE_FAIL_COND_MSG(!host, "Texture2DIO: SaveTexture needs a host component");
  host->StartCoroutine(SaveTextureCoroutine(texture, path));
}

// The path is taken by value since the coroutine reads it after its first wait, when a caller's
// string may be gone.
engine::Routine Texture2DIO::SaveTextureCoroutine(Texture2D* texture, std::string path) {
  if (!texture) throw std::runtime_error("Texture2DIO: no picture to save to " + path);
  // The pixels are copied here; the PNG encode runs on the worker with the write, so a save never
  // costs a frame its encode time.
  auto job = std::make_shared<SaveJob>();
  // The texture is used only up to the first wait below, so later changes to it do not reach the
  // file.
  job->pixels = texture->GetPixels32();
  job->width = texture->Width();
  job->height = texture->Height();
  job->alpha = texture->Format() != engine::TextureFormat::RGB24;
  job->file = ResolvePath(path);
  if (job->file.empty()) throw std::runtime_error("Texture2DIO: refused path " + path);
  co_await engine::NextFrame{};

  std::string folder = FolderOf(job->file);
  std::string shownFolder = FolderOf(path);
  if (!folder.empty() && !IsDirectory(folder)) {
    // The result of the creation is ignored; whether the folder exists is judged by the loop
    // below, which costs no frame when it already does.
    std::error_code ec;
    fs::create_directories(folder, ec);
  }
  double asked = engine::Time::RealtimeSinceStartup();
  while (!folder.empty() && !IsDirectory(folder)) {
    if (engine::Time::RealtimeSinceStartup() - asked > kCreatePathTimeout)
      throw std::runtime_error("Create Path " + shownFolder + " fail!!");
    co_await engine::NextFrame{};
  }

  // Counted as background work, so that a run on the fast clock waits for the file at the wall
  // clock's pace instead of racing past it.
  std::thread([job, work = engine::BackgroundWork::Begin()] {
    {
      std::lock_guard<std::mutex> guard(_lock);
      std::string png = engine::PngCodec::Encode(job->pixels, job->width, job->height, job->alpha);
      if (png.empty())
        job->error = "the picture could not be encoded";
      else if (!engine::WriteFileAtomic(job->file, png))
        job->error = "the file could not be written";
      else
        job->ok = true;
    }
    // Set last, after ok or error and outside the lock: once the routine sees it true, it reads
    // both fields without locking.
    job->done = true;
  }).detach();
  while (!job->done) co_await engine::NextFrame{};
  if (!job->ok) {
    Log::Error("Texture2DIO: saving " + job->file + " failed: " + job->error);
    throw std::runtime_error("Texture2DIO: saving " + job->file + " failed");
  }
}

Texture2D* Texture2DIO::RenderTextureToTexture2D(RenderTexture* rt, engine::TextureFormat format) {
  if (!rt) return nullptr;
  // ReadPixels is given no source and reads the active render texture, so rt is made active for
  // the read and the previous one is put back after it.
  RenderTexture* previous = RenderTexture::Active();
  RenderTexture::SetActive(rt);
  Log::Message("RenderTextureToTexture2D: " + std::to_string(rt->Width()) + " x " +
               std::to_string(rt->Height()) + " " + FormatName(format));
  auto* texture = engine::AssetStore::Create<Texture2D>(rt->Width(), rt->Height(), format, false);
  texture->ReadPixels(engine::Rect(0, 0, static_cast<float>(rt->Width()), static_cast<float>(rt->Height())),
                      0, 0, false);
  texture->Apply();
  RenderTexture::SetActive(previous);
  AddToCache(texture->Name(), texture);
  return texture;
}

namespace {

// A readback of another size is ignored, since its pixels would not match the texture's layout.
// Both asynchronous copies still go on to Apply and the callback.
void CopyArrived(Texture2D& texture, const engine::AsyncGPUReadbackRequest& request) {
  if (request.width() == texture.Width() && request.height() == texture.Height())
    texture.SetPixels32(request.GetData());
}

}  // namespace

void Texture2DIO::RenderTextureToTexture2DCallback(RenderTexture* rt, TextureCallback onFinish,
                                                   engine::TextureFormat format) {
  if (!rt) return;
  auto* created = engine::AssetStore::Create<Texture2D>(rt->Width(), rt->Height(), format, false);
  engine::Ref<Texture2D> texture(created);
  // The lambda holds a Ref instead of the raw pointer because the texture may be destroyed before
  // the pixels arrive; Get then gives null and the callback is not run.
  engine::AsyncGPUReadback::Request(rt, [texture, onFinish](engine::AsyncGPUReadbackRequest& request) {
    Texture2D* t = texture.Get();
    if (!t) return;
    if (!request.hasError()) CopyArrived(*t, request);
    t->Apply();
    if (onFinish) onFinish(t);
  });
}

engine::Routine Texture2DIO::RenderTextureToTexture2DCoroutine(RenderTexture* rt, TextureCallback onFinish,
                                                               engine::TextureFormat format) {
  if (!rt) co_return;
  engine::Ref<Texture2D> texture(
      engine::AssetStore::Create<Texture2D>(rt->Width(), rt->Height(), format, false));
  // The rt pointer is not used after this request. The texture is fetched from its Ref again after
  // the wait, as it may be gone by then.
  std::shared_ptr<engine::AsyncGPUReadbackRequest> request = engine::AsyncGPUReadback::Request(rt);
  while (!request->done()) co_await engine::NextFrame{};
  Texture2D* t = texture.Get();
  if (!t) co_return;
  if (request->hasError())
    Log::Error("ERRRRRRRR");
  else
    CopyArrived(*t, *request);
  t->Apply();
  if (onFinish) onFinish(t);
}

void Texture2DIO::RenderingTexture2D(engine::Texture* texture, RenderTexture* rt) {
  if (!texture || !rt) return;
  engine::Graphics::Blit(texture, rt);
}

Texture2D* Texture2DIO::ZoomTexture2D(engine::Texture* texture, float scale) {
  if (!texture) return nullptr;
  // The casts truncate: 101 x 0.5 gives 50, and 100 x 0.004 gives 0, which the check below rejects
  // before any texture is made.
  int w = static_cast<int>(static_cast<float>(texture->Width()) * scale);
  int h = static_cast<int>(static_cast<float>(texture->Height()) * scale);
  ENGINE_FAIL_COND_V_MSG(w < 1 || h < 1, nullptr, "Texture2DIO: ZoomTexture2D to an empty size");
  RenderTexture* previous = RenderTexture::Active();
  auto* rt = engine::AssetStore::Create<RenderTexture>(w, h, 0, engine::RenderTextureFormat::ARGB32);
  // Nothing here calls SetActive(rt), so the ReadPixels below relies on the blit leaving rt as the
  // active target.
  engine::Graphics::Blit(texture, rt);
  auto* result = engine::AssetStore::Create<Texture2D>(w, h, engine::TextureFormat::RGBA32, true);
  result->SetName(texture->Name());
  result->ReadPixels(engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), 0, 0, true);
  result->Apply();
  engine::Object::DestroyImmediate(rt);
  RenderTexture::SetActive(previous);
  AddToCache(result->Name(), result);
  return result;
}

Texture2D* Texture2DIO::FixTransparency(Texture2D* texture) {
  ENGINE_FAIL_COND_V_MSG(!texture, nullptr, "Texture2DIO: FixTransparency needs a picture");
  std::vector<engine::Color32> pixels = texture->GetPixels32();
  const int width = texture->Width();
  const int n = static_cast<int>(pixels.size());
  std::vector<engine::Color32> colors(pixels.size(), engine::Color32(0, 0, 0, 0));
  std::vector<bool> filled(pixels.size(), false);
  for (int i = 0; i < n; ++i)
    if (pixels[i].a > LOW_ALPHA) {
      filled[i] = true;
      colors[i] = pixels[i];
    }
  // Each pass reads colors and filled but writes to the copies, so colour spreads one step per
  // pass. Writing in place would let it run along a whole row in scan order. With width 10 and
  // only pixel 0 visible, pixel 1 is filled in the first pass, pixel 4 in the fourth, and pixel 5
  // stays at zero.
  for (int pass = 0; pass < 4; ++pass) {
    std::vector<engine::Color32> nextColors = colors;
    std::vector<bool> nextFilled = filled;
    for (int i = 0; i < n; ++i) {
      if (filled[i]) continue;
      int r = 0, g = 0, b = 0, count = 0;
      // Neighbours in the flat array: a row's first pixel borrows from the previous row's last.
      for (int j : {i - 1, i + 1, i - width, i + width}) {
        if (j < 0 || j >= n || !filled[j]) continue;
        r += colors[j].r;
        g += colors[j].g;
        b += colors[j].b;
        ++count;
      }
      // Without a filled neighbour the pixel waits for a later pass, and the division below never
      // sees a zero count.
      if (count == 0) continue;
      // The mean is an integer division: reds of 10, 20 and 25 give 55 / 3 = 18.
      nextColors[i] = engine::Color32(static_cast<uint8_t>(r / count), static_cast<uint8_t>(g / count),
                                      static_cast<uint8_t>(b / count), 0);
      nextFilled[i] = true;
    }
    colors = std::move(nextColors);
    filled = std::move(nextFilled);
  }
  auto* result =
      engine::AssetStore::Create<Texture2D>(width, texture->Height(), engine::TextureFormat::RGBA32, true);
  result->SetName(texture->Name());
  result->SetPixels32(colors);
  result->Apply();
  return result;
}

Texture2D* Texture2DIO::ClipRenderTextureToTexture2D(RenderTexture* rt, const engine::Rect& rect,
                                                     bool transparent) {
  if (!rt) {
    Log::Error("Clip RenderTexture: Texture is Null!");
    return nullptr;
  }
  // A width of 10.9 becomes 10; a side below 1 becomes 0 and is rejected.
  int w = static_cast<int>(rect.width), h = static_cast<int>(rect.height);
  ENGINE_FAIL_COND_V_MSG(w < 1 || h < 1, nullptr,
                         "Texture2DIO: ClipRenderTextureToTexture2D of an empty rectangle");
  auto* texture = engine::AssetStore::Create<Texture2D>(
      w, h, transparent ? engine::TextureFormat::ARGB32 : engine::TextureFormat::RGB24, false);
  RenderTexture::SetActive(rt);
  texture->ReadPixels(engine::Rect(rect.x, rect.y, static_cast<float>(w), static_cast<float>(h)), 0, 0);
  texture->Apply();
  RenderTexture::SetActive(nullptr);
  return texture;
}

Texture2D* Texture2DIO::TextureToTexture2D(engine::Texture* texture) {
  ENGINE_FAIL_COND_V_MSG(!texture, nullptr, "Texture2DIO: TextureToTexture2D needs a texture");
  int w = texture->Width(), h = texture->Height();
  auto* result = engine::AssetStore::Create<Texture2D>(w, h, engine::TextureFormat::RGBA32, false);
  RenderTexture* previous = RenderTexture::Active();
  RenderTexture* temporary = RenderTexture::GetTemporary(w, h, 32);
  engine::Graphics::Blit(texture, temporary);
  RenderTexture::SetActive(temporary);
  result->ReadPixels(engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), 0, 0);
  result->Apply();
  // The previous target comes back before the release, so the temporary is no longer active when
  // it is given up. The pixels must have been read by then.
  RenderTexture::SetActive(previous);
  RenderTexture::ReleaseTemporary(temporary);
  return result;
}

void Texture2DIO::AddToCache(const std::string& key, engine::Texture* texture) {
  (void)key;
  (void)texture;
}

void Texture2DIO::Clear() {
  // Textures are destroyed while the map still holds their Refs; clearing first would lose the way
  // to them. An entry whose texture is already gone is skipped.
  for (auto& [key, texture] : cache())
    if (engine::Texture* t = texture.Get()) engine::Object::DestroyImmediate(t);
  cache().clear();
}

}  // namespace SkeletonPainter
