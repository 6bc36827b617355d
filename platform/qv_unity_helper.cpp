/*
 * Text, unit, JSON, file and ray utilities that keep no state of their own besides one shared path
 * list. Overloads funnel into a single worker: the hit tests fill in a camera, build a ray and end
 * in RayHitsObject, and the typed JSON readers all walk through ReadDictObjectByKeys. Failures
 * come back as empty texts, zero vectors, null, none or false. The address read is a routine that
 * runs a second routine, which pumps the HTTP client once a frame until the request ends or the
 * time is up. The file listing clears the shared list, fills it recursively and returns a
 * reference to it.
 */
#include "platform/qv_unity_helper.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>

#include "engine/core/file_io.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/net/web_request.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "foundation/date_time.h"
#include "flow/launcher/click_debounce.h"

namespace fs = std::filesystem;

// Rewritten by every QueryAllFilePaths call, so a listing lasts only until the next query.
std::vector<std::string> QVUnityHelper::s_filePaths;

namespace {

// The number a piece of a host text stands for; 0 when it is not one (or the piece lies outside
// the text).
float ReadFloat(const std::string& str, size_t from, size_t to) {
  // Keeps substr from throwing on a start past the end, and the unsigned to - from below from
  // wrapping.
  if (from >= str.size() || to <= from) return 0.0f;
  std::string piece = str.substr(from, std::min(to, str.size()) - from);
  const char* begin = piece.c_str();
  char* end = nullptr;
  float value = std::strtof(begin, &end);
  // strtof leaves end at the start when it reads no number, as for "a".
  if (end == begin) return 0.0f;
  while (*end == ' ' || *end == '\t') ++end;
  // Blanks may follow the number but nothing else: "12 " gives 12, "12px" gives 0.
  return *end == '\0' ? value : 0.0f;
}

// Pixels per dp, 2 at 320 dpi. It is 0 without a dpi, so the converters test for that before they
// multiply or divide by it.
float DpiScale() { return engine::Screen::Dpi() / 160.0f; }

// The size test comes first because the subtraction would wrap for a text shorter than the ending.
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A null object matches no hit, even one that carries no object itself.
bool HitBelongsTo(const engine::RaycastHit& hit, const engine::GameObject* object) {
  return object && hit.gameObject() == object;
}

// The shared step of the hit tests: the first hit, or the first of all that belongs to the object.
bool RayHitsObject(const engine::Ray& ray, engine::GameObject* object, engine::RaycastHit& hitInfo, bool rayCastAll) {
  // Without rayCastAll anything in front of the object hides it.
  if (!rayCastAll) {
    std::optional<engine::RaycastHit> hit = engine::Physics::Raycast(ray);
    if (!hit) return false;
    // Filled even when the hit belongs to something else, so a caller that gets false can still
    // see what the ray met first. The search through all hits writes hitInfo only on a match.
    hitInfo = *hit;
    return HitBelongsTo(*hit, object);
  }
  for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(ray)) {
    if (!HitBelongsTo(hit, object)) continue;
    hitInfo = hit;
    return true;
  }
  return false;
}

}  // namespace

// An existing but empty file gives the same result as a missing one; only the log tells them
// apart.
std::string QVUnityHelper::ReadFileAllText(const std::string& fullPath) {
  std::optional<std::string> text = engine::ReadFile(fullPath);
  if (!text) {
    engine::Log::Message("File not exist at: " + fullPath);
    return {};
  }
  return *text;
}

// The path and callback are taken by value because the routine can outlive the caller's arguments
// while it waits.
engine::Routine QVUnityHelper::ReadFileAllText(std::string fullPath, std::function<void(const std::string&)> done) {
  // A plain path is read at once, and done is called without waiting for a frame.
  if (fullPath.find("://") == std::string::npos) {
    std::string text = ReadFileAllText(fullPath);
    if (done) done(text);
    co_return;
  }
  auto request = std::make_shared<engine::WebRequest>(fullPath);
  co_await SendAndWaitAtMost(request, kWebWaitSeconds);
  // The wait also ends on a timeout, so IsDone has to be tested before the result counts. A
  // failure and a timeout both reach done as an empty text.
  const bool read = request->IsDone() && request->GetResult() == engine::WebRequest::Result::Success;
  if (done) done(read ? request->Body() : std::string());
}

