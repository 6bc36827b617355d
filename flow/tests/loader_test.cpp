/*
 * Exercises two kinds of loader: one adopts an object it is given or asks a getter for, the other
 * builds an object from a JSON template and destroys it on unload. A test sets up the loader,
 * starts Load or Unload as a routine through ControllerManager, steps the host until the routine
 * ends, then reads target, isWorking and isLoaded. ControllerManager is reached through static
 * calls, so the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/object_template.h"
#include "engine/core/resources.h"
#include "engine/testing/test_host.h"
#include "flow/controller_manager.h"
#include "flow/reference_loader.h"
#include "flow/resources_loader.h"

namespace Framework {
namespace {

class LoaderTest : public ::testing::Test {
 protected:
  // Both resets run while host is alive, because the member is built before this body and
  // destroyed after the destructor's body.
  LoaderTest() { ControllerManager::Reset(); }
  ~LoaderTest() override { ControllerManager::Reset(); }

  // Runs a loader routine on the host and steps until it ends.
  void Run(engine::Routine routine) {
    engine::RoutineHandle handle = ControllerManager::StartControllerCoroutine(std::move(routine));
    // Ten steps is a bound, so a routine that never ends fails the assertion instead of hanging
    // the run. A failed assertion returns only from Run, and the calling test goes on.
    for (int i = 0; i < 10 && handle.IsRunning(); ++i) host.Step();
    ASSERT_FALSE(handle.IsRunning());
  }

  engine::testing::TestHost host;
};

TEST_F(LoaderTest, ReferenceLoaderAdoptsAndKeepsItsObject) {
  engine::GameObject* given = engine::GameObject::Create("Given");
  int asked = 0;
  auto withTarget = std::make_shared<ReferenceLoader>(given);
  // This getter would yield null, so the target staying at given and asked staying 0 both show
  // that an object passed in wins over it.
  withTarget->targetGetter([&] {
    ++asked;
    return nullptr;
  });
  Run(withTarget->Load());
  EXPECT_EQ(withTarget->target(), given);
  EXPECT_EQ(asked, 0);

  engine::GameObject* found = engine::GameObject::Create("Found");
  auto withGetter = std::make_shared<ReferenceLoader>(ReferenceLoader::TargetGetter([&] {
    ++asked;
    return found;
  }));
  Run(withGetter->Load());
  Run(withGetter->Unload());
  Run(withGetter->Load());
  // Two loads with an unload between them ask the getter once, so the loader keeps what it found.
  // Unload only clears isLoaded; the adopted object stays alive.
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(withGetter->isLoaded());
  Run(withGetter->Unload());
  EXPECT_FALSE(withGetter->isLoaded());
  EXPECT_TRUE(found->IsAlive());
}

TEST_F(LoaderTest, ResourcesLoaderInstantiatesAPackagedTemplateAndDestroysIt) {
  // Stored as .json but requested below as .prefab, so this also covers the loader finding the
  // template under the other extension.
  host.WriteResource("HotfixUI/UIPopupSample.json",
                     R"({"name": "UIPopupSample", "children": [{"name": "View"}]})");
  engine::GameObject* popupUI = engine::GameObject::Create("PopupUI");
  auto loader = std::make_shared<ResourcesLoader>("HotfixUI/UIPopupSample.prefab", popupUI);
  loader->isResourcesAsset = true;
  engine::Routine load = loader->Load();
  // Started by hand instead of through Run, so that the state between start and finish can be
  // seen: working before any step, loaded after one.
  engine::RoutineHandle handle = ControllerManager::StartControllerCoroutine(std::move(load));
  EXPECT_TRUE(loader->isWorking());
  EXPECT_FALSE(loader->isLoaded());
  host.Step();
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_FALSE(loader->isWorking());
  EXPECT_TRUE(loader->isLoaded());
  engine::Ref<engine::GameObject> instance = loader->target();
  ASSERT_TRUE(instance);
  EXPECT_EQ(instance->Name(), "UIPopupSample");
  EXPECT_EQ(instance->transform()->Parent(), popupUI->transform());

  Run(loader->Unload());
  // The extra step lets the destruction take effect; the Ref then tests false although it was
  // never cleared here.
  host.Step();
  EXPECT_FALSE(instance);
  EXPECT_EQ(loader->target(), nullptr);
  EXPECT_FALSE(loader->isLoaded());
}

TEST_F(LoaderTest, ResourcesLoaderWithoutParentMakesARootAndAsksTheGetterOnce) {
  host.WriteResource("Panel.json", R"({"name": "Panel"})");
  // The cast gives the null the type of a parent object, which picks that constructor and not the
  // one taking a getter.
  auto atRoot = std::make_shared<ResourcesLoader>("Panel", static_cast<engine::GameObject*>(nullptr));
  atRoot->isResourcesAsset = true;
  Run(atRoot->Load());
  ASSERT_NE(atRoot->target(), nullptr);
  EXPECT_EQ(atRoot->target()->transform()->Parent(), nullptr);
  EXPECT_EQ(atRoot->target()->Name(), "Panel");

  engine::GameObject* holder = engine::GameObject::Create("Holder");
  int asked = 0;
  auto viaGetter = std::make_shared<ResourcesLoader>("Panel", ResourcesLoader::ParentGetter([&] {
                                                       ++asked;
                                                       return holder;
                                                     }));
  viaGetter->isResourcesAsset = true;
  Run(viaGetter->Load());
  Run(viaGetter->Unload());
  Run(viaGetter->Load());
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(viaGetter->target()->transform()->Parent(), holder->transform());
}

TEST_F(LoaderTest, MissingTemplateIsLoggedAndMakesNoObject) {
  engine::LogCapture log;
  auto loader =
      std::make_shared<ResourcesLoader>("Contents/Missing.prefab", static_cast<engine::GameObject*>(nullptr));
  Run(loader->Load());
  // Matched as written, path and spelling included, so a change to the loader's message has to be
  // made here too.
  EXPECT_TRUE(log.Contains("ResourcesLoader Load Faild:Contents/Missing.prefab"));
  EXPECT_EQ(loader->target(), nullptr);
  EXPECT_FALSE(loader->isWorking());
  EXPECT_FALSE(loader->isLoaded()) << "a load that made nothing must not count as loaded";
}

// A loader routine stopped half-way (its view dismissed with force) is no longer working.
TEST_F(LoaderTest, StoppedLoadOrUnloadLeavesTheLoaderIdle) {
  host.WriteResource("Panel.json", R"({"name": "Panel"})");
  auto loader = std::make_shared<ResourcesLoader>("Panel", static_cast<engine::GameObject*>(nullptr));
  loader->isResourcesAsset = true;
  engine::RoutineHandle load = ControllerManager::StartControllerCoroutine(loader->Load());
  // Proves that the load is still under way; without this, stopping it would show nothing.
  ASSERT_TRUE(loader->isWorking());
  ControllerManager::StopControllerCoroutine(load);
  EXPECT_FALSE(loader->isWorking());
  EXPECT_FALSE(loader->isLoaded());

  // The same loader is used again, so a stopped load must not block a later one.
  Run(loader->Load());
  engine::RoutineHandle unload = ControllerManager::StartControllerCoroutine(loader->Unload());
  ControllerManager::StopControllerCoroutine(unload);
  EXPECT_FALSE(loader->isWorking());
}

}  // namespace
}  // namespace Framework
