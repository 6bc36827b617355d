// The character behaviours reached through a real drag: the hover search enters them, the release
// starts the one in front, and lifting the object again ends it.

#include <algorithm>

#include "sandbox/behaviours/characters/sandbox_behaviour_hold.h"
#include "sandbox/behaviours/characters/sandbox_character_behaviours.h"
#include "sandbox/behaviours/characters/tests/character_behaviour_fixture.h"
#include "sandbox/behaviours/objects/tests/object_behaviour_fixture.h"

namespace characters_test {
namespace {

class CharacterDragTest : public objects_test::ObjectBehaviourTest {
 protected:
  // Mum's hooks are attached before Activate, and the hand is added at (1, 0), the point where the
  // test lays its cup, so a lift and release without a move in between already ends at the hand.
  CharacterDragTest() {
    Sandbox::SandboxCharacterBehaviours::RegisterClasses();
    // Refuses every Contact pair, so that behaviour cannot win the release in place of the hold.
    Scripts()[BehaviourType::Contact].filter = [](SandboxSlot*, SandboxObject*) { return false; };
    ground = MakeObject("Ground", {0, -5}, {40, 1}, {}, nullptr, Tag::Ground);
    engine::OverwriteFromJson(Json{{"_maxObjectCount", -1}}, *ground->mainSlot());
    world->transform()->SetPosition({0, -10, 0});
    mum = NewObject("Mum", {0, 0, 0}, nullptr, {{"_variety", "Adult"}, {"_path", "Npc/Mum.prefab"}});
    NewSlot(mum, "Main", {0, 0, 0}, {1, 2}, {{"_isMain", true}});
    mum->gameObject()->AddComponent<CharacterHooks>();
    Activate(mum);
    hand = MakeSlot(mum, "HandR", Tag::Hand, {1, 0}, {0.5f, 0.5f});
  }
  ~CharacterDragTest() override { Sandbox::SandboxCharacterBehaviours::UnregisterClasses(); }

  SandboxObject* ground;
  SandboxObject* mum;
  SandboxSlot* hand;
};

TEST_F(CharacterDragTest, ACupReleasedAtTheRightHandIsHeldAndLiftingItAgainEndsTheHold) {
  SandboxObject* cup = Toy("Cup", {1, 0}, {{"hold", {{"isGiver", true}, {"holdAngle", 30}}}}, {0.4f, 0.4f});
  Take();
  objects_test::SandboxBehaviourDrag* drag = Lift(cup, {1, 0});
  drag->End();
  EXPECT_EQ(cup->belongSlot(), hand);
  EXPECT_TRUE(Sandbox::SandboxBehaviourTypes::Is(cup->currentBehaviour().get(), BehaviourType::Hold));
  const Lines held = Take();
  // Counts single lines instead of comparing the whole journal, because a drag may write other
  // lines as well.
  EXPECT_EQ(std::count(held.begin(), held.end(), "Mum.holdEnter:Mum<Cup"), 1);
  EXPECT_EQ(std::count(held.begin(), held.end(), "Mum.holdStart:Mum<Cup"), 1);
  host.StepSeconds(0.3f);
  // The right hand turns the cup by minus its holdAngle: -30 degrees, which Turned brings into [0,
  // 360) as 330.
  EXPECT_NEAR(Turned(cup->localEulerAngles()), 330.0f, 1e-2f);

  drag = Lift(cup, {1, 0});
  EXPECT_NE(cup->belongSlot(), hand);
  const Lines lifted = Take();
  EXPECT_EQ(std::count(lifted.begin(), lifted.end(), "Mum.holdEnd:Mum<Cup"), 1) << "the hand is empty by then";
  host.StepSeconds(0.3f);
  MoveTo(drag, {1, 0});
  // At x 6 the cup is well clear of the hand at x 1 but still over the ground, which is 40 wide
  // around x 0, so the release drops it there.
  MoveTo(drag, {6, 0});
  drag->End();
  EXPECT_EQ(cup->belongSlot(), ground->mainSlot());
}

}  // namespace
}  // namespace characters_test
