/*
 * Tests the base component of sandbox objects, then the layer numbers and the settings lookup. The
 * component tests build a bare engine object, place it and add the component last, because
 * creation reads the transform: depth becomes an order, and the starting position, scale and angle
 * are recorded. They run between two resets of the shared architecture, with a test host held by
 * the fixture. The settings tests create a host in their own bodies, as what they read comes from
 * its resources and its clock.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/sorting_group.h"
#include "engine/testing/test_host.h"
#include "sandbox/sandbox_component.h"
#include "sandbox/sandbox_layer.h"
#include "sandbox/sandbox_settings.h"
#include "state/game_architecture.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Sandbox::SandboxComponent;

namespace {

// A component with a sorting group of its own object, as objects and slots supply one.
class Grouped : public SandboxComponent {
 public:
  engine::SortingGroup* sortingGroup() override { return gameObject()->GetOrAddComponent<engine::SortingGroup>(); }
};

class ComponentTest : public ::testing::Test {
 protected:
  // Members are built before this body and destroyed after the destructor's body, so both resets
  // run while the host exists.
  ComponentTest() { GameArchitecture::ResetForTests(); }
  ~ComponentTest() override { GameArchitecture::ResetForTests(); }

  template <class T = SandboxComponent>
  T* Make(Vector3 localPosition, engine::Transform* parent = nullptr) {
    GameObject* go = parent ? GameObject::Create("C", parent) : GameObject::Create("C");
    go->transform()->SetLocalPosition(localPosition);
    // Added last, because the component reads the transform while it is created; added earlier, it
    // would see the transform of a fresh object.
    return go->AddComponent<T>();
  }

  engine::testing::TestHost host;
};

TEST_F(ComponentTest, OrderAtCreationComesFromDepthAndRewritesIt) {
  struct Case {
    float z;
    int32_t order;
    float zAfter;
  };
  // The order is the depth times -1000 without its fraction, and the depth is then rewritten as
  // order / -1000. A z of 0.0004 gives -0.4, so order 0 and depth 0, while -1.5 gives 1500 and
  // stays as it is.
  const Case cases[] = {
      {-0.0125f, 12, -0.012f},  // -12.5 is cut toward zero
      {0.0f, 0, 0.0f},
      {-1.5f, 1500, -1.5f},
      {0.0004f, 0, 0.0f},
  };
  for (const Case& c : cases) {
    SandboxComponent* component = Make({3, 4, c.z});
    EXPECT_EQ(component->order(), c.order) << c.z;
    EXPECT_FLOAT_EQ(component->transform()->LocalPosition().z, c.zAfter) << c.z;
    EXPECT_EQ(Vector2(component->transform()->LocalPosition()), Vector2(3, 4)) << "x and y stay";
  }
}

TEST_F(ComponentTest, SettingTheOrderMovesDepthAndTheSortingGroup) {
  auto* plain = Make({0, 0, 0});
  plain->SetOrder(9000);
  EXPECT_FLOAT_EQ(plain->transform()->LocalPosition().z, -9.0f);
  EXPECT_EQ(plain->GetComponent<engine::SortingGroup>(), nullptr) << "the base holds no group";

  auto* grouped = Make<Grouped>({0, 0, 0});
  grouped->SetOrder(9000);
  // The override adds the group on first request, so a null here would mean that the component
  // never asked for one.
  EXPECT_EQ(grouped->GetComponent<engine::SortingGroup>()->SortingOrder(), 9000);
  // Negative orders are valid: -1500 / -1000 puts the object at depth 1.5, and the group takes the
  // signed value unchanged.
  grouped->SetOrder(-1500);
  EXPECT_FLOAT_EQ(grouped->transform()->LocalPosition().z, 1.5f);
  EXPECT_EQ(grouped->GetComponent<engine::SortingGroup>()->SortingOrder(), -1500);
}

TEST_F(ComponentTest, InitialTransformIsKeptFromCreation) {
  GameObject* go = GameObject::Create("C");
  go->transform()->SetLocalPosition({1, 2, 0});
  go->transform()->SetLocalScale({2, 3, 1});
  go->transform()->SetLocalEulerAngles({0, 0, 30});
  auto* component = go->AddComponent<SandboxComponent>();
  // These changes come after creation, so the current values move while the recorded ones must
  // stay at (1, 2), (2, 3) and 30.
  component->SetLocalPosition({5, 6});
  component->SetLocalScale({-1, 1});
  component->SetLocalEulerAngles(90);
  EXPECT_EQ(component->initialLocalPosition(), Vector2(1, 2));
  EXPECT_EQ(component->initialLocalScale(), Vector2(2, 3));
  EXPECT_NEAR(component->initialLocalEulerAngles(), 30.0f, 1e-4f);
  EXPECT_NEAR(component->localEulerAngles(), 90.0f, 1e-4f);
  EXPECT_EQ(component->localScale(), Vector2(-1, 1));
  EXPECT_FLOAT_EQ(go->transform()->LocalScale().z, 1.0f) << "the 2D setters keep z";
}

TEST_F(ComponentTest, LocalPositionRoundsOnlyYToThreeDecimals) {
  SandboxComponent* component = Make({0, 0, -2});
  // With x rounded too, 0.12345 would come back as 0.123; y goes from 2.0006 to 2.001.
  component->SetLocalPosition({0.12345f, 2.0006f});
  EXPECT_EQ(component->localPosition(), Vector2(0.12345f, 2.001f));
  EXPECT_FLOAT_EQ(component->transform()->LocalPosition().z, -2.0f) << "the setter keeps z";
}

TEST_F(ComponentTest, PointsGoThroughTheParentOnly) {
  // Without a parent a point passes unchanged; if the object's own position counted, (1, 2) would
  // become (6, 7).
  SandboxComponent* root = Make({5, 5, 0});
  EXPECT_EQ(root->TransformPoint({1, 2}), Vector2(1, 2));
  EXPECT_EQ(root->InverseTransformPoint({1, 2}), Vector2(1, 2));

  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->SetLocalPosition({10, 0, 0});
  parent->transform()->SetLocalScale({2, 2, 1});
  SandboxComponent* child = Make({0, 0, 0}, parent->transform());
  // The parent's scale applies before its offset: 1 * 2 + 10 = 12 and 2 * 2 + 0 = 4.
  EXPECT_EQ(child->TransformPoint({1, 2}), Vector2(12, 4));
  EXPECT_EQ(child->InverseTransformPoint({12, 4}), Vector2(1, 2));
}

TEST_F(ComponentTest, LockKeysBlockInteractionWhileTheyArePresent) {
  SandboxComponent* component = Make({0, 0, 0});
  EXPECT_TRUE(component->Interactive()) << "an untouched lock set";
  GameObject* machine = GameObject::Create("Machine");
  component->interactiveLockers().Add(machine);
  component->interactiveLockers().Add(machine);
  EXPECT_FALSE(component->Interactive());
  // One removal must undo both additions; a lock that counted them would still hold here.
  component->interactiveLockers().Remove(machine);
  EXPECT_TRUE(component->Interactive());
  EXPECT_EQ(component->interactiveLockers().Count(), 0u) << "a key added twice is held once";

  component->interactiveLockers().Add(machine);
  // The key is destroyed without being removed, so the lock set itself has to discount dead keys.
  engine::Object::DestroyImmediate(machine);
  EXPECT_TRUE(component->Interactive()) << "a destroyed key no longer locks";
}

TEST(SandboxLayer, NamesTheEngineLayersAndTheirMask) {
  EXPECT_EQ(Sandbox::SandboxLayer::Default(), 0);
  EXPECT_EQ(Sandbox::SandboxLayer::IgnoreRaycast(), 2);
  // Layers 0 and 2 as bits: 1 << 0 and 1 << 2 together make 0b101.
  EXPECT_EQ(Sandbox::SandboxLayer::IgnoreRaycastOrDefault(), 0b101);
}

TEST(SandboxSettings, EditModeNeedsTheAssetAndItsSwitch) {
  engine::testing::TestHost host;
  // Asked before the asset exists; this false must not be remembered, as the same call has to give
  // true once the file is written.
  EXPECT_FALSE(Sandbox::SandboxSettings::isEditSandboxDataMode()) << "no asset named SandboxSettings";
  host.WriteResource("SandboxSettings.json", R"({"editSandboxDataMode": true})");
  EXPECT_TRUE(Sandbox::SandboxSettings::isEditSandboxDataMode());
}

TEST(SandboxSettings, StartUpTimeComesFromTheWallClock) {
  engine::testing::TestHost host;
  Sandbox::SandboxSettings::Init();
  double seconds = std::chrono::duration<double>(
                       Sandbox::SandboxSettings::applicationStartUpDataTime.time_since_epoch())
                       .count();
  EXPECT_NEAR(seconds, host.Clock().WallSeconds(), 1e-3);
}

}  // namespace
