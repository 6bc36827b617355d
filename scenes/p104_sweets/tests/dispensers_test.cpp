// The cake dispenser, the cream pipes and the fruit buttons over the belt, and the foods' count
// and handled mark.

#include <algorithm>
#include <set>

#include "effects/triggers/play_skeleton_animation_on_enable.h"
#include "flow/pages/p_base.h"
#include "pets/actions/switch_active_child.h"
#include "scenes/p104_sweets/creat_cream.h"
#include "scenes/p104_sweets/custom_action_after_click_fruit_adder.h"
#include "scenes/p104_sweets/tests/sweets_fixture.h"

namespace sweets_test {
namespace {

// Sets up the belt line and a template for every food the dispensers can create, so that their
// paths lead to real objects. Helpers add a cake dispenser, a row of pipes or the fruit buttons
// only in the tests that need them.
class DispenserTest : public SweetsFixture {
 protected:
  DispenserTest() {
    BuildLine(2.0f, 5.0f, 5.0f);
    for (int n = 1; n <= CreatCake::kCakeLooks; ++n) FoodTemplate(CreatCake::CakePath(n), FactoryFoods::kCake, {1, 1});
    for (int n = 1; n <= 3; ++n) {
      FoodTemplate(CreatCream::CreamPath(n), FactoryFoods::kCream, {0.8f, 0.4f});
      FoodTemplate(CustomActionAfterClickFruitAdder::FruitPath(n), FactoryFoods::kFruit, {0.4f, 0.4f});
    }
    // Marks the belt as in view, since the dispenser's timer stands still while it is not.
    beltObj->Cull({}, true);
  }
  // pageIsPreloading is static and outlives the test, so the real check goes back in for whatever
  // runs next.
  ~DispenserTest() override { CreatCake::pageIsPreloading = [] { return PBase::isPreloading(); }; }

  CreatCake* Dispenser(bool whilePreloading = true) {
    // Replaced before the dispenser exists, so its first frame already sees the chosen answer. A
    // dispenser that starts with false makes no cakes.
    CreatCake::pageIsPreloading = [whilePreloading] { return whilePreloading; };
    GameObject* go = GameObject::Create("CakeDispenser");
    GameObject* at = GameObject::Create("CreatePos", go->transform());
    at->transform()->SetPosition({-3.5f, 2.5f, 0});
    auto* dispenser = go->AddComponent<CreatCake>();
    dispenser->CreatePos = at->transform();
    dispenser->BeltContainer = beltSlot;
    host.Step();
    return dispenser;
  }
  // Counts the live cakes in the object system, independently of CreatCake's own counter, so that
  // the two can be compared.
  int Cakes() const {
    int n = 0;
    for (const auto& o : System()->objects())
      if (o.Get() != nullptr && o.Get()->variety() == FactoryFoods::kCake) ++n;
    return n;
  }

  // Three pipes at x -2, 0, 2, 2.2 above the belt, each with a skeleton child.
  CreatCream* Pipes() {
    SandboxObject* pipes = MakeObject("Pipes", {0, 3.2f}, {6, 0.5f});
    GameObject* row = GameObject::Create("Row", pipes->transform());
    std::vector<engine::Ref<SandboxSlot>> list;
    for (int i = 0; i < 3; ++i) {
      GameObject* go = GameObject::Create("Pipe" + std::to_string(i), row->transform());
      go->transform()->SetLocalPosition({-2.0f + 2.0f * i, 0, 0});
      go->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
      auto* pipe = go->AddComponent<SandboxSlot>();
      Configure(pipe, pipes->gameObject(), {});
      GameObject::Create("Skeleton", pipe->transform());
      list.emplace_back(pipe);
    }
    auto* cream = pipes->gameObject()->AddComponent<CreatCream>();
    cream->Pipelines = list;
    host.Step();
    return cream;
  }

