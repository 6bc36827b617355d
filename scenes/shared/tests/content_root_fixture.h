#pragma once
// A toy bench's writable root and content: each test has a temporary writable folder of its own
// (removed after it), content templates served by path from `content`, templates of sandbox
// objects made in code, and frames stepped until something is done.

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/object_template.h"
#include "engine/physics2d/box_collider2d.h"
#include "foundation/utilities.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

namespace shared_test {

template <class Base>
class ContentRootFixture : public Base {
 protected:
  explicit ContentRootFixture(const std::string& prefix) {
    saved = {engine::Application::DataPath(), engine::Application::StreamingAssetsPath(),
             engine::Application::PersistentDataPath(), engine::Application::TemporaryCachePath()};
    root = std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()) + "_" + std::to_string(++counter()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    engine::ApplicationPaths paths = saved;
    paths.persistentDataPath = root.string();
    engine::Application::SetPaths(paths);
    Utilities::SetAssetAccess({[this](std::string_view path, std::string_view, std::type_index) -> engine::Object* {
                                 auto it = content.find(std::string(path));
                                 return it == content.end() ? nullptr : it->second;
                               },
                               [this](std::string_view path) { return content.contains(std::string(path)); }});
  }
  ~ContentRootFixture() override {
    Utilities::SetAssetAccess({});
    engine::Application::SetPaths(saved);
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }

  // A template of a sandbox object with a main slot "Main" of the given size.
  engine::GameObject* Template(const std::string& path, const std::string& variety, engine::Vector2 size = {0.4f, 0.4f}) {
    std::string name = path.substr(path.rfind('/') + 1);
    if (name.ends_with(".prefab")) name.resize(name.size() - 7);
    engine::GameObject* made = engine::ObjectTemplate::Create(name);
    this->Configure(made->AddComponent<Sandbox::SandboxObject>(), made, {{"_path", path}, {"_variety", variety}});
    engine::GameObject* main = engine::GameObject::Create("Main", made->transform());
    main->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    this->Configure(main->AddComponent<Sandbox::SandboxSlot>(), made, {{"_isMain", true}});
    content[path] = made;
    return made;
  }

  // Steps frames (sleeping a little each) until `done`, at most about five seconds.
  template <class F>
  bool StepUntil(F done) {
    for (int i = 0; i < 5000 && !done(); ++i) {
      this->host.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  static int& counter() {
    static int n = 0;
    return n;
  }

  std::map<std::string, engine::Object*> content;
  std::filesystem::path root;
  engine::ApplicationPaths saved;
};

}  // namespace shared_test
