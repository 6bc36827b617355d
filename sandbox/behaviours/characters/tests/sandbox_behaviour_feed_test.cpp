// Feeding at a mouth: who eats what, horses and their forage, packed snacks, pets by grade and
// state, when the food is at the mouth, and which hooks hear of it in which order.

#include "sandbox/behaviours/characters/sandbox_behaviour_feed.h"
#include "sandbox/behaviours/characters/tests/character_behaviour_fixture.h"

namespace characters_test {
namespace {

using Sandbox::SandboxBehaviourFeed;
using Grade = Sandbox::IPetBase::PetGrade;
using PetState = Sandbox::IPetBase::PetState;

// Lays eater, mouth and food out so that a pair overlaps by default: food lands at (0, 1), exactly
// where the mouth is. Both sides record their hooks, so a test can tell which of them was called.
class FeedTest : public CharacterTest {
 protected:
  static SandboxBehaviourFeed* FeedOf(SandboxSlot* mouth, SandboxObject* food) {
    return Of<SandboxBehaviourFeed>(BehaviourType::Feed, mouth, food);
  }
  // An eater of the variety (and subvariety) with a body of 2 by 2 and a small mouth at (0, 1).
  SandboxSlot* Mouth(const std::string& name, const std::string& variety, const std::string& subvariety = "",
                     Json slotFields = Json::object()) {
    SandboxObject* eater = Recorded(name, {0, 0}, {{"_variety", variety}, {"_subvariety", subvariety}}, {2, 2});
    return MakeSlot(eater, "Mouth", Tag::Mouth, {0, 1}, {0.2f, 0.2f}, std::move(slotFields));
  }
  SandboxObject* Food(const std::string& name, Json feed, const std::string& variety = "Food", Vector2 at = {0, 1}) {
    Json configs = Giver("feed", std::move(feed));
    return Recorded(name, at, {{"_variety", variety}, {"_configs", configs}}, {0.5f, 0.5f});
  }
  FakePet* PetOn(SandboxSlot* mouth) { return mouth->sandboxObject()->gameObject()->AddComponent<FakePet>(); }
};

TEST_F(FeedTest, EachEaterTakesOnlyTheFoodItsKindEatsAndForageOnlyGoesToAHorse) {
  struct Case {
    const char* eater;
    const char* subvariety;
    bool manEat, pEat;
    const char* food;
    bool paired;
  };
  // Adults go by manEat, pets and animals by pEat, and a toy takes nothing even with both flags
  // set. Forage with pEat reaches the Animal of subvariety Horse but neither the cow nor the pet;
  // an adult is still paired with forage when manEat is set, so the horse rule does not bind
  // adults.
  const Case cases[] = {
      {"Adult", "", true, false, "Food", true},
      {"Adult", "", false, true, "Food", false},
      {"Pet", "", false, true, "Food", true},
      {"Pet", "", true, false, "Food", false},
      {"Animal", "", false, true, "Food", true},
      {"Animal", "Horse", false, true, "HorseForage", true},
      {"Animal", "Cow", false, true, "HorseForage", false},
      {"Pet", "", false, true, "HorseForage", false},
      {"Adult", "", true, true, "HorseForage", true},
      {"Toy", "", true, true, "Food", false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SandboxSlot* mouth = Mouth("Eater" + std::to_string(n), c.eater, c.subvariety);
    SandboxObject* food = Food("Food" + std::to_string(n++), {{"manEat", c.manEat}, {"pEat", c.pEat}}, c.food);
    EXPECT_EQ(FeedOf(mouth, food) != nullptr, c.paired) << c.eater << ":" << c.subvariety << " " << c.food;
  }
  // The food must be a feed giver, and the slot a mouth.
  SandboxSlot* mouth = Mouth("Mum", "Adult");
  // Edible for an adult but without isGiver, so the giver flag alone is what makes the pair fail.
  SandboxObject* plain = Recorded("Plain", {0, 1}, {{"_configs", {{"feed", {{"manEat", true}}}}}});
  EXPECT_EQ(FeedOf(mouth, plain), nullptr);
  SandboxSlot* hand = MakeSlot(mouth->sandboxObject(), "HandR", Tag::Hand, {1, 0}, {0.5f, 0.5f});
  EXPECT_EQ(FeedOf(hand, Food("Cake", {{"manEat", true}})), nullptr);
}

TEST_F(FeedTest, APackedSnackIsRefusedUntilItIsOpened) {
  SandboxSlot* mouth = Mouth("Pup", "Pet");
  SandboxObject* packed = Food("Packed", {{"pEat", true}}, "Snack");
  packed->gameObject()->AddComponent<FakeSnack>();
  EXPECT_EQ(FeedOf(mouth, packed), nullptr);
  SandboxObject* open = Food("Open", {{"pEat", true}}, "Snack");
  open->gameObject()->AddComponent<FakeSnack>()->status = Sandbox::IPetSnack::PetFoodStatus::Edible;
  EXPECT_NE(FeedOf(mouth, open), nullptr);
  EXPECT_EQ(FeedOf(mouth, Food("Bare", {{"pEat", true}}, "Snack")), nullptr) << "a snack without its component";
}

TEST_F(FeedTest, FoodIsAtTheMouthWhenItCoversTheMouthOrLiesOnTheEatersBody) {
  SandboxSlot* mouth = Mouth("Mum", "Adult");
  struct Case {
    Vector2 at;
    bool over;
  };
  int n = 0;
  // The first food spans x -0.15 to 0.35 and y 0.85 to 1.35, so it covers the mouth at (0, 1)
  // although its centre is above the body. The second is far from the mouth but inside the body,
  // which reaches from -1 to 1 both ways. The third starts at 1.35 and misses both.
  for (const Case& c : {Case{{0.1f, 1.1f}, true}, Case{{0.8f, -0.8f}, true}, Case{{1.6f, 1.6f}, false},
                        Case{{3, 0}, false}}) {
    SandboxObject* food = Food("Food" + std::to_string(n++), {{"manEat", true}}, "Food", c.at);
    EXPECT_EQ(FeedOf(mouth, food)->Overlap(), c.over) << c.at.x << "," << c.at.y;
  }
}

TEST_F(FeedTest, FoodAndEaterMustBeReadyAndTheMouthFree) {
  struct Case {
    const char* what;
    bool foodCanEat, eaterCanEat;
    int capacity;
    bool enabled;
  };
  const Case cases[] = {
      {"ready", true, true, 1, true},
      {"the food is not edible now", false, true, 1, false},
      {"the eater cannot eat now", true, false, 1, false},
      {"a mouth of capacity 0 is full", true, true, 0, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SandboxSlot* mouth = Mouth("Eater" + std::to_string(n), "Animal", "", {{"_maxObjectCount", c.capacity}});
    // The eater's readiness sits in its own feed block, the food's in the one passed to Food. The
    // eater is an Animal because a Pet would also need its pet component to be enabled.
    mouth->sandboxObject()->configs().feed.canEat = c.eaterCanEat;
    SandboxObject* food = Food("Food" + std::to_string(n++), {{"pEat", true}, {"canEat", c.foodCanEat}});
    EXPECT_EQ(FeedOf(mouth, food)->IsEnabled(), c.enabled) << c.what;
  }
  SandboxSlot* mouth = Mouth("Mum", "Adult");
  SandboxObject* cake = Food("Cake", {{"manEat", true}});
  EXPECT_TRUE(FeedOf(mouth, cake)->IsEnabled());
  // The mouth is free until something lies in it: with one object held, the same pair that was
  // enabled a line before is refused.
  Hold(mouth, MakeObject("Bite", {0, 1}, {0.1f, 0.1f}));
  EXPECT_FALSE(FeedOf(mouth, cake)->IsEnabled());
}

// One behaviour object is kept through the whole test. It refuses while the pet component is
// missing and follows the grade and state once it is there, so IsEnabled has to look at the pet on
// each call and not remember what it found when the pair was made.
TEST_F(FeedTest, AHatchedPetEatsOnlyAtRestAndAnEggNever) {
  SandboxSlot* mouth = Mouth("Pup", "Pet");
  SandboxObject* bone = Food("Bone", {{"pEat", true}});
  SandboxBehaviourFeed* feed = FeedOf(mouth, bone);
  EXPECT_FALSE(feed->IsEnabled()) << "a pet without its pet component";
  FakePet* pet = PetOn(mouth);
  struct Case {
    PetState state;
    bool eats;
  };
  const Case cases[] = {{PetState::Idle, true},   {PetState::Eat, false},     {PetState::Shit, false},
                        {PetState::Drop, false},  {PetState::GroundIn, true}, {PetState::IdleShow, true},
                        {PetState::Sleep, false}, {PetState::Dance, true},    {PetState::Jump, false}};
  // Of the 27 combinations 8 are enabled: Idle, GroundIn, IdleShow and Dance, each for a child and
  // an adult.
  for (Grade grade : {Grade::Egg, Grade::Child, Grade::Adult}) {
    pet->grade = grade;
    for (const Case& c : cases) {
      pet->state = c.state;
      EXPECT_EQ(feed->IsEnabled(), c.eats && grade != Grade::Egg)
          << "grade " << static_cast<int>(grade) << " state " << static_cast<int>(c.state);
    }
  }
}

// The cake records hooks too, so the single line after Enter and after Start shows that only the
// eater was told. End tells both sides, and the order matters here since the whole list is
// compared.
TEST_F(FeedTest, EnterAndStartReachTheEaterAndEndTheFoodBeforeTheEater) {
  SandboxSlot* mouth = Mouth("Mum", "Adult");
  SandboxObject* cake = Food("Cake", {{"manEat", true}});
  Take();
  SandboxBehaviourFeed* feed = FeedOf(mouth, cake);
  feed->Enter(nullptr);
  EXPECT_EQ(Take(), Lines{"Mum.feedEnter:Mum<Cake"});
  feed->Start(nullptr, nullptr);
  EXPECT_EQ(Take(), Lines{"Mum.feedStart:Mum<Cake"});
  EXPECT_EQ(cake->belongSlot(), nullptr) << "the food is not put into the mouth";
  feed->End();
  EXPECT_EQ(Take(), (Lines{"Cake.feedEnd:Mum<Cake", "Mum.feedEnd:Mum<Cake"}));
}

}  // namespace
}  // namespace characters_test
