// The ski slope and its skis: tracks of ten points per curve piece, the choice of the nearest
// track, the slide off for what cannot ski, the run with its fast zones and tilt, a run stopped by
// picking the skis up, and stickers stuck on the skis.

#include "engine/tween/tweens.h"
#include "scenes/p105_snowpark/custom_action_alpine_skiing.h"
#include "scenes/p105_snowpark/ski_props.h"
#include "scenes/p105_snowpark/tests/ride_fixture.h"

namespace ride_test {
namespace {

using Slope = CustomActionAlpineSkiing;
using Strings = std::vector<std::string>;

class SkiSlopeTest : public RideFixture {
 protected:
  // A slope at (0, 0) with two straight tracks from the upper left to the lower right, one a unit
  // above the other, each two curve pieces (five control points) long; a fast zone from x 2 to 3.
  Slope* MakeSlope() {
    slopeObj = NewObject("Slope", {0, 0, 0}, nullptr, {{"_path", "Objects/Slope.prefab"}, {"_variety", "SkiSlope"}});
    // The slope takes drops along its top; what falls off it lands below it.
    slopeSlot = NewSlot(slopeObj, "Body", {2, 2, 0}, {8, 1}, {{"_isMain", true}});
    auto* slope = slopeObj->gameObject()->AddComponent<Slope>();
    // Control point i lies at x = i and y = top - i / 2. Track 0 thus runs from (0, 2) to (4, 0)
    // and track 1 from (0, 1) to (4, -1), and the distances in the tests follow from this.
    for (float top : {2.0f, 1.0f}) {
      GameObject* track = GameObject::Create("Track", slopeObj->transform());
      for (int i = 0; i < 5; ++i)
        GameObject::Create("P" + std::to_string(i), track->transform())->transform()->SetPosition({i * 1.0f, top - i * 0.5f, 0});
      slope->tracks.emplace_back(track->transform());
      // One sorting parent per track, under the same index. It has no parent of its own, so skis
      // attached to it survive when the slope is destroyed.
      slope->Sortings.emplace_back(GameObject::Create("Sorting")->transform());
    }
    for (auto [field, x] : {std::pair{&slope->LeftPos1, 2.0f}, std::pair{&slope->RightPos1, 3.0f}}) {
      GameObject* mark = GameObject::Create("Zone", slopeObj->transform());
      mark->transform()->SetPosition({x, 0, 0});
      *field = mark->transform();
    }
    // Tracks further than 0.6 away vertically are out of reach. The tracks are 1 apart, so a drop
    // between them can be in reach of both only near the middle.
    slope->MaxDis = 0.6f;
    slope->fallSpeed = 2.0f;
    slope->skiingSpeed = 1.0f;
    Activate(slopeObj);
    host.Step();
    return slope;
  }
  SkiProps* Skis(Vector2 at) {
    SandboxObject* skis = NewObject("Skis", {at.x, at.y, 0}, nullptr, {{"_path", "Objects/Skis.prefab"}, {"_variety", "Skis"}});
    NewSlot(skis, "Body", {0, 0, 0}, {0.6f, 0.2f}, {{"_isMain", true}});
    auto* props = skis->gameObject()->AddComponent<SkiProps>();
    Activate(skis);
    return props;
  }
  // Calls the contact handler directly with the slope's main slot as receiver, so where the giver
  // stands is the only input that varies.
  void Drop(Slope* slope, SandboxObject* giver) { slope->StartCustomActionContact(slopeSlot, giver, nullptr); }