// Returning says nothing about success: the caller must look at the request itself.
engine::Routine QVUnityHelper::SendAndWaitAtMost(std::shared_ptr<engine::WebRequest> request, float seconds) {
  request->Send();
  const double until = engine::Time::RealtimeSinceStartup() + seconds;
  for (;;) {
    // Polled before the test so that an exchange finished by now is noticed in this pass, and so
    // that even a wait of 0 seconds polls once.
    engine::HttpClient::Default().Poll();
    if (request->IsDone() || engine::Time::RealtimeSinceStartup() > until) co_return;
    co_await engine::NextFrame{};
  }
}

// Fourteen digits from year to second, so these stamps sort as text in time order.
std::string QVUnityHelper::GetSystemYMDHMS() {
  return OSTREL::Time::DateTime::FormatLocalNow("%Y%m%d%H%M%S");
}
std::string QVUnityHelper::GetSystemYMD() { return OSTREL::Time::DateTime::FormatLocalNow("%Y%m%d"); }
// A count of 0 or less gives 0 without drawing a random number.
int QVUnityHelper::RandomInt(int count) { return count <= 0 ? 0 : engine::Random::Range(0, count); }

// Callers without a key share this one entry, so they debounce each other.
bool QVUnityHelper::CanClick(float t) { return CanClick("_default_", t); }
bool QVUnityHelper::CanClick(const std::string& key, float t) { return ClickDebounce::UnityHelperClicks().CanClick(key, t); }

engine::Vector2 QVUnityHelper::ParsePositionString(const std::string& str) {
  size_t comma = str.find(',');
  if (comma == std::string::npos || comma == 0) return {0.0f, 0.0f};
  // In "(320, 50)" the comma is at 4 and the size is 9: x is read from 1 to 4 as "320", y from 5
  // to 8 as " 50". The closing bracket is dropped, and strtof skips the leading space, so
  // "(320,50)" reads the same.
  return {ReadFloat(str, 1, comma), ReadFloat(str, comma + 1, str.size() - 1)};
}

engine::Vector2 QVUnityHelper::ParseVector2String(const std::string& str) {
  size_t comma = str.find(',');
  if (comma == std::string::npos || comma == 0) return {0.0f, 0.0f};
  // Starts two past the comma without looking at the character skipped. In "(320,50)" that
  // character is the 5, so y is read from "0" and becomes 0.
  return {ReadFloat(str, 1, comma), ReadFloat(str, comma + 2, str.size() - 1)};
}

engine::Vector3 QVUnityHelper::ParseVector3String(const std::string& str) {
  size_t first = str.find(',');
  if (first == std::string::npos || first == 0) return {};
  size_t second = str.find(',', first + 1);
  // Fewer than three parts give a zero vector, not a partly filled one.
  if (second == std::string::npos) return {};
  // In "(1, 2, 3)" the commas are at 2 and 5, so the pieces are 1 to 2, 4 to 5 and 7 to 8.
  return {ReadFloat(str, 1, first), ReadFloat(str, first + 2, second), ReadFloat(str, second + 2, str.size() - 1)};
}

// At 320 dpi, 160 dp become 320 pixels. With a dpi of 0 the value passes through unchanged, here
// and in Pixel2Dp, which keeps the two inverse to each other.
float QVUnityHelper::Dp2Pixel(float dp) { return engine::Screen::Dpi() == 0.0f ? dp : dp * DpiScale(); }
engine::Vector2 QVUnityHelper::Dp2Pixel(float x, float y) { return {Dp2Pixel(x), Dp2Pixel(y)}; }
engine::Vector3 QVUnityHelper::Dp2Pixel(float x, float y, float z) { return {Dp2Pixel(x), Dp2Pixel(y), Dp2Pixel(z)}; }
float QVUnityHelper::Pixel2Dp(float pixel) { return engine::Screen::Dpi() == 0.0f ? pixel : pixel / DpiScale(); }
engine::Vector2 QVUnityHelper::Pixel2Dp(float x, float y) { return {Pixel2Dp(x), Pixel2Dp(y)}; }
engine::Vector3 QVUnityHelper::Pixel2Dp(float x, float y, float z) { return {Pixel2Dp(x), Pixel2Dp(y), Pixel2Dp(z)}; }

