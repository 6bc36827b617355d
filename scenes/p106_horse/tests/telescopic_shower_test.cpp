// The telescopic shower: the head kept within reach, the hose's points, horses under the head
// touched as by a tool, clicks refused until the glide back ends, and the mended divisors.

#include <cmath>

#include "scenes/p106_horse/custom_action_after_drag_telescopic_shower.h"
#include "scenes/p106_horse/tests/stable_fixture.h"
#include "scenes/shared/tests/telescopic_shower_fixture.h"

namespace stable_test {
namespace {

using Shower = CustomActionAfterDragTelescopicShower;

// Shared setup for the shower tests. The inherited fixture supplies `head`, `stand`, `spray`,
// `hose`, `sounds` and `log`, and these stand for the shower that was built last.
class TelescopicShowerTest : public shared_test::TelescopicShowerFixture<StableFixture> {
 protected:
  // The holder at `outlet`, the head in it, the hose and the water; `limitDis` as given.
  Shower* Build(Vector3 outlet = {0, 0, 0}, float limitDis = 10.0f) {
    // The lambda sets the fields while the shower is being set up, before it checks its reach: a
    // test that passes 0 here already reads the mended value from `limitDis` when Build returns.
    return BuildShower<Shower>(Thing("Obj_P106_Shower", "Furniture", "", {outlet.x, outlet.y}), "Obj_P106_ShowerHead",
                               "HorseTool", [limitDis](Shower& shower) {
                                 shower.limitDis = limitDis;
                                 shower.elongationSound = "P106Horse_Elongation";
                                 shower.shortenSound = "P106Horse_Shorten";
                               });
  }
};

TEST_F(TelescopicShowerTest, TheHeadStopsAtItsReachOnTheLineTowardsTheFinger) {
  Shower* shower = Build();
  EXPECT_FALSE(spray->ActiveSelf());
  EXPECT_FALSE(hose->Enabled());
  shower->OnBeginDrag(Pointer());
  EXPECT_TRUE(hose->Enabled());
  EXPECT_TRUE(spray->ActiveSelf());
  // The finger lies on a 3-4-5 line, 15 units from the outlet, with a reach of 10. Scaling by
  // 10/15 puts the head at (6, 8).
  shower->DragTo({9, 12, 0});  // 15 units out
  EXPECT_NEAR(head->transform()->Position().x, 6.0f, 1e-4f);
  EXPECT_NEAR(head->transform()->Position().y, 8.0f, 1e-4f);
  shower->DragTo({3, 4, 0});  // within reach
  // Compared exactly, since a finger 5 units out needs no scaling and the head takes its position
  // unchanged.
  EXPECT_EQ(head->transform()->Position(), Vector3(3, 4, 0));
  // One pull-out sounds and reports once, however many moves the drag has.
  EXPECT_EQ(sounds.Count("P106Horse_Elongation"), 1);
  ASSERT_EQ(Events("interact").size(), 1u);
  EXPECT_EQ(Events("interact")[0], (Lines{"None", "2", "Objects/ShowerHead.prefab"}));
}

TEST_F(TelescopicShowerTest, TheHoseRunsFromTheOutletToJustShortOfTheHead) {
  Shower* shower = Build();
  shower->OnBeginDrag(Pointer());
  shower->DragTo({10, 0, 0});
  const std::vector<Vector3>& points = shower->positions();
  ASSERT_EQ(points.size(), 100u);
  EXPECT_EQ(points.front(), Vector3(0, 0, 0));
  EXPECT_EQ(hose->positions(), points);
  // The control points of a level pull of the full reach: the outlet, 0.5 below it, halfway at
  // -0.25, 0.5 above the head, the head. The last point is the curve at t = 0.99.
  const Vector3 c[5] = {{0, 0, 0}, {0, -0.5f, 0}, {5, -0.25f, 0}, {10, 0.5f, 0}, {10, 0, 0}};
  // Evaluates the quartic Bezier curve by hand. The weights are the 1-4-6-4-1 Bernstein terms and
  // add up to 1, which gives a last point of about (9.997, 0.019).
  const float t = 0.99f, u = 1 - t;
  const float w[5] = {u * u * u * u, 4 * t * u * u * u, 6 * t * t * u * u, 4 * t * t * t * u, t * t * t * t};
  Vector3 expected;
  for (int i = 0; i < 5; ++i) expected = expected + c[i] * w[i];
  EXPECT_NEAR(points.back().x, expected.x, 1e-4f);
  EXPECT_NEAR(points.back().y, expected.y, 1e-4f);
  EXPECT_NE(points.back(), Vector3(10, 0, 0));
}

// Each case would put a zero or a negative number into the hose's arithmetic, and a single NaN or
// infinity in its points fails the test.
TEST_F(TelescopicShowerTest, AnOutletAtTheReachsHeightAndAReachOfZeroDrawAFiniteHose) {
  struct Case {
    const char* name;
    Vector3 outlet;
    float limitDis;
  };
  for (const Case& c : {Case{"outlet at limitDis", {0, 10, 0}, 10.0f}, Case{"reach of zero", {0, 0, 0}, 0.0f},
                        Case{"negative reach", {0, 0, 0}, -2.0f}}) {
    Shower* shower = Build(c.outlet, c.limitDis);
    EXPECT_EQ(shower->limitDis, 10.0f) << c.name;
    shower->OnBeginDrag(Pointer());
    // The offset (4, -3) is 5 units long, within the mended reach of 10, so the head must land
    // exactly there in each case.
    shower->DragTo({c.outlet.x + 4, c.outlet.y - 3, 0});
    for (const Vector3& p : shower->positions()) ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << c.name;
    EXPECT_EQ(head->transform()->Position(), Vector3(c.outlet.x + 4, c.outlet.y - 3, 0)) << c.name;
    shower->OnEndDrag(Pointer());
  }
  EXPECT_TRUE(log.Contains("limitDis 0.000000 is not positive; taken as 10"));
}

TEST_F(TelescopicShowerTest, AHorseUnderTheHeadIsGroomedOnceAndOneLeavingEndsItsContactThatFrame) {
  Shower* shower = Build();
  SandboxObject* horse = Horse("Obj_P106_Horse001", {5, 0});
  // An object that is not a horse, for the head to move onto later: it must not be counted as one.
  Thing("Bucket", "Furniture", "", {-5, 0});
  shower->OnBeginDrag(Pointer());
  shower->DragTo({5, 0, 0});
  host.Step();
  EXPECT_EQ(Needs(horse)->operatingSandboxObject(), head);
  host.StepSeconds(1.5f);
  EXPECT_EQ(Spawned("Particles/Prefabs/p106/P106_HorseHappy.prefab"), 1) << "groomed once";
  EXPECT_EQ(shower->horseCount(), 1u);

  // Ends the first contact by hand, so that the second pull starts from a horse nobody is
  // touching.
  Needs(horse)->EndCustomActionContact(horse->mainSlot(), head, nullptr);
  shower->OnEndDrag(Pointer());
  // Longer than the glide back, which takes 0.25 s, so the head is at rest before it is pulled out
  // again.
  host.StepSeconds(0.5f);
  shower->OnBeginDrag(Pointer());
  shower->DragTo({5, 0, 0});
  host.Step();
  // Asserted first, because the null check after the move would prove nothing if the contact had
  // never begun.
  ASSERT_EQ(Needs(horse)->operatingSandboxObject(), head);
  shower->DragTo({-5, 0, 0});  // over the bucket
  host.Step();
  EXPECT_EQ(Needs(horse)->operatingSandboxObject(), nullptr);
  EXPECT_EQ(shower->horseCount(), 0u);
}

TEST_F(TelescopicShowerTest, ClicksAreRefusedFromThePullOutUntilTheGlideBackEnds) {
  Shower* shower = Build({1, 1, 0});
  // Remembered before the drag, to check that the head ends up under the same parent it started
  // from.
  engine::Transform* holder = head->transform()->Parent();
  EXPECT_FALSE(head->clickPredicate);
  shower->OnBeginDrag(Pointer());
  // Both predicates must be set before they are called below. An empty one means that clicks are
  // not restricted.
  ASSERT_TRUE(head->clickPredicate && stand->clickPredicate);
  EXPECT_FALSE(head->clickPredicate());
  EXPECT_FALSE(stand->clickPredicate());
  shower->DragTo({5, 1, 0});
  shower->OnEndDrag(Pointer());
  EXPECT_TRUE(shower->isShrinkBack());
  // The head starts 4 units from the outlet, at x = 5 against x = 1. One frame of 0.125 s is half
  // of the glide, hence x = 3, and the predicates must still be in place.
  host.Step(1, 0.125f);
  EXPECT_NEAR(head->transform()->Position().x, 3.0f, 1e-4f) << "halfway back";
  EXPECT_TRUE(head->clickPredicate);
  host.Step(1, 0.125f);
  EXPECT_FALSE(shower->isShrinkBack());
  EXPECT_EQ(head->transform()->Parent(), holder);
  EXPECT_EQ(head->transform()->Position(), holder->Position());
  EXPECT_FALSE(head->clickPredicate);
  EXPECT_FALSE(stand->clickPredicate);
  EXPECT_FALSE(spray->ActiveSelf());
  EXPECT_FALSE(hose->Enabled());
  EXPECT_EQ(sounds.Count("P106Horse_Shorten"), 1);
  // At rest a click on the shower's slot switches the water.
  stand->mainSlot()->onClick().Invoke();
  EXPECT_TRUE(spray->ActiveSelf());
}

}  // namespace
}  // namespace stable_test
