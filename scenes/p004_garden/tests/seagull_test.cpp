// The seagull's deliveries from its store and of random balls, and the balls' gifts.

#include <fmt/format.h>

#include "effects/triggers/click_ball.h"
#include "engine/core/random.h"
#include "engine/core/scriptable_object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "sandbox/behaviours/objects/sandbox_behaviour_pack.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_behaviour_types.h"
#include "scenes/p004_garden/seagull.h"
#include "scenes/p004_garden/tests/garden_fixture.h"
#include "scenes/shared/toy_kit.h"
#include "state/sandbox_extensions.h"

namespace garden_test {
namespace {

using P004::ClickSlotGiftBox;
using P004::ClickSlotSeagullBall;
using P004::CustomActionSeagull;

// Serves both as the path the gift template is registered under and as the value the tests expect
// back from a ball.
constexpr const char* kGift = "Contents/P004Garden/Prefabs/Object/Obj_P004_Gift.prefab";

// Registers templates for every random ball and for the gift, then builds a seagull with a store
// slot that the tests fill by hand.
class SeagullTest : public GardenFixture {
 protected:
  SeagullTest() {
    Sandbox::SandboxBehaviourTypes::RegisterClass<Sandbox::SandboxBehaviourPack>("SandboxBehaviourPack");
    // A fixed seed makes the random balls of a test the same on each run.
    engine::Random::InitState(7);
    // The twenty kinds of random ball, each with a gift the seagull takes away.
    for (int n = 1; n <= CustomActionSeagull::kBallKinds; ++n) {
      // The path is a pattern with a place for the number, handed to fmt at run time. One template
      // per kind is needed because the seagull may draw any of them.
      GameObject* ball = Template(fmt::format(fmt::runtime(CustomActionSeagull::kBallPath), n), ClickSlotSeagullBall::kVariety);
      // The templates do carry a gift, so an empty giftPrefab on a delivered ball proves that the
      // seagull removed it.
      ball->transform()->Find("Main")->gameObject()->AddComponent<ClickSlotSeagullBall>()->giftPrefab = kGift;
    }
    GameObject* gift = Template(kGift, "Gift", {0.5f, 0.5f});
    Configure(gift->GetComponent<SandboxObject>(), gift,
              {{"_path", kGift}, {"_variety", "Gift"}, {"_configs", {{"hold", {{"isGiver", true}}}}}});
  }
  ~SeagullTest() override { Sandbox::SandboxBehaviourTypes::UnregisterClass("Sandbox.SandboxBehaviourPack"); }