bool QVUnityHelper::ScreenPointRaycastClosestPoint(const engine::Vector2& screenPt, engine::RaycastHit& hitInfo,
                                                   int layerMask, float distance, engine::Camera* camera) {
  if (!camera) camera = engine::Camera::main();
  // Unlike the object hit tests, the false returns here leave hitInfo as the caller passed it.
  if (!camera) return false;
  std::vector<engine::RaycastHit> hits =
      engine::Physics::RaycastAll(camera->ScreenPointToRay({screenPt.x, screenPt.y, 0.0f}), distance, layerMask);
  if (hits.empty()) return false;
  // Taking the front as the closest rests on RaycastAll listing its hits by distance.
  hitInfo = hits.front();
  return true;
}

bool QVUnityHelper::IsScreenPointHitGameObject(const engine::Vector2& screenPt, engine::GameObject* object,
                                               engine::Camera* camera, engine::RaycastHit& hitInfo, bool rayCastAll) {
  // Cleared before the camera test, so a false return never leaves a hit from an earlier call.
  hitInfo = {};
  // A null camera is a plain miss here; only the shorter overloads put the main camera in its
  // place.
  if (!camera) return false;
  return RayHitsObject(camera->ScreenPointToRay({screenPt.x, screenPt.y, 0.0f}), object, hitInfo, rayCastAll);
}

bool QVUnityHelper::IsScreenPointHitGameObject(const engine::Vector2& screenPt, engine::GameObject* object,
                                               engine::Camera* camera, bool rayCastAll) {
  engine::RaycastHit discarded;
  return IsScreenPointHitGameObject(screenPt, object, camera ? camera : engine::Camera::main(), discarded, rayCastAll);
}

bool QVUnityHelper::IsScreenPointHitGameObject(const engine::Vector2& screenPt, engine::GameObject* object,
                                               engine::RaycastHit& hitInfo, bool rayCastAll) {
  return IsScreenPointHitGameObject(screenPt, object, engine::Camera::main(), hitInfo, rayCastAll);
}

bool QVUnityHelper::IsWorldPointHitGameObject(const engine::Vector3& worldPoint, engine::GameObject* object,
                                              engine::Camera* camera, engine::RaycastHit& hitInfo, bool rayCastAll) {
  // Cleared first, as in the screen-point test.
  hitInfo = {};
  if (!camera) return false;
  const engine::Vector3 origin = camera->gameObject()->transform()->Position();
  // The world point sets the direction only. No distance is passed on, so an object in front of
  // the point or beyond it can be hit as well.
  const engine::Vector3 toward = worldPoint - origin;
  // A point at the camera gives no direction: the ray then points nowhere and meets nothing.
  const engine::Vector3 direction = toward.Magnitude() <= 1e-5f ? engine::Vector3() : toward.Normalized();
  engine::Ray ray;
  ray.origin = origin;
  ray.direction = direction;
  if (direction.Magnitude() == 0.0f) return false;
  return RayHitsObject(ray, object, hitInfo, rayCastAll);
}

bool QVUnityHelper::IsWorldPointHitGameObject(const engine::Vector3& worldPoint, engine::GameObject* object,
                                              engine::Camera* camera, bool rayCastAll) {
  engine::RaycastHit discarded;
  return IsWorldPointHitGameObject(worldPoint, object, camera ? camera : engine::Camera::main(), discarded, rayCastAll);
}

bool QVUnityHelper::IsWorldPointHitGameObject(const engine::Vector3& worldPoint, engine::GameObject* object,
                                              engine::RaycastHit& hitInfo, bool rayCastAll) {
  return IsWorldPointHitGameObject(worldPoint, object, engine::Camera::main(), hitInfo, rayCastAll);
}

char* QVUnityHelper::CreateAnsi(const std::string& str) {
  // One byte more for the terminator, which the copy includes. The C heap is used because
  // ReleaseAnsi frees with std::free; delete must not be used on this buffer.
  char* buffer = static_cast<char*>(std::malloc(str.size() + 1));
  if (!buffer) return nullptr;
  std::memcpy(buffer, str.c_str(), str.size() + 1);
  return buffer;
}

void QVUnityHelper::ReleaseAnsi(char* ptr) { std::free(ptr); }
// Reads up to the first zero byte, so a text with an embedded zero comes back shortened.
std::string QVUnityHelper::AnsiToStr(const char* ptr) { return ptr ? std::string(ptr) : std::string(); }

