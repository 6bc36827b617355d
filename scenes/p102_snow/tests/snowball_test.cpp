// The snowball: rolling on snow grows it one size per 1.5 s, lifting the finger or leaving the
// snow starts the count again, XL is final; balls, twigs and a hand-held thing build a snowman;
// the size is saved and restored; the live-ball count follows the snow pages.

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "scenes/p102_snow/tests/snow_fixture.h"
#include "state/sandbox_extensions.h"

namespace snow_test {
namespace {

// Drives snowballs through the drag and contact handlers while frames run, and places balls, twigs
// and a handheld object through the real place behaviour. Time spent rolling on the snow adds up
// in dragTimeCount, and at 1.5 s the ball takes the next size, 0 for S up to 3 for XL, and writes
// it into the object's extra data under this key. Growing needs the finger down, the ball over the
// contact area and nothing held on its places. Deserialize goes the other way, from the saved
// entry to the drawing that is shown.
constexpr const char* kKey = "Main_SnowballCustomAction_snowBallSize";

class SnowballTest : public SnowFixture {
 protected:
  static std::optional<int32_t> Saved(SnowballCustomAction* ball) {
    int32_t size = 0;
    // A missing entry gives nullopt and not 0, because 0 is a real size, S.
    if (!Sandbox::Extensions::GetExtraData(ObjOf(ball)->objectSerializeInfo(), kKey, size)) return std::nullopt;
    return size;
  }
  Lines SpecialInteracts() const {
    Lines out;
    // Picks the recorded events by their name and joins the three values after it, as in "P102,2,"
    // and the ball's path. An event too short for that gives "?", so it still counts but matches
    // no expected text.
    for (const Lines& event : analytics)
      if (!event.empty() && event[0] == "specialInteract") out.push_back(event.size() > 3 ? event[1] + "," + event[2] + "," + event[3] : "?");
    return out;
  }
};

TEST_F(SnowballTest, RollingOnSnowGrowsTheBallOneSizeForEveryStretchOfRolling) {
  struct Case {
    const char* name;
    int start;
    float firstSeconds;
    bool lift;  // the finger is lifted for a frame after the first stretch
    float thenSeconds;
    int size;
    size_t events;
  };
  // The second case rolls 1.6 s in all, more than one step needs, yet the lift splits it into 1.4
  // s and 0.2 s and neither part reaches 1.5 s.
  for (const Case& c : {Case{"1.5 s steps S to M", 0, 1.55f, false, 0, 1, 1},
                        Case{"1.4 s, a lift, 0.2 s: no step", 0, 1.4f, true, 0.2f, 0, 0},
                        Case{"an L ball steps to XL", 2, 1.55f, false, 0, 3, 1},
                        Case{"XL stays XL without an event", 3, 1.55f, false, 0, 3, 0}}) {
    SCOPED_TRACE(c.name);
    analytics.clear();
    sounds.played.clear();
    SnowballCustomAction* ball = MakeBall("Ball", {-3, 0}, c.start);
    FingerDown();
    StartRolling(ball);
    host.StepSeconds(c.firstSeconds);
    if (c.lift) {
      FingerUp();
      EXPECT_EQ(ball->dragTimeCount(), 0.0f) << "the lifted finger counts back to 0";
      FingerDown();
      host.StepSeconds(c.thenSeconds);
    }
    EXPECT_EQ(SizeOf(ball), c.size);
    EXPECT_EQ(SpecialInteracts().size(), c.events);
    if (c.events > 0) {
      EXPECT_EQ(SpecialInteracts()[0], "P102,2," + std::string(kBallPath));
      EXPECT_EQ(Count(sounds.played, "P102_SnowRoll"), 1u) << "one size step, one sound";
    }
    // True for the XL ball as well: its size and event count stay as they are, but the entry with
    // size 3 is still written. The case with the lift is left out because its sum of 1.6 s was not
    // rolled in one stretch.
    const bool stepped = c.firstSeconds + c.thenSeconds >= 1.5f && !c.lift;
    if (stepped) {
      EXPECT_EQ(Saved(ball), c.size) << "the entry is written at the step";
    } else {
      EXPECT_EQ(Saved(ball), std::nullopt);
    }
    EXPECT_TRUE(ball->ActiveSnowTf()->gameObject()->ActiveSelf());
    // The four sizes are the only children of "Main", created from S to XL, so the sibling index
    // equals the size.
    EXPECT_EQ(ball->ActiveSnowTf()->GetSiblingIndex(), c.size);
    // The touch is ended before the ball goes, so the next case begins without a finger on the
    // screen.
    FingerUp();
    engine::Object::DestroyImmediate(ObjOf(ball)->gameObject());
  }
}

TEST_F(SnowballTest, TheStepTakesTheSizesCirclesAndKeepsCountingForTheNextStep) {
  SnowballCustomAction* ball = MakeBall("Ball", {-3, 0}, 0);
  FingerDown();
  StartRolling(ball);
  host.StepSeconds(1.55f);
  ASSERT_EQ(SizeOf(ball), 1);
  auto* touch = ObjOf(ball)->mainSlot()->GetComponent<engine::CircleCollider2D>();
  // The small touch circle from the template takes over the new size's radius, and its offset
  // rises by the same amount, because each size's circle sits one radius above "Main".
  EXPECT_FLOAT_EQ(touch->radius(), kRadius[1]);
  EXPECT_FLOAT_EQ(touch->offset().y, kRadius[1]);
  // The distance rolled for one degree of turn is the circumference over 360: with radius 0.3
  // about 0.00524 units.
  EXPECT_FLOAT_EQ(ball->oneDegreeDis(), 2 * kRadius[1] * engine::Mathf::PI / 360.0f);
  EXPECT_TRUE(ball->isParPlaying());
  // The finger and the contact stay as they were. After 3.05 s in all the second step at 3.0 s is
  // due, so the first one must not have ended the counting.
  host.StepSeconds(1.5f);
  EXPECT_EQ(SizeOf(ball), 2) << "still rolled, it grows on";
}

TEST_F(SnowballTest, OffTheSnowAreaTheCountGoesBackToZero) {
  SnowballCustomAction* ball = MakeBall("Ball", {-3, 0}, 0);
  FingerDown();
  StartRolling(ball);
  host.StepSeconds(1.0f);
  EXPECT_GT(ball->dragTimeCount(), 0.9f);
  // The contact area spans x from -10 to 0, while the snow slot reaches from -20 to 20. At x 3 the
  // ball is still over the slot but off the area, so this tests the area alone.
  ObjOf(ball)->transform()->SetPosition({3, 0, 0});
  host.Step();
  EXPECT_EQ(ball->dragTimeCount(), 0.0f);
  EXPECT_FALSE(ball->isParPlaying());
  ObjOf(ball)->transform()->SetPosition({-3, 0, 0});
  host.StepSeconds(1.0f);
  // The ball rolled 2.0 s on the snow altogether, but in two stretches of 1.0 s, and neither is
  // enough for a step.
  EXPECT_EQ(SizeOf(ball), 0);
}

TEST_F(SnowballTest, TheDrawingTurnsClockwiseWhenRolledRightButNotFromAPreviousXOfZero) {
  // From x = 0 the first move does not turn the drawing: 0 means no previous x.
  SnowballCustomAction* ball = MakeBall("Ball", {0, 0}, 1);
  engine::Transform* sprite = ball->ActiveSnowTf()->Find("Sprite");
  FingerDown();
  ObjOf(ball)->transform()->SetPosition({-0.0f, 0, 0});
  StartRolling(ball);
  ObjOf(ball)->transform()->SetPosition({-1, 0, 0});
  host.Step();
  EXPECT_NEAR(sprite->LocalEulerAngles().z, 0.0f, 1e-3f) << "from x 0 nothing turns";
  ObjOf(ball)->transform()->SetPosition({-0.9f, 0, 0});
  host.Step();
  // An M ball with radius 0.3 turns about 19.1 degrees over 0.1 units. Clockwise is negative, so
  // the angle is expected near 340.9 once it is brought into the range from 0 to 360.
  const float degrees = 0.1f / ball->oneDegreeDis();
  EXPECT_NEAR(std::fmod(sprite->LocalEulerAngles().z + 360.0f, 360.0f), 360.0f - degrees, 0.05f)
      << "0.1 to the right turns it clockwise";
}

TEST_F(SnowballTest, TheDragsEndStopsTheCountAndTurnsTheDrawingBack) {
  SnowballCustomAction* ball = MakeBall("Ball", {-3, 0}, 0);
  FingerDown();
  StartRolling(ball);
  host.StepSeconds(1.0f);
  ball->EndCustomActionDrag(ObjOf(ball)->mainSlot(), ObjOf(ball), nullptr);
  EXPECT_FALSE(ball->isParPlaying());
  // The finger is still down, so the drag's end alone has to stop the count: another second would
  // otherwise make 2.0 s and one size step.
  host.StepSeconds(1.0f);
  EXPECT_EQ(SizeOf(ball), 0);
  EXPECT_NEAR(ball->ActiveSnowTf()->Find("Sprite")->LocalEulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(SnowballTest, AtXLTheCountRunsOnAfterTheContactEnds) {
  SnowballCustomAction* ball = MakeBall("Ball", {-3, 0}, 3);
  FingerDown();
  StartRolling(ball);
  host.StepSeconds(0.5f);
  // Ends the contact halfway. A count that stopped here would stay near 0.5 and one set back would
  // be at most 0.5, so a value above 0.9 shows that it ran through.
  ball->EndCustomActionContact(snow, ObjOf(ball), nullptr);
  host.StepSeconds(0.5f);
  EXPECT_GT(ball->dragTimeCount(), 0.9f) << "kept as written: the routine goes on at XL";
}

// ---- Snowman ----------------------------------------------------------------------------------------

TEST_F(SnowballTest, ASmallerBallStaysOnAHandPlaceAndAnEqualOneIsThrownOff) {
  struct Case {
    int giverSize;
    bool stays;
  };
  // The body is an L ball, size 2, so size 1 is smaller and stays, while size 2 is equal and is
  // thrown off.
  for (const Case& c : {Case{1, true}, Case{2, false}}) {
    SCOPED_TRACE(c.giverSize);
    particles.clear();
    sounds.played.clear();
    SnowballCustomAction* body = MakeBall("Body", {-3, -1}, 2);
    SnowballCustomAction* head = MakeBall("Head", {-3, 2}, c.giverSize);
    SandboxSlot* hand = Place(body, "Hand_L");
    // The head is moved onto the hand before the manager is asked for a behaviour, so that it is
    // placed from where a drag would have dropped it.
    ObjOf(head)->transform()->SetPosition(hand->transform()->Position());
    SandboxBehaviour* place = SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, hand, ObjOf(head));
    ASSERT_NE(place, nullptr);
    place->Start();
    host.Step();
    EXPECT_EQ(ObjOf(head)->belongSlot() == hand, c.stays);
    EXPECT_EQ(ParticlesOf(SnowballCustomAction::kMakeSnowmanParticle), 1u) << "the puff either way";
    EXPECT_EQ(Count(sounds.played, "Particle_DressUp"), 1u);
    EXPECT_EQ(body->isContaining(), c.stays);
    if (!c.stays) {
      EXPECT_EQ(ObjOf(head)->belongSlot(), ground->mainSlot()) << "it falls to the ground";
    }
    // The head is destroyed before the body, while its pointer is sure to be valid: a head held by
    // the body's hand could go down together with the body.
    engine::Object::DestroyImmediate(ObjOf(head)->gameObject());
    engine::Object::DestroyImmediate(ObjOf(body)->gameObject());
  }
}

TEST_F(SnowballTest, ATwigIsMirroredOnlyOnTheOtherSidesHand) {
  struct Case {
    const char* variety;
    const char* place;
    float scaleX;
  };
  // The variety's side is compared with the hand's side: "Twig_R" on "Hand_L" gives a scale of -1,
  // and "Twig_R" on "Hand_R" leaves it at 1.
  for (const Case& c : {Case{"Twig_R", "Hand_L", -1}, Case{"Twig_L", "Hand_L", 1}, Case{"Twig_L", "Hand_R", -1},
                        Case{"Twig_R", "Hand_R", 1}}) {
    SCOPED_TRACE(std::string(c.variety) + " on " + c.place);
    SnowballCustomAction* ball = MakeBall("Ball", {-3, -1}, 2);
    SandboxObject* twig = Toy(c.variety, {0, 3}, {{"_variety", c.variety}}, {0.4f, 0.1f});
    GameObject::Create("Sprite1", twig->mainSlot()->transform());
    GameObject* point = GameObject::Create("PlacePoint", twig->transform());
    // The place point lies 0.15 to the right of the twig's origin, so the sprite and the collider
    // have to move by -0.15 for that point to meet the hand.
    point->transform()->SetLocalPosition({0.15f, 0, 0});
    Json variety = {{"_variety", c.variety}};
    Configure(twig, twig->gameObject(), variety);
    SandboxSlot* hand = Place(ball, c.place);
    twig->transform()->SetPosition(hand->transform()->Position());
    SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, hand, twig)->Start();
    host.StepSeconds(0.3f);
    EXPECT_EQ(twig->belongSlot(), hand);
    EXPECT_NEAR(twig->transform()->LocalScale().x, c.scaleX, 1e-4f);
    EXPECT_NEAR(twig->mainSlot()->transform()->Find("Sprite1")->LocalPosition().x, -0.15f, 1e-4f)
        << "the twig hangs from its place point";
    // The collider moves together with the sprite, so the twig is still touched where it is drawn.
    EXPECT_NEAR(twig->mainSlot()->eventCollider()->offset().x, -0.15f, 1e-4f);
    EXPECT_EQ(twig->configs().sound.customFallSound, std::optional<std::string>(" ")) << "silent while on the ball";
    TakeOff(twig);
    host.StepSeconds(0.3f);
    EXPECT_NEAR(twig->mainSlot()->transform()->Find("Sprite1")->LocalPosition().x, 0.0f, 1e-4f);
    // Off the ball the override is gone altogether, which differs from the single space that kept
    // the twig silent.
    EXPECT_EQ(twig->configs().sound.customFallSound, std::nullopt);
    EXPECT_NEAR(twig->transform()->LocalScale().x, c.scaleX, 1e-4f) << "kept as written: the mirror stays";
    engine::Object::DestroyImmediate(twig->gameObject());
    engine::Object::DestroyImmediate(ObjOf(ball)->gameObject());
  }
}

TEST_F(SnowballTest, ABallWithATwigDoesNotGrowUntilTheTwigLeaves) {
  SnowballCustomAction* ball = MakeBall("Ball", {-3, 0}, 1);
  SandboxObject* twig = Toy("Twig", {0, 3}, Json::object(), {0.4f, 0.1f});
  Configure(twig, twig->gameObject(), {{"_variety", "Twig_L"}});
  SandboxSlot* hand = Place(ball, "Hand_R");
  twig->transform()->SetPosition(hand->transform()->Position());
  SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, hand, twig)->Start();
  host.Step();
  ASSERT_TRUE(ball->isContaining());
  FingerDown();
  StartRolling(ball);
  // Rolls for 2.0 s, longer than a step takes, so the size can stay at 1 only because the ball
  // holds the twig.
  host.StepSeconds(2.0f);
  EXPECT_EQ(SizeOf(ball), 1);
  TakeOff(twig);
  host.Step();
  EXPECT_FALSE(ball->isContaining());
  // Rolling is started anew once the twig has left, with the finger still down. The 1.6 s from
  // here give exactly one step, from M to L.
  StartRolling(ball);
  host.StepSeconds(1.6f);
  EXPECT_EQ(SizeOf(ball), 2);
}

TEST_F(SnowballTest, AHandheldThingIsTilted) {
  SnowballCustomAction* ball = MakeBall("Ball", {-3, -1}, 2);
  SandboxObject* broom = Toy("Broom", {0, 3}, Json::object(), {0.2f, 0.6f});
  Configure(broom, broom->gameObject(), {{"_variety", "Handheld"}});
  SandboxSlot* hand = Place(ball, "Hand_R");
  broom->transform()->SetPosition(hand->transform()->Position());
  SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, hand, broom)->Start();
  host.StepSeconds(0.4f);
  // 315 degrees is a tilt of 45 degrees clockwise; the sum and fmod bring a negative angle into
  // the same range before it is compared.
  EXPECT_NEAR(std::fmod(broom->transform()->LocalEulerAngles().z + 360.0f, 360.0f), 315.0f, 0.01f);
  EXPECT_EQ(ParticlesOf(SnowballCustomAction::kSetSnowmanParticle), 1u);
}