  // Creates the store as well, so StoreBall may only be called after this. With `animated` false
  // the skeleton stays null, and the seagull must deliver without an animation to wait for.
  CustomActionSeagull* MakeSeagull(std::vector<std::string> sortList, bool animated = true) {
    SandboxObject* obj = NewObject("Seagull", {0, 2, 0});
    NewSlot(obj, "Body", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    store = NewSlot(obj, CustomActionSeagull::kBallsSlot, {0, 0, 0}, {0.5f, 0.5f}, {{"_maxObjectCount", -1}});
    GameObject* point = GameObject::Create("BallPoint", obj->transform());
    // With the seagull at (0, 2), this puts the point at (1, 0.5) in the world; the landing check
    // relies on that x of 1.
    point->transform()->SetLocalPosition({1, -1.5f, 0});
    GameObject::Create("Sounds", obj->transform());
    auto* gull = obj->gameObject()->AddComponent<CustomActionSeagull>();
    if (animated) {
      auto* data = engine::ScriptableObject::CreateInstance<engine::SkeletonDataAsset>();
      // The length of 0.5 s is what the test of repeated taps builds its waiting times on.
      data->animations = {{CustomActionSeagull::kClick, 0.5f}};
      auto* skeleton = GameObject::Create("Picture", obj->transform())->AddComponent<engine::SkeletonAnimation>();
      skeleton->skeletonDataAsset = data;
      skeleton->Initialize(false);
      gull->skeletonAnimation = skeleton;
    }
    gull->ballObjPoint = point->transform();
    gull->soundEventName = "P004Garden_Seagull";
    gull->GetsoundEventName = "P004Garden_Ball";
    // The landing check allows 0.11 units around the point, so the full range of 100 either way
    // must come to no more than that in the world.
    gull->RandmX = {-100, 100};
    gull->RandmY = {0, 50};
    gull->SortList = std::move(sortList);
    Activate(obj);
    host.Step();
    return gull;
  }
  // A designer's ball in the store.
  SandboxObject* StoreBall(const std::string& name, const std::string& gift = "") {
    SandboxObject* ball = NewObject(name, {0, 0, 0}, nullptr, {{"_variety", ClickSlotSeagullBall::kVariety}});
    SandboxSlot* main = NewSlot(ball, "Main", {0, 0, 0}, {0.3f, 0.3f}, {{"_isMain", true}});
    main->gameObject()->AddComponent<ClickSlotSeagullBall>()->giftPrefab = gift;
    Activate(ball);
    // The order of these calls is the order in the store, which decides the first ball when the
    // seagull has no list.
    Hold(store, ball);
    return ball;
  }
  std::string Tap(CustomActionSeagull* gull) {
    gull->OnClickSeagull();
    // The ball is handed out when the animation ends, not during the tap, so lastBall is read only
    // after playing has stopped.
    EXPECT_TRUE(StepUntil([&] { return !gull->isPlaying(); }));
    return gull->lastBall() ? gull->lastBall()->gameObject()->Name() : std::string();
  }

  SandboxSlot* store = nullptr;
};

TEST_F(SeagullTest, ItHandsOutItsStoreInListOrderThenRandomGiftlessBallsThatBounce) {
  CustomActionSeagull* gull = MakeSeagull({"B1", "B2"});
  // The store is filled in the reverse of the list's order, so getting B1 first can only come from
  // the list.
  StoreBall("B2");
  StoreBall("B1");
  EXPECT_FALSE(store->gameObject()->ActiveSelf()) << "the store is never seen";
  EXPECT_EQ(Tap(gull), "B1");
  EXPECT_NE(gull->lastBall()->belongSlot(), store) << "taken out of the store";
  EXPECT_EQ(Tap(gull), "B2");
  EXPECT_TRUE(store->objects().empty());

  const std::string third = Tap(gull);
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  // It is fatal because the next line parses the end of the name.
  ASSERT_EQ(third.rfind("Obj_P004_SeagullBall", 0), 0u) << third;
  // The last three characters are the kind with leading zeros: a name ending in 007 gives 7.
  const int kind = std::stoi(third.substr(third.size() - 3));
  EXPECT_GE(kind, 1);
  EXPECT_LE(kind, 20);
  SandboxObject* ball = gull->lastBall();
  EXPECT_EQ(ball->objectSerializeInfo().CreatedType, Sandbox::CreatedType::New);
  auto* click = ball->GetComponentInChildren<ClickSlotSeagullBall>();
  EXPECT_TRUE(click->giftPrefab.empty());
  EXPECT_NE(ball->mainSlot()->GetComponent<ClickBall>(), nullptr) << "it bounces when tapped";
  // Landed near the point: within the random offsets.
  const engine::Vector3 at = ball->transform()->Position();
  EXPECT_NEAR(at.x, 1.0f, 0.11f);

  // Tapped, it gives no gift; after a restart it still has none.
  click->OnClickBall();
  EXPECT_EQ(click->lastGift(), nullptr);
  // A missing gift is saved as a flag. Without it, the template's gift would come back with the
  // ball on the next visit.
  click->Serialize();
  bool giftless = false;
  EXPECT_TRUE(Sandbox::Extensions::GetExtraData(ball->objectSerializeInfo(),
                                                ToyKit::SaveKey(ball->gameObject()->Name(), ClickSlotSeagullBall::kTypeName), giftless));
  EXPECT_TRUE(giftless);
  click->giftPrefab = kGift;  // as the template has it
  click->Deserialize();
  EXPECT_TRUE(click->giftPrefab.empty());

  EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), "P004Garden_Seagull"), 3);
  EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), "P004Garden_Ball"), 3);
}

TEST_F(SeagullTest, TheSameSeedBringsTheSameRandomBall) {
  // With neither a list nor stored balls, the very first tap already draws a random one.
  CustomActionSeagull* gull = MakeSeagull({});
  engine::Random::InitState(11);
  const std::string first = Tap(gull);
  // Drawing moves the generator on, so the seed is set again to start the second tap from the same
  // state.
  engine::Random::InitState(11);
  EXPECT_EQ(Tap(gull), first);
}