void QVUnityHelper::DebugDrawBounds(const engine::Bounds& bounds, const engine::Color&) {
  const engine::Vector3 size = bounds.Size();
  engine::Log::Message("QVUnityHelper", "bounds at (" + std::to_string(bounds.center.x) + ", " +
                                            std::to_string(bounds.center.y) + ", " + std::to_string(bounds.center.z) +
                                            ") size (" + std::to_string(size.x) + ", " + std::to_string(size.y) +
                                            ", " + std::to_string(size.z) + ")");
}

// The result points into o itself: it is valid only while o lives and is not changed.
const engine::Json* QVUnityHelper::ReadDictObjectByKeys(const engine::Json& o, const std::vector<std::string>& keys) {
  const engine::Json* at = &o;
  for (const std::string& key : keys) {
    // Tested before each lookup, so a number or text in the middle of the path ends the walk with
    // null.
    if (!at->is_object()) return nullptr;
    auto it = at->find(key);
    if (it == at->end()) return nullptr;
    at = &*it;
  }
  return at;
}

std::optional<std::string> QVUnityHelper::ReadDictStringByKeys(const engine::Json& o,
                                                               const std::vector<std::string>& keys) {
  const engine::Json* value = ReadDictObjectByKeys(o, keys);
  if (!value) return std::nullopt;
  // Values that are not texts come back as their JSON form, such as "320" for the number 320. None
  // therefore means only that the path was not found.
  return value->is_string() ? value->get<std::string>() : value->dump();
}

std::optional<float> QVUnityHelper::ReadDictFloatByKeys(const engine::Json& o, const std::vector<std::string>& keys) {
  const engine::Json* value = ReadDictObjectByKeys(o, keys);
  // A number written as a text is not converted; it gives none.
  if (!value || !value->is_number()) return std::nullopt;
  return value->get<float>();
}

std::optional<int> QVUnityHelper::ReadDictIntByKeys(const engine::Json& o, const std::vector<std::string>& keys) {
  const engine::Json* value = ReadDictObjectByKeys(o, keys);
  if (!value || !value->is_number()) return std::nullopt;
  return value->get<int>();
}

const std::vector<std::string>& QVUnityHelper::QueryAllFilePaths(const std::string& rootDir, bool needMeta,
                                                                 const std::vector<std::string>* excludeDir) {
  // Cleared here and not in the recursive worker, which appends at each level and would otherwise
  // lose what was already found.
  s_filePaths.clear();
  RecursionDirToFilePaths(rootDir, needMeta, excludeDir);
  return s_filePaths;
}

void QVUnityHelper::RecursionDirToFilePaths(const std::string& rootDir, bool needMeta,
                                            const std::vector<std::string>* excludeDir) {
  std::error_code error;
  // The error_code form makes a missing folder a quiet false instead of an exception. The
  // exclusion applies to the root too, since each level is tested on entry.
  if (!fs::is_directory(rootDir, error) || !IsDirTestPassed(rootDir, excludeDir)) return;
  std::vector<fs::path> files, folders;
  for (const fs::directory_entry& entry : fs::directory_iterator(rootDir, error)) {
    if (entry.is_directory(error)) folders.push_back(entry.path());
    else if (entry.is_regular_file(error)) files.push_back(entry.path());
  }
  // A listing that repeats: names in order.
  std::sort(files.begin(), files.end());
  std::sort(folders.begin(), folders.end());
  for (const fs::path& file : files) {
    const std::string path = file.string();
    const bool meta = EndsWith(path, ".meta");
    if (!needMeta && meta) continue;
    // Cuts the five characters of ".meta": "sub.meta" is left out when a folder "sub" stands
    // beside it, while "a.txt.meta" stays.
    if (needMeta && meta && fs::is_directory(path.substr(0, path.size() - 5), error)) continue;
    s_filePaths.push_back(path);
  }
  // Folders come after the files of their parent, each listed completely before the next.
  for (const fs::path& folder : folders) RecursionDirToFilePaths(folder.string(), needMeta, excludeDir);
}

bool QVUnityHelper::IsDirTestPassed(const std::string& dir, const std::vector<std::string>* excludeDir) {
  if (!excludeDir || excludeDir->empty()) return true;
  // Compares only the end of the path text, so "skip" leaves out "any/skip" and "any/noskip"
  // alike.
  for (const std::string& excluded : *excludeDir)
    if (EndsWith(dir, excluded)) return false;
  return true;
}