// ---- Saving -----------------------------------------------------------------------------------------

TEST_F(SnowballTest, TheSavedSizeIsRestoredAndABadOneIgnored) {
  struct Case {
    const char* name;
    std::optional<int32_t> saved;
    int shown;
    bool logged;
  };
  // The ball is built as L, size 2, so a result of 2 means that the entry was not applied. The
  // saved 0 has to show S, which tells a real 0 from no entry; the bad sizes 7 and -2 lie on
  // either side of the range 0 to 3 and are logged.
  for (const Case& c : {Case{"size 0 shows S", 0, 0, false}, Case{"no entry keeps the template's", std::nullopt, 2, false},
                        Case{"XL", 3, 3, false}, Case{"7 is ignored", 7, 2, true}, Case{"-2 is ignored", -2, 2, true}}) {
    SCOPED_TRACE(c.name);
    log.Clear();
    SnowballCustomAction* ball = MakeBall("Ball", {-3, 0}, 2);
    // The entry is written after the ball is live, and Deserialize is then called by hand, so the
    // restoring runs on a ball that already shows a size.
    if (c.saved) Sandbox::Extensions::UpdateExtraData(ObjOf(ball)->objectSerializeInfo(), kKey, *c.saved);
    ball->Deserialize();
    EXPECT_EQ(ball->ActiveSnowTf()->GetSiblingIndex(), c.shown);
    int active = 0;
    // Adds up the active flags of the four sizes: the old drawing must be switched off when
    // another is switched on, or two would show at once.
    for (int i = 0; i < 4; ++i) active += ObjOf(ball)->transform()->Find("Main")->GetChild(i)->gameObject()->ActiveSelf();
    EXPECT_EQ(active, 1);
    EXPECT_EQ(!log.Entries().empty(), c.logged);
    engine::Object::DestroyImmediate(ObjOf(ball)->gameObject());
  }
}

