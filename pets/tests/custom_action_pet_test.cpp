// The pet's hooks: feeding a real pet through the feed behaviour until it grows up, drinking from a
// cup (its worth, its duration, an early end), bowls, packed snacks, the picker list's "pick", the
// toilet's droppings, and the faults mended: stray drink watchers and droppings after the pet.

#include "pets/pet_bowl.h"
#include "pets/pet_snack.h"
#include "pets/tests/pet_fixture.h"
#include "sandbox/behaviours/characters/sandbox_behaviour_feed.h"
#include "sandbox/behaviours/characters/sandbox_behaviour_pet_wear.h"
#include "sandbox/behaviours/characters/sandbox_character_behaviours.h"
#include "sandbox/sandbox_behaviour_manager.h"

namespace pets_test {
namespace {

// A cup filled at the drink machine: its level, and the drains asked of it.
class FakeCup : public engine::Behaviour, public IDrinkCup {
 public:
  float liquidprogress() const override { return level; }
  float maxprogress() const override { return 1.0f; }
  void ChangeMatData(const std::string& property, float delta, const std::string& tweenId, float duration) override {
    // Keeps the whole call as one string; std::to_string writes six decimals, so a delta of -0.05
    // is compared as "-0.050000".
    drains.push_back(property + " " + std::to_string(delta) + " " + tweenId + " " + std::to_string(duration));
  }
  float level = 1.0f;
  std::vector<std::string> drains;
};

// Works on real pets from the fixture, with food offered either through the feed behaviour or
// straight to CustomActionPet's hooks.
class CustomActionPetTest : public PetFixture {
 protected:
  // The behaviour classes are registered for the life of one test, because Feed and the hat test
  // get their behaviours from the manager; the destructor takes them out again.
  CustomActionPetTest() { Sandbox::SandboxCharacterBehaviours::RegisterClasses(); }
  ~CustomActionPetTest() override { Sandbox::SandboxCharacterBehaviours::UnregisterClasses(); }