  // Three buttons, each with two looks ("Off", "On") and a collider; fruits born at (1, 3).
  CustomActionAfterClickFruitAdder* FruitButtons() {
    SandboxObject* board = MakeObject("FruitBoard", {6, 5}, {3, 0.5f});
    auto* adder = board->gameObject()->AddComponent<CustomActionAfterClickFruitAdder>();
    for (int i = 0; i < 3; ++i) {
      SandboxSlot* button = MakeSlot(board, "Button" + std::to_string(i), Tag::None, {-1.0f + i, 0}, {0.8f, 0.5f});
      GameObject::Create("Off", button->transform());
      GameObject* on = GameObject::Create("On", button->transform());
      on->AddComponent<PlaySkeletonAnimationOnEnable>();
      button->gameObject()->AddComponent<Sandbox::SwitchActiveChild>();
      // Buttons and ButtonsCollider are filled in the same order, so an index means the same
      // button in both.
      adder->Buttons.emplace_back(button);
      adder->ButtonsCollider.emplace_back(button->gameObject()->GetComponent<engine::BoxCollider2D>());
    }
    GameObject* born = GameObject::Create("BornPoint", board->transform());
    born->transform()->SetPosition({1.0f, 3.0f, 0});
    adder->BornPoint = born->transform();
    adder->BeltContainer = beltSlot;
    host.Step();
    return adder;
  }
  // Stands in for the end of the pressed look's animation by raising its event directly.
  static void EndPressedLook(CustomActionAfterClickFruitAdder* adder, int i) {
    adder->Buttons[i]->transform()->Find("On")->gameObject()->GetComponent<PlaySkeletonAnimationOnEnable>()->OnPlayOnce.Invoke();
  }
  // Gives null both for a food without a container and for one whose container is empty.
  static SandboxObject* ToppingOf(SandboxObject* food) {
    SandboxSlot* c = food->FindSlot(FactoryFoods::kContainer);
    return c && !c->objects().empty() ? c->objects().front().Get() : nullptr;
  }
};

TEST_F(DispenserTest, TenCakesStopTheDispenserAndOneGoneLetsTheNextComeAfterTheInterval) {
  CreatCake* dispenser = Dispenser();
  // The limit is lowered to 3, which is reached after three intervals.
  dispenser->MaxCake = 3;
  host.StepSeconds(3.9f);
  EXPECT_EQ(Cakes(), 0);
  // The checks at 3.9 and 4.1 seconds pin the interval to about 4.
  host.StepSeconds(0.2f);
  EXPECT_EQ(Cakes(), 1);
  EXPECT_EQ(CreatCake::CakeCount(), 1);
  // This makes 12.2 seconds in all, just past the third interval.
  host.StepSeconds(8.1f);
  EXPECT_EQ(Cakes(), 3);
  host.StepSeconds(8.0f);
  EXPECT_EQ(Cakes(), 3) << "the limit holds";
  EXPECT_EQ(dispenser->gameTime, 0.0f) << "no time is gathered at the limit";

  SandboxObject* one = nullptr;
  for (const auto& o : System()->objects())
    if (o.Get() && o.Get()->variety() == FactoryFoods::kCake) one = o.Get();
  engine::Object::Destroy(one->gameObject());
  // The count drops only once the destruction has gone through, which takes a frame.
  host.Step();
  EXPECT_EQ(CreatCake::CakeCount(), 2);
  // Since no time was gathered at the limit, the replacement needs a full interval: nothing after
  // 3.9 seconds, a cake after 4.1.
  host.StepSeconds(3.9f);
  EXPECT_EQ(Cakes(), 2);
  host.StepSeconds(0.2f);
  EXPECT_EQ(Cakes(), 3);
}

TEST_F(DispenserTest, TheTimerStandsWhileTheBeltIsOutOfViewAndADispenserAddedAfterLoadingMakesNone) {
  CreatCake* dispenser = Dispenser();
  host.StepSeconds(3.0f);
  beltObj->Cull({}, false);
  host.StepSeconds(5.0f);
  EXPECT_EQ(Cakes(), 0);
  beltObj->Cull({}, true);
  // 3.0 seconds before and 1.1 after make 4.1. A timer that restarted would have only 1.1 and make
  // no cake, and one that ran on out of view would have made it during the wait.
  host.StepSeconds(1.1f);
  EXPECT_EQ(Cakes(), 1) << "it resumes where it stopped";
  engine::Object::Destroy(dispenser->gameObject());
  host.Step();

  Dispenser(false);
  // Ten seconds is more than two intervals, so the single cake left is the one from before.
  host.StepSeconds(10.0f);
  EXPECT_EQ(Cakes(), 1);
}

TEST_F(DispenserTest, ACakeMadeWithoutADispenserIsNeitherCountedNorSubtracted) {
  SandboxObject* early = Food(CakeTemplate(), {-3, 2});
  EXPECT_EQ(CreatCake::CakeCount(), 0);
  Dispenser();
  // Made while a dispenser exists, so this one counts. The total is 1 and not 2 because the early
  // cake was not added afterwards.
  SandboxObject* late = Food(CakeTemplate(), {-2, 2});
  EXPECT_EQ(CreatCake::CakeCount(), 1);
  engine::Object::Destroy(early->gameObject());
  host.Step();
  EXPECT_EQ(CreatCake::CakeCount(), 1) << "only a counted cake subtracts";
  engine::Object::Destroy(late->gameObject());
  host.Step();
  EXPECT_EQ(CreatCake::CakeCount(), 0);
}

TEST_F(DispenserTest, ACakeGetsCreamUnderTheChosenPipeOnlyOnceTheChildHasHandledIt) {
  CreatCream* pipes = Pipes();
  // Stands at x = -2, straight under the first pipe.
  SandboxObject* cake = Food(CakeTemplate(), {-2.0f, 1.0f});
  host.Step(10);
  EXPECT_EQ(ToppingOf(cake), nullptr) << "never dragged";
  CanAddFactoryObj::MarkHandled(cake);
  // The pipes need not react in the very next frame, so the test gives them a few.
  host.Step(6);
  SandboxObject* cream = ToppingOf(cake);
  ASSERT_NE(cream, nullptr);
  // No pipe has been clicked yet, so the first one's cream is used.
  EXPECT_EQ(cream->path(), CreatCream::CreamPath(1));
  EXPECT_EQ(cream->objectSerializeInfo().CreatedType, Sandbox::CreatedType::New);
  EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), CreatCream::kSound), 1);
  host.Step(10);
  // The cream lies under the same pipe and is a food too; without the handled mark as a condition,
  // creams would pile up on each other.
  EXPECT_EQ(ToppingOf(cream), nullptr) << "the new cream was never handled";

  SandboxObject* second = Food(CakeTemplate(), {0.0f, 1.0f});
  CanAddFactoryObj::MarkHandled(second);
  // The second cake stands under the middle pipe, and the click makes that pipe the chosen one.
  pipes->OnPipeClicked(pipes->Pipelines[1].Get());
  host.Step(6);
  ASSERT_NE(ToppingOf(second), nullptr);
  EXPECT_EQ(ToppingOf(second)->path(), CreatCream::CreamPath(2)) << "the cream of the pipe chosen";
}

