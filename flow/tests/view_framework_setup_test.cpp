/*
 * These tests check that the two setup functions connect the view framework to the engine: one
 * lets templates name its components, the other lets SceneServices create locks and run routines.
 * Both confirm a lock through the static ControlManager, so the fixture resets the static
 * registries around each test.
 */
#include "flow/view_framework_setup.h"

#include <gtest/gtest.h>

#include "engine/core/object_template.h"
#include "engine/testing/test_host.h"
#include "flow/control_component.h"
#include "flow/control_manager.h"
#include "flow/controller_manager.h"
#include "foundation/scene_services.h"

namespace Framework {
namespace {

class ViewFrameworkSetupTest : public ::testing::Test {
 protected:
  // The host member is constructed before this body runs and destroyed after the destructor's
  // body, so the resets on both sides happen while it exists.
  ViewFrameworkSetupTest() {
    ControlManager::Reset();
    ControllerManager::Reset();
    SceneServices::Reset();
  }
  ~ViewFrameworkSetupTest() override {
    SceneServices::Reset();
    ControlManager::Reset();
    ControllerManager::Reset();
  }
  engine::testing::TestHost host;
};

TEST_F(ViewFrameworkSetupTest, TemplatesCarryLockHandles) {
  // Registration comes before the JSON is read, because the template names its components by type
  // string.
  RegisterViewFrameworkComponents();
  engine::GameObject* original = engine::ObjectTemplate::FromJsonText(
      R"({"name": "Toy", "components": [{"type": "ControlComponent", "fields": {"_isLocked": false}},
                                        {"type": "EmptyForRaycast"}]})");
  ASSERT_NE(original, nullptr);
  engine::GameObject* toy = engine::Object::Instantiate(original);
  auto* handle = toy->GetComponent<ControlComponent>();
  ASSERT_NE(handle, nullptr);
  // The lock is set on the instantiated copy, which shows that a component made from a template
  // reaches the manager.
  handle->isLocked(true);
  EXPECT_TRUE(ControlManager::isLocked());
}

TEST_F(ViewFrameworkSetupTest, SceneHelpersLockAndRunRoutinesThroughTheFramework) {
  InstallViewFrameworkSceneServices();
  std::shared_ptr<IControlObject> lock = SceneServices::CreateControlObject();
  ASSERT_NE(lock, nullptr);
  lock->isLocked(true);
  EXPECT_TRUE(ControlManager::isLocked());
  lock->isLocked(false);

  bool ran = false;
  // The flag is a parameter and not a capture: captures live in the lambda object, while
  // parameters are kept in the coroutine's own frame. The reference stays valid because ran
  // outlives the step below.
  auto routine = [](bool& flag) -> engine::Routine {
    co_await engine::NextFrame{};
    flag = true;
  };
  SceneServices::StartControllerCoroutine(routine(ran));
  host.Step();
  EXPECT_TRUE(ran);
  EXPECT_NE(engine::GameObject::Find("ControllerManager"), nullptr);
}

}  // namespace
}  // namespace Framework
