#pragma once
// The loaded scenes: which is active, loading scenes by name (replacing the loaded ones or adding
// to them, at once or as an awaitable operation), unloading, empty scenes made at run time, and
// the hooks that run once per start around the first scene load.
//
// Scenes by name come from registered builders: a function that creates the scene's objects.
// Behaviours of a scene being built wake (Awake, OnEnable) in root order once the build is over.
// LoadScene asked for while a frame is stepped, or from code the engine is running (a hook, a
// builder, a routine), takes place at the end of the frame (the next one when outside a frame),
// after the deferred destroys; asked for from the top level outside a frame, at once.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/event.h"
#include "engine/core/scene.h"

namespace engine {

class GameObject;

enum class LoadSceneMode { Single = 0, Additive = 1 };
enum class RunOnLoad { BeforeSceneLoad, AfterSceneLoad };

class SceneManager {
 public:
  using SceneBuilder = std::function<void(Scene scene)>;

  // Registers (or replaces) the builder of a scene name.
  static void RegisterScene(std::string_view name, SceneBuilder builder);
  static bool IsRegistered(std::string_view name);
  // Hooks run once per start: before the first scene is built (objects they create go into it)
  // and after it has loaded and woken.
  static void RegisterRunOnLoad(RunOnLoad when, std::function<void()> hook);

  // The loaded scenes (the kept objects' scene not counted), in load order.
  static int SceneCount();
  static Scene GetSceneAt(int index);
  static Scene GetActiveScene();
  // New objects without a parent go into the active scene. False (logged) for a scene not loaded.
  static bool SetActiveScene(Scene scene);
  // The first loaded scene of that name; invalid when none.
  static Scene GetSceneByName(std::string_view name);
  // A new empty scene, added to the loaded ones; invalid (logged) when a loaded scene has the name.
  static Scene CreateScene(std::string_view name);

  // Unknown names are logged and nothing happens (the async form then returns nullptr).
  static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // Completes at the end of the frame after the request.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  // Destroys the scene's objects at the end of the frame after the request. The last loaded scene
  // cannot be unloaded (logged, nullptr).
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
  // Moves a root object to another loaded scene.
  static void MoveGameObjectToScene(GameObject* go, Scene scene);

  // Raised after a scene has loaded and woken, and after one has been unloaded.
  static Event<Scene, LoadSceneMode>& SceneLoaded();
  static Event<Scene>& SceneUnloaded();

  // Runs the loads and unloads asked for during the frame; called by the engine's frame step.
  static void ProcessPendingLoads();
  // Destroys every scene object with its hooks (at quit).
  static void UnloadEverything();
  // Back to a fresh start: one empty active scene, no builder, no hook; objects are dropped
  // without their hooks.
  static void Reset();
};

}  // namespace engine