  SandboxObject* slopeObj = nullptr;
  SandboxSlot* slopeSlot = nullptr;
};

TEST_F(SkiSlopeTest, ATrackHasTenPointsPerCurvePieceAndNoneWithFewerThanThreeControlPoints) {
  Slope* slope = MakeSlope();
  ASSERT_EQ(slope->skiingTracks.size(), 2u);
  // Five control points make two pieces, 0 to 2 and 2 to 4, with ten samples each. Each piece
  // starts at its own first control point and stops short of its last, so (4, 0) is missing at the
  // end and the joint at (2, 1) appears once.
  ASSERT_EQ(slope->skiingTracks[0].size(), 20u) << "the last end point is not added";
  EXPECT_EQ(slope->skiingTracks[0][0], (Vector3{0, 2, 0}));
  EXPECT_EQ(slope->skiingTracks[0][10], (Vector3{2, 1, 0})) << "the second piece starts at control point 2";
  EXPECT_NEAR(slope->skiingTracks[0][5].x, 1.0f, 1e-5f) << "half way along the first piece";
  GameObject* shortTrack = GameObject::Create("Short");
  GameObject::Create("A", shortTrack->transform());
  GameObject::Create("B", shortTrack->transform());
  // A curve piece needs three control points. With two the result is an empty list, not a straight
  // line.
  EXPECT_TRUE(Slope::TrackPoints(shortTrack->transform()).empty());
  EXPECT_EQ(Slope::instance.Get(), slope);
}

// At x = 1 the upper track is at 2 - 0.5 = 1.5, exactly where the skis are dropped. There is no
// distance to slide, so canSkiing is set within the drop itself.
TEST_F(SkiSlopeTest, ADropOnATrackPointHandsTheRunOverAtOnceAndTheSkisRunToTheEnd) {
  Slope* slope = MakeSlope();
  SkiProps* skis = Skis({1, 1.5f});  // on the upper track's point 5
  Drop(slope, skis->sandboxObject.Get());
  EXPECT_TRUE(skis->canSkiing) << "no slide";
  // Of the 20 points the first five lie behind the skis, and the remaining 15, from point 5 on,
  // are handed over.
  EXPECT_EQ(skis->trackPoints.size(), 15u);
  EXPECT_EQ(skis->transform()->Parent(), slope->Sortings[0].Get());
  ASSERT_EQ(analytics.size(), 1u);
  EXPECT_EQ(analytics[0][2], "2");
  EXPECT_EQ(analytics[0][3], "Objects/Skis.prefab");
  EXPECT_EQ(analytics[0][4], "Objects/Slope.prefab");
  host.Step();
  EXPECT_EQ(sounds.played, (Strings{SkiProps::kSkiingSound}));
  EXPECT_TRUE(skis->CurrentTween.IsActive());
  host.StepSeconds(0.5f);
  // The limits are loose on purpose: they show that the skis move right and down along the track
  // without fixing the exact pace.
  EXPECT_GT(skis->transform()->Position().x, 1.2f);
  EXPECT_LT(skis->transform()->Position().y, 1.4f) << "downhill";
}

// At x = 1 the tracks are at 1.5 and 0.5. Skis at 0.8 are 0.7 from the upper one, which is out of
// reach, and 0.3 from the lower one. Skis at -0.5 are 1.0 from the nearer track, so they get no
// track at all.
TEST_F(SkiSlopeTest, TheVerticallyNearestTrackWinsAndBeyondMaxDisTheSkisFallWhereTheyAre) {
  Slope* slope = MakeSlope();
  SkiProps* near = Skis({1, 0.8f});  // 0.3 below the lower track... and 0.7 below the upper
  Drop(slope, near->sandboxObject.Get());
  EXPECT_EQ(near->transform()->Parent(), slope->Sortings[1].Get());
  EXPECT_FALSE(near->canSkiing) << "it slides up to the track first";
  // A slide of 0.3 at speed 2 takes 0.15 s, so after 0.2 s the run has been handed over or is
  // under way.
  host.StepSeconds(0.2f);
  EXPECT_TRUE(near->canSkiing || near->CurrentTween.IsActive()) << "0.3 units at 2 a second";

  SkiProps* far = Skis({1, -0.5f});
  Drop(slope, far->sandboxObject.Get());
  EXPECT_TRUE(far->trackPoints.empty());
  EXPECT_NE(far->transform()->Parent(), slope->Sortings[1].Get());
}

TEST_F(SkiSlopeTest, ABallFallsToOnePointFourBelowTheSlope) {
  Slope* slope = MakeSlope();
  std::vector<std::string> landed;
  // What the fall lands on takes it (the first behaviour kind of the cast that accepts it).
  Scripts()[BehaviourType::Place].onStart = [&](SandboxBehaviour& b) { landed.push_back(b.receiver()->sandboxObject()->Name()); };
  // Upper spans heights -0.8 to -0.6 and Lower -1.6 to -1.4. A cast that began at the ball's
  // height of 1.5 would meet Upper first, while one from -1.4 is already past it.
  MakeObject("Upper", {1, -0.7f}, {6, 0.2f}, {}, nullptr, Tag::Ground);
  MakeObject("Lower", {1, -1.5f}, {6, 0.2f}, {}, nullptr, Tag::Ground);
  SandboxObject* ball = MakeObject("Ball", {1, 1.5f});
  Drop(slope, ball);
  EXPECT_EQ(landed, (Strings{"Lower"})) << "cast from 1.4 below the slope, not from the ball";
  EXPECT_EQ(ball->GetComponent<SkiProps>(), nullptr);
}

TEST_F(SkiSlopeTest, AFastZoneDoublesTheSpeedUnlessTheSlopeIsGone) {
  Slope* slope = MakeSlope();
  SkiProps* skis = Skis({0, 2});
  Drop(slope, skis->sandboxObject.Get());
  host.Step();
  EXPECT_EQ(skis->CurrentTween.TimeScale(), 1.0f);
  while (skis->transform()->Position().x <= 2.05f && skis->CurrentTween.IsActive()) host.Step();
  // The extra step gives the skis a frame inside the zone in which to change their speed. If the
  // run ended early the loop would stop too, and the check below would fail instead of the test
  // hanging.
  host.Step();
  EXPECT_EQ(skis->CurrentTween.TimeScale(), 2.0f);
  // The skis have only just passed x = 2.05 and are still between the marks at 2 and 3, so the
  // drop back to normal speed can only come from the missing slope.
  engine::Object::DestroyImmediate(slopeObj->gameObject());
  EXPECT_FALSE(Slope::instance);
  host.Step();
  EXPECT_EQ(skis->CurrentTween.TimeScale(), 1.0f) << "no slope, no fast zone";
}

TEST_F(SkiSlopeTest, TheTiltTweensDoNotPileUpAndPickingTheSkisUpStopsAndLevelsThem) {
  Slope* slope = MakeSlope();
  SkiProps* skis = Skis({0, 2});
  Drop(slope, skis->sandboxObject.Get());
  host.Step(3);
  // Counted once the run is going. Ten more frames must not raise the number, which they would if
  // each frame added a turning tween without ending the one before.
  const int running = engine::Tweens::ActiveCount();
  host.Step(10);
  EXPECT_EQ(engine::Tweens::ActiveCount(), running) << "no turns pile up";
  float z = skis->transform()->EulerAngles().z;
  // Angles are reported from 0 to 360, so a downward tilt reads as a large number. The track falls
  // 1 for every 2 across, about 27 degrees, so the full tilt of 333 becomes -27.
  if (z > 180) z -= 360;
  EXPECT_LT(z, -5.0f) << "tilted down the slope";
  // Picking the skis up has to end the run completely: the tween stopped, the points left to run
  // cleared and the rotation back to level.
  skis->StartCustomActionDrag(nullptr, skis->sandboxObject.Get(), nullptr);
  EXPECT_FALSE(skis->CurrentTween.IsActive());
  EXPECT_TRUE(skis->poins.empty());
  EXPECT_EQ(skis->transform()->LocalRotation(), engine::Quaternion::Identity());
  const Vector3 at = skis->transform()->Position();
  host.Step(5);
  // Compared exactly, because even a small movement would mean that some tween still holds the
  // skis.
  EXPECT_EQ(skis->transform()->Position(), at);
}

TEST_F(SkiSlopeTest, AStickerStuckOnTheSkisIsSilencedAndARestoredOneReplaysNothing) {
  SkiProps* skis = Skis({0, 0});
  SandboxObject* sticker = MakeObject("Star", {0, 0}, {0.2f, 0.2f}, {{"_variety", "SkiilingSticker"}});
  SandboxBehaviour restoring(skis->sandboxObject->mainSlot(), sticker);
  // The flag marks a placement that is being rebuilt from a save. It is set before the callback,
  // which reads it to leave the sticker's sound settings alone.
  restoring.SetIsDeserializing(true);
  skis->StartCustomActionAfterPlace(nullptr, sticker, &restoring);
  EXPECT_FALSE(sticker->configs().sound.customFallSound.has_value()) << "restored: nothing replays";
  SandboxBehaviour placing(skis->sandboxObject->mainSlot(), sticker);
  skis->StartCustomActionAfterPlace(nullptr, sticker, &placing);
  // The silenced value is a single space, which differs from an unset option. Taking the sticker
  // off has to return it to unset, so that it sounds normal again elsewhere.
  EXPECT_EQ(sticker->configs().sound.customFallSound, std::optional<std::string>(" "));
  skis->EndCustomActionAfterPlace(nullptr, sticker, &placing);
  EXPECT_FALSE(sticker->configs().sound.customFallSound.has_value());
}

}  // namespace
}  // namespace ride_test
