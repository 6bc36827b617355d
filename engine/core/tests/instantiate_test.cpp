/*
 * Follows object trees through Instantiate, and templates from code or JSON through to their first
 * copy. A component's field list decides what is carried over, and references that point inside
 * the copied tree are moved to the matching copies while others keep their target. Templates stay
 * asleep, so their hooks first run on a copy. Recorder components write their hooks to a shared
 * journal, and TakeJournal hands the lines over and empties it, so a test calls it once before the
 * step it wants to observe.
 */
#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/object_template.h"
#include "engine/core/tests/recorder.h"
#include "engine/testing/test_host.h"

using engine::GameObject;
using engine::Object;
using engine::ObjectTemplate;
using engine::Quaternion;
using engine::Ref;
using engine::Transform;
using engine::Vector3;
using engine::testing::TestHost;
using test_support::Recorder;
using test_support::TakeJournal;
using Lines = std::vector<std::string>;

namespace {

// Has a field for each case of copying: plain values, a list, references inside and outside the
// tree, and a list of references. Being a Recorder, it also shows in the journal when a copy
// wakes.
class Bouncer : public Recorder {
 public:
  float height = 1.0f;
  std::string sound = "boing";
  std::vector<int> steps;
  Ref<Transform> shadow;   // inside the tree: follows the copy
  Ref<GameObject> target;  // outside the tree: stays
  std::vector<Ref<Bouncer>> friends;
  int notCopied = 0;  // not in the field list

  template <class V>
  void VisitFields(V& v) {
    v("height", height);
    v("sound", sound);
    v("steps", steps);
    v("shadow", shadow);
    v("target", target);
    v("friends", friends);
  }
};

class Plain : public engine::Behaviour {};

// JSON templates find components by these names, so this must run before FromJsonText. Registering
// the same pair again is accepted, so each test may call it.
void RegisterTypes() {
  engine::ComponentRegistry::Register<Bouncer>("Bouncer");
  engine::ComponentRegistry::Register<Plain>("Plain");
}

}  // namespace

TEST(Instantiate, CopiesFieldsAndPointsInnerReferencesAtTheCopies) {
  TestHost host;
  GameObject* target = GameObject::Create("Target");
  GameObject* ball = GameObject::Create("Ball");
  ball->SetLayer(2);
  ball->SetTag("Toy");
  ball->transform()->SetLocalScale({2, 2, 1});
  // Made a child of the ball, which puts it inside the tree that will be copied.
  GameObject* shadow = GameObject::Create("Shadow", ball->transform());
  auto* bouncer = ball->AddComponent<Bouncer>();
  auto* second = shadow->AddComponent<Bouncer>();
  bouncer->height = 3.5f;
  bouncer->sound = "pop";
  bouncer->steps = {1, 2};
  bouncer->shadow = shadow->transform();
  bouncer->target = target;
  // One friend is in a child and the other is the component itself, so the copy must redirect both
  // and keep their order.
  bouncer->friends = {second, bouncer};
  bouncer->notCopied = 9;
  bouncer->SetEnabled(false);
  // Throws away the lines from building the original, so the next reading holds only what the copy
  // did.
  TakeJournal();

  GameObject* copy = Object::Instantiate(ball);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name(), "Ball(Clone)");
  EXPECT_EQ(copy->transform()->GetChild(0)->Name(), "Shadow") << "only the root's name changes";
  EXPECT_EQ(copy->Layer(), 2);
  EXPECT_TRUE(copy->CompareTag("Toy"));
  EXPECT_EQ(copy->transform()->LocalScale(), Vector3(2, 2, 1));

  auto* copied = copy->GetComponent<Bouncer>();
  auto* copiedSecond = copy->transform()->GetChild(0)->GetComponent<Bouncer>();
  EXPECT_FLOAT_EQ(copied->height, 3.5f);
  EXPECT_EQ(copied->sound, "pop");
  EXPECT_EQ(copied->steps, (std::vector<int>{1, 2}));
  // Set to 9 on the original, but missing from the field list, so the copy has the default.
  EXPECT_EQ(copied->notCopied, 0);
  EXPECT_FALSE(copied->Enabled());
  EXPECT_EQ(copied->shadow.Get(), copy->transform()->GetChild(0));
  EXPECT_EQ(copied->target.Get(), target);
  ASSERT_EQ(copied->friends.size(), 2u);
  EXPECT_EQ(copied->friends[0].Get(), copiedSecond);
  EXPECT_EQ(copied->friends[1].Get(), copied);
  // The root already wakes under its new name, and before its child.
  EXPECT_EQ(TakeJournal(), (Lines{"Ball(Clone):Awake", "Shadow:Awake", "Shadow:OnEnable"}))
      << "the copy wakes; its disabled behaviour only awakes";
  EXPECT_EQ(bouncer->shadow.Get(), shadow->transform()) << "the original is untouched";
}