  static SandboxSlot* MouthOf(PetBase* pet) { return pet->sandboxObject()->FindSlot("Mouth"); }
  static Sandbox::CustomActionPet* Actions(PetBase* pet) { return pet->GetComponent<Sandbox::CustomActionPet>(); }
  // Offers the food at the pet's mouth and lets go, through the feed behaviour.
  static bool Feed(PetBase* pet, SandboxObject* food) {
    // The cast gives null both when the manager offers no behaviour and when it offers one of
    // another class, and either counts as a refusal.
    auto* feed = dynamic_cast<Sandbox::SandboxBehaviourFeed*>(
        SandboxBehaviourManager::GetBehaviour(BehaviourType::Feed, MouthOf(pet), food));
    if (feed == nullptr || !feed->IsEnabled()) return false;
    // Enter comes before Start, in the order of a food being held to the mouth and then let go.
    feed->Enter(nullptr);
    feed->Start(nullptr, nullptr);
    return true;
  }
  SandboxObject* Cup(const std::string& name, float level, int exp) {
    SandboxObject* cup = MakeObject(name, {0.5f, 1.0f}, {0.3f, 0.3f},
                                    {{"_variety", "LiquidCup"}, {"_configs", {{"feed", {{"isGiver", true}, {"isLiquid", true}, {"pEat", true}}}}}});
    cup->gameObject()->AddComponent<FakeCup>()->level = level;
    // With exp 0 the cup gets no PetFoodItem at all, so it stands for a drink that brings no
    // experience.
    if (exp > 0) cup->gameObject()->AddComponent<PetFoodItem>()->exp = exp;
    return cup;
  }
};

// The pair gives the pet's grade and experience: 1 is a child, with 40 already gained. A bone
// worth 20 is enough to make it an adult, which is saved as grade 2.
TEST_F(CustomActionPetTest, AChildFedThroughItsMouthCountsUpAndGrowsIntoAnAdult) {
  PetBase* pet = MakePet("Dog001", {0, 0}, std::make_pair(1, 40));
  SandboxObject* bone = Food("Bone", 20);
  const engine::Ref<SandboxObject> boneAlive(bone);
  // Drops whatever making the pet has reported, so the events counted later come from the meal and
  // the growing.
  analytics.clear();
  ASSERT_TRUE(Feed(pet, bone));
  EXPECT_EQ(StateOf(pet), State::Eat);
  EXPECT_EQ(sounds.Count("Common_PetEating"), 1);
  host.Step();
  EXPECT_FALSE(boneAlive) << "the food is eaten";
  // The food is gone after one frame, but growing waits for the meal, so the grade is read after
  // 2.1 s.
  host.StepSeconds(2.1f);
  EXPECT_EQ(pet->petGrade(), Grade::Adult);
  EXPECT_EQ(SavedInt(pet, "Dog001_PetBase_Dog001_petGrade"), 2);
  EXPECT_EQ(SavedInt(pet, "Dog001_PetBase_Dog001_petExp"), 40);
  EXPECT_EQ(sounds.Count("Particle_DressUp"), 2) << "growing, then the meal's happy end";
  std::vector<Lines> getNpc;
  // Growing may report other events as well, so the getNPC ones are picked out and must number
  // exactly one.
  for (const Lines& event : analytics)
    if (event[0] == "getNPC") getNpc.push_back(event);
  ASSERT_EQ(getNpc.size(), 1u);
  EXPECT_EQ(getNpc[0], (Lines{"getNPC", "Pet:Dog001", "3", "12.5", "3"}));
}

// The sock has left the scene before the meal ends, so the closing sound depends on what was noted
// about the food at the start. The happy sound must stay out.
TEST_F(CustomActionPetTest, ABadFoodEndsUnhappilyThoughItIsGoneByThen) {
  PetBase* pet = MakePet("Dog001", {0, 0}, std::make_pair(1, 0));
  ASSERT_TRUE(Feed(pet, Food("Sock", 0, false, true)));
  host.StepSeconds(2.1f);
  EXPECT_EQ(sounds.Count("Common_BadFood"), 1);
  EXPECT_EQ(sounds.Count("Particle_DressUp"), 0);
}

// The cup is worth 30 at a level of 0.5, which makes 15, and the bar goes from 25 to 40.
TEST_F(CustomActionPetTest, ACupIsWorthItsExperienceTimesItsFillAndLastsByTheBarsMissingShare) {
  PetBase* pet = MakePet("Dog001", {0, 0}, std::make_pair(1, 25));
  SandboxObject* cup = Cup("Milk", 0.5f, 30);
  Actions(pet)->EnterCustomActionFeed(MouthOf(pet), cup, nullptr);
  EXPECT_EQ(StateOf(pet), State::IdleShow);
  EXPECT_EQ(sounds.Count("Common_Drink"), 1);
  // The id of the drain tween carries the pet object's instance id, so the expected string is
  // built from the same helper.
  const std::string hash = PetUtils::HashCode(pet->sandboxObject());
  EXPECT_EQ(cup->GetComponent<FakeCup>()->drains,
            (std::vector<std::string>{"_Progress -0.050000 _Progress" + hash + " 1.750000"}));
  // Just past the 1.75 s the drain was asked to take.
  host.StepSeconds(1.8f);
  EXPECT_EQ(pet->petExpUI->curExp, 40) << "15 of 30 at half fill";
  // A drink that runs its full time also saves the new experience, unlike the interrupted one in
  // the next test.
  EXPECT_EQ(SavedInt(pet, pet->ExpKey()), 40);
}

// The bar rises while the pet drinks, but the save waits for the end of the drink, so stopping at
// 1 s leaves a raised bar and a saved 0.
TEST_F(CustomActionPetTest, ADrinkTakenAwayEarlySavesNothingAndLeavesNoWatcher) {
  PetBase* pet = MakePet("Dog001", {0, 0}, std::make_pair(1, 0));
  SandboxObject* cup = Cup("Milk", 1.0f, 30);
  Sandbox::CustomActionPet* actions = Actions(pet);
  actions->EnterCustomActionFeed(MouthOf(pet), cup, nullptr);
  // The watcher that waits for the cup to run dry is one subscription here, and the early end has
  // to remove it.
  EXPECT_EQ(actions->onDrinkSoundStop.Count(), 1u);
  host.StepSeconds(1.0f);
  actions->EndCustomActionFeed(MouthOf(pet), cup, nullptr);
  EXPECT_TRUE(actions->onDrinkSoundStop.Empty());
  const int stopped = pet->petExpUI->curExp;
  EXPECT_GT(stopped, 0);
  // Far beyond the drink's time: a fill still running would have moved the bar by now.
  host.StepSeconds(4.0f);
  EXPECT_EQ(pet->petExpUI->curExp, stopped);
  EXPECT_EQ(SavedInt(pet, pet->ExpKey()), 0);
  EXPECT_EQ(sounds.Count("Common_Drink_Stop"), 1) << "only the end's own";
  // A cup that drains later plays nothing more.
  cup->GetComponent<FakeCup>()->level = 0.0f;
  // A watcher left behind would notice the empty cup in these frames and play the stop sound a
  // second time.
  host.Step(2);
  EXPECT_EQ(sounds.Count("Common_Drink_Stop"), 1);
}

// Covers both ways a watcher ends: silently when its cup is destroyed, and with one sound when the
// cup is drunk dry.
TEST_F(CustomActionPetTest, ADrinkWatcherGoesWithItsCup) {
  PetBase* pet = MakePet("Dog001", {0, 0}, std::make_pair(1, 0));
  SandboxObject* cup = Cup("Milk", 1.0f, 0);
  Sandbox::CustomActionPet* actions = Actions(pet);
  actions->EnterCustomActionFeed(MouthOf(pet), cup, nullptr);
  engine::Object::Destroy(cup->gameObject());
  // The destroy takes effect at the end of a frame, and the watcher needs a further one to notice
  // that its cup is gone.
  host.Step(2);
  EXPECT_TRUE(actions->onDrinkSoundStop.Empty());
  EXPECT_EQ(sounds.Count("Common_Drink_Stop"), 0);
  SandboxObject* second = Cup("Tea", 0.5f, 0);
  actions->EnterCustomActionFeed(MouthOf(pet), second, nullptr);
  // A level of 0.04 already counts as dry, so the cup need not reach exactly 0.
  second->GetComponent<FakeCup>()->level = 0.04f;
  host.Step();
  EXPECT_EQ(sounds.Count("Common_Drink_Stop"), 1) << "a cup drunk dry says so once";
  // More frames at the same low level stay silent, because the watcher has gone after its first
  // sound.
  host.Step(3);
  EXPECT_EQ(sounds.Count("Common_Drink_Stop"), 1);
}

// Containers are told apart here: a bowl passes on the food lying in it and survives, while a
// packed snack gives nothing until it is opened.
TEST_F(CustomActionPetTest, ABowlGivesUpItsFoodAndIsEmptiedAndAPackedSnackIsRefused) {
  PetBase* pet = MakePet("Dog001", {0, 0}, std::make_pair(1, 0));
  SandboxObject* bowl = NewObject("Bowl", {0.5f, 1.0f, 0}, world->transform(), {{"_variety", "Feder"}, {"_path", "Objects/Bowl.prefab"}});
  NewSlot(bowl, "Body", {0, 0, 0}, {0.5f, 0.5f}, {{"_isMain", true}});
  SandboxSlot* container = NewSlot(bowl, "Container", {0, 0, 0}, {0.4f, 0.2f}, {{"_maxObjectCount", 1}});
  auto* bowlState = bowl->gameObject()->AddComponent<PetBowl>();
  Activate(bowl);
  SandboxObject* kibble = Food("Kibble", 5);
  const engine::Ref<SandboxObject> kibbleAlive(kibble), bowlAlive(bowl);
  container->AddObject(kibble, true);
  // Set by hand to something other than Empty, so the check below proves that feeding changed it.
  bowlState->curStatus = PetBowl::PetBowlStatus::Liquid;
  // The bowl is what the hook receives; the kibble inside is what gets eaten.
  Actions(pet)->StartCustomActionFeed(MouthOf(pet), bowl, nullptr);
  EXPECT_EQ(bowlState->curStatus, PetBowl::PetBowlStatus::Empty);
  EXPECT_TRUE(container->objects().empty());
  EXPECT_EQ(StateOf(pet), State::Eat);
  host.Step();
  EXPECT_FALSE(kibbleAlive);
  EXPECT_TRUE(bowlAlive) << "the bowl stays";

  // A second pet, away from the first, starts in Idle, so a refused snack can be told from a meal
  // still going on.
  PetBase* other = MakePet("Dog002", {6, 0}, std::make_pair(1, 0));
  SandboxObject* snack = NewObject("Snack", {6.5f, 1.0f, 0}, world->transform(),
                                   {{"_variety", "Snack"}, {"_path", "Objects/Snack.prefab"}, {"_configs", {{"feed", {{"isGiver", true}, {"pEat", true}}}}}});
  NewSlot(snack, "Body", {0, 0, 0}, {0.3f, 0.3f}, {{"_isMain", true}});
  auto* pack = snack->gameObject()->AddComponent<PetSnack>();
  Activate(snack);
  // The configuration above does not mention canEat; it is PetSnack that holds it at false while
  // the pack is closed.
  EXPECT_FALSE(snack->configs().feed.canEat) << "packed";
  Actions(other)->StartCustomActionFeed(MouthOf(other), snack, nullptr);
  EXPECT_EQ(StateOf(other), State::Idle);
  pack->OpenPack();
  EXPECT_EQ(pack->curStatus(), Sandbox::PetFoodStatus::Edible);
  EXPECT_TRUE(snack->configs().feed.canEat);
  EXPECT_EQ(sounds.Count("P102Ice_OpenSnack"), 1);
  // Opening again must not replay the sound.
  pack->OpenPack();
  EXPECT_EQ(sounds.Count("P102Ice_OpenSnack"), 1) << "an open snack opens once";
}

// The report is tied to where the pet came from: its last behaviour is set to a ScrollList one
// during the drag, and letting go then sends a single "pick".
TEST_F(CustomActionPetTest, APetTakenFromThePickerListReportsItsKindAndGrade) {
  PetBase* pet = MakePet("Dog001", {0, 0}, std::make_pair(1, 0));
  SandboxObject* obj = pet->sandboxObject();
  // An id in the form TemplateNameOfId takes apart: the last segment, cut at ".prefab", gives
  // "Dog001".
  obj->objectSerializeInfo().ObjectId = std::string("Contents/P006PetRoom/Prefabs/Pet/Dog001/Dog001.prefab_P006_1");
  Actions(pet)->StartCustomActionDrag(obj->mainSlot(), obj, nullptr);
  EXPECT_EQ(StateOf(pet), State::Drop);
  obj->SetLastBehaviour(std::make_shared<ProbeKind<BehaviourType::ScrollList>>(obj->mainSlot(), obj));
  // Cleared after the drag has begun, so what is counted comes from its end alone.
  analytics.clear();
  Actions(pet)->EndCustomActionDrag(obj->mainSlot(), obj, nullptr);
  EXPECT_EQ(StateOf(pet), State::Idle);
  ASSERT_EQ(analytics.size(), 1u);
  EXPECT_EQ(analytics[0], (Lines{"pick", "1", "Dog001", "2"}));
}

// Three visits to one toilet: an egg and a pet being restored from a save stay in Idle and leave
// nothing, and the ordinary visit leaves a dropping with the dog's picture.
TEST_F(CustomActionPetTest, TheToiletLeavesTheKindsDroppingButNotForAnEggOrARestore) {
  GameObject* holder = GameObject::Create("Templates");
  // Inactive and outside the world object, so the template is not counted among the droppings.
  holder->SetActive(false);
  auto* dropping = GameObject::Create("PetShit", holder->transform());
  dropping->AddComponent<SandboxObject>();
  dropping->AddComponent<PetShit>();
  assets[Sandbox::CustomActionPet::kPetShitPrefab] = dropping;
  SandboxObject* toiletObj = MakeObject("Toilet", {0, -2}, {2, 1});
  SandboxSlot* toilet = toiletObj->mainSlot();
  // Returns a spot one to the right and one down with a depth of 5, so the checks can tell which
  // coordinates are taken over.
  PetServices::getRandomShitPos = [](SandboxSlot&, Vector3 from) { return Vector3(from.x + 1, from.y - 1, 5); };

  PetBase* egg = MakePet("Egg", {-5, 0});
  Actions(egg)->StartCustomActionShit(toilet, egg->sandboxObject(), nullptr);
  EXPECT_EQ(StateOf(egg), State::Idle);
  PetBase* pet = MakePet("Dog001", {0, 0}, std::make_pair(1, 0));
  ProbeKind<BehaviourType::Place> restoring(toilet, pet->sandboxObject());
  // Marks the placing as part of loading a scene, where the animation and a new dropping are not
  // wanted.
  restoring.SetIsDeserializing(true);
  Actions(pet)->StartCustomActionShit(toilet, pet->sandboxObject(), &restoring);
  EXPECT_EQ(StateOf(pet), State::Idle);
  EXPECT_TRUE(world->GetComponentsInChildren<PetShit>().empty());
  Actions(pet)->StartCustomActionShit(toilet, pet->sandboxObject(), nullptr);
  EXPECT_EQ(StateOf(pet), State::Shit);
  // The dropping comes a moment after the state begins, while the animation still runs.
  host.StepSeconds(0.35f);
  EXPECT_EQ(sounds.Count("P006PetRoom_poop"), 1);
  const std::vector<PetShit*> left = world->GetComponentsInChildren<PetShit>();
  // Exactly one also covers the two refusals, since a late dropping from either would be here by
  // now.
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0]->PoopShit(), "shit_dog");
  EXPECT_FLOAT_EQ(left[0]->transform()->Position().x, 1.0f);
  // The depth of 5 from the service is not kept: the dropping lies at 0.
  EXPECT_FLOAT_EQ(left[0]->transform()->Position().z, 0.0f);
  // Now 1.65 s in all, past the end of the animation, and the pet is idle again.
  host.StepSeconds(1.3f);
  EXPECT_EQ(StateOf(pet), State::Idle);
}

