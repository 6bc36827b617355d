/*
 * Exercises the static helpers of ZRQUtil against a small live scene: objects and templates are
 * made in the test, a helper is called, and the resulting hierarchy, components, tweens or log
 * lines are compared. Time passes only when a test moves it, by stepping the host for frames and
 * particles, the tweens directly, or the host's clock. Templates, textures and fonts are found
 * through the fixture's assets map, keyed by content path. Several helpers keep process-wide
 * state, which the fixture's TearDown resets so that tests do not depend on their order.
 */
#include "foundation/zrq_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/asset_store.h"
#include "engine/core/object_template.h"
#include "engine/core/random.h"
#include "engine/core/scriptable_object.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_layer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "foundation/i18n.h"
#include "foundation/particle_auto_destruction.h"
#include "scene_helper_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using scene_helper_test::ExpectVector;
using scene_helper_test::SceneHelperTest;

class ZRQUtilTest : public SceneHelperTest {
 protected:
  void TearDown() override {
    // Sorting layers, screen size, cached fonts and the language outlive a test, so one left
    // changed would alter the results of the next.
    engine::SortingLayer::Reset();
    engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    ZRQUtil::_FontDic.clear();
    I18N::Reset();
    SceneHelperTest::TearDown();
  }

  // A camera at z -10 looking along +z, showing 10 units of height.
  engine::Camera* MakeCamera() {
    GameObject* go = GameObject::Create("Camera");
    go->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    return go->AddComponent<engine::Camera>();
  }
  GameObject* Box(const char* name, Vector2 at) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition({at.x, at.y, 0.0f});
    go->AddComponent<engine::BoxCollider2D>()->SetSize({1.0f, 1.0f});
    return go;
  }
  // A particle template: a root effect and, below it, the effects of `childDurations`.
  GameObject* ParticleTemplate(const char* name, float rootDuration, std::vector<float> childDurations = {}) {
    GameObject* root = engine::ObjectTemplate::Create(name);
    Effect(root, rootDuration);
    // The children are added in the order of the durations, so GetChild(0) carries
    // childDurations[0].
    for (size_t i = 0; i < childDurations.size(); ++i)
      Effect(GameObject::Create("Part" + std::to_string(i), root->transform()), childDurations[i]);
    return root;
  }
  // With no looping and a particle lifetime of zero, the effect is over when its duration is,
  // which lets the tests name exact seconds.
  static engine::ParticleSystem* Effect(GameObject* go, float duration) {
    engine::ParticleSystem* system = go->AddComponent<engine::ParticleSystem>();
    system->main().duration = duration;
    system->main().loop = false;
    system->main().startLifetime = 0.0f;
    return system;
  }
};

// The parent is moved, turned and scaled, so keeping the child's world placement would give local
// values other than the ones expected here. Only the local scale of 2 survives; position and
// rotation are reset.
TEST_F(ZRQUtilTest, AddChildPutsTheChildAtItsParentsOriginKeepingItsLocalScale) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->SetPosition({4, 5, 0});
  parent->transform()->SetEulerAngles({0, 0, 30});
  parent->transform()->SetLocalScale({3, 3, 3});
  parent->SetLayer(5);
  GameObject* child = GameObject::Create("Child");
  child->transform()->SetPosition({-7, 1, 2});
  child->transform()->SetLocalScale({2, 2, 2});
  GameObject* grandchild = GameObject::Create("Grandchild", child->transform());
  EXPECT_EQ(ZRQUtil::AddChild(parent, child), child);
  EXPECT_EQ(child->transform()->Parent(), parent->transform());
  ExpectVector(child->transform()->LocalPosition(), Vector3::Zero());
  EXPECT_TRUE(child->transform()->LocalRotation() == engine::Quaternion::Identity());
  ExpectVector(child->transform()->LocalScale(), {2, 2, 2});
  EXPECT_EQ(child->Layer(), 5);
  EXPECT_EQ(grandchild->Layer(), 0);  // the child alone takes the layer

  GameObject* other = GameObject::Create("Other");
  // With false as the last argument the object joins the parent but stays on its own layer 0.
  ZRQUtil::AddChild(parent, other, false);
  EXPECT_EQ(other->Layer(), 0);
  // A null parent is a valid argument: it takes the object out of its current parent and leaves it
  // at the top of the scene.
  ZRQUtil::AddChild(nullptr, other);
  EXPECT_EQ(other->transform()->Parent(), nullptr);
}