TEST_F(DispenserTest, DraggingAFoodMarksWhatItCarriesThroughFoods) {
  SandboxObject* cake = Food(CakeTemplate(), {3, 2});
  SandboxObject* cream = Food(CreatCream::CreamPath(1), {3, 3});
  cake->FindSlot(FactoryFoods::kContainer)->AddObject(cream, true);
  SandboxBehaviourDrag* drag = Lift(cake, {3, 2});
  // Only the cake is dragged, so the mark on the cream can come only through the cake's container.
  MoveTo(drag, {3.5f, 2.5f});
  EXPECT_TRUE(cake->GetComponent<CanAddFactoryObj>()->CanAddCream);
  EXPECT_TRUE(cream->GetComponent<CanAddFactoryObj>()->CanAddCream);
}

TEST_F(DispenserTest, ASecondTapWhileAFruitIsOnItsWayIsIgnored) {
  CustomActionAfterClickFruitAdder* adder = FruitButtons();
  adder->Buttons[0]->onClick().Invoke();
  adder->Buttons[0]->onClick().Invoke();
  // A different button is refused as well, not just a repeat of the first.
  adder->Buttons[2]->onClick().Invoke();
  EXPECT_FALSE(adder->ButtonsCollider[1]->Enabled());
  host.StepSeconds(0.6f);
  std::set<std::string> fruits;
  int count = 0;
  for (const auto& o : System()->objects())
    if (o.Get() && o.Get()->variety() == FactoryFoods::kFruit) {
      ++count;
      fruits.insert(o.Get()->path());
    }
  // The number catches a second fruit of the same kind, which the set of paths would hide; the set
  // shows that it came from the first button.
  EXPECT_EQ(count, 1);
  EXPECT_EQ(fruits, std::set<std::string>{CustomActionAfterClickFruitAdder::FruitPath(1)});
  EndPressedLook(adder, 0);
  EXPECT_TRUE(adder->ButtonsCollider[1]->Enabled()) << "the pressed look's end frees the buttons";
  // Index 0 is the "Off" child, so the button looks released again.
  EXPECT_EQ(adder->Buttons[0]->gameObject()->GetComponent<Sandbox::SwitchActiveChild>()->currentIndex, 0);
}

