// The ball pool on the real 3D physics: the fill (templates drawn or counted, the block of 11 x 3
// per layer, dead balls made bouncy a second later), a ball's depth, drawing order and bounds, its
// fade after 3.5 s out of bounds in all and 3 s after each return, the push-aside sphere of what
// is put in, and 200 balls settling within the pool.

#include <cmath>

#include "engine/physics3d/box_collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/sphere_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "scenes/p153_gift/sea_ball_pool.h"
#include "scenes/p153_gift/tests/gift_fixture.h"

namespace gift_test {
namespace {

using Pool = SeaBallPoolController;
using engine::Vector3;

// Runs the pool and its balls on real physics, with ball templates and a pool of box walls built
// in code. Most tests build a pool with MakePool(), step past the fill delay and look at the balls
// it made, while LoneBall() gives a single ball without a body, so its bounds timer and fade can
// be followed without anything moving it. The pure functions for block position, depth, order and
// bounds are checked by tables. Lengths and bounds are in the space of the pool's origin, which
// lets the same limits serve a scaled pool.
class SeaBallPoolTest : public GiftToyTest {
 protected:
  SeaBallPoolTest() {
    for (int n = 0; n < 4; ++n) ballTemplates.push_back(BallTemplate(n));
    GameObject* sphere = engine::ObjectTemplate::Create("Collider");
    sphere->AddComponent<engine::SphereCollider>();
    // A kinematic body is not moved by forces or by the balls it meets, so the sphere follows what
    // carries it and pushes the balls aside.
    sphere->AddComponent<engine::Rigidbody>()->isKinematic = true;
    content[Pool::kColliderPath] = sphere;
  }
  static GameObject* BallTemplate(int n) {
    GameObject* ball = engine::ObjectTemplate::Create("Ball" + std::to_string(n));
    // The diameter of 0.56 is less than the pool's spacing of 0.6, so neighbours in the block
    // start 0.04 apart and do not burst away from an overlap. A larger radius would need a wider
    // spacing.
    ball->AddComponent<engine::SphereCollider>()->SetRadius(0.28f);
    ball->AddComponent<engine::Rigidbody>()->freezeRotation = true;
    auto* group = ball->AddComponent<engine::SortingGroup>();
    GameObject* picture = GameObject::Create("Sprite", ball->transform());
    auto* sprite = picture->AddComponent<engine::SpriteRenderer>();
    auto* seaBall = ball->AddComponent<SeaBall>();
    seaBall->group = group;
    seaBall->sprite = sprite;
    return ball;
  }
  // The pool at the origin: a floor falling at 45 degrees toward the back, four walls, the block
  // of new balls above it.
  Pool* MakePool(int templates, bool rand = true, std::vector<int> counts = {}, bool walls = true, float scale = 1.0f) {
    SandboxObject* obj = MakeObject("Pool", {0, 0}, {9, 3}, {{"_variety", "SeaBallPool"}});
    obj->gameObject()->SetActive(false);
    GameObject* origin = GameObject::Create("Origin", obj->transform());
    // Walls, block and balls hang under the origin, so this one scale shrinks the whole pool while
    // the local numbers stay the same.
    origin->transform()->SetLocalScale({scale, scale, scale});
    GameObject* block = GameObject::Create("Create", origin->transform());
    block->transform()->SetLocalPosition({0, 1.2f, 1.2f});
    if (walls) {
      // The floor's centre lies at slope depth (1.25 - 1.25) x 0.707 = 0 and its upper face 0.1
      // above that. A ball of radius 0.28 thus rests at a depth of about 0.38, clear of the 0.2
      // that counts as out.
      Wall(origin, {0, -1.25f, 1.25f}, {12, 0.2f, 3.6f}, {45, 0, 0});
      Wall(origin, {0, 0, 2.6f}, {12, 12, 0.2f});
      Wall(origin, {0, 0, -0.1f}, {12, 12, 0.2f});
      // The inner faces of the side walls are at x = -4.5 and 4.5, so the centre of a ball inside
      // stays within the sideways bounds.
      Wall(origin, {-4.6f, 0, 1.25f}, {0.2f, 12, 3});
      Wall(origin, {4.6f, 0, 1.25f}, {0.2f, 12, 3});
    }
    auto* pool = obj->gameObject()->AddComponent<Pool>();
    pool->originPos = origin->transform();
    pool->creatPos = block->transform();
    pool->rand = rand;
    pool->counts = std::move(counts);
    for (int n = 0; n < templates; ++n) pool->prefabs.push_back(ballTemplates[static_cast<size_t>(n)]);
    // The pool starts with its references set, but fills only after kFillDelay of 0.2 s. Until
    // then a test may still change maxCount, as several do right after MakePool().
    obj->gameObject()->SetActive(true);
    return pool;
  }
  static void Wall(GameObject* origin, Vector3 at, Vector3 size, Vector3 euler = {}) {
    GameObject* wall = GameObject::Create("Wall", origin->transform());
    wall->transform()->SetLocalPosition(at);
    wall->transform()->SetLocalEulerAngles(euler);
    wall->AddComponent<engine::BoxCollider>()->SetSize(size);
  }
  // A lone ball, no body, checked against an origin at the world's origin.
  SeaBall* LoneBall(Vector3 at) {
    // The origin is made once and shared by the lone balls of a test. Its reset point at (0, 5, 1)
    // is what the expected return position is computed from.
    if (!lonePool) {
      lonePool = GameObject::Create("Origin");
      GameObject* reset = GameObject::Create("Reset", lonePool->transform());
      reset->transform()->SetPosition({0, 5, 1});
    }
    GameObject* go = GameObject::Create("Ball");
    go->transform()->SetPosition(at);
    auto* group = go->AddComponent<engine::SortingGroup>();
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    auto* ball = go->AddComponent<SeaBall>();
    ball->group = group;
    ball->sprite = sprite;
    ball->origin = lonePool->transform();
    ball->reset = lonePool->transform()->Find("Reset");
    return ball;
  }
  static int InBounds(const Pool* pool) {
    int in = 0;
    for (const engine::Ref<SeaBall>& ball : pool->balls) {
      if (!ball) continue;
      // Measures in the origin's own space, so a pool drawn at a third of its size is held to the
      // same bounds as a full one.
      const Vector3 d = pool->originPos->InverseTransformPoint(ball->transform()->Position());
      in += !SeaBall::OutOfBounds(d.x, d.z, SeaBall::SlopeDepth(d.z, d.y));
    }
    return in;
  }