TEST_F(SnowballTest, ASizeWithoutItsDrawingKeepsTheOneShown) {
  SnowballCustomAction* ball = MakeBall("Ball", {-3, 0}, 1);
  engine::Object::DestroyImmediate(ObjOf(ball)->transform()->Find("Main")->GetChild(3)->gameObject());
  // Size 3 is within the valid range, but its drawing has just been destroyed, so the M drawing
  // must stay on and the ball must not end up with nothing shown.
  Sandbox::Extensions::UpdateExtraData(ObjOf(ball)->objectSerializeInfo(), kKey, 3);
  ball->Deserialize();
  EXPECT_EQ(ball->ActiveSnowTf()->GetSiblingIndex(), 1);
  EXPECT_TRUE(ball->ActiveSnowTf()->gameObject()->ActiveSelf());
}

TEST_F(SnowballTest, TheLiveBallsAreCountedOnTheSnowPagesOnly) {
  struct Case {
    PageNumber page;
    int counted;
  };
  for (const Case& c : {Case{PageNumber::P102, 1}, Case{PageNumber::P105, 1}, Case{PageNumber::P106, 1},
                        Case{PageNumber::P103, 0}}) {
    SCOPED_TRACE(PageNumberName(c.page));
    // The page is entered before the ball is made, since the page at that moment decides whether
    // the ball counts.
    Enter(c.page);
    SnowballCounters::CurrentSnowBallCount = 0;
    SnowballCustomAction* ball = MakeBall("Ball", {-3, 0}, 0);
    EXPECT_EQ(SnowballCounters::CurrentSnowBallCount, c.counted);
    engine::Object::DestroyImmediate(ObjOf(ball)->gameObject());
    // Also holds for the page that does not count: a ball that was never added must not be taken
    // off, or the count would be -1 here.
    EXPECT_EQ(SnowballCounters::CurrentSnowBallCount, 0);
    EXPECT_EQ(SnowballCounters::CurrentSnowBallCountSpecial1, 0);
  }
}

}  // namespace
}  // namespace snow_test