TEST_F(ZRQUtilTest, InstantiateDumpAttachesACopyOfTheTemplate) {
  GameObject* original = engine::ObjectTemplate::Create("Sticker");
  // A position other than zero shows that the copy is placed at the page's origin and does not
  // inherit the template's offset.
  original->transform()->SetLocalPosition({9, 9, 0});
  assets["Prefabs/Sticker.prefab"] = original;
  GameObject* page = GameObject::Create("Page");
  GameObject* copy = ZRQUtil::InstantiateDump("Prefabs/Sticker.prefab", page);
  ASSERT_TRUE(copy);
  EXPECT_FALSE(copy->IsTemplate());
  EXPECT_EQ(copy->transform()->Parent(), page->transform());
  ExpectVector(copy->transform()->LocalPosition(), Vector3::Zero());
  // An unknown path gives null and a log line naming the path, so callers have to check the
  // result.
  EXPECT_EQ(ZRQUtil::InstantiateDump("Prefabs/Missing.prefab", page), nullptr);
  EXPECT_TRUE(log.Contains("no template at Prefabs/Missing.prefab"));
}

TEST_F(ZRQUtilTest, AOnceParticleGoesAfterTheDurationOfItsFirstChildsEffect) {
  // The root lasts 5 seconds and the children 1.5 and 3. The object is still there at 1.4 and gone
  // at 1.6, so neither the root nor the longest child sets the time.
  assets["Particles/Sparks.prefab"] = ParticleTemplate("Sparks", 5.0f, {1.5f, 3.0f});
  GameObject* cake = GameObject::Create("Cake");
  ZRQUtil::AddOnceParticle("Particles/Sparks.prefab", cake->transform());
  ASSERT_EQ(cake->transform()->ChildCount(), 1);
  // The Ref turns false once its object is destroyed, so it can still be tested afterwards, where
  // a raw pointer would dangle.
  engine::Ref<GameObject> sparks = cake->transform()->GetChild(0)->gameObject();
  ExpectVector(sparks->transform()->LocalScale(), Vector3::One());
  host.StepSeconds(1.4f);
  EXPECT_TRUE(sparks);
  host.StepSeconds(0.2f);
  EXPECT_FALSE(sparks);
}

// The two failures log different lines: no template under Particles/ for the name, or a template
// that has no effect on it. Both return null.
TEST_F(ZRQUtilTest, PlayParticleFromResourceReportsMissingTemplatesAndEffects) {
  GameObject* parent = GameObject::Create("Cake");
  EXPECT_EQ(ZRQUtil::PlayParticleFromResource("Boom", parent), nullptr);
  EXPECT_TRUE(log.Contains("[Boom]Can't find ParticleSystem GameObject"));
  assets["Particles/Empty.prefab"] = engine::ObjectTemplate::Create("Empty");
  EXPECT_EQ(ZRQUtil::PlayParticleFromResource("Empty", parent), nullptr);
  EXPECT_TRUE(log.Contains("[Empty]Can't find ParticleSystem Component"));
}

TEST_F(ZRQUtilTest, PlayParticleFromResourcePlacesSortsAndPlaysTheEffectAndRemovesItOnceStopped) {
  engine::SortingLayer::SetLayers({"Default", "Effects"});
  GameObject* original = ParticleTemplate("Boom", 1.0f, {2.0f});
  original->AddComponent<engine::ParticleSystemRenderer>()->SetSortingOrder(5);
  original->transform()
      ->GetChild(0)
      ->gameObject()
      ->AddComponent<engine::ParticleSystemRenderer>()
      ->SetSortingOrder(7);
  // With this off, isPlaying below can only be true because the call itself starts the effect.
  original->GetComponent<engine::ParticleSystem>()->main().playOnAwake = false;
  assets["Particles/Boom.prefab"] = original;
  GameObject* parent = GameObject::Create("Cake");

  struct Case {
    std::string layer;
    int order;
    std::vector<int> orders;
    std::string layerName;
  };
  // An empty layer and order 0 leave the renderers as the template has them, 5 on the root and 7
  // on the child. Otherwise the given layer and order go to the child's renderer too, so both
  // become 12 and their difference is lost.
  for (const Case& c : std::vector<Case>{{"", 0, {5, 7}, "Default"}, {"Effects", 12, {12, 12}, "Effects"}}) {
    engine::ParticleSystem* boom =
        ZRQUtil::PlayParticleFromResource("Boom", parent, {1, 2, 0}, 2.0f, c.layer, c.order, false);
    ASSERT_TRUE(boom);
    EXPECT_EQ(boom->gameObject()->Name(), "Boom");
    EXPECT_EQ(boom->transform()->Parent(), parent->transform());
    ExpectVector(boom->transform()->LocalPosition(), {1, 2, 0});
    ExpectVector(boom->transform()->LocalScale(), {2, 2, 2});
    EXPECT_TRUE(boom->isPlaying());
    std::vector<int> orders;
    for (engine::Renderer* r : boom->GetComponentsInChildren<engine::Renderer>()) {
      orders.push_back(r->SortingOrder());
      EXPECT_EQ(r->SortingLayerName(), c.layerName);
    }
    EXPECT_EQ(orders, c.orders);
    EXPECT_EQ(boom->GetComponent<ParticleAutoDestruction>(), nullptr);
    // The last argument was false, so nothing removes this effect by itself and the test has to do
    // it.
    engine::Object::DestroyImmediate(boom->gameObject());
  }

  // By default the effect removes itself. The root ends after 1 second and its child after 2, so
  // the object is kept at 1.5 and gone at 2.5: the whole tree must have stopped, not just the
  // root.
  engine::Ref<engine::ParticleSystem> boom = ZRQUtil::PlayParticleFromResource("Boom", parent);
  ASSERT_TRUE(boom);
  EXPECT_TRUE(boom->GetComponent<ParticleAutoDestruction>());
  host.StepSeconds(1.5f);
  EXPECT_TRUE(boom);  // the child's effect still plays
  host.StepSeconds(1.0f);
  EXPECT_FALSE(boom);
}

