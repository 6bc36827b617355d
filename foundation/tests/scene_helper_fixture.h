/*
 * SetUp installs lambdas that append each request to a list of the fixture, and tests then inspect
 * those lists. The lambdas capture the fixture, so TearDown has to remove them before it is
 * destroyed. Assets are found by path in a map that tests fill themselves.
 */
#pragma once
// The scene helpers on a test engine: the higher layers' services faked and recorded (sounds,
// particle requests, input-lock handles, the persistent routine host, pointer listeners) and
// content served from a table of assets by path.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/testing/test_host.h"
#include "engine/tween/tweens.h"
#include "foundation/scene_services.h"
#include "foundation/utilities.h"

namespace scene_helper_test {

inline void ExpectVector(const engine::Vector3& actual, const engine::Vector3& expected,
                         const std::string& what = "") {
  // The tolerance absorbs float error from tweens and transform arithmetic.
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// Counts as locked while it lives and is locked, as the game's lock registry does.
class FakeControlObject : public IControlObject {
 public:
  // The parameter hides the field of the same name, hence this->.
  void isLocked(bool locked) override { this->locked = locked; }
  bool locked = false;
};

// Adds nothing of its own; it is there because a coroutine needs a behaviour to run on.
class RoutineHost : public engine::Behaviour {};

struct PlayedSound {
  std::string eventName;
  engine::Transform* parent;
};

struct Click {
  engine::GameObject* go;
  SceneServices::ClickHandler handler;
  bool enable;
};

class SceneHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Tweens are shared between tests, so they are cleared on both sides to keep one test from
    // moving objects of the next.
    engine::Tweens::Clear();
    SceneServices::SetPlaySound([this](const std::string& eventName, engine::Transform* parent) {
      sounds.push_back({eventName, parent});
    });
    SceneServices::SetPlayParticle([this](const ParticleInfo& info) {
      particles.push_back(info);
      // The callback receives the lifetime at once, before the effect object exists, so code under
      // test cannot rely on the opposite order.
      if (info.action) info.action(kFakeParticleLifetime);
      return engine::GameObject::Create("Effect", info.parent.Get());
    });
    SceneServices::SetCreateControlObject([this] {
      auto handle = std::make_shared<FakeControlObject>();
      // The list holds weak pointers, so recording a handle does not keep it alive: once the code
      // under test drops it, the lock is gone.
      locks.push_back(handle);
      return handle;
    });
    SceneServices::SetStartControllerCoroutine([this](engine::Routine routine) {
      // Created on first use and kept across scene loads, so a routine started here survives the
      // scene that asked for it.
      if (!controllerHost) {
        engine::GameObject* go = engine::GameObject::Create("ViewControllerHost");
        engine::Object::DontDestroyOnLoad(go);
        controllerHost = go->AddComponent<RoutineHost>();
      }
      return controllerHost->StartCoroutine(std::move(routine));
    });
    SceneServices::SetAddClickHandler(
        [this](engine::GameObject* go, SceneServices::ClickHandler handler, bool enable) {
          // The handler is only stored; a test simulates a click by calling it.
          clicks.push_back({go, std::move(handler), enable});
        });
    Utilities::SetAssetAccess(
        {[this](std::string_view path, std::string_view, std::type_index) -> engine::Object* {
           // The lookup goes by path alone and ignores the other two arguments, so the stored
           // object comes back whatever type was asked for.
           auto it = assets.find(std::string(path));
           return it == assets.end() ? nullptr : it->second;
         },
         [this](std::string_view path) { return assets.count(std::string(path)) > 0; }});
  }
  void TearDown() override {
    engine::Tweens::Clear();
    SceneServices::Reset();
    Utilities::SetAssetAccess({});
  }

  // The game's input lock: some live handle is locked.
  bool InputLocked() const {
    // An expired handle yields null from lock() and is passed over, so dropping a locked handle
    // also ends the lock.
    for (const std::weak_ptr<FakeControlObject>& lock : locks)
      if (std::shared_ptr<FakeControlObject> live = lock.lock(); live && live->locked) return true;
    return false;
  }

  static constexpr float kFakeParticleLifetime = 1.25f;

  engine::testing::TestHost host;
  engine::LogCapture log;
  std::vector<PlayedSound> sounds;
  std::vector<ParticleInfo> particles;
  std::vector<std::weak_ptr<FakeControlObject>> locks;
  std::vector<Click> clicks;
  RoutineHost* controllerHost = nullptr;
  std::map<std::string, engine::Object*> assets;
};

}  // namespace scene_helper_test
