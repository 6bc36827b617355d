// Landing on the ground: what the ground accepts, the vertical fall at 15 units a second around
// obstacles, the drawing order, the landing and the silent restore.

#include <cmath>

#include "sandbox/behaviours/objects/tests/object_behaviour_fixture.h"

namespace objects_test {
namespace {

// Drops objects onto a ground covering y 0 to 2 and follows them from release to rest. GroundOf
// looks up the behaviour for an object, and Land enters and starts it, with a target point when
// the test gives one. The drawing order is set when the fall starts; hooks, the save and the
// bounce come when the host's time has reached the fall's end. A restore goes through
// DeserializeStart instead and skips all of that.
class GroundTest : public ObjectBehaviourTest {
 protected:
  GroundTest() {
    ground = MakeObject("Ground", {0, 1}, {40, 2}, {}, nullptr, Tag::Ground);
    engine::OverwriteFromJson(Json{{"_maxObjectCount", 2}}, *ground->mainSlot());
    Record(ground);
  }
  SandboxBehaviourGround* GroundOf(SandboxObject* obj) const {
    return dynamic_cast<SandboxBehaviourGround*>(
        SandboxBehaviourManager::GetBehaviour(BehaviourType::Ground, ground->mainSlot(), obj));
  }
  // Enter has to come before Start, as in a real release. Without a target Start gets null and the
  // landing height comes from where the object is. The arguments live on this function's stack and
  // are gone once it returns.
  SandboxBehaviourGround* Land(SandboxObject* obj, std::optional<Vector2> target = std::nullopt) {
    SandboxBehaviourGround* g = GroundOf(obj);
    BehaviourArgs args;
    if (target) args.targetWorldPosition = *target;
    g->Enter(nullptr);
    g->Start(target ? &args : nullptr, nullptr);
    return g;
  }

