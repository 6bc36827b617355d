/*
 * Chooses an unused time-based key for a picture, writes the PNG and hands the key back only after
 * the file is found on disk. Save joins the steps: the key is reserved in Pending, an inner
 * routine writes the file while Save polls it once a frame, and then the reservation ends.
 */
#include "scenes/shared/photo_files.h"

#include <chrono>
#include <filesystem>
#include <set>

#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/texture_2d.h"
#include "flow/launcher/qv_native.h"
#include "foundation/date_time.h"
#include "painting/engine/texture2d_io.h"

namespace {

constexpr const char* kTag = "PhotoFiles";

// Keys handed out whose files are being written.
std::set<std::string>& Pending() {
  static std::set<std::string> keys;
  return keys;
}

}  // namespace

int64_t PhotoFiles::LocalTicksNow() {
  using OSTREL::Time::DateTime;
  const OSTREL::Time::LocalDateTime local = DateTime::ToLocal(DateTime::FromSeconds(engine::Time::WallClockSeconds()));
  const int64_t micros = local.time_since_epoch().count();
  // One microsecond is ten ticks: one second past the local epoch gives 1,000,000 micros, so
  // 10,000,000 ticks are added to the base.
  return kTicksAtUnixEpoch + micros * 10;
}

std::string PhotoFiles::FolderPath(const std::string& folder) {
  return QVNative::Instance().GetWritableFolderPath(folder);
}

std::string PhotoFiles::FilePath(const std::string& folderPath, const std::string& key) {
  if (folderPath.empty() || folderPath.back() == '/') return folderPath + key + ".png";
  return folderPath + "/" + key + ".png";
}

std::string PhotoFiles::FreeKey(const std::string& folderPath, int64_t ticks) {
  for (;; ++ticks) {
    std::string key = std::to_string(ticks);
    std::error_code ec;
    // Both checks are needed, as a key being written may have no file yet. If 500 is pending and
    // 501 is on disk, the result is 502.
    if (!Pending().contains(key) && !std::filesystem::exists(FilePath(folderPath, key), ec)) return key;
  }
}

engine::Routine PhotoFiles::Save(engine::Behaviour& host, engine::Texture2D* picture, std::string folderPath,
                                 std::shared_ptr<std::string> key) {
  if (key) key->clear();
  if (picture == nullptr || folderPath.empty()) {
    engine::Log::Error(kTag, picture ? "no writable folder for the photo" : "no picture to save");
    co_return;
  }
  const std::string chosen = FreeKey(folderPath, LocalTicksNow());
  const std::string path = FilePath(folderPath, chosen);
  // Reserved before the first wait, so another save starting in the same tick moves on to the next
  // key.
  Pending().insert(chosen);
  auto written = std::make_shared<bool>(false);
  engine::Ref<engine::Texture2D> held = picture;
  // The values go in as parameters, which the coroutine frame copies; captures would die with the
  // temporary lambda while the routine still runs.
  engine::RoutineHandle save = host.StartCoroutine(
      [](engine::Ref<engine::Texture2D> t, std::string p, std::shared_ptr<bool> done) -> engine::Routine {
        co_await SkeletonPainter::Texture2DIO::SaveTextureCoroutine(t.Get(), p);
        *done = true;
      }(held, path, written));
  while (save.IsRunning()) co_await engine::NextFrame{};
  Pending().erase(chosen);
  std::error_code ec;
  // The flag shows that the writer ran to its end, and the disk check that it left a file.
  if (!*written || !std::filesystem::exists(path, ec)) {
    engine::Log::Error(kTag, "the photo " + path + " was not written");
    co_return;
  }
  if (key) *key = chosen;
}