// An object without effects has nothing left to wait for and counts as finished at once.
TEST_F(ZRQUtilTest, AutoDestructionWithoutEffectsRemovesItsObjectOnTheFirstFrame) {
  engine::Ref<GameObject> bare = GameObject::Create("Bare");
  bare->AddComponent<ParticleAutoDestruction>();
  host.Step(1);
  EXPECT_FALSE(bare);
}

TEST_F(ZRQUtilTest, PlayBounceActionStepsAboutTheBaseAndRestoresItWhenKilled) {
  engine::Transform* toy = GameObject::Create("Toy")->transform();
  toy->SetLocalScale({1, 1, 3});
  int calls = 0;
  // A zero base stands for the scale the toy has now, here (1, 1, 3), which is also where the
  // bounce ends.
  engine::Sequence bounce = ZRQUtil::PlayBounceAction(toy, Vector3::Zero(), [&] { ++calls; });
  EXPECT_NEAR(bounce.Duration(), 0.57f, 1e-5f);
  struct Step {
    float seconds;
    Vector3 scale;
  };
  // The first three rows end exactly on a step, at 0.25, 0.35 and 0.47 seconds. The last falls
  // halfway through the closing 0.1 second step back to the base: x is midway from 1.05 to 1, so
  // 1.025, and z midway from 1 to 3, so 2.
  for (const Step& s : std::vector<Step>{{0.25f, {1.05f, 1.05f, 1}},
                                         {0.1f, {0.95f, 0.95f, 1}},
                                         {0.12f, {1.05f, 1.05f, 1}},
                                         {0.05f, {1.025f, 1.025f, 2}}}) {
    engine::Tweens::Step(s.seconds);
    ExpectVector(toy->LocalScale(), s.scale);
  }
  EXPECT_EQ(calls, 0);
  // This brings the total to 0.57 seconds, the full duration, and only now does the callback run.
  engine::Tweens::Step(0.05f);
  ExpectVector(toy->LocalScale(), {1, 1, 3});
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(bounce.IsActive());

  // Killed midway: back to the given base, callback once.
  ZRQUtil::PlayBounceAction(toy, {2, 2, 2}, [&] { ++calls; });
  // The kill comes 0.1 seconds into the first 0.25 second step. The toy goes to the base passed
  // in, not to the (1, 1, 3) it had before, and the callback runs on a kill as it does on a normal
  // end.
  engine::Tweens::Step(0.1f);
  engine::Tweens::KillAll();
  ExpectVector(toy->LocalScale(), {2, 2, 2});
  EXPECT_EQ(calls, 2);
  // A null target yields a sequence that is not active, so the result can be queried without a
  // null check.
  EXPECT_FALSE(ZRQUtil::PlayBounceAction(nullptr).IsActive());
}

