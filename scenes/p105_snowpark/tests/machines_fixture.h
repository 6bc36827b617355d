#pragma once
// The snow park machines' test bench: the rides' bench with the object system's records, content
// templates served by path, the snow park as the current page and a writable folder of its own
// for each test.

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/object_template.h"
#include "foundation/utilities.h"
#include "sandbox/sandbox_start_up.h"
#include "scenes/p105_snowpark/tests/ride_fixture.h"
#include "scenes/shared/scenes_shared_start_up.h"
#include "state/scene_model.h"

namespace ride_test {

class MachinesFixture : public RideFixture {
 protected:
  MachinesFixture() {
    Sandbox::SandboxStartUp::Run();
    ScenesSharedStartUp::Run();
    saved = {engine::Application::DataPath(), engine::Application::StreamingAssetsPath(),
             engine::Application::PersistentDataPath(), engine::Application::TemporaryCachePath()};
    root = std::filesystem::temp_directory_path() /
           ("park_machines_" + std::to_string(::getpid()) + "_" + std::to_string(++counter()));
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
    EnterPage(PageNumber::P105);
  }
  ~MachinesFixture() override {
    Utilities::SetAssetAccess({});
    engine::Application::SetPaths(saved);
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }

  static void EnterPage(PageNumber page) { MossfoldDHE::Interface()->GetModel<SceneModel>()->EnterScene(page); }

  // A template of a sandbox object with a main slot "Main" of the given size.
  GameObject* Template(const std::string& path, const std::string& variety, Vector2 size = {0.4f, 0.4f}) {
    std::string name = path.substr(path.rfind('/') + 1);
    if (name.ends_with(".prefab")) name.resize(name.size() - 7);
    GameObject* root = engine::ObjectTemplate::Create(name);
    Configure(root->AddComponent<SandboxObject>(), root, {{"_path", path}, {"_variety", variety}});
    GameObject* main = GameObject::Create("Main", root->transform());
    main->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    Configure(main->AddComponent<SandboxSlot>(), root, {{"_isMain", true}});
    content[path] = root;
    return root;
  }

  // Steps frames (sleeping a little each) until `done`, at most about five seconds.
  template <class F>
  bool StepUntil(F done) {
    for (int i = 0; i < 5000 && !done(); ++i) {
      host.Step();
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

}  // namespace ride_test