  SandboxObject* ground;
};

// The band ends at y 2, so A at 1.5 is over it and B at 5 is not. Landing both uses up the two
// places, which is why C is refused although it lies inside the band.
TEST_F(GroundTest, TheGroundTakesObjectsOverItUntilItIsFull) {
  SandboxObject* a = MakeObject("A", {0, 1.5f});
  SandboxObject* b = MakeObject("B", {0, 5});
  EXPECT_EQ(SandboxBehaviourManager::GetBehaviour(BehaviourType::Ground, a->mainSlot(), b), nullptr);
  EXPECT_TRUE(GroundOf(a)->Overlap());
  EXPECT_FALSE(GroundOf(b)->Overlap());
  EXPECT_TRUE(GroundOf(a)->IsEnabled());
  Land(a);
  Land(b);
  SandboxObject* c = MakeObject("C", {1, 1});
  EXPECT_FALSE(GroundOf(c)->IsEnabled());
}

TEST_F(GroundTest, TheObjectFallsStraightDownAtFifteenUnitsASecondToJustBelowTheLandingPoint) {
  struct Case {
    Vector2 from;
    std::optional<Vector2> target;
    float endY;
  };
  const Case cases[] = {
      {{2, 8}, Vector2(7, 2), 1.999f},   // a drop cast's hit point: only its height counts
      {{2, 1.5f}, std::nullopt, 1.499f},  // released in the ground band: it sinks by 0.001
      {{2, 8}, Vector2(2, -1), 0.0f},     // never below 0
  };
  for (const Case& c : cases) {
    SandboxObject* toy = MakeObject("Toy", c.from);
    // The target height is lowered by 0.001 and kept at 0 or more. From y 8 to 1.999 the fall
    // takes 6.001 / 15 = 0.4 s; sinking by 0.001 takes next to nothing, so the 0.2 s turn sets the
    // duration.
    SandboxBehaviourGround* g = Land(toy, c.target);
    // The fall at 15 units a second, beside the 0.2 s turn back upright.
    EXPECT_NEAR(g->tween.Duration(), std::max(std::fabs(c.from.y - c.endY) / 15.0f, 0.2f), 1e-4f);
    // The order is the height times -1000, so 1.999 gives -1999 and 0 gives 0: what stands lower
    // is drawn further in front. It is already set while the object is still falling.
    EXPECT_EQ(toy->order(), -static_cast<int>(std::lround(c.endY * 1000.0f))) << c.endY;
    EXPECT_EQ(toy->belongSlot(), ground->mainSlot());
    EXPECT_EQ(toy->transform()->Parent(), nullptr);
    host.StepSeconds(g->tween.Duration() + 0.4f);
    EXPECT_NEAR(toy->localPosition().x, 2.0f, 1e-5f);
    EXPECT_NEAR(toy->localPosition().y, c.endY, 1e-3f);
    // Gives the place in the ground's slot back before the object is destroyed.
    g->End();
    engine::Object::DestroyImmediate(toy->gameObject());
    host.StepSeconds(0.3f);
  }
}

TEST_F(GroundTest, AnObjectLandingInAnotherOnesStandingAreaLandsAtItsBottomInFront) {
  SandboxObject* house = MakeObject("House", {0, 3});
  house->gameObject()->AddComponent<engine::BoxCollider2D>()->SetSize({4, 2});  // territory: y 2 to 4
  SandboxObject* toy = MakeObject("Toy", {1, 6});
  // The point (1, 3) is inside the house's area, so the toy is moved down to the area's bottom at
  // 2, less the usual 0.001.
  SandboxBehaviourGround* g = Land(toy, Vector2(1, 3));
  host.StepSeconds(g->tween.Duration() + 0.01f);
  EXPECT_NEAR(toy->localPosition().y, 1.999f, 1e-3f);
  EXPECT_GT(toy->order(), house->order());
}

TEST_F(GroundTest, LandingRunsTheObjectsHooksSavesItBouncesAndLetsADollStand) {
  RecordDollReactions();
  SandboxObject* mum = MakeObject("Mum", {0, 6}, {1, 1}, {{"_variety", "Adult"}});
  Record(mum);
  Take();
  SandboxBehaviourGround* g = Land(mum, Vector2(0, 2));
  // Nothing is reported during the fall; the hook, the save and the doll's reactions wait for the
  // landing.
  EXPECT_TRUE(Take().empty());
  host.StepSeconds(g->tween.Duration() + 0.01f);
  // Its own hooks, not the ground's.
  EXPECT_EQ(Take(), Lines{"Mum.afterGround:Ground<Mum"});
  EXPECT_EQ(reactions, (Lines{"Mum.body2", "Mum.voice"}));
  EXPECT_EQ(mum->objectSerializeInfo().BelongSlotInfo->BehaviourType, "Sandbox.SandboxBehaviourGround");
  EXPECT_EQ(Saves(), 1);
  // Looks for the peak frame by frame. The true peak may fall between two frames, so the lower
  // bound stays well under 0.3.
  float top = 0;
  for (int i = 0; i < 20; ++i) {
    host.Step();
    top = std::max(top, mum->transform()->LocalPosition().y);
  }
  // From 4 units high: the stronger bounce, up to 0.3.
  EXPECT_GT(top - 1.999f, 0.22f);
  EXPECT_LE(top - 1.999f, 0.301f);
  g->End();
  EXPECT_EQ(Take(), Lines{"Mum.afterGroundEnd:Ground<Mum"});
  EXPECT_EQ(mum->belongSlot(), nullptr);
  EXPECT_TRUE(ground->mainSlot()->objects().empty());
}

TEST_F(GroundTest, ARestorePutsTheObjectBackWithItsOrderAndNothingElse) {
  SandboxObject* toy = MakeObject("Toy", {0, 6});
  Record(toy);
  // The saved height is used as it is, without the 0.001 taken off in a fall: 1.25 gives the order
  // -1250.
  toy->objectSerializeInfo().LocalPosition = Sandbox::Vec2T{3.0f, 1.25f};
  Take();
  GroundOf(toy)->DeserializeStart();
  EXPECT_EQ(toy->belongSlot(), ground->mainSlot());
  EXPECT_NEAR(toy->localPosition().x, 3.0f, 1e-5f);
  EXPECT_EQ(toy->order(), -1250);
  // Half a second would be enough for a fall or a bounce to show, and the height must not have
  // moved.
  host.StepSeconds(0.5f);
  EXPECT_NEAR(toy->localPosition().y, 1.25f, 1e-5f);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(Saves(), 0);
}

}  // namespace
}  // namespace objects_test