TEST(Instantiate, PlacesTheCopyUnderAParentOrAtAGivenPlace) {
  TestHost host;
  GameObject* ball = GameObject::Create("Ball");
  ball->transform()->SetPosition({1, 0, 0});
  Transform* shelf = GameObject::Create("Shelf")->transform();
  shelf->SetPosition({10, 0, 0});

  // The ball's position (1, 0, 0) is taken as local to the shelf at x = 10, which gives 11 in the
  // world.
  GameObject* local = Object::Instantiate(ball, shelf);
  EXPECT_EQ(local->transform()->Parent(), shelf);
  EXPECT_EQ(local->transform()->Position(), Vector3(11, 0, 0)) << "the local placement is kept";
  // The last argument keeps the world position instead, so the copy stays at x = 1 although its
  // parent is at 10.
  GameObject* world = Object::Instantiate(ball, shelf, true);
  EXPECT_EQ(world->transform()->Position(), Vector3(1, 0, 0));
  // A position given outright is a world position too: the shelf's offset is not added.
  GameObject* placed = Object::Instantiate(ball, Vector3(3, 4, 0), Quaternion::EulerZ(90), shelf);
  EXPECT_EQ(placed->transform()->Position(), Vector3(3, 4, 0));
  // The angle has been through a quaternion, so it is compared with a small tolerance.
  EXPECT_NEAR(placed->transform()->EulerAngles().z, 90.0f, 1e-3f);

  auto* bouncer = ball->AddComponent<Bouncer>();
  Bouncer* copy = Object::Instantiate(bouncer);
  EXPECT_EQ(copy->gameObject()->Name(), "Ball(Clone)") << "a component's copy is its object's copy";
}

TEST(Instantiate, TemplatesSleepUntilCopied) {
  TestHost host;
  RegisterTypes();
  GameObject* prefab = ObjectTemplate::Create("Toy");
  // Being created under a template is enough to make the part a template as well, and so to keep
  // its Bouncer asleep.
  GameObject* part = GameObject::Create("Part", prefab->transform());
  part->AddComponent<Bouncer>();
  EXPECT_TRUE(part->IsTemplate());
  EXPECT_FALSE(part->ActiveInHierarchy());
  // Looking up an object by name does not find templates.
  EXPECT_EQ(GameObject::Find("Toy"), nullptr);
  EXPECT_TRUE(TakeJournal().empty()) << "nothing runs in a template";

  GameObject* copy = Object::Instantiate(prefab);
  EXPECT_FALSE(copy->IsTemplate());
  EXPECT_EQ(TakeJournal(), (Lines{"Part:Awake", "Part:OnEnable"}));
  // 0.001 s is far below the fixed step, so no FixedUpdate line gets into the journal.
  host.Step(1, 0.001f);
  EXPECT_EQ(TakeJournal(), (Lines{"Part:Start", "Part:Update", "Part:LateUpdate"}));
}

