/*
 * Checks how objects are placed, ordered and looked up: world and local placement through parents,
 * sibling order, component searches by type or interface, finding by name or path, and layers with
 * tags. The tests build small hierarchies in a TestHost and compare against values that can be
 * worked out by hand. Inactive objects are put in on purpose, as the searches skip them unless
 * told otherwise.
 */
#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/layer_mask.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/testing/test_host.h"

using engine::Behaviour;
using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using engine::testing::TestHost;

namespace {

// Not a component type itself; it shows that lookups also work by an interface which a component
// merely implements.
struct IWearable {
  virtual ~IWearable() = default;
  virtual int Slot() const = 0;
};

class Hat : public Behaviour, public IWearable {
 public:
  int Slot() const override { return 1; }
};

class Shoe : public Behaviour, public IWearable {
 public:
  int Slot() const override { return 2; }
};

class Marker : public Behaviour {};

// Compares with a tolerance because a rotation of 90 degrees leaves small rounding errors in the
// floats.
void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Lists direct children only, in sibling order.
std::vector<std::string> ChildNames(const Transform* t) {
  std::vector<std::string> names;
  for (int i = 0; i < t->ChildCount(); ++i) names.push_back(t->GetChild(i)->Name());
  return names;
}

}  // namespace

TEST(Transform, WorldPlacementFollowsTheParentChain) {
  TestHost host;
  Transform* parent = GameObject::Create("Parent")->transform();
  parent->SetPosition({10, 0, 0});
  parent->SetRotation(Quaternion::EulerZ(90));
  parent->SetLocalScale({2, 2, 1});
  Transform* child = GameObject::Create("Child", parent)->transform();
  child->SetLocalPosition({1, 0, 0});

  // Scale, then rotation, then translation: (1,0,0) doubles to (2,0,0), turns by 90 degrees to
  // (0,2,0) and moves by (10,0,0) to (10,2,0).
  ExpectNear(child->Position(), {10, 2, 0});
  EXPECT_NEAR(child->EulerAngles().z, 90.0f, 1e-3f);
  ExpectNear(child->LossyScale(), {2, 2, 1});
  // In the same way (0,1,0) becomes (0,2,0), then (-2,0,0), then (8,0,0); the inverse takes it
  // back.
  ExpectNear(parent->TransformPoint({0, 1, 0}), {8, 0, 0});
  ExpectNear(parent->InverseTransformPoint({8, 0, 0}), {0, 1, 0});
  // A direction is only rotated: despite the parent's scale of 2 the result keeps length 1.
  ExpectNear(parent->TransformDirection({1, 0, 0}), {0, 1, 0});

  // Setting the world position solves for the local one: the offset (0,4,0) turns back to (4,0,0)
  // and is halved to (2,0,0).
  child->SetPosition({10, 4, 0});
  ExpectNear(child->LocalPosition(), {2, 0, 0});
  child->SetRotation(Quaternion::EulerZ(0));
  // To cancel the parent's 90 degrees the child needs -90, which is reported as 270.
  EXPECT_NEAR(child->LocalEulerAngles().z, 270.0f, 1e-3f);
}

TEST(Transform, SetParentKeepsWorldOrLocalPlacement) {
  TestHost host;
  Transform* a = GameObject::Create("A")->transform();
  a->SetPosition({5, 5, 0});
  a->SetLocalScale({2, 2, 2});
  Transform* item = GameObject::Create("Item")->transform();
  item->SetPosition({6, 5, 0});

  item->SetParent(a, true);
  ExpectNear(item->Position(), {6, 5, 0});
  // The world offset of 1 is divided by the parent's scale of 2, and the local scale is halved so
  // that the size in the world stays 1.
  ExpectNear(item->LocalPosition(), {0.5f, 0, 0});
  ExpectNear(item->LocalScale(), {0.5f, 0.5f, 0.5f});

  item->SetParent(nullptr, false);
  ExpectNear(item->Position(), {0.5f, 0, 0});  // the local placement is kept
  EXPECT_EQ(item->Parent(), nullptr);
  // Losing its parent makes the item a root of the same scene; it does not leave the scene.
  EXPECT_EQ(item->gameObject()->scene(), a->gameObject()->scene());

  engine::LogCapture capture;
  Transform* inner = GameObject::Create("Inner", item)->transform();
  // The refused call changes nothing: the item stays a root and the log names the reason.
  item->SetParent(inner);
  EXPECT_EQ(item->Parent(), nullptr) << "an object cannot go under its own child";
  EXPECT_TRUE(capture.Contains("descendants"));
}

