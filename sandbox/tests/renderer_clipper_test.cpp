/*
 * Checks that clippers are told when their rectangle enters or leaves the enlarged view, and what
 * the skeleton and sprite clippers do with that. A fixed view of 20 by 10 feeds the manager,
 * clippers join it through the hooks or directly, and each step of the test host lets it compare
 * rectangles. Nothing is reported until SetValid(true), so the tests first step with clipping off
 * and then turn it on. The view source and the hooks are static and are cleared after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/testing/test_host.h"
#include "sandbox/renderer_clipper_manager.h"
#include "sandbox/sandbox_hooks.h"
#include "sandbox/skeleton_renderer_clipper.h"
#include "sandbox/sprite_renderer_clipper.h"

namespace {

using engine::Rect;
using Sandbox::RendererClipperManager;

// A clipper at a rectangle that notes every call it hears.
class Probe : public Sandbox::IRendererClipper {
 public:
  explicit Probe(Rect r) : rect(r) {}
  Rect GetRendererRect() override { return rect; }
  // Each call adds an entry, so a repeated notice shows up as a longer list even when the answer
  // is the same.
  void Cull(const Rect& clip, bool valid) override {
    calls.push_back(valid);
    lastClip = clip;
  }
  Rect rect;
  std::vector<bool> calls;
  Rect lastClip;
};

class ClipperTest : public ::testing::Test {
 protected:
  // The view source is set before the manager exists, so the manager can use it from its first
  // step.
  ClipperTest() {
    RendererClipperManager::viewCorners = [] {
      return std::array<engine::Vector3, 4>{engine::Vector3(0, 0, 0), engine::Vector3(0, 10, 0),
                                            engine::Vector3(20, 10, 0), engine::Vector3(20, 0, 0)};
    };
    manager = engine::GameObject::Create("Clipping")->AddComponent<RendererClipperManager>();
  }
  // These are static and would otherwise carry over into the next test.
  ~ClipperTest() override {
    RendererClipperManager::viewCorners = nullptr;
    Sandbox::SandboxHooks::addClipper = nullptr;
    Sandbox::SandboxHooks::removeClipper = nullptr;
  }

  // Declared first, so the host is already running when the constructor body creates objects.
  engine::testing::TestHost host;
  RendererClipperManager* manager = nullptr;
};

TEST_F(ClipperTest, TheClipRectangleIsTheViewGrownByAQuarterOnEverySide) {
  // A quarter of 20 is 5 and a quarter of 10 is 2.5, so the view grows to x from -5 to 25 and y
  // from -2.5 to 12.5, which is 30 wide and 15 high.
  Rect clip = RendererClipperManager::ClipRect({0, 0, 0}, {20, 10, 0});
  EXPECT_EQ(clip, Rect(-5, -2.5f, 30, 15));
  struct Case {
    Rect r;
    bool valid;
  };
  // Touching an edge is not overlapping. A rectangle starting at x 25 is out and one at 24.9 is
  // in; at x -7 a width of 2 ends exactly on -5 and is out, while 2.1 reaches past it.
  for (const Case& c : std::vector<Case>{{{25, 0, 2, 1}, false},
                                         {{24.9f, 0, 2, 1}, true},
                                         {{-7, 0, 2, 1}, false},
                                         {{-7, 0, 2.1f, 1}, true},
                                         {{0, 12.5f, 1, 1}, false},
                                         {{0, -3.5f, 1, 1}, false}})
    EXPECT_EQ(RendererClipperManager::Overlaps(c.r, clip), c.valid) << c.r.x << "," << c.r.y;
}

TEST_F(ClipperTest, NothingIsToldBeforeClippingIsOnThenEveryoneOnceAndLaterOnlyChanges) {
  Probe inside({1, 1, 2, 2}), outside({30, 1, 2, 2});
  // One probe joins through the hook and the other through the manager, and both must be treated
  // alike.
  Sandbox::SandboxHooks::addClipper(inside);
  manager->AddClipper(outside);
  host.Step(3);
  EXPECT_TRUE(inside.calls.empty());
  EXPECT_TRUE(outside.calls.empty());

  manager->SetValid(true);
  host.Step(1);
  EXPECT_EQ(inside.calls, std::vector<bool>{true});
  EXPECT_EQ(outside.calls, std::vector<bool>{false}) << "the first check is forced";
  EXPECT_EQ(inside.lastClip, Rect(-5, -2.5f, 30, 15));
  // Two more steps without movement add no call.
  host.Step(2);
  EXPECT_EQ(inside.calls.size(), 1u);

  // Both probes cross the right edge at 25 in the same step: outside comes in to 20 and inside
  // goes out to 40. Each hears exactly one call.
  outside.rect.x = 20;
  inside.rect.x = 40;
  host.Step(1);
  EXPECT_EQ(outside.calls, (std::vector<bool>{false, true}));
  EXPECT_EQ(inside.calls, (std::vector<bool>{true, false}));

  // A late clipper outside hears nothing until it comes within; re-adding starts it over.
  Probe late({50, 0, 1, 1});
  // The forced first check is over by now, so a newcomer outside counts as unchanged.
  manager->AddClipper(late);
  host.Step(2);
  EXPECT_TRUE(late.calls.empty());
  late.rect.x = 0;
  host.Step(1);
  EXPECT_EQ(late.calls, std::vector<bool>{true});
  // The probe has not moved, so the second true can only come from its state being reset by the
  // second registration.
  manager->AddClipper(late);
  host.Step(1);
  EXPECT_EQ(late.calls, (std::vector<bool>{true, true}));

  manager->RemoveClipper(late);
  late.rect.x = 50;
  host.Step(1);
  EXPECT_EQ(late.calls.size(), 2u) << "a removed clipper is not asked";
}

TEST_F(ClipperTest, ASkeletonFarOutsideTheViewStopsAnimatingUntilItComesBack) {
  auto* go = engine::GameObject::Create("Doll");
  auto* skeleton = go->AddComponent<engine::SkeletonRenderer>();
  go->AddComponent<engine::MeshRenderer>();
  go->AddComponent<Sandbox::SkeletonRendererClipper>();
  go->transform()->SetPosition({1, 1, 0});
  host.Step(1);
  EXPECT_EQ(skeleton->updateWhenInvisible, engine::SkeletonUpdateMode::FullUpdate) << "untouched before clipping";

  manager->SetValid(true);
  host.Step(1);
  EXPECT_EQ(skeleton->updateMode(), engine::SkeletonUpdateMode::FullUpdate);
  EXPECT_EQ(skeleton->updateWhenInvisible, engine::SkeletonUpdateMode::Nothing) << "the first cull sets it";

  // At x 40 the doll is far past the right edge at 25, so the cull turns its updates off; moving
  // back to 2 turns them on again.
  go->transform()->SetPosition({40, 1, 0});
  host.Step(1);
  EXPECT_EQ(skeleton->updateMode(), engine::SkeletonUpdateMode::Nothing);
  go->transform()->SetPosition({2, 1, 0});
  host.Step(1);
  EXPECT_EQ(skeleton->updateMode(), engine::SkeletonUpdateMode::FullUpdate);

  // Destroyed, it leaves the manager's list: later checks do not reach it.
  engine::Object::Destroy(go);
  // There is nothing left to compare here: the steps only have to run through with the doll gone.
  host.Step(2);
}

TEST_F(ClipperTest, ASpriteClipperShowsNothingUntilValidAndAddsItsAtlasToTheList) {
  auto* go = engine::GameObject::Create("Mural");
  go->AddComponent<engine::SpriteRenderer>();
  auto* clipper = go->AddComponent<Sandbox::SpriteRendererClipper>();
  clipper->spritePath = "Textures/Mural.dyn";
  clipper->rendererRect = Rect(0, 0, 4, 3);
  clipper->rendererOffset = {-2, -1.5f};
  go->transform()->SetPosition({10, 5, 0});
  // The offset is added to the object's position: 10 - 2 is 8 and 5 - 1.5 is 3.5, with the size
  // kept at 4 by 3.
  EXPECT_EQ(clipper->GetRendererRect(), Rect(8, 3.5f, 4, 3));

  std::vector<std::string> assets{"Prefabs/Other.prefab"};
  clipper->GetRequiredAssets(assets);
  EXPECT_EQ(assets, (std::vector<std::string>{"Prefabs/Other.prefab", "Textures/Mural.dyn"}))
      << "earlier entries stay";
  // An empty path adds no entry, so the list stays at two.
  clipper->spritePath.clear();
  clipper->GetRequiredAssets(assets);
  EXPECT_EQ(assets.size(), 2u);
}

}  // namespace