  std::vector<GameObject*> ballTemplates;
  GameObject* lonePool = nullptr;
};

TEST_F(SeaBallPoolTest, AnEmptyTemplateListMakesNoBallAndLeavesTheMaterialDead) {
  Pool* pool = MakePool(0);
  // Long enough for the fill at 0.2 s and the change to bouncy a second later, so a material still
  // dead here stays that way because no ball was made.
  host.StepSeconds(2.0f);
  EXPECT_TRUE(pool->balls.empty());
  EXPECT_EQ(pool->physicMaterial->bounciness, 0.0f);
}

TEST_F(SeaBallPoolTest, BallsComeAfterAFifthOfASecondAndBounceASecondLater) {
  Pool* pool = MakePool(2);
  pool->maxCount = 40;
  // 0.15 s is short of the fill delay of 0.2 s and the next 0.1 s passes it. The full second
  // further down then passes 1.2 s, when the balls turn bouncy.
  host.StepSeconds(0.15f);
  EXPECT_TRUE(pool->balls.empty());
  host.StepSeconds(0.1f);
  ASSERT_EQ(pool->balls.size(), 40u) << "all in the same frame";
  EXPECT_EQ(pool->physicMaterial->bounciness, 0.0f);
  const engine::Collider* shape = pool->balls[0]->GetComponent<engine::Collider>();
  EXPECT_EQ(shape->sharedMaterial.Get(), pool->physicMaterial.Get()) << "every ball shares the pool's material";
  EXPECT_EQ(pool->balls[0]->transform()->Parent(), pool->originPos.Get());
  host.StepSeconds(1.0f);
  EXPECT_EQ(pool->physicMaterial->bounciness, 1.0f);
}

TEST_F(SeaBallPoolTest, CountedModeCyclesOverTheCountsAndFallsBackOnTheFirstTemplate) {
  Pool* pool = MakePool(2, false, {1, 3});
  host.StepSeconds(0.3f);
  // In counted mode the total comes from the counts, 1 + 3 = 4, and replaces the default of 200.
  EXPECT_EQ(pool->maxCount, 4);
  ASSERT_EQ(pool->balls.size(), 4u);
  std::vector<std::string> names;
  for (const engine::Ref<SeaBall>& ball : pool->balls) names.push_back(ball->gameObject()->Name());
  // The counts fix the total, not the exact mix. The third ball is a Ball0 again although its
  // count of 1 is used up, since the first template is the fallback.
  EXPECT_EQ(names, (std::vector<std::string>{"Ball0(Clone)", "Ball1(Clone)", "Ball0(Clone)", "Ball1(Clone)"}));
}

TEST_F(SeaBallPoolTest, TheBlockFillsElevenColumnsThenThreeRowsThenALayerUp) {
  struct Case {
    int i;
    Vector3 offset;
  };
  // With i = 199, the last ball of a full pool: column 199 % 11 = 1 gives x = (1 - 5) x 0.6 =
  // -2.4, row 18 % 3 = 0 gives z = -0.6, and layer 199 / 33 = 6 gives y = 3.6.
  for (const Case& c : {Case{0, {-3, 0, -0.6f}}, Case{10, {3, 0, -0.6f}}, Case{11, {-3, 0, 0}}, Case{32, {3, 0, 0.6f}},
                        Case{33, {-3, 0.6f, -0.6f}}, Case{199, {-2.4f, 3.6f, -0.6f}}}) {
    SCOPED_TRACE(c.i);
    const Vector3 at = Pool::BlockOffset(c.i);
    EXPECT_NEAR(at.x, c.offset.x, 1e-5f);
    EXPECT_NEAR(at.y, c.offset.y, 1e-5f);
    EXPECT_NEAR(at.z, c.offset.z, 1e-5f);
  }
}

TEST_F(SeaBallPoolTest, DepthOrderAndBoundsOfPointsAroundTheOrigin) {
  struct Case {
    float y, z;
    float b;
    int order;
  };
  const std::vector<Case> cases = {
      {1, 1, 1.4142135f, -1414},    // above the floor, deep in the pool
      {0, 2, 1.4142135f, -1414},    // on the level of the origin, further back
      {-1, 1, 0, 0},                // on the floor
      {1, -1, 0, 0},                // in front of the origin, above it: on the front wall's plane
      {-1, -1, 0, 0},               // in front of and below the origin, on the diagonal
      {-0.5f, -1, -0.35355339f, 353},  // in front of the origin, less far below
      {2, 0, 1.4142135f, -1414},    // straight above the origin
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.y) + "," + std::to_string(c.z));
    // SlopeDepth takes z first, while the cases list y first. From the origin backwards the
    // expected depth is (y + z) x 0.7071, but in front of and below the origin that sum does not
    // hold: (-1, -1) gives 0, not -1.414.
    const float b = SeaBall::SlopeDepth(c.z, c.y);
    EXPECT_NEAR(b, c.b, 1e-5f);
    // The order is the depth in thousandths, negated and cut toward zero: 1.4142 becomes -1414.
    // Deeper balls get lower numbers and so are drawn behind nearer ones.
    EXPECT_EQ(SeaBall::DrawingOrder(b, 0), c.order);
  }
  EXPECT_EQ(SeaBall::DrawingOrder(0.5f, 1.0f), -1500) << "the origin's depth counts";
  EXPECT_EQ(SeaBall::DrawingOrder(0.0005f, 0), 0) << "toward zero";
  // The arguments are the sideways distance, the depth z and the slope depth. The checks enclose
  // the limits from both sides: 3.25 is in and 3.26 out, z = -0.1 is in and -0.11 out.
  EXPECT_TRUE(SeaBall::OutOfBounds(0, 1, 0.2f)) << "on the floor's edge is out";
  EXPECT_FALSE(SeaBall::OutOfBounds(0, 1, 3.25f)) << "at the top's edge is in";
  EXPECT_TRUE(SeaBall::OutOfBounds(0, 1, 3.26f));
  EXPECT_TRUE(SeaBall::OutOfBounds(4.6f, 1, 1));
  EXPECT_TRUE(SeaBall::OutOfBounds(0, -0.11f, 1));
  EXPECT_FALSE(SeaBall::OutOfBounds(-4.5f, -0.1f, 1));
}