TEST(Transform, SiblingOrderAndLookupByNameAndPath) {
  TestHost host;
  Transform* root = GameObject::Create("Root")->transform();
  for (const char* name : {"A", "B", "C"}) GameObject::Create(name, root);
  GameObject::Create("Hand", root->Find("B"));

  root->Find("C")->SetAsFirstSibling();
  EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"C", "A", "B"}));
  // An index past the end is clamped, so 5 among three children means the last place.
  root->Find("C")->SetSiblingIndex(5);
  EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(root->Find("B")->GetSiblingIndex(), 1);

  EXPECT_EQ(root->Find("B/Hand")->Name(), "Hand");
  EXPECT_EQ(root->Find("Hand"), nullptr) << "a bare name looks at direct children only";
  EXPECT_EQ(root->Find("B/Missing"), nullptr);
  EXPECT_TRUE(root->Find("B/Hand")->IsChildOf(root));

  GameObject* second = GameObject::Create("Second");
  // Second was created after Root, so its first place among the roots comes from this call.
  second->transform()->SetAsFirstSibling();
  std::vector<GameObject*> roots = engine::SceneManager::GetActiveScene().GetRootGameObjects();
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[0], second) << "roots keep a sibling order too";
}

TEST(GameObject, ComponentLookupsByTypeAndInterfaceInComponentOrder) {
  TestHost host;
  GameObject* doll = GameObject::Create("Doll");
  // Shoe is added before Hat, so that the slots 2 and 1 reveal whether lookups keep the order of
  // adding.
  doll->AddComponent<Shoe>();
  doll->AddComponent<Hat>();
  GameObject* arm = GameObject::Create("Arm", doll->transform());
  arm->AddComponent<Hat>();
  GameObject* hidden = GameObject::Create("Hidden", arm->transform());
  hidden->AddComponent<Marker>();
  hidden->SetActive(false);

  std::vector<IWearable*> worn = doll->GetComponents<IWearable>();
  ASSERT_EQ(worn.size(), 2u);
  EXPECT_EQ(worn[0]->Slot(), 2) << "component order";
  EXPECT_EQ(doll->GetComponent<IWearable>()->Slot(), 2);
  // The search includes the object itself: one Hat on the doll, one on the arm.
  EXPECT_EQ(doll->GetComponentsInChildren<Hat>().size(), 2u);
  EXPECT_EQ(doll->GetComponentInChildren<Marker>(), nullptr) << "inactive objects are skipped";
  EXPECT_NE(doll->GetComponentInChildren<Marker>(true), nullptr);
  EXPECT_EQ(hidden->GetComponentInParent<Hat>(), arm->GetComponent<Hat>())
      << "an inactive object's active ancestors are still searched";
  // The Marker sits on the inactive object itself, so it is found only when inactive objects are
  // asked for.
  EXPECT_EQ(hidden->GetComponentInParent<Marker>(), nullptr);
  EXPECT_NE(hidden->GetComponentInParent<Marker>(true), nullptr);

  // The first call adds the Marker, the second must return that same one and not add another.
  Marker* first = arm->GetOrAddComponent<Marker>();
  EXPECT_EQ(arm->GetOrAddComponent<Marker>(), first);
  EXPECT_EQ(arm->GetComponent<Transform>(), arm->transform());
}

TEST(GameObject, FindsActiveObjectsByNameOrPath) {
  TestHost host;
  GameObject* canvas = GameObject::Create("Canvas");
  GameObject* panel = GameObject::Create("Panel", canvas->transform());
  GameObject* button = GameObject::Create("Button", panel->transform());
  GameObject* off = GameObject::Create("Off", canvas->transform());
  off->SetActive(false);

  EXPECT_EQ(GameObject::Find("Button"), button);
  EXPECT_EQ(GameObject::Find("Canvas/Panel/Button"), button);
  EXPECT_EQ(GameObject::Find("Panel/Button"), button) << "a path may start below the roots";
  EXPECT_EQ(GameObject::Find("/Panel/Button"), nullptr) << "a leading '/' anchors at a root";
  EXPECT_EQ(GameObject::Find("Off"), nullptr) << "inactive objects are not found";
  // Names are compared with case, so "button" does not match "Button".
  EXPECT_EQ(GameObject::Find("button"), nullptr);
}

TEST(GameObject, LayersAndTags) {
  TestHost host;
  EXPECT_EQ(engine::LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(engine::LayerMask::NameToLayer("Ignore Raycast"), 2);
  // Each layer sets the bit of its own number: layers 0 and 2 give 1 + 4 = 5.
  EXPECT_EQ(engine::LayerMask::GetMask({"Default", "Ignore Raycast"}), 0b101u);
  EXPECT_EQ(engine::LayerMask::NameToLayer("Nope"), -1);

  GameObject* go = GameObject::Create("A");
  EXPECT_EQ(go->Layer(), 0);
  EXPECT_TRUE(go->CompareTag("Untagged"));
  engine::LogCapture capture;
  // A layer number out of range is refused with one error, and the object keeps its old layer 0.
  go->SetLayer(40);
  EXPECT_EQ(go->Layer(), 0);
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
}