TEST_F(ZRQUtilTest, ASecondBreathReplacesTheFirstAndAKilledBreathRestoresTheScale) {
  engine::Transform* toy = GameObject::Create("Toy")->transform();
  toy->SetLocalScale({2, 2, 2});
  ZRQUtil::PlayBreathAction(toy);
  // A quarter second puts the toy partway into a breath, below its scale of 2, so the second call
  // starts on an object that is already being animated.
  engine::Tweens::Step(0.25f);
  EXPECT_LT(toy->LocalScale().x, 2.0f);
  ZRQUtil::PlayBreathAction(toy);
  // The id joins the transform's hash code with the action's name, which lets a new call find the
  // earlier tween of the same object without touching those of others. Code that stops a breath
  // must build the same string.
  std::string id = std::to_string(toy->GetHashCode()) + "PlayBreathAction";
  EXPECT_EQ(engine::Tweens::ActiveCount(), 1);
  EXPECT_TRUE(engine::Tweens::IsTweening(id));
  for (int i = 0; i < 10; ++i) engine::Tweens::Step(0.37f);
  EXPECT_TRUE(engine::Tweens::IsPlaying(id));  // endless
  Vector3 base = toy->LocalScale();
  // Kill returns how many tweens it ended, so 1 confirms that the first breath did not linger
  // beside the second.
  EXPECT_EQ(engine::Tweens::Kill(id), 1);
  EXPECT_LE(toy->LocalScale().x, 2.0f);
  EXPECT_NE(toy->LocalScale().x, base.x * 0.97f);
  ZRQUtil::PlayBreathAction(nullptr);
}

TEST_F(ZRQUtilTest, CanvasAndClickSetUp) {
  GameObject* panel = GameObject::Create("Panel");
  ZRQUtil::SetCanvas(panel);
  ZRQUtil::SetCanvas(panel, true, "Popup", 30, true);
  // Passing false leaves the sorting of the earlier call in place, so "Ignored" and 99 have no
  // effect and Popup with 30 stands.
  ZRQUtil::SetCanvas(panel, false, "Ignored", 99, true);
  ASSERT_EQ(panel->GetComponents<engine::Canvas>().size(), 1u);
  engine::Canvas* canvas = panel->GetComponent<engine::Canvas>();
  EXPECT_TRUE(canvas->overrideSorting);
  EXPECT_EQ(canvas->sortingLayerName, "Popup");
  EXPECT_EQ(canvas->sortingOrder, 30);
  // Three calls leave one canvas but two raycasters: the canvas is reused when present, while a
  // raycaster is added again.
  EXPECT_EQ(panel->GetComponents<engine::GraphicRaycaster>().size(), 2u);

  GameObject* go = GameObject::Create("Go");
  engine::Button* button = go->AddComponent<engine::Button>();
  // The handlers add 1, 10 and 100, so the sum tells which of them ran: 11 means both on go and
  // not the one on panel.
  int clicked = 0;
  ZRQUtil::AddOnClick(go, [&] { ++clicked; });
  ZRQUtil::AddOnClick(
      go, [&] { clicked += 10; }, true);
  ZRQUtil::AddOnClick(panel, [&] { clicked += 100; });  // no button: nothing
  button->onClick.Invoke();
  EXPECT_EQ(clicked, 11);
  // This removes both handlers at once, so a further click leaves the sum at 11.
  ZRQUtil::DelOnClick(go);
  button->onClick.Invoke();
  EXPECT_EQ(clicked, 11);
  ZRQUtil::AddOnClick(nullptr, [] {});
  ZRQUtil::DelOnClick(nullptr);
}

TEST_F(ZRQUtilTest, AddClickEventPassesClicksButNotDragsThroughThePointerListener) {
  GameObject* go = GameObject::Create("Go");
  std::vector<GameObject*> clicked;
  ZRQUtil::AddClickEvent(
      go, [&](GameObject* target, engine::PointerEventData&) { clicked.push_back(target); }, false);
  ZRQUtil::AddClickEvent(nullptr, [](GameObject*, engine::PointerEventData&) {});
  // The call with a null object registers nothing, which leaves one entry.
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].go, go);
  EXPECT_FALSE(clicks[0].enable);
  auto click = std::make_shared<engine::PointerEventData>(nullptr);
  // The recorded handler is called directly in place of a real click. It is the helper's wrapper
  // around the caller's function, and it is the wrapper that looks at the dragging flag.
  clicks[0].handler(go, *click);
  // The same event marked as a drag is swallowed, so the list still holds go once.
  click->dragging = true;
  clicks[0].handler(go, *click);
  EXPECT_EQ(clicked, std::vector<GameObject*>{go});
}

