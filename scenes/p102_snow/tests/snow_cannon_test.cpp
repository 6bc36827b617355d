// The snow cannon: aiming by the barrel's drag, the gift and normal balloons and their draw clock,
// the ball's flight bursting the first balloon it reaches, the interaction report, the saved gifts
// (each once, however often the cannon is saved) and the restored cannon, re-arming on leaving the
// firing state, and balloons whose cannon is gone.

#include "scenes/p102_snow/snow_cannon.h"

#include <gtest/gtest.h>

#include "engine/core/object_template.h"
#include "engine/physics2d/box_collider2d.h"
#include "scenes/p102_snow/tests/snow_toys_fixture.h"
#include "state/sandbox_analytics.h"
#include "state/sandbox_extensions.h"

namespace snow_toys_test {
namespace {

// Kept in alphabetical order, because a test sorts the gifts it was given and compares the result
// with this list as it stands.
const std::vector<std::string> kGifts = {"Gifts/Bear.prefab", "Gifts/Drum.prefab", "Gifts/Hat.prefab"};

class CannonTest : public SnowToysFixture {
 protected:
  CannonTest() {
    // The ball, the six balloons and the gifts, as templates with their sandbox objects.
    AddTemplate(SnowCannonCustomAction::kBallPath, false);
    for (int i = 1; i <= 6; ++i)
      AddTemplate(std::string(SnowCannonCustomAction::kBalloonPathPrefix) + "00" + std::to_string(i) + ".prefab", true);
    for (const std::string& gift : kGifts) AddTemplate(gift, false);
    // The tracker is static and the callback holds this fixture, so the destructor has to clear
    // it. Only "interact" reports are kept; other names are ignored.
    Sandbox::SandboxAnalytics::SetTracker([this](const std::string& name, const std::vector<std::string>& values) {
      if (name == "interact") interactions.push_back(values);
    });
  }
  ~CannonTest() override { Sandbox::SandboxAnalytics::SetTracker(nullptr); }

  void AddTemplate(const std::string& path, bool balloon) {
    // Cuts the object's name out of the path: 8 is the 7 characters of ".prefab" plus one for the
    // slash. "Gifts/Bear.prefab" has 17 characters with the slash at 5, so 17 - 5 - 8 = 4 gives
    // "Bear". The tests look dropped gifts up by this name.
    GameObject* root = engine::ObjectTemplate::Create(path.substr(path.rfind('/') + 1, path.size() - path.rfind('/') - 8));
    auto* obj = root->AddComponent<SandboxObject>();
    Configure(obj, root, {{"_path", path}});
    GameObject* main = GameObject::Create("Main", root->transform());
    main->AddComponent<engine::BoxCollider2D>()->SetSize({0.4f, 0.4f});
    Configure(main->AddComponent<SandboxSlot>(), root, {{"_isMain", true}});
    if (balloon) root->AddComponent<CannonBalloonCustomAction>();
    content[path] = root;
  }