TEST_F(SeaBallPoolTest, ABallFadesAfterThreeAndAHalfSecondsOutInAllThenAfterThreeAfterEachReturn) {
  // At y = 1, z = -1 the ball is out twice over, in front of the pool and at slope depth 0.
  SeaBall* ball = LoneBall({0, 1, -1});
  const Vector3 out{0, 1, -1}, in{0, 1, 1};
  host.StepSeconds(2.0f);
  ball->transform()->SetPosition(in);
  host.StepSeconds(1.0f);
  // 3.5 s less 2 s outside leaves 1.5 s, and the second spent inside takes nothing off. The slack
  // of 0.11 allows for bounds that are checked at intervals rather than continuously.
  EXPECT_NEAR(ball->returnTimer, 1.5f, 0.11f) << "time in bounds does not refill it";
  ball->transform()->SetPosition(out);
  // 1.35 s stays under the remaining 1.5 s and the next 0.2 s goes over it, so the start of the
  // fade is caught between the two checks.
  host.StepSeconds(1.35f);
  EXPECT_FALSE(ball->isFading);
  host.StepSeconds(0.2f);
  EXPECT_TRUE(ball->isFading);
  host.StepSeconds(0.3f);
  EXPECT_LT(ball->sprite->color().a, 1.0f);
  host.StepSeconds(0.3f);
  EXPECT_FALSE(ball->isFading);
  EXPECT_EQ(ball->sprite->color(), engine::Color(1, 1, 1, 1));
  const Vector3 back = ball->transform()->Position();
  // The reset point is at y = 5, so the ball returns at 3.5, with x spread by up to 1 to either
  // side. There its slope depth is (3.5 + 1) x 0.707 = 3.18, just inside the limit of 3.25, so the
  // new 3 s do not start running by themselves.
  EXPECT_NEAR(back.y, 3.5f, 1e-4f) << "1.5 below the reset point";
  EXPECT_LE(std::fabs(back.x), 1.0f);
  EXPECT_NEAR(back.z, 1.0f, 1e-4f);
  EXPECT_NEAR(ball->returnTimer, 3.0f, 0.11f);
  ball->transform()->SetPosition(out);
  host.StepSeconds(2.85f);
  EXPECT_FALSE(ball->isFading);
  host.StepSeconds(0.2f);
  EXPECT_TRUE(ball->isFading);
}