TEST_F(SeagullTest, TapsWhileItsAnimationPlaysAreIgnored) {
  CustomActionSeagull* gull = MakeSeagull({"B1", "B2"});
  StoreBall("B1");
  StoreBall("B2");
  gull->OnClickSeagull();
  // At 0.2 s the 0.5 s animation is still running, so the next tap falls in the middle of it.
  host.StepSeconds(0.2f);
  gull->OnClickSeagull();
  EXPECT_TRUE(gull->isPlaying());
  EXPECT_EQ(store->objects().size(), 2u) << "nothing before the animation ends";
  ASSERT_TRUE(StepUntil([&] { return !gull->isPlaying(); }));
  // This is longer than a whole animation, so a tap that had been queued instead of dropped would
  // have delivered its ball by now.
  host.StepSeconds(0.6f);
  EXPECT_EQ(store->objects().size(), 1u) << "one ball for the two taps";
  EXPECT_EQ(gull->lastBall()->gameObject()->Name(), "B1");
}

TEST_F(SeagullTest, WithoutAListTheStoresFirstBallComesFirst) {
  CustomActionSeagull* gull = MakeSeagull({}, false);
  // B2 goes in first on purpose: sorting by name would give B1.
  StoreBall("B2");
  StoreBall("B1");
  EXPECT_EQ(Tap(gull), "B2");
}

TEST_F(SeagullTest, AGiftBallHeldInAHandBecomesAGiftInThatHandWithTheBallInside) {
  SandboxObject* ball = NewObject("GiftBall", {0, 0, 0}, nullptr, {{"_variety", ClickSlotSeagullBall::kVariety}});
  SandboxSlot* main = NewSlot(ball, "Main", {0, 0, 0}, {0.3f, 0.3f}, {{"_isMain", true}});
  auto* click = main->gameObject()->AddComponent<ClickSlotSeagullBall>();
  click->giftPrefab = kGift;
  click->clickSound = "P004Garden_Unwrap";
  Activate(ball);
  SandboxObject* doll = MakeObject("Doll", {3, 0});
  SandboxSlot* hand = MakeSlot(doll, "HandR", Tag::Hand, {0.3f, 0}, {0.3f, 0.3f});
  SandboxBehaviour* holding = SandboxBehaviourManager::GetBehaviour(BehaviourType::Hold, hand, ball);
  ASSERT_NE(holding, nullptr);
  // The hand's Hold behaviour is started by hand, so that the unwrapping finds a ball that is
  // really being held and has a hold to pass on to the gift.
  holding->Enter();
  holding->Start();
  Hold(hand, ball);
  host.Step();
  EXPECT_EQ(main->GetComponent<ClickBall>(), nullptr) << "a gift ball does not bounce";

  // The click goes through the slot's event rather than a direct call, which also proves that the
  // component has subscribed to it.
  main->onClick().Invoke();
  SandboxObject* gift = click->lastGift();
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(ball->belongSlot(), gift->mainSlot()) << "the ball is inside the gift";
  SandboxBehaviour* held = SandboxBehaviourManager::GetBehaviour(BehaviourType::Hold, hand, gift);
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->status(), Sandbox::BehaviourStatus::Started) << "the hand holds the gift";
  EXPECT_EQ(gift->objectSerializeInfo().CreatedType, Sandbox::CreatedType::New);
  EXPECT_EQ(particles, std::vector<std::string>{ClickSlotSeagullBall::kPackParticle});
  EXPECT_EQ(sounds.played, std::vector<std::string>{"P004Garden_Unwrap"});
  EXPECT_EQ(click->giftPrefab, kGift) << "kept, as the ball can be unwrapped again";

  std::vector<std::string> assets;
  click->GetRequiredAssets(assets);
  // The comparison includes the order: the gift first, then the particle of the unwrapping.
  EXPECT_EQ(assets, (std::vector<std::string>{kGift, ClickSlotSeagullBall::kPackParticle}));
}

TEST_F(SeagullTest, AGiftBoxSavesUnderItsOwnName) {
  SandboxObject* box = NewObject("Box", {0, 0, 0});
  SandboxSlot* main = NewSlot(box, "Main", {0, 0, 0}, {0.3f, 0.3f}, {{"_isMain", true}});
  auto* click = main->gameObject()->AddComponent<ClickSlotGiftBox>();
  Activate(box);
  click->Serialize();
  bool giftless = false;
  // The key contains the type name of the gift box, not that of the seagull's ball. The box was
  // given no gift, so the saved flag is true.
  EXPECT_TRUE(Sandbox::Extensions::GetExtraData(box->objectSerializeInfo(), ToyKit::SaveKey("Box", ClickSlotGiftBox::kTypeName), giftless));
  EXPECT_TRUE(giftless);
}

}  // namespace
}  // namespace garden_test