// The dropping waits in a sequence listed in sequenceList, and destroying the pet has to end it.
TEST_F(CustomActionPetTest, APetGoneBeforeItsDroppingLeavesNone) {
  SandboxObject* toiletObj = MakeObject("Toilet", {0, -2}, {2, 1});
  PetBase* pet = MakePet("Dog001", {0, 0}, std::make_pair(1, 0));
  Actions(pet)->StartCustomActionShit(toiletObj->mainSlot(), pet->sandboxObject(), nullptr);
  EXPECT_EQ(Actions(pet)->sequenceList.size(), 1u);
  engine::Object::Destroy(pet->gameObject());
  // Longer than the 0.35 s after which the test above already hears the sound.
  host.StepSeconds(0.5f);
  EXPECT_EQ(sounds.Count("P006PetRoom_poop"), 0);
}

}  // namespace
}  // namespace pets_test

namespace pets_test {
namespace {

// Uses the real pet and the real feed and wear behaviours together: the hat is first placed for
// the child, then moved without being worn again when the pet grows.
TEST_F(CustomActionPetTest, AHatWornByARealChildSitsByTheKidTableAndMovesByTheGrownOneWhenItGrows) {
  PetBase* pet = MakePet("Dog001", {0, 0}, std::make_pair(1, 40));
  SandboxObject* obj = pet->sandboxObject();
  SandboxSlot* head = NewSlot(obj, "Pet_Headwear", {0, 0, 0}, {1, 1},
                              {{"_slotTag", static_cast<int>(Tag::Wearable)}, {"_maxObjectCount", 2}});
  // The pet is told of the slot by hand, since it was added after the pet was made.
  pet->dressSlot = {head};
  SandboxObject* hat = MakeObject("Hat", {0.3f, 0.3f}, {0.5f, 0.5f},
                                  {{"_variety", "Pet_Headwear"}, {"_configs", {{"drag", {{"isGiver", true}}}}}});
  auto* wear = dynamic_cast<Sandbox::SandboxBehaviourPetWear*>(
      SandboxBehaviourManager::GetBehaviour(BehaviourType::PetWear, head, hat));
  ASSERT_NE(wear, nullptr) << "a hatched pet takes the hat";
  wear->DoWear(false, false);
  // Gives the hat time to settle in the slot before its place is read.
  host.StepSeconds(0.3f);
  ASSERT_EQ(hat->belongSlot(), head);
  EXPECT_NEAR(hat->transform()->LocalPosition().x, 0.2f, 1e-4f);
  EXPECT_NEAR(hat->transform()->LocalPosition().y, 0.1f, 1e-4f);
  EXPECT_NEAR(hat->transform()->LocalEulerAngles().z, 5.0f, 1e-3f);
  // Fed to its threshold, the pet grows and the hat moves to the grown placement.
  ASSERT_TRUE(Feed(pet, Food("Bone", 20)));
  host.StepSeconds(2.2f);
  EXPECT_EQ(pet->petGrade(), Grade::Adult);
  EXPECT_NEAR(hat->transform()->LocalPosition().x, 0.5f, 1e-4f);
  EXPECT_NEAR(hat->transform()->LocalPosition().y, -1.25f, 1e-4f);
  // The scale is checked as well as the offset, so the whole grown placement must have been
  // applied.
  EXPECT_NEAR(hat->transform()->LocalScale().x, 1.1f, 1e-4f);
}

}  // namespace
}  // namespace pets_test
