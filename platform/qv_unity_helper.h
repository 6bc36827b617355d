#pragma once
// The native bridge's static toolbox: text files from a path or an address, local time stamps, a
// per-key click debounce, the host's vector texts, density-independent pixels, ray hit tests
// against one object, native single-byte texts, nested dictionary lookups and a recursive file
// listing. A component type that is never placed: all state is static.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/json_fields.h"
#include "engine/core/routine.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/physics3d/raycast_hit.h"

namespace engine {
class WebRequest;
class Camera;
class GameObject;
}  // namespace engine

class QVUnityHelper : public engine::Behaviour {
 public:
  static constexpr float kWebWaitSeconds = 10.0f;

  // A plain path's whole text; a missing file logs "File not exist at: " and the path and gives an
  // empty text. Only the UTF-8 encoding is known.
  static std::string ReadFileAllText(const std::string& fullPath);
  // A path or an address ("://"): read through the engine's web request, waiting as a routine;
  // after more than 10 s of real time the text is empty. `done` receives the text.
  static engine::Routine ReadFileAllText(std::string fullPath, std::function<void(const std::string&)> done);

  // Sends the request and waits as a routine until it is done or `seconds` of real time passed,
  // delivering the HTTP client's finished exchanges meanwhile.
  static engine::Routine SendAndWaitAtMost(std::shared_ptr<engine::WebRequest> request, float seconds);

  static std::string GetSystemYMDHMS();
  static std::string GetSystemYMD();
  static int RandomInt(int count);

  static bool CanClick(float t);
  static bool CanClick(const std::string& key, float t);

  static engine::Vector2 ParsePositionString(const std::string& str);
  static engine::Vector2 ParseVector2String(const std::string& str);
  static engine::Vector3 ParseVector3String(const std::string& str);

  static float Dp2Pixel(float dp);
  static engine::Vector2 Dp2Pixel(float x, float y);
  static engine::Vector3 Dp2Pixel(float x, float y, float z);
  static float Pixel2Dp(float pixel);
  static engine::Vector2 Pixel2Dp(float x, float y);
  static engine::Vector3 Pixel2Dp(float x, float y, float z);

  // The nearest 3D hit within `distance` on `layerMask` along the camera's ray through the screen
  // point (the main camera when none is given).
  static bool ScreenPointRaycastClosestPoint(const engine::Vector2& screenPt, engine::RaycastHit& hitInfo,
                                             int layerMask, float distance, engine::Camera* camera = nullptr);
  // Whether the camera's ray through the screen point meets `object`: the first hit only, or with
  // `rayCastAll` the first hit of all that belongs to it. `hitInfo` gets that hit.
  static bool IsScreenPointHitGameObject(const engine::Vector2& screenPt, engine::GameObject* object,
                                         engine::Camera* camera, engine::RaycastHit& hitInfo, bool rayCastAll);
  static bool IsScreenPointHitGameObject(const engine::Vector2& screenPt, engine::GameObject* object,
                                         engine::Camera* camera = nullptr, bool rayCastAll = false);
  static bool IsScreenPointHitGameObject(const engine::Vector2& screenPt, engine::GameObject* object,
                                         engine::RaycastHit& hitInfo, bool rayCastAll);
  // As the screen-point test, with the ray from the camera's position toward the world point.
  static bool IsWorldPointHitGameObject(const engine::Vector3& worldPoint, engine::GameObject* object,
                                        engine::Camera* camera, engine::RaycastHit& hitInfo, bool rayCastAll);
  static bool IsWorldPointHitGameObject(const engine::Vector3& worldPoint, engine::GameObject* object,
                                        engine::Camera* camera = nullptr, bool rayCastAll = false);
  static bool IsWorldPointHitGameObject(const engine::Vector3& worldPoint, engine::GameObject* object,
                                        engine::RaycastHit& hitInfo, bool rayCastAll);

  // A copy of the text in a buffer of the C heap (freed by ReleaseAnsi), and the way back.
  static char* CreateAnsi(const std::string& str);
  static void ReleaseAnsi(char* ptr);
  static std::string AnsiToStr(const char* ptr);

  // The box's twelve edges as debug lines: logged, the engine draws no debug lines.
  static void DebugDrawBounds(const engine::Bounds& bounds, const engine::Color& color = engine::Color::White());

  // The value at the end of the key path through nested objects; none as soon as a key is missing
  // or a value on the way is not an object. No keys: the object itself.
  static const engine::Json* ReadDictObjectByKeys(const engine::Json& o, const std::vector<std::string>& keys);
  static std::optional<std::string> ReadDictStringByKeys(const engine::Json& o, const std::vector<std::string>& keys);
  static std::optional<float> ReadDictFloatByKeys(const engine::Json& o, const std::vector<std::string>& keys);
  static std::optional<int> ReadDictIntByKeys(const engine::Json& o, const std::vector<std::string>& keys);

  static const std::vector<std::string>& QueryAllFilePaths(const std::string& rootDir, bool needMeta,
                                                           const std::vector<std::string>* excludeDir);
  static void RecursionDirToFilePaths(const std::string& rootDir, bool needMeta,
                                      const std::vector<std::string>* excludeDir);
  static bool IsDirTestPassed(const std::string& dir, const std::vector<std::string>* excludeDir);

  static std::vector<std::string> s_filePaths;
};
