#pragma once
// The garden's test bench: a sandbox with recorded sounds and particles, content templates served
// by path, the snow village as the current page and a writable folder of its own for each test.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/object_template.h"
#include "foundation/scene_services.h"
#include "foundation/utilities.h"
#include "pets/actions/tests/recording_sounds.h"
#include "sandbox/sandbox_start_up.h"
#include "sandbox/tests/sandbox_behaviour_fixture.h"
#include "scenes/p004_garden/garden_start_up.h"
#include "scenes/shared/scenes_shared_start_up.h"
#include "sound/sound_gate.h"
#include "state/scene_model.h"

namespace garden_test {

using namespace sandbox_test;

class GardenFixture : public BehaviourFixture {
 protected:
  GardenFixture() {
    Sandbox::SandboxStartUp::Run();
    ScenesSharedStartUp::Run();
    GardenStartUp::Run();
    SoundGate::Install([this] { return &sounds; });
    SceneServices::SetPlayParticle([this](const ParticleInfo& info) -> GameObject* {
      particles.push_back(info.path);
      engine::Transform* parent = info.parent.Get();
      return parent ? GameObject::Create(info.path, parent) : GameObject::Create(info.path);
    });
    saved = {engine::Application::DataPath(), engine::Application::StreamingAssetsPath(),
             engine::Application::PersistentDataPath(), engine::Application::TemporaryCachePath()};
    root = std::filesystem::temp_directory_path() /
           ("garden_" + std::to_string(::getpid()) + "_" + std::to_string(++counter()));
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
    MossfoldDHE::Interface()->GetModel<SceneModel>()->EnterScene(PageNumber::P102);
  }
  ~GardenFixture() override {
    Utilities::SetAssetAccess({});
    SceneServices::SetPlayParticle(nullptr);
    SoundGate::Install({});
    engine::Application::SetPaths(saved);
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }

  // A template of a sandbox object with a main slot "Main" of the given size.
  GameObject* Template(const std::string& path, const std::string& variety, Vector2 size = {0.4f, 0.4f}) {
    std::string name = path.substr(path.rfind('/') + 1);
    if (name.ends_with(".prefab")) name.resize(name.size() - 7);
    GameObject* made = engine::ObjectTemplate::Create(name);
    Configure(made->AddComponent<SandboxObject>(), made, {{"_path", path}, {"_variety", variety}});
    GameObject* main = GameObject::Create("Main", made->transform());
    main->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    Configure(main->AddComponent<SandboxSlot>(), made, {{"_isMain", true}});
    content[path] = made;
    return made;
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

  actions_test::RecordingSounds sounds;
  std::vector<std::string> particles;
  std::map<std::string, engine::Object*> content;
  std::filesystem::path root;
  engine::ApplicationPaths saved;
};

}  // namespace garden_test