TEST_F(ZRQUtilTest, ActiveObjAndFindGameObjectByName) {
  GameObject* root = GameObject::Create("Root");
  GameObject* a = GameObject::Create("A", root->transform());
  GameObject* deep = GameObject::Create("Leaf", a->transform());
  GameObject* direct = GameObject::Create("Leaf", root->transform());
  // A comes before the direct Leaf among the children and has a Leaf of its own, yet the direct
  // one is found: nearer matches win over deeper ones.
  EXPECT_EQ(ZRQUtil::FindGameObjectByName(root, "Leaf"), direct);
  EXPECT_EQ(ZRQUtil::FindGameObjectByName(a, "Leaf"), deep);
  // A null root widens the search to the whole scene.
  EXPECT_EQ(ZRQUtil::FindGameObjectByName(nullptr, "Root"), root);
  EXPECT_EQ(ZRQUtil::FindGameObjectByName(root, "None"), nullptr);
  ZRQUtil::ActiveObj(a, false);
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_EQ(ZRQUtil::FindGameObjectByName(nullptr, "A"),
            nullptr);  // the scene-wide find sees active ones only
  // Setting a state the object already has changes nothing, and a null object is accepted as well.
  ZRQUtil::ActiveObj(a, false);
  EXPECT_FALSE(a->ActiveSelf());
  ZRQUtil::ActiveObj(a);
  EXPECT_TRUE(a->ActiveSelf());
  ZRQUtil::ActiveObj(nullptr);
}

TEST_F(ZRQUtilTest, ScreenPointHitTestsInEveryFormAndOverEmptySpace) {
  engine::Camera* camera = MakeCamera();
  GameObject* front = Box("Front", {3, 0});
  GameObject* behind = Box("Behind", {3, 0});  // made later: the single cast meets Front
  GameObject* away = Box("Away", {-3, 2});
  // The points are projected by the camera itself, so the test holds for whatever resolution the
  // screen has.
  Vector3 overBoxes = camera->WorldToScreenPoint({3, 0, 0});
  Vector3 empty = camera->WorldToScreenPoint({0, -3, 0});
  struct Case {
    const char* what;
    Vector3 point;
    std::vector<GameObject*> objects;
    bool single;
    bool castAll;
  };
  // Front and Behind share one place, so a single cast reports only Front while casting all
  // reports both. Empty space must give false even with every box in the list.
  for (const Case& c :
       std::vector<Case>{{"front", overBoxes, {front}, true, true},
                         {"behind", overBoxes, {behind}, false, true},
                         {"elsewhere", overBoxes, {away}, false, false},
                         {"empty space", empty, {front}, false, false},
                         {"empty space, all objects", empty, {front, behind, away}, false, false}}) {
    for (bool castAll : {false, true}) {
      bool expected = castAll ? c.castAll : c.single;
      // The form that takes one object can only be compared when the case has exactly one; the
      // list form runs for each case.
      if (c.objects.size() == 1) {
        EXPECT_EQ(ZRQUtil::IsScreenPointHitGameObject2D(c.point, c.objects[0], camera, castAll), expected)
            << c.what << " cast all " << castAll;
      }
      EXPECT_EQ(ZRQUtil::IsScreenPointHitGameObject2D(c.point, c.objects, camera, castAll), expected)
          << c.what << " list, cast all " << castAll;
    }
  }
  std::vector<GameObject*> list{away, behind};
  // A single cast meets Front, which is not in the list, and does not look on to Behind, so the
  // answer is false until Front is added. Its place in the list does not matter.
  EXPECT_FALSE(ZRQUtil::IsScreenPointHitGameObject2D(overBoxes, list, camera, false));
  list.push_back(front);
  EXPECT_TRUE(ZRQUtil::IsScreenPointHitGameObject2D(overBoxes, list, camera, false));
  // Without a camera there is no ray to cast, so the answer is false even where casting all would
  // hit.
  EXPECT_FALSE(ZRQUtil::IsScreenPointHitGameObject2D(overBoxes, front, nullptr, true));
}

TEST_F(ZRQUtilTest, IsViewLeavesOutTheLowestTenthAndWhatIsBehind) {
  engine::Camera* camera = MakeCamera();
  // The view spans y -5..5 (viewport y = (y + 5) / 10) and x -8.9..8.9.
  struct Case {
    Vector3 world;
    bool visible;
  };
  // The lower limit is a viewport y of 0.1: -4.01 gives 0.099 and is out, -3.99 gives 0.101 and is
  // in. The upper edge is included, as 5.0 gives exactly 1. The sides are not trimmed, so x is
  // visible up to the edge near 8.9.
  for (const Case& c : std::vector<Case>{{{0, -4.5f, 0}, false},
                                         {{0, -4.01f, 0}, false},
                                         {{0, -3.99f, 0}, true},
                                         {{0, 5.0f, 0}, true},
                                         {{0, 5.1f, 0}, false},
                                         {{-8.8f, 0, 0}, true},
                                         {{-9.0f, 0, 0}, false},
                                         {{9.0f, 0, 0}, false}}) {
    EXPECT_EQ(ZRQUtil::IsView(camera, c.world), c.visible) << c.world.x << "," << c.world.y;
  }
  EXPECT_FALSE(ZRQUtil::IsView(camera, {0, 0, -20}));  // behind the camera
  EXPECT_FALSE(ZRQUtil::IsView(camera, {0, 0, -10}));  // at the camera: no direction
  EXPECT_FALSE(ZRQUtil::IsView(nullptr, {0, 0, 0}));
}

