// Rail-dragged toys and the hair cart: the object follows the finger between its limits, the limit
// sound, the rolling and stop sounds, the wheels' turn, the saved place after a reload, and the
// cart's fixed rail, curtain and saved place.

#include "scenes/hair_machines/tests/rail_fixture.h"

#include "state/sandbox_extensions.h"

namespace hair_machines_test {
namespace {

class RestrictedDragTest : public RailTest {
 protected:
  // Ready for Press: activated, with one frame run. The reload test calls MakeToy itself for its
  // second toy, because the saved record has to go in before activation.
  Toy StartedToy(engine::Transform* parent, float x, const std::string& limitSound = "Toy_Limit") {
    Toy t = MakeToy(parent, x, limitSound);
    Activate(t.obj);
    host.Step(1);
    return t;
  }
};

TEST_F(RestrictedDragTest, TheToyStopsAtItsLimitWithTheLimitSoundOnceUntilItHasBeenBackInside) {
  Toy t = StartedToy(world->transform(), 0.0f);
  Press(t.area, 0.0f);
  MoveTo(1.0f);
  EXPECT_NEAR(t.obj->transform()->Position().x, 1.0f, 1e-3f) << "it follows the finger";
  // The finger passes 2, 3, 4 and 5, so the toy is held at 3 from the second frame on.
  MoveTo(5.0f);
  EXPECT_NEAR(t.obj->transform()->Position().x, 3.0f, 1e-4f);
  EXPECT_TRUE(t.drag->isAtLimittedPos());
  MoveTo(6.0f);
  EXPECT_EQ(Played("Toy_Limit"), 1) << "pushing on plays it once";
  // Going back to 2 clears the flag, which is what lets the sound play a second time at the left
  // end.
  MoveTo(2.0f);
  EXPECT_FALSE(t.drag->isAtLimittedPos());
  MoveTo(-4.0f, 8);
  EXPECT_NEAR(t.obj->transform()->Position().x, -1.0f, 1e-4f);
  EXPECT_EQ(Played("Toy_Limit"), 2) << "again after it has been inside";
}

TEST_F(RestrictedDragTest, AFirstDragStraightIntoALimitIsSilentAndAnEmptyLimitSoundNeverSetsTheFlag) {
  Toy t = StartedToy(world->transform(), 0.0f);
  // Without the held frame, and with a single step to 5, no frame of the drag finds the toy inside
  // its rail, so the flag it starts with is not cleared and the limit stays silent.
  Press(t.area, 0.0f, false);
  MoveTo(5.0f, 1);
  EXPECT_EQ(Played("Toy_Limit"), 0) << "the toy counts as at a limit from its start";
  Release(t.area);

  Toy quiet = StartedToy(world->transform(), 10.0f, "");
  Press(quiet.area, 10.0f);
  // This rail runs from 9 to 13. The stop at 11 clears the starting flag first, so a false flag at
  // 13 shows that reaching the limit did not set it.
  MoveTo(11.0f);
  MoveTo(16.0f);
  EXPECT_NEAR(quiet.obj->transform()->Position().x, 13.0f, 1e-4f);
  EXPECT_FALSE(quiet.drag->isAtLimittedPos());
}

TEST_F(RestrictedDragTest, TheRollingSoundEndsAfterTenStillFramesOrAtALimitAndStartsAgainWithAMove) {
  Toy t = StartedToy(world->transform(), 0.0f);
  Press(t.area, 0.0f);
  MoveTo(1.0f);
  EXPECT_EQ(sounds.played, (Lines{"Toy_Stop", "Toy_Roll"}));
  Hold(9);
  EXPECT_EQ(Played("Toy_Stop"), 1) << "nine still frames are not enough";
  // Twelve still frames in all, past the ten after which the sound ends.
  Hold(3);
  EXPECT_EQ(sounds.played, (Lines{"Toy_Stop", "Toy_Roll", "Toy_Stop"}));
  MoveTo(1.5f);
  EXPECT_EQ(Played("Toy_Roll"), 2) << "the stop sound comes first, then the rolling one";
  MoveTo(6.0f);
  Hold(1);
  // Two of the stops come from the two starts, one from the still frames and one from the limit.
  EXPECT_EQ(Played("Toy_Stop"), 4) << "the limit ends it while the finger keeps pushing";
  EXPECT_FALSE(t.drag->drag.isPlayingSound);
}

TEST_F(RestrictedDragTest, TheEndOfTheDragSavesTheToyAndStopsTheSoundOnce) {
  Toy t = StartedToy(world->transform(), 0.0f);
  Press(t.area, 0.0f);
  MoveTo(2.0f);
  Release(t.area);
  EXPECT_EQ(Played("Toy_Stop"), 2);
  // Twelve frames outlast the ten-frame wait, so a watcher still running would show up as a third
  // stop.
  Hold(12);
  EXPECT_EQ(Played("Toy_Stop"), 2) << "the watcher does not stop it a second time";
  float x = 0;
  // The key joins the slot's name, the serialization class and the field, as the cart's "Main_"
  // key does, so it changes with the slot's name.
  EXPECT_TRUE(Sandbox::Extensions::GetExtraData(t.obj->objectSerializeInfo(), "Rail_RestrictedDragSerialization_HCx", x));
  EXPECT_NEAR(x, 2.0f, 1e-3f);
  EXPECT_EQ(analytics.front(), (Lines{"interact", "P102", "2", "Objects/Obj_RailToy.prefab"}));
  const Vector3 before = t.obj->transform()->Position();
  MoveTo(0.0f);
  EXPECT_EQ(t.obj->transform()->Position(), before) << "a released finger moves nothing";
}

TEST_F(RestrictedDragTest, AWheelOfRadiusHalfAUnitTurnsOneRadianPerHalfUnitRolled) {
  Toy t = StartedToy(world->transform(), 0.0f);
  Press(t.area, 0.0f);
  MoveTo(0.0f);
  // One unit rolled on a radius of 0.5 is 2 radians, or 114.59 degrees clockwise, which Turn
  // reports as 245.41.
  EXPECT_NEAR(Turn(t.wheel), std::fmod(-114.59f + 360.0f, 360.0f), 0.05f) << "one unit right of the left limit";
  t.drag->UpdateWheels(-1.0f);
  EXPECT_NEAR(Turn(t.wheel), 0.0f, 1e-3f) << "no turn at the left limit";
  // 4 lies past the right end at 3. The wheel must still show the 0 left by the call above, so the
  // two calls depend on their order.
  t.drag->UpdateWheels(4.0f);
  EXPECT_NEAR(Turn(t.wheel), 0.0f, 1e-3f) << "beyond the rail the wheels stay";
}

TEST_F(RestrictedDragTest, AfterAReloadUnderAMovedParentTheToyAndItsWheelsStandAsTheyWere) {
  GameObject* shelf = GameObject::Create("Shelf", world->transform());
  shelf->transform()->SetPosition({5, 0, 0});
  Toy t = StartedToy(shelf->transform(), 0.0f);
  Press(t.area, 5.0f);
  // World 6.5 is 1.5 from the shelf's 5, and that local 1.5 is what comes back after the reload.
  // The wheel has rolled 2.5 units from the left limit at 4, which is 5 radians, so Turn gives
  // about 73.5.
  MoveTo(6.5f);
  Release(t.area);
  const float turn = Turn(t.wheel);
  Sandbox::SandboxObjectDataT saved;
  // Copied out first because the record belongs to the object destroyed next.
  Sandbox::Extensions::CopyFrom(saved, t.obj->objectSerializeInfo(), true);
  GameObject::DestroyImmediate(t.obj->gameObject());

  Toy again = MakeToy(shelf->transform(), 0.0f);
  again.obj->UpdateSerializeInfo(saved);
  Activate(again.obj);
  // Restored before the first frame, yet the rail must start from the template's world 5 and not
  // from the restored 6.5.
  again.saver->Deserialize();
  host.Step(1);
  EXPECT_NEAR(again.obj->transform()->LocalPosition().x, 1.5f, 1e-3f);
  EXPECT_NEAR(Turn(again.wheel), turn, 0.05f);
  EXPECT_FALSE(again.drag->isAtLimittedPos()) << "its flag is kept over its start";
  EXPECT_NEAR(again.drag->initPosX(), 5.0f, 1e-4f) << "the rail starts where the template put it";
}

// ---- the hair cart ---------------------------------------------------------------------------

class HairCartTest : public RailTest {};

TEST_F(HairCartTest, TheCartSlidesOnlyBetweenItsFixedEnds) {
  Cart c = MakeCart(1.0f);
  Activate(c.obj);
  host.Step(1);
  ASSERT_NE(c.deployer(), nullptr);
  Press(c.area, 1.0f);
  // From a start at 1 the ends lie at 1 - 22 = -21 and 1 + 2 = 3, and both moves overshoot them.
  MoveTo(-29.0f, 10);
  EXPECT_NEAR(c.obj->transform()->Position().x, -21.0f, 1e-3f) << "30 left stays 22 left";
  MoveTo(6.0f, 10);
  EXPECT_NEAR(c.obj->transform()->Position().x, 3.0f, 1e-3f) << "5 right stays 2 right";
  EXPECT_EQ(sounds.played.front(), "P003BedRoom_move_cart_Stop");
  EXPECT_EQ(sounds.played[1], "P003BedRoom_move_cart");
  // Checked before Release: the event is sent while the drag goes on, not at its end.
  EXPECT_EQ(analytics.front(), (Lines{"interact", "P102", "2", "Objects/Obj_HairCart.prefab"}));
  Release(c.area);
  float x = 0;
  EXPECT_TRUE(Sandbox::Extensions::GetExtraData(c.obj->objectSerializeInfo(), "Main_HairCartSerialization_HCx", x));
  EXPECT_NEAR(x, 3.0f, 1e-3f);
}

TEST_F(HairCartTest, TheCurtainOpensShowingTheContainerAndLowersTheObstacleAndCloses) {
  Cart c = MakeCart(0.0f);
  Activate(c.obj);
  host.Step(1);
  struct Case {
    bool open;
    float offsetY, sizeY;
  };
  // Both cases run on one cart, so their order matters: the first tap opens, the second closes.
  // Open, the obstacle reaches from -0.005 to 0.245 instead of from 0 to 1.5, and its x values
  // stay as they were.
  for (const Case& k : {Case{true, 0.12f, 0.25f}, Case{false, 0.75f, 1.5f}}) {
    engine::PointerEventData tap(nullptr);
    c.curtain->GetComponent<PointerClickTrigger>()->onPointerClick.Invoke(tap);
    EXPECT_EQ(c.deployer()->isOpen(), k.open);
    EXPECT_EQ(c.open->ActiveSelf(), k.open);
    EXPECT_EQ(c.close->ActiveSelf(), !k.open);
    EXPECT_EQ(c.under->ActiveSelf(), k.open);
    EXPECT_EQ(c.obstacle->offset(), Vector2(0.1f, k.offsetY));
    EXPECT_EQ(c.obstacle->size(), Vector2(1.2f, k.sizeY));
  }
}

TEST_F(HairCartTest, TheCartComesBackOnlyWithAllThreeNumbers) {
  Cart c = MakeCart(0.0f);
  Activate(c.obj);
  host.Step(1);
  Sandbox::Extensions::UpdateExtraData(c.obj->objectSerializeInfo(), "Main_HairCartSerialization_HCx", -4.0f);
  Sandbox::Extensions::UpdateExtraData(c.obj->objectSerializeInfo(), "Main_HairCartSerialization_HCy", 0.5f);
  // With z absent, the x and y already stored are ignored as well; no part of the position is set.
  c.saver->Deserialize();
  EXPECT_EQ(c.obj->transform()->LocalPosition(), Vector3(0, 0, 0));
  Sandbox::Extensions::UpdateExtraData(c.obj->objectSerializeInfo(), "Main_HairCartSerialization_HCz", 0.25f);
  c.saver->Deserialize();
  EXPECT_EQ(c.obj->transform()->LocalPosition(), Vector3(-4, 0.5f, 0.25f));
}

TEST_F(HairCartTest, ACartRestoredBeforeItsDeployerIsBuiltKeepsTheRailOfItsTemplate) {
  Cart c = MakeCart(1.0f);
  Activate(c.obj);
  Sandbox::Extensions::UpdateExtraData(c.obj->objectSerializeInfo(), "Main_HairCartSerialization_HCx", -10.0f);
  Sandbox::Extensions::UpdateExtraData(c.obj->objectSerializeInfo(), "Main_HairCartSerialization_HCy", 0.0f);
  // Zeros are written too, since a place with a number missing is not restored.
  Sandbox::Extensions::UpdateExtraData(c.obj->objectSerializeInfo(), "Main_HairCartSerialization_HCz", 0.0f);
  c.saver->Deserialize();
  ASSERT_EQ(c.deployer(), nullptr) << "the generator builds on its first frame";
  host.Step(1);
  ASSERT_NE(c.deployer(), nullptr);
  EXPECT_NEAR(c.deployer()->initHCPosX(), 1.0f, 1e-5f);
  Press(c.area, -10.0f);
  // A rail counted from the restored -10 would end at -32 and let the cart reach -30, so stopping
  // at -21 shows that it is counted from the template's 1.
  MoveTo(-30.0f, 10);
  EXPECT_NEAR(c.obj->transform()->Position().x, -21.0f, 1e-3f) << "its left end is where the template's rail ends";
}

}  // namespace
}  // namespace hair_machines_test
