#pragma once
// A scene as game code sees it: a small value naming one loaded (or once loaded) scene.

#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  Scene() = default;
  explicit Scene(int handle) : handle_(handle) {}

  int Handle() const { return handle_; }
  // True while the scene exists (loaded, or being built).
  bool IsValid() const;
  bool IsLoaded() const;
  // The empty text for a scene that no longer exists.
  const std::string& Name() const;
  int RootCount() const;
  // The root objects in their order.
  std::vector<GameObject*> GetRootGameObjects() const;

  bool operator==(const Scene&) const = default;

 private:
  int handle_ = 0;
};

}  // namespace engine
