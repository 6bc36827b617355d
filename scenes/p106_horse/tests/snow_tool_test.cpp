// The snow shovel: a rub of 1.5 s on the snow makes a snowball that drops to the ground, up to the
// cap of its page's count; other shovels only throw snow; leaving the snow starts the rub again.

#include <gtest/gtest.h>

#include "engine/core/object_template.h"
#include "scenes/p102_snow/tests/snow_fixture.h"
#include "scenes/p106_horse/snow_shovel_start_up.h"
#include "scenes/p106_horse/snow_tool_custom_action.h"

namespace snow_test {
namespace {

// Rubs a shovel over snow by calling its drag and contact actions directly, lets simulated time
// pass and counts the snowballs that appear in the world. A usual test calls MakeShovel(),
// FingerDown() and StartRubbing(), then steps the host in amounts just below or above the rub
// time. The ball counts are static and shared with the balls themselves, so tests write them to
// put a page at or under its cap.
class SnowToolTest : public SnowFixture {
 protected:
  SnowToolTest() {
    SnowShovelStartUp::Run();
    AddBallTemplate(0);
    Enter(PageNumber::P106);
  }

  // The subvariety names the page whose ball count the shovel obeys. The shovel starts at x = -3,
  // over the snow; x = 3 is off it.
  SnowToolCustomAction* MakeShovel(const std::string& subvariety) {
    SandboxObject* obj = MakeObject("Shovel", {-3, 0}, {0.3f, 0.3f},
                                    {{"_subvariety", subvariety}, {"_path", "Contents/P106Horse/Prefabs/Object/Shovel.prefab"},
                                     {"_configs", {{"drag", {{"isGiver", true}}}}}});
    GameObject* snowFx = GameObject::Create("Snow", obj->transform());
    snowFx->AddComponent<engine::ParticleSystem>();
    // Hidden at first, so that a visible effect later is the shovel's doing.
    snowFx->SetActive(false);
    auto* shovel = obj->gameObject()->AddComponent<SnowToolCustomAction>();
    shovel->dragParticleGO = snowFx;
    shovel->createSnowballSound = "P102_MakeSnowball";
    host.Step();
    return shovel;
  }
  static SandboxObject* ObjOf(SnowToolCustomAction* shovel) { return shovel->GetComponent<SandboxObject>(); }
  // The drag starts before the contact, as in a real rub. Except in the release test, the finger
  // is put down before this is called.
  void StartRubbing(SnowToolCustomAction* shovel) {
    shovel->StartCustomActionDrag(ObjOf(shovel)->mainSlot(), ObjOf(shovel), nullptr);
    shovel->EnterCustomActionContact(snow, ObjOf(shovel), nullptr);
  }
  // Looks at direct children of the world only and skips those without a sandbox object. The
  // result is a separate list, so callers may destroy the balls while walking through it.
  std::vector<SandboxObject*> Balls() const {
    std::vector<SandboxObject*> out;
    for (int i = 0; i < world->transform()->ChildCount(); ++i)
      if (auto* o = world->transform()->GetChild(i)->GetComponent<SandboxObject>(); o && o->variety() == "Snowball")
        out.push_back(o);
    return out;
  }
  bool SnowShown(SnowToolCustomAction* shovel) const { return shovel->dragParticleGO->ActiveSelf(); }
};

TEST_F(SnowToolTest, ARubOfOneAndAHalfSecondsMakesASnowballThatDropsToTheGround) {
  SnowToolCustomAction* shovel = MakeShovel("P106");
  FingerDown();
  StartRubbing(shovel);
  EXPECT_TRUE(SnowShown(shovel));
  // 1.4 s stays under the 1.5 s rub; the 0.15 s below brings it to 1.55 s, just past it.
  host.StepSeconds(1.4f);
  EXPECT_TRUE(Balls().empty());
  EXPECT_TRUE(shovel->isParPlaying());
  host.StepSeconds(0.15f);
  ASSERT_EQ(Balls().size(), 1u);
  SandboxObject* ball = Balls()[0];
  EXPECT_EQ(ball->objectSerializeInfo().CreatedType, Sandbox::CreatedType::New);
  EXPECT_EQ(SnowballCounters::CurrentSnowBallCount, 1) << "the ball counts itself";
  host.StepSeconds(1.0f);
  EXPECT_EQ(ball->belongSlot(), ground->mainSlot()) << "it drops to the ground";
  EXPECT_EQ(Count(sounds.played, "P102_MakeSnowball"), 1u);
  ASSERT_FALSE(analytics.empty());
  EXPECT_EQ(analytics.back(), (Lines{"specialInteract", "P106", "6", "Contents/P106Horse/Prefabs/Object/Shovel.prefab",
                                     "Objects/SnowGround.prefab"}));
  // The total is now 3.05 s, past the second multiple of 1.5 s, without a new StartRubbing() call.
  host.StepSeconds(0.5f);
  EXPECT_EQ(Balls().size(), 2u) << "the rub goes on for the next ball";
}

TEST_F(SnowToolTest, AtTheCapTheShovelOnlyThrowsSnowUntilABallGoes) {
  SnowToolCustomAction* shovel = MakeShovel("P106");
  // 20 is the cap, so even 3 s, twice the rub time, makes no ball.
  SnowballCounters::CurrentSnowBallCount = 20;
  FingerDown();
  StartRubbing(shovel);
  host.StepSeconds(3.0f);
  EXPECT_TRUE(Balls().empty());
  EXPECT_TRUE(SnowShown(shovel));
  EXPECT_TRUE(shovel->isParPlaying());
  // One below the cap leaves room for one ball, and 1.6 s is time for just one.
  SnowballCounters::CurrentSnowBallCount = 19;
  StartRubbing(shovel);
  host.StepSeconds(1.6f);
  EXPECT_EQ(Balls().size(), 1u);
}

TEST_F(SnowToolTest, TheCounterFollowsTheShovelsPage) {
  struct Case {
    const char* subvariety;
    int normal;
    int special;
    size_t balls;
  };
  // P105 makes a ball with the normal count at 20 but none with the special count at 20, so it
  // obeys the special one. P104 makes none even with both at 0.
  for (const Case& c : {Case{"P106", 20, 0, 0}, Case{"P105", 20, 0, 1}, Case{"P105", 0, 20, 0}, Case{"P104", 0, 0, 0}}) {
    SCOPED_TRACE(std::string(c.subvariety) + " " + std::to_string(c.normal) + "/" + std::to_string(c.special));
    // Balls of the case before would be counted in this one.
    for (SandboxObject* b : Balls()) engine::Object::DestroyImmediate(b->gameObject());
    SnowToolCustomAction* shovel = MakeShovel(c.subvariety);
    // Written after the old balls are gone and the shovel is made, so nothing in those steps can
    // shift the case's starting counts.
    SnowballCounters::CurrentSnowBallCount = c.normal;
    SnowballCounters::CurrentSnowBallCountSpecial1 = c.special;
    FingerDown();
    StartRubbing(shovel);
    host.StepSeconds(1.6f);
    EXPECT_EQ(Balls().size(), c.balls);
    EXPECT_TRUE(SnowShown(shovel)) << "snow shows for every shovel";
    // The drag is ended before the shovel is destroyed, to check that the snow effect goes with
    // the drag.
    shovel->EndCustomActionDrag(ObjOf(shovel)->mainSlot(), ObjOf(shovel), nullptr);
    EXPECT_FALSE(SnowShown(shovel));
    FingerUp();
    engine::Object::DestroyImmediate(ObjOf(shovel)->gameObject());
  }
}

TEST_F(SnowToolTest, AFrameOffTheSnowStartsTheRubAgain) {
  SnowToolCustomAction* shovel = MakeShovel("P106");
  FingerDown();
  StartRubbing(shovel);
  host.StepSeconds(1.0f);
  // Only the position changes and no contact exit is called, so the shovel has to notice by itself
  // that it left the snow.
  ObjOf(shovel)->transform()->SetPosition({3, 0, 0});
  host.Step();
  EXPECT_EQ(shovel->dragTimeCount(), 0.0f);
  ObjOf(shovel)->transform()->SetPosition({-3, 0, 0});
  // The two rubs add up to 2 s, but the frame away set the time to zero, so the second reaches
  // only 1 s of the needed 1.5 s.
  host.StepSeconds(1.0f);
  EXPECT_TRUE(Balls().empty());
}

TEST_F(SnowToolTest, ReleasedOnTheSnowTheShovelDropsAndNamesTheBallItNeeds) {
  SnowToolCustomAction* shovel = MakeShovel("P106");
  // Takes the contact behaviour from the manager instead of calling the actions, and the finger is
  // never put down, which makes this a release on the snow.
  SandboxBehaviour* contact = SandboxBehaviourManager::GetBehaviour(BehaviourType::Contact, snow, ObjOf(shovel));
  ASSERT_NE(contact, nullptr);
  contact->Start();
  host.StepSeconds(1.0f);
  EXPECT_EQ(contact->status(), BehaviourStatus::Ended);
  EXPECT_EQ(ObjOf(shovel)->belongSlot(), ground->mainSlot());
  std::vector<std::string> assets;
  shovel->GetRequiredAssets(assets);
  EXPECT_EQ(assets, std::vector<std::string>{SnowToolCustomAction::kSnowballPath});
  // Compares addresses: both names must be one variable, or shovel and balls would count apart.
  EXPECT_EQ(&SnowToolCustomAction::CurrentSnowBallCount, &SnowballCounters::CurrentSnowBallCount);
}

}  // namespace
}  // namespace snow_test