TEST_F(SeaBallPoolTest, ADollPutInCarriesAShrinkingSphereAndOneTakenOutEarlyLosesIt) {
  Pool* pool = MakePool(1);
  // Set before the fill delay is over, so no balls are made and only the sphere is under test.
  pool->maxCount = 0;
  host.Step();
  SandboxSlot* slot = pool->GetComponent<SandboxObject>()->mainSlot();
  SandboxObject* doll = Toy("Doll", {0, 1});
  // The hooks are called in the order of a real place: the one before it hangs the sphere on the
  // doll at full radius, the one after it plays the sound and starts the shrinking.
  pool->StartCustomActionBeforePlace(slot, doll, nullptr);
  engine::Transform* sphere = doll->transform()->Find("SeaBallCol");
  ASSERT_NE(sphere, nullptr);
  auto* shape = sphere->gameObject()->GetComponent<engine::SphereCollider>();
  EXPECT_EQ(shape->radius(), 2.0f);
  EXPECT_TRUE(sphere->gameObject()->GetComponent<engine::Rigidbody>()->isKinematic);
  pool->StartCustomActionAfterPlace(slot, doll, nullptr);
  EXPECT_EQ(Played("P153Gift_SeaBall").size(), 1u);
  // Halfway through the 1 s of shrinking the radius must lie strictly between its ends; 0.6 s more
  // passes the end, when the sphere is removed.
  host.StepSeconds(0.5f);
  EXPECT_GT(shape->radius(), 0.0f);
  EXPECT_LT(shape->radius(), 2.0f);
  host.StepSeconds(0.6f);
  EXPECT_EQ(doll->transform()->Find("SeaBallCol"), nullptr) << "gone once shrunk";

  pool->StartCustomActionBeforePlace(slot, doll, nullptr);
  pool->StartCustomActionAfterPlace(slot, doll, nullptr);
  host.StepSeconds(0.3f);
  // Comes 0.3 s into the shrinking, so the sphere has to be removed by this call and not by the
  // end of the tween.
  pool->EndCustomActionAfterPlace(slot, doll, nullptr);
  host.Step();
  EXPECT_EQ(doll->transform()->Find("SeaBallCol"), nullptr) << "taken out early, the sphere goes";
  // Runs past the moment when the interrupted shrinking would have ended, so a tween still working
  // on the removed sphere would have time to show up in the log.
  host.StepSeconds(1.0f);
  EXPECT_TRUE(log.Entries().empty() || Count("Error") == 0);
}

TEST_F(SeaBallPoolTest, TwoHundredBallsSettleWithinThePoolAlsoWhenItIsDrawnSmaller) {
  for (float scale : {1.0f, 1.0f / 3.0f}) {
    SCOPED_TRACE(scale);
    // The templates are drawn at random, but the fixture seeds the generator, which keeps the
    // draws repeatable from run to run.
    Pool* pool = MakePool(4, true, {}, true, scale);
    host.StepSeconds(0.25f);
    ASSERT_EQ(pool->balls.size(), 200u);
    host.StepSeconds(5.0f);
    EXPECT_GE(InBounds(pool), 190) << "at least 95 % lie within bounds";
    // Both pools stand at the same place, so the first one has to be gone with its walls and balls
    // before the second fills.
    engine::Object::DestroyImmediate(pool->gameObject());
    host.Step();
  }
}

TEST_F(SeaBallPoolTest, ThePoolAsksForItsSphere) {
  Pool* pool = MakePool(0);
  std::vector<std::string> assets;
  pool->GetRequiredAssets(assets);
  EXPECT_EQ(assets, (std::vector<std::string>{Pool::kColliderPath}));
}

}  // namespace
}  // namespace gift_test