TEST(ZRQUtilMath, SignedAngles) {
  // The sign depends on the axis given last: the same quarter turn is 90 seen along +z and -90
  // when the axis is flipped.
  EXPECT_NEAR(ZRQUtil::AngleSigned({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 90.0f, 1e-4f);
  EXPECT_NEAR(ZRQUtil::AngleSigned({1, 0, 0}, {0, 1, 0}, {0, 0, -1}), -90.0f, 1e-4f);
  EXPECT_NEAR(ZRQUtil::AngleSigned({1, 0, 0}, {-1, -1, 0}, {0, 0, 1}), -135.0f, 1e-4f);
  // The form with one number brings angles above 180 down by a full turn, 190 - 360 = -170.
  // Exactly 180 stays, and so do negative angles.
  EXPECT_FLOAT_EQ(ZRQUtil::AngleSigned(190.0f), -170.0f);
  EXPECT_FLOAT_EQ(ZRQUtil::AngleSigned(180.0f), 180.0f);
  EXPECT_FLOAT_EQ(ZRQUtil::AngleSigned(-30.0f), -30.0f);
}

TEST_F(ZRQUtilTest, GetCorrectValueComparesTheScreenShapeWithTheReference) {
  struct Case {
    int width;
    int height;
    float value;
  };
  // The value is the height relative to 1020 divided by the width relative to 1980. Doubling both
  // sides keeps it at 1, while 1920x1080 gives 1.0588 / 0.9697, about 1.092, for a screen that is
  // taller in shape than the reference.
  for (const Case& c : std::vector<Case>{
           {1980, 1020, 1.0f}, {3960, 2040, 1.0f}, {1920, 1080, (1080.0f / 1020.0f) / (1920.0f / 1980.0f)}}) {
    engine::Screen::SetResolution(c.width, c.height);
    EXPECT_FLOAT_EQ(ZRQUtil::GetCorrectValue(), c.value) << c.width << "x" << c.height;
  }
}

TEST_F(ZRQUtilTest, SetItemSizeFitsTheTexturesShapeInsideTheTarget) {
  engine::Texture2D* texture = engine::AssetStore::Create<engine::Texture2D>(200, 100);
  GameObject* go = GameObject::Create("Picture");
  engine::RectTransform* rect = go->AddComponent<engine::RectTransform>();
  struct Case {
    Vector2 target;
    Vector2 size;
  };
  // The texture is twice as wide as high. In a 100x100 target the width is the limit and the
  // height follows as 50; in 300x100 the height is the limit and the width becomes 200. A zero
  // target gives the texture's own size.
  for (const Case& c :
       std::vector<Case>{{{100, 100}, {100, 50}}, {{300, 100}, {200, 100}}, {{0, 0}, {200, 100}}}) {
    Vector2 size = ZRQUtil::SetItemSize(rect, texture, c.target);
    EXPECT_FLOAT_EQ(size.x, c.size.x);
    EXPECT_FLOAT_EQ(size.y, c.size.y);
    // The size is both returned and written to the rect, and the two must agree.
    EXPECT_TRUE(rect->SizeDelta() == c.size);
  }
}

TEST_F(ZRQUtilTest, WritableFoldersAndIconPathsLieInThePersistentFolder) {
  std::string persistent = engine::Application::PersistentDataPath();
  EXPECT_EQ(ZRQUtil::GetRuntimeSVGIconPath("cat"), persistent + "/SvgIcon/cat.png");
  // Asking for the path also creates the folder with its parents, so a caller can write there
  // straight away.
  std::string folder = ZRQUtil::GetWritableFolderPath("P154/Photos");
  EXPECT_EQ(folder, persistent + "/P154/Photos");
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  // With no argument the result ends in a slash, unlike the path of a named folder.
  EXPECT_EQ(ZRQUtil::GetWritableFolderPath(), persistent + "/");
}

TEST_F(ZRQUtilTest, OSTimeCountsLocalSecondsRoundedHalfToEven) {
  const char* old = std::getenv("TZ");
  // Copied because the setenv below may invalidate the text that getenv points to. Afterwards old
  // is only compared with null.
  std::string saved = old ? old : "";
  setenv("TZ", "CST-8", 1);  // eight hours east of UTC
  tzset();
  double start = engine::Time::WallClockSeconds();
  double whole = std::floor(start);
  // Moves the clock onto an exact half second, whatever fraction it started with, since only a tie
  // shows which way the rounding goes.
  host.Clock().Advance(whole + 0.5 - start);
  int64_t local = static_cast<int64_t>(whole) + 8 * 3600;
  // A tie goes to the even neighbour: 10.5 becomes 10, but 11.5 becomes 12.
  EXPECT_EQ(ZRQUtil::OS_Time(), local % 2 == 0 ? local : local + 1);
  // At three quarters past the second there is no tie, so the result is the next second for odd
  // and even alike.
  host.Clock().Advance(0.25);
  EXPECT_EQ(ZRQUtil::OS_Time(), local + 1);
  // A variable that was not set before is removed again, because an empty TZ is not the same as
  // none. The tzset that follows makes the C library read the restored value.
  if (old)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

TEST(ZRQUtilText, DealStringTurnsEscapesIntoCharacters) {
  engine::LogCapture log;
  struct Case {
    std::string in;
    std::string out;
  };
  for (const Case& c : std::vector<Case>{{R"(one\ntwo)", "one\ntwo"},
                                         {R"(a\tb)", "a\tb"},
                                         {R"(\u4f60\u597D!)", "你好!"},
                                         {R"(\x41\101\0)", std::string("AA\0", 3)},
                                         {R"(\\n)", "\n"},  // the first step leaves an escaped newline
                                         {R"(50\%)", "50%"},
                                         {R"(\cA)", "\x01"},
                                         {R"(\uD83D\uDE00)", "\xF0\x9F\x98\x80"},
                                         {"plain 文字", "plain 文字"}})
    EXPECT_EQ(ZRQUtil::DealString(c.in), c.out) << c.in;
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  // Each of these has an escape that cannot be resolved: an unknown letter, a lone backslash at
  // the end, and too few hex digits. The text then comes back with only the first step done, so
  // its \n is already a newline while the bad escape stays as written.
  for (const char* bad : {R"(line\nbad \q)", R"(end\)", R"(\u12)"}) {
    std::string expected = bad;
    size_t at = expected.find("\\n");
    if (at != std::string::npos) expected.replace(at, 2, "\n");
    EXPECT_EQ(ZRQUtil::DealString(bad), expected) << bad;
  }
  // One error for each bad string, and the check above shows that valid ones log none.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
}

TEST(ZRQUtilShuffle, SortRandomMovesEveryItem) {
  for (uint32_t seed = 1; seed <= 50; ++seed) {
    // A fixed seed makes a failing shuffle repeatable, and the message below names it.
    engine::Random::InitState(seed);
    // Two items are the tightest case, as swapping them is the only order in which neither stays
    // in place.
    for (int count : {2, 3, 5, 12}) {
      std::vector<int> items(static_cast<size_t>(count));
      std::iota(items.begin(), items.end(), 0);
      std::vector<int>& shuffled = ZRQUtil::SortRandom(items);
      // The list is shuffled in place and the result refers to the same object, so no copy is left
      // in the old order.
      EXPECT_EQ(&shuffled, &items);
      for (int i = 0; i < count; ++i) EXPECT_NE(items[static_cast<size_t>(i)], i) << "seed " << seed;
      // Sorting a copy has to give 0 to count - 1 again, which rules out lost or doubled items.
      std::vector<int> sorted = items;
      std::sort(sorted.begin(), sorted.end());
      for (int i = 0; i < count; ++i) EXPECT_EQ(sorted[static_cast<size_t>(i)], i);
    }
  }
  std::vector<std::string> none;
  EXPECT_TRUE(ZRQUtil::SortRandom(none).empty());
  // A single item has nowhere to go, so the rule that each item moves starts at two.
  std::vector<std::string> one{"only"};
  EXPECT_EQ(ZRQUtil::SortRandom(one), std::vector<std::string>{"only"});
}

TEST_F(ZRQUtilTest, ContentChecksTexturesAndFontsByContentPath) {
  engine::Texture2D* picture = engine::AssetStore::Create<engine::Texture2D>(4, 4);
  assets["Textures/Cat.png"] = picture;
  EXPECT_TRUE(ZRQUtil::IsLoadedByRelativePath("Textures/Cat.png"));
  EXPECT_FALSE(ZRQUtil::IsLoadedByRelativePath("Textures/Dog.png"));
  EXPECT_EQ(ZRQUtil::TryLoadByRelativePath("Textures/Cat.png", true, "ref"), picture);
  EXPECT_EQ(ZRQUtil::TryLoadByRelativePath("Textures/Dog.png"), nullptr);

  auto* english = engine::ScriptableObject::CreateInstance<engine::Font>();
  assets["Fonts/En.asset"] = english;
  I18N::SetTargetLang(engine::SystemLanguage::English);
  EXPECT_EQ(ZRQUtil::GetFont("Fonts/Zh.asset", "Fonts/En.asset"), english);
  // With the asset gone, the next call can only succeed from the cache, which is not refreshed
  // when content changes.
  assets.erase("Fonts/En.asset");
  EXPECT_EQ(ZRQUtil::GetFont("Fonts/Zh.asset", "Fonts/En.asset"), english);  // cached
  // The language picks the path: the first argument for Chinese, the second for English here.
  // Changing it leads to a lookup of the other font, not to the cached English one.
  I18N::SetTargetLang(engine::SystemLanguage::Chinese);
  EXPECT_TRUE(ZRQUtil::isChinese());
  EXPECT_EQ(ZRQUtil::GetFont("Fonts/Zh.asset", "Fonts/En.asset"), nullptr);
  auto* chinese = engine::ScriptableObject::CreateInstance<engine::Font>();
  assets["Fonts/Zh.asset"] = chinese;
  // The failure is cached too, and reported on every call.
  EXPECT_EQ(ZRQUtil::GetFont("Fonts/Zh.asset", "Fonts/En.asset"), nullptr);
  // Two calls failed, the first lookup and the one answered from the cache, so the message must be
  // there twice.
  std::vector<engine::LogCapture::Entry> entries = log.Entries();
  EXPECT_EQ(
      std::count_if(entries.begin(), entries.end(), [](const auto& e) { return e.line == "字体加载失败！"; }),
      2);
}

}  // namespace

TEST_F(ZRQUtilTest, SelfFittingTakesTheMinimumOrThePreferredLayoutSizeOfTheAxis) {
  engine::GameObject* go = engine::GameObject::Create("Label");
  engine::RectTransform* rect = go->AddComponent<engine::RectTransform>();
  auto* fitter = go->AddComponent<engine::ContentSizeFitter>();
  // Two layout elements sit on one object, so the result has to combine them. This one supplies
  // both minimums, and a preferred width that counts only while the other does not override it.
  auto* low = go->AddComponent<engine::LayoutElement>();
  low->m_MinWidth = 30.0f;
  low->m_PreferredWidth = 80.0f;
  low->m_MinHeight = 12.0f;
  auto* high = go->AddComponent<engine::LayoutElement>();
  // The higher priority lets this element decide the preferred width. It sets no minimum, so the
  // 30 of the other one stands.
  high->m_LayoutPriority = 2;
  high->m_PreferredWidth = 20.0f;  // below the minimum: the minimum wins

  using Fit = engine::ContentSizeFitter::FitMode;
  struct Case {
    Fit horizontal;
    Fit vertical;
    int axis;
    float size;
  };
  // The preferred width is the larger of minimum and preference, max(30, 20) = 30. No preferred
  // height is set, so the minimum of 12 serves there too. Axis 0 is horizontal, and 7 shows that
  // another number is taken as vertical.
  const Case cases[] = {
      {Fit::MinSize, Fit::Unconstrained, 0, 30.0f},
      {Fit::PreferredSize, Fit::Unconstrained, 0, 30.0f},
      {Fit::Unconstrained, Fit::MinSize, 1, 12.0f},
      {Fit::Unconstrained, Fit::PreferredSize, 7, 12.0f},
  };
  for (const Case& c : cases) {
    fitter->horizontalFit = c.horizontal;
    fitter->verticalFit = c.vertical;
    EXPECT_FLOAT_EQ(ZRQUtil::HandleSelfFittingAlongAxis(rect, fitter, c.axis), c.size) << c.axis;
  }

  // Above the minimum, the preference of the higher priority is used as it is, even though the
  // other element asks for 80.
  high->m_PreferredWidth = 95.0f;
  fitter->horizontalFit = Fit::PreferredSize;
  EXPECT_FLOAT_EQ(ZRQUtil::HandleSelfFittingAlongAxis(rect, fitter, 0), 95.0f);
  // An ignored element drops out altogether, and the 80 of the lower priority comes back.
  high->m_IgnoreLayout = true;
  EXPECT_FLOAT_EQ(ZRQUtil::HandleSelfFittingAlongAxis(rect, fitter, 0), 80.0f);
  // A missing rect gives size 0 and is not an error.
  EXPECT_FLOAT_EQ(ZRQUtil::HandleSelfFittingAlongAxis(nullptr, fitter, 0), 0.0f);
}