TEST(Instantiate, TemplatesFromJsonReadFieldsAndReferences) {
  TestHost host;
  RegisterTypes();
  // References are written as paths of names from the template's root: "Shadow" is the child, and
  // the empty path is the root itself. The components name a child that the text lists after them,
  // so references can be resolved only once the tree is built.
  GameObject* prefab = ObjectTemplate::FromJsonText(R"({
    "name": "Ball", "layer": 2,
    "transform": {"localPosition": {"x": 1, "y": 2}},
    "components": [
      {"type": "Bouncer", "fields": {"height": 4, "sound": "pop", "shadow": "Shadow", "friends": ["", "Shadow"]}},
      {"type": "Plain", "enabled": false}
    ],
    "children": [{"name": "Shadow", "active": false, "components": [{"type": "Bouncer"}]}]
  })");
  ASSERT_NE(prefab, nullptr);
  auto* bouncer = prefab->GetComponent<Bouncer>();
  ASSERT_NE(bouncer, nullptr);
  EXPECT_FLOAT_EQ(bouncer->height, 4.0f);
  EXPECT_EQ(bouncer->shadow.Get(), prefab->transform()->Find("Shadow"));
  ASSERT_EQ(bouncer->friends.size(), 2u);
  EXPECT_EQ(bouncer->friends[0].Get(), bouncer);
  EXPECT_FALSE(prefab->GetComponent<Plain>()->Enabled());
  // The text gives no z, which therefore stays 0.
  EXPECT_EQ(prefab->transform()->LocalPosition(), Vector3(1, 2, 0));
  EXPECT_FALSE(prefab->transform()->Find("Shadow")->gameObject()->ActiveSelf());

  GameObject* copy = Object::Instantiate(prefab);
  auto* copied = copy->GetComponent<Bouncer>();
  // The template's own references already point inside its tree, so the copy must have them moved
  // to its own Shadow.
  EXPECT_EQ(copied->shadow.Get(), copy->transform()->Find("Shadow"));
  EXPECT_EQ(copied->friends[1].Get(), copy->transform()->Find("Shadow")->GetComponent<Bouncer>());
}

TEST(Instantiate, BadTemplatesAreLoggedAndLeftOut) {
  TestHost host;
  RegisterTypes();
  engine::LogCapture capture;
  // A root that is not an object, or text that does not parse, gives no template at all. Mistakes
  // further in, as below, cost only the part they are in.
  EXPECT_EQ(ObjectTemplate::FromJsonText("[1, 2]"), nullptr);
  EXPECT_EQ(ObjectTemplate::FromJsonText("{broken"), nullptr);
  GameObject* partial = ObjectTemplate::FromJsonText(R"({
    "name": 5,
    "components": [{"type": "Missing"}, {"type": "Bouncer", "fields": {"height": "tall", "shadow": "Nowhere"}}],
    "children": [7, {"name": "Kept"}]
  })");
  ASSERT_NE(partial, nullptr);
  // A name that is not text falls back to the default name.
  EXPECT_EQ(partial->Name(), "GameObject");
  EXPECT_TRUE(capture.Contains("unknown component type 'Missing'"));
  EXPECT_FLOAT_EQ(partial->GetComponent<Bouncer>()->height, 1.0f)
      << "a field of the wrong type keeps its default";
  EXPECT_FALSE(partial->GetComponent<Bouncer>()->shadow);
  // The 7 is not an object and is skipped, which leaves "Kept" as the single child.
  EXPECT_EQ(partial->transform()->ChildCount(), 1);

  std::string deep;
  // Builds 200 objects nested in each other, past the reader's depth limit. The result is still a
  // template rather than null, and the log reports the depth.
  for (int i = 0; i < 200; ++i) deep += R"({"children": [)";
  deep += "{}";
  for (int i = 0; i < 200; ++i) deep += "]}";
  ASSERT_NE(ObjectTemplate::FromJsonText(deep), nullptr);
  EXPECT_TRUE(capture.Contains("deeper than"));
}

TEST(ComponentRegistry, NamesAreUniquePerType) {
  TestHost host;
  RegisterTypes();
  engine::LogCapture capture;
  EXPECT_TRUE(engine::ComponentRegistry::Register<Bouncer>("Bouncer")) << "registering again is harmless";
  // The name is already taken by another type, and in the next line the type already has another
  // name. Both are refused, and the first registration stays as it was.
  EXPECT_FALSE(engine::ComponentRegistry::Register<Plain>("Bouncer"));
  EXPECT_FALSE(engine::ComponentRegistry::Register<Bouncer>("Jumper"));
  EXPECT_EQ(engine::ComponentRegistry::Find("Bouncer"), &engine::ComponentTypeOf<Bouncer>());
  EXPECT_EQ(engine::ComponentTypeOf<Bouncer>().name, "Bouncer");
  EXPECT_EQ(engine::ComponentRegistry::Find("Jumper"), nullptr);
}