TEST_F(DispenserTest, EachFoodWithRoomUnderTheDropPointGetsItsOwnFruit) {
  CustomActionAfterClickFruitAdder* adder = FruitButtons();
  // Both foods stand in one column below the drop point at (1, 3), so a single tap has to serve
  // the cake and the cream.
  SandboxObject* low = Food(CakeTemplate(), {1.0f, 1.0f});
  SandboxObject* high = Food(CreatCream::CreamPath(1), {1.0f, 2.0f});
  adder->Buttons[1]->onClick().Invoke();
  host.StepSeconds(0.6f);
  ASSERT_NE(ToppingOf(low), nullptr);
  ASSERT_NE(ToppingOf(high), nullptr);
  EXPECT_EQ(ToppingOf(low)->path(), CustomActionAfterClickFruitAdder::FruitPath(2));
}

TEST_F(DispenserTest, AFallingFruitIsCaughtByACreamItPassesButNotByACake) {
  CustomActionAfterClickFruitAdder* adder = FruitButtons();
  // The foods come under the drop point once the fruit has set off, so only the fall can meet them.
  adder->BornPoint->SetPosition({1.0f, 6.0f, 0});
  adder->Buttons[0]->onClick().Invoke();
  host.StepSeconds(0.55f);
  SandboxObject* cake = Food(CakeTemplate(), {1.0f, 4.2f});
  host.StepSeconds(1.5f);
  EXPECT_EQ(ToppingOf(cake), nullptr) << "a cake does not catch";

  // Without this the buttons would still be locked and the second tap ignored.
  EndPressedLook(adder, 0);
  // Another column, so the cake from the first half is not in the way.
  adder->BornPoint->SetPosition({-2.0f, 6.0f, 0});
  adder->Buttons[0]->onClick().Invoke();
  host.StepSeconds(0.55f);
  SandboxObject* cream = Food(CreatCream::CreamPath(1), {-2.0f, 4.6f});
  host.StepSeconds(1.5f);
  EXPECT_NE(ToppingOf(cream), nullptr) << "the cream it passed caught it";
}

TEST_F(DispenserTest, AFruitThatFallsTheWholeWayRidesTheBeltToThePacker) {
  CustomActionAfterClickFruitAdder* adder = FruitButtons();
  adder->Buttons[2]->onClick().Invoke();
  host.StepSeconds(0.6f);
  SandboxObject* fruit = nullptr;
  for (const auto& o : System()->objects())
    if (o.Get() && o.Get()->variety() == FactoryFoods::kFruit) fruit = o.Get();
  ASSERT_NE(fruit, nullptr);
  // With no food below the drop point the fruit is given to nobody at the start, so it falls with
  // its check switched on.
  EXPECT_TRUE(fruit->GetComponent<FruitRayCheck>()->BeginCheck);
  host.StepSeconds(1.0f);
  // No cream was passed, so it is the end of the fall that switches the check off here.
  EXPECT_FALSE(fruit->GetComponent<FruitRayCheck>()->BeginCheck);
  host.StepSeconds(3.0f);
  // The machine boxes whatever arrives, so a lone fruit gets a box just like a cake.
  EXPECT_EQ(CakeIn(BoxOn(0)), fruit);
}

}  // namespace
}  // namespace sweets_test