  // The cannon at the origin: its barrel, start, muzzle (0.5 above) and spine; the balloons' area, 4 x 2
  // around (5, 3) in the sky, is the scene's.
  SnowCannonCustomAction* MakeCannon(std::vector<std::string> gifts = {}, const Json& saved = nullptr) {
    SandboxObject* obj = NewObject("Cannon", {0, 0, 0}, nullptr, {{"_path", "Objects/Cannon.prefab"}});
    SandboxSlot* main = NewSlot(obj, "Main", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    GameObject* barrel = GameObject::Create("Barrel", obj->transform());
    GameObject* start = GameObject::Create("Start", barrel->transform());
    GameObject* muzzle = GameObject::Create("Muzzle", barrel->transform());
    GameObject* spine = GameObject::Create("Spine", barrel->transform());
    muzzle->transform()->SetLocalPosition({0, 0.5f, 0});
    // The area has no parent, so turning the barrel or destroying the cannon leaves it in place.
    GameObject* area = GameObject::Create("Area");
    area->transform()->SetPosition({5, 3, 0});
    area->AddComponent<engine::BoxCollider2D>()->SetSize({4, 2});
    auto* cannon = obj->gameObject()->AddComponent<SnowCannonCustomAction>();
    cannon->rotateGOSlot = main;
    cannon->cannonGO = barrel;
    cannon->startTf = start->transform();
    cannon->muzzleTf = muzzle->transform();
    cannon->spineTf = spine->transform();
    cannon->createdAreaTf = area->transform();
    cannon->initVelocity = 6.0f;
    cannon->giftPathList = std::move(gifts);
    if (!saved.is_null())
      Sandbox::Extensions::UpdateExtraData(obj->objectSerializeInfo(), "Main_SnowCannonCustomAction_openedGift",
                                           saved.get<std::string>());
    Activate(obj);
    host.Step();
    return cannon;
  }
  // Gives an empty string when nothing was saved, as GetExtraData then leaves `text` untouched.
  static std::string Saved(SnowCannonCustomAction* cannon) {
    std::string text;
    Sandbox::Extensions::GetExtraData(cannon->GetComponent<SandboxObject>()->objectSerializeInfo(), cannon->SaveKey(), text);
    return text;
  }

  std::vector<std::vector<std::string>> interactions;
};

// The cannon stands at the origin, so a touch is also the direction from it. (1, 1) gives 45
// unchanged, (0, 2) at 90 and (-1, 1) at 135 are cut to 70, and both touches below the horizontal
// give 5. Angle and barrel are compared separately, since the stored value and the visible
// rotation must agree.
TEST_F(CannonTest, TheBarrelAimsAtTheTouchBetweenFiveAndSeventyDegrees) {
  SnowCannonCustomAction* cannon = MakeCannon();
  struct Case {
    Vector2 touch;
    float angle;
  };
  for (const Case& c : {Case{{1, -0.01f}, 5}, Case{{-3, -2}, 5}, Case{{0, 2}, 70}, Case{{-1, 1}, 70}, Case{{1, 1}, 45},
                        Case{{2, 0}, 0}}) {
    cannon->Aim(c.touch);
    EXPECT_NEAR(cannon->angle, c.angle, 1e-3f) << c.touch.x << "," << c.touch.y;
    EXPECT_NEAR(cannon->cannonGO->transform()->EulerAngles().z, c.angle, 1e-2f);
  }
  // The last case left the angle at 0. Aiming at (1, 1) would make it 45, so staying at 0 shows
  // that the touch was ignored.
  cannon->canRotate = false;
  cannon->Aim({1, 1});
  EXPECT_NEAR(cannon->angle, 0.0f, 1e-3f) << "a fired cannon holds its aim";
}

// Three gifts, three balloons: a gift leaves giftPathList as its balloon is made, which is why
// none comes twice and the fourth balloon is empty. The order of the gifts is left open, hence the
// sort before comparing.
TEST_F(CannonTest, TheFirstBalloonsCarryTheGiftsEachOnceThenNormalOnesFollow) {
  SnowCannonCustomAction* cannon = MakeCannon(kGifts);
  std::vector<std::string> given;
  for (int i = 0; i < 3; ++i) {
    CannonBalloonCustomAction* balloon = cannon->CreateBalloon();
    ASSERT_NE(balloon, nullptr);
    given.push_back(balloon->giftPrefab);
    const std::string path = balloon->GetComponent<SandboxObject>()->path();
    // The path ends in a three-digit number and ".prefab", 10 characters together, so this picks
    // out the number. Gift balloons use 004 to 006.
    const std::string look = path.substr(path.size() - 10, 3);
    EXPECT_TRUE(look == "004" || look == "005" || look == "006") << path;
    // The area is 4 x 2 around (5, 3), which allows x from 3 to 7 and y from 2 to 4.
    const Vector3 p = balloon->transform()->Position();
    EXPECT_TRUE(p.x >= 3 && p.x <= 7 && p.y >= 2 && p.y <= 4) << "inside the area";
  }
  std::sort(given.begin(), given.end());
  EXPECT_EQ(given, kGifts);
  EXPECT_TRUE(cannon->giftPathList.empty());
  CannonBalloonCustomAction* normal = cannon->CreateBalloon();
  ASSERT_NE(normal, nullptr);
  EXPECT_TRUE(normal->giftPrefab.empty());
}

TEST_F(CannonTest, WithTwoBalloonsInTheSkyTheDrawClockStops) {
  SnowCannonCustomAction* cannon = MakeCannon();
  // A draw each second that always succeeds takes chance out of the test: steps of 1.2 s give one
  // balloon each time.
  cannon->createBalloonTime = 1.0f;
  cannon->probability = 1.0f;
  host.StepSeconds(1.2f);
  ASSERT_EQ(cannon->balloonGOs.size(), 1u) << "a draw after the draw time";
  host.StepSeconds(1.2f);
  ASSERT_EQ(cannon->balloonGOs.size(), 2u);
  // With two balloons up, the clock must stand still and not merely fail to draw. An exact
  // comparison after 3 s, three times the draw time, shows both.
  const float clock = cannon->balloonCreateCount;
  host.StepSeconds(3.0f);
  EXPECT_EQ(cannon->balloonGOs.size(), 2u);
  EXPECT_EQ(cannon->balloonCreateCount, clock);
}

// There is one gift for two balloons, so the first made carries it and the second is a normal one.
// Both are put on the same spot, so a ball that did not stop at its first hit would burst the two
// together.
TEST_F(CannonTest, AFiredBallBurstsTheFirstBalloonItReachesAndItsGiftStays) {
  SnowCannonCustomAction* cannon = MakeCannon({kGifts[0]});
  engine::Ref<CannonBalloonCustomAction> first = cannon->CreateBalloon();
  engine::Ref<CannonBalloonCustomAction> second = cannon->CreateBalloon();
  // Both on the ball's way, a little past the muzzle.
  cannon->Aim({1, 1});
  for (CannonBalloonCustomAction* b : {first.Get(), second.Get()}) b->transform()->SetPosition({0.8f, 1.2f, 0});
  host.Step();
  // The first click fires and disarms the cannon. If the second fired too, another ball could take
  // the balloon that has to be left.
  cannon->rotateGOSlot->onClick().Invoke();
  EXPECT_FALSE(cannon->canRotate);
  cannon->rotateGOSlot->onClick().Invoke();  // not armed: nothing
  host.StepSeconds(2.0f);
  EXPECT_FALSE(first) << "burst";
  ASSERT_TRUE(second) << "the second is left";
  EXPECT_FALSE(second->isClicked);
  ASSERT_EQ(interactions.size(), 1u);
  ASSERT_EQ(interactions[0].size(), 4u);
  EXPECT_EQ(interactions[0][0], "P102");
  EXPECT_EQ(interactions[0][1], "2");
  EXPECT_EQ(interactions[0][2], "Objects/Cannon.prefab");
  // rfind with position 0 can only match at the start, so this asks whether the reported path
  // begins with the balloon prefix.
  EXPECT_EQ(interactions[0][3].rfind(SnowCannonCustomAction::kBalloonPathPrefix, 0), 0u) << "the gift balloon";
  EXPECT_NE(interactions[0][3].find("_00"), std::string::npos);
  EXPECT_NE(GameObject::Find("Bear"), nullptr) << "the gift dropped";
  EXPECT_EQ(Saved(cannon), kGifts[0]);
  EXPECT_EQ(cannon->SaveKey(), "Main_SnowCannonCustomAction_openedGift");
  EXPECT_EQ(GameObject::Find("CannonBall_P102"), nullptr) << "the ball is gone";
}

// Serialize adds openedGiftPath to the saved text only if it is not in there yet. Three saves with
// Bear leave one Bear, an empty path adds nothing, and two saves with Drum give "Bear Drum" as
// paths, with a single blank between them.
TEST_F(CannonTest, TheSavedGiftsAreEachWrittenOnceHoweverOftenTheCannonIsSaved) {
  SnowCannonCustomAction* cannon = MakeCannon({kGifts[0]});
  cannon->openedGiftPath = kGifts[0];
  for (int i = 0; i < 3; ++i) cannon->Serialize();
  EXPECT_EQ(Saved(cannon), kGifts[0]);
  cannon->openedGiftPath.clear();  // a normal balloon adds nothing
  cannon->Serialize();
  EXPECT_EQ(Saved(cannon), kGifts[0]);
  cannon->openedGiftPath = kGifts[1];
  cannon->Serialize();
  cannon->Serialize();
  EXPECT_EQ(Saved(cannon), kGifts[0] + " " + kGifts[1]);
}

TEST_F(CannonTest, ARestoredCannonWithAllGiftsWonMakesOnlyNormalBalloons) {
  // Blanks doubled by an older save are skipped.
  SnowCannonCustomAction* cannon = MakeCannon(kGifts, kGifts[0] + "  " + kGifts[1] + " " + kGifts[2] + " ");
  cannon->Deserialize();
  EXPECT_TRUE(cannon->giftPathList.empty());
  ASSERT_EQ(cannon->balloonGOs.size(), 1u) << "one balloon at once";
  EXPECT_TRUE(cannon->balloonGOs[0]->giftPrefab.empty());
  // Four more balloons show that the gifts are gone for good and not merely missing from the first
  // one.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(cannon->CreateBalloon()->giftPrefab.empty());
}

// The animator sits on C, below B, below A, below the cannon, and OnStateExit has to climb those
// three parents to find it. Adding or removing a level between the two in a prefab would break the
// link.
TEST_F(CannonTest, LeavingTheFiringStateRearmsTheCannonThreeLevelsUp) {
  SnowCannonCustomAction* cannon = MakeCannon();
  GameObject* a = GameObject::Create("A", cannon->transform());
  GameObject* b = GameObject::Create("B", a->transform());
  GameObject* c = GameObject::Create("C", b->transform());
  auto* animator = c->AddComponent<engine::Animator>();
  cannon->canRotate = false;
  CannonClickAnimationBehaviour().OnStateExit(animator, {}, 0);
  EXPECT_TRUE(cannon->canRotate);
}

// Two gifts for two balloons, so each carries one and could drop it. The first is burst by a tap,
// the second after its cannon was destroyed; neither way may leave a gift.
TEST_F(CannonTest, ATappedBalloonOrOneWhoseCannonIsGoneGivesNoGift) {
  SnowCannonCustomAction* cannon = MakeCannon({kGifts[0], kGifts[1]});
  engine::Ref<CannonBalloonCustomAction> tapped = cannon->CreateBalloon();
  engine::Ref<CannonBalloonCustomAction> orphan = cannon->CreateBalloon();
  tapped->ClickBalloonBreak();
  host.Step(2);
  EXPECT_FALSE(tapped);
  // The burst balloon must leave the cannon's list, since the number in the sky decides whether
  // the draw clock runs.
  EXPECT_EQ(cannon->balloonGOs.size(), 1u);
  engine::Object::DestroyImmediate(cannon->gameObject());
  host.Step();
  // The balloon has to outlive the cannon, so its burst must cope with having none to report to.
  ASSERT_TRUE(orphan);
  orphan->DoBalloonBreak(nullptr);
  host.Step(2);
  EXPECT_FALSE(orphan);
  // The gift templates carry these same names, so the check works because Find returns objects in
  // the scene and not templates.
  for (const char* gift : {"Bear", "Drum"}) EXPECT_EQ(GameObject::Find(gift), nullptr) << gift;
}

}  // namespace
}  // namespace snow_toys_test
