// The drink mixes read from their table, and the drink machine: what it makes of its container,
// what starts it, its run and its lock.

#include <fmt/format.h>

#include "config/p004_drink_mix_template.h"
#include "engine/core/scriptable_object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "sandbox/behaviours/objects/sandbox_behaviour_place.h"
#include "sandbox/sandbox_behaviour_types.h"
#include "scenes/p004_garden/drink_machine.h"
#include "scenes/p004_garden/tests/garden_fixture.h"

namespace garden_test {
namespace {

using P004::CustomActionDrinkMachine;
using P004::DrinkMixManager;

// Defined ahead of the paths built from it, since such constants in one file are initialised in
// the order they are written.
const std::string kFood = "Contents/P004Garden/Prefabs/DrinkOriginal/";
const std::string kApple = kFood + "Apple.prefab", kLemon = kFood + "Lemon.prefab", kMint = kFood + "Mint.prefab";
// No mix in these tables lists the toy, so it stands for an object that does not belong in a
// drink.
const std::string kToy = "Contents/P102Snow/Prefabs/Objects/Obj_P102_Toy001.prefab";
const std::string kJuice = "Contents/P004Garden/Prefabs/DrinkFinal/Juice.prefab";
const std::string kTea = "Contents/P004Garden/Prefabs/DrinkFinal/Tea.prefab";

P004DrinkMixTemplate Row(const std::string& key, std::vector<std::string> parts, const std::string& product) {
  P004DrinkMixTemplate row;
  row.key = key;
  // Pads a short list with empty paths, so the three reads below are valid for any number of
  // parts.
  parts.resize(3);
  row.OriginalPath001 = parts[0];
  row.OriginalPath002 = parts[1];
  row.OriginalPath003 = parts[2];
  // Pictures are set for unused parts as well, so a part is left out because of its missing path
  // alone.
  for (std::string* picture : {&row.Original001, &row.Original002, &row.Original003})
    *picture = "Contents/P004Garden/Textures/Picture";
  row.DrinkFinalPath = product;
  row.DrinkFinal = "Contents/P004Garden/Textures/Drink";
  return row;
}

// The reset has to follow the load, so that the next use builds the mixes from the new rows.
void Table(const std::vector<P004DrinkMixTemplate>& rows) {
  P004DrinkMixTemplateByte::ReloadByBytes(P004DrinkMixTemplateByte::ToBytes(rows), "");
  DrinkMixManager::ResetForTesting();
}

class DrinkMachineTest : public GardenFixture {
 protected:
  DrinkMachineTest() {
    Sandbox::SandboxBehaviourTypes::RegisterClass<Sandbox::SandboxBehaviourPlace>("SandboxBehaviourPlace");
    engine::Random::InitState(3);
    // Everything a run can take in or give out needs a template here, the three numbered dark
    // foods included.
    for (const std::string& path : {kApple, kLemon, kMint, kToy, kJuice, kTea}) Template(path, "Food");
    for (int n = 1; n <= 3; ++n) Template(fmt::format(fmt::runtime(CustomActionDrinkMachine::kDarkFood), n), "Food");
    // All of Juice's parts are also in Tea, and Juice comes first; the tests on which mix wins
    // rest on this order.
    Table({Row("Juice", {kApple, kLemon}, kJuice), Row("Tea", {kApple, kLemon, kMint}, kTea)});
  }
  ~DrinkMachineTest() override {
    P004DrinkMixTemplateByte::ResetForTesting();
    DrinkMixManager::ResetForTesting();
  }

  CustomActionDrinkMachine* MakeMachine(bool doorOpen = true) {
    SandboxObject* obj = NewObject("DrinkMachine", {0, 0, 0});
    NewSlot(obj, "Body", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    NewSlot(obj, CustomActionDrinkMachine::kButton, {0.5f, 0.5f, 0}, {0.2f, 0.2f});
    container = NewSlot(obj, CustomActionDrinkMachine::kContainer, {0, 0.3f, 0}, {0.5f, 0.4f},
                        {{"_slotTag", 65}, {"_maxObjectCount", -1}});
    // The two children and the index must agree: child 0 is "Open" and child 1 is "Close", so an
    // open door has index 0.
    GameObject* door = GameObject::Create(CustomActionDrinkMachine::kDoor, obj->transform());
    GameObject::Create("Open", door->transform())->SetActive(doorOpen);
    GameObject::Create("Close", door->transform())->SetActive(!doorOpen);
    auto* sw = door->AddComponent<Sandbox::SwitchActiveChild>();
    sw->currentIndex = doorOpen ? 0 : 1;
    sw->SetAutoStart(false);
    GameObject::Create("ParticlePoint", obj->transform());
    auto* data = engine::ScriptableObject::CreateInstance<engine::SkeletonDataAsset>();
    // Short lengths keep the runs brief; the 0.3 seconds of closing matter to the test that
    // listens for the running sound.
    data->animations = {{"aniClose", 0.3f}, {"aniStart", 0.5f}, {"aniSuccessOpen", 0.4f}, {"aniFailOpen", 0.4f}};
    auto* skeleton = GameObject::Create("Skeleton", obj->transform())->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataAsset = data;
    skeleton->Initialize(false);
    auto* machine = obj->gameObject()->AddComponent<CustomActionDrinkMachine>();
    // The skeleton and sounds are assigned before activation, so they are there when the machine
    // starts.
    machine->animation = skeleton;
    machine->runningSoundEventName = "P004Garden_DrinkRun";
    machine->successSoundEventName = "P004Garden_DrinkSuccess";
    machine->failSoundEventName = "P004Garden_DrinkFail";
    Activate(obj);
    host.Step();
    return machine;
  }
  SandboxObject* Ingredient(const std::string& path) {
    // The Ref ends with this function; the caller gets a plain pointer to an object placed under
    // the world's transform.
    engine::Ref<SandboxObject> made = MossfoldDHE::Interface()->GetSystem<SandboxObjectSystem>()->CreateObject(path, world->transform());
    return made.Get();
  }
  // Drops the ingredient into the container, as the place behaviour would.
  SandboxObject* Put(CustomActionDrinkMachine* machine, const std::string& path, bool hook = true) {
    SandboxObject* obj = Ingredient(path);
    // The object goes in before the hook is called, because the machine judges what its container
    // holds at that moment. Without the hook it is there but the machine has not been told.
    Hold(container, obj);
    if (hook) machine->StartCustomActionAfterPlace(container, obj, nullptr);
    return obj;
  }
  // Comparing the whole list with a single path shows two things at once: the product is there and
  // the ingredients are gone.
  std::vector<std::string> Contents() const {
    std::vector<std::string> paths;
    for (const auto& o : container->objects())
      if (o) paths.push_back(o->path());
    return paths;
  }
  // Waits for the state and not for a fixed time, so the helper does not depend on the lengths of
  // the animations.
  void WaitForTheRun(CustomActionDrinkMachine* machine) { ASSERT_TRUE(StepUntil([&] { return !machine->running(); })); }

  SandboxSlot* container = nullptr;
};

// Four rows give two mixes. The last row takes over place 0 from the first A, the row without
// parts is dropped, and B follows at place 1. The new A has two parts, as its third path is empty.
TEST_F(DrinkMachineTest, TheMixesComeInTableOrderWithoutEmptyPartsAndALaterRowReplacesItsKeyInPlace) {
  Table({Row("A", {kApple, "", kLemon}, kJuice), Row("Nothing", {}, kTea), Row("B", {kMint}, kTea), Row("A", {kMint, kLemon}, kJuice)});
  const auto& mixes = DrinkMixManager::drinkMixInfoDict();
  ASSERT_EQ(mixes.size(), 2u);
  EXPECT_EQ(mixes[0].drinkMixKey, "A");
  ASSERT_EQ(mixes[0].parts.size(), 2u);
  EXPECT_EQ(mixes[0].parts[0].prefabPath, kMint) << "the later row of the key, in the first one's place";
  EXPECT_EQ(mixes[1].drinkMixKey, "B");
  // Equal addresses show that a second call returns the same list and not a fresh copy.
  EXPECT_EQ(&DrinkMixManager::drinkMixInfoDict(), &mixes) << "built once";
  EXPECT_TRUE(log.Contains("Nothing has no ingredient")) << "a mix of nothing is left out";
}

// The toy matches nothing and the apple is one part of two, so the machine waits; the lemon
// completes Juice. The toy does not spoil the mix, yet it is used up with the rest.
TEST_F(DrinkMachineTest, AppleLemonAndAToyMakeTheFirstMixAndAreAllConsumed) {
  CustomActionDrinkMachine* machine = MakeMachine();
  Put(machine, kToy);
  Put(machine, kApple);
  EXPECT_FALSE(machine->running());
  Put(machine, kLemon);
  EXPECT_TRUE(machine->running()) << "the last missing ingredient starts it";
  EXPECT_TRUE(log.Contains("MatchCount:2"));
  EXPECT_TRUE(log.Contains("FinishedFoodKey:Juice"));
  WaitForTheRun(machine);
  EXPECT_EQ(Contents(), std::vector<std::string>{kJuice});
  SandboxObject* juice = container->objects().front().Get();
  EXPECT_EQ(juice->objectSerializeInfo().CreatedType, Sandbox::CreatedType::New);
  EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), CustomActionDrinkMachine::kCloseSound), 1);
}

TEST_F(DrinkMachineTest, TheFirstCompleteMixWinsAndTwoEqualPartsNeedOneObject) {
  struct Case {
    std::vector<std::string> order;
  };
  // In both orders the third object completes Juice and Tea together: mint and apple leave each
  // one short until the lemon comes, as do lemon and mint until the apple. The table's order then
  // decides for Juice.
  for (const Case& c : {Case{{kMint, kApple, kLemon}}, Case{{kLemon, kMint, kApple}}}) {
    Table({Row("Juice", {kApple, kLemon}, kJuice), Row("Tea", {kApple, kLemon, kMint}, kTea)});
    CustomActionDrinkMachine* machine = MakeMachine();
    for (const std::string& path : c.order) Put(machine, path);
    WaitForTheRun(machine);
    EXPECT_EQ(Contents(), std::vector<std::string>{kJuice}) << "A as soon as x and y are in";
  }
  // One apple satisfies both parts, because a part asks whether its path is present and does not
  // use the object up.
  Table({Row("Double", {kApple, kApple}, kTea)});
  CustomActionDrinkMachine* machine = MakeMachine();
  Put(machine, kApple);
  WaitForTheRun(machine);
  EXPECT_EQ(Contents(), std::vector<std::string>{kTea});
}

// Mint alone completes no mix, so placing it starts nothing; here the closing door is what starts
// the run.
TEST_F(DrinkMachineTest, ClosingTheDoorOnNoMixRunsItAndGivesADarkFood) {
  CustomActionDrinkMachine* machine = MakeMachine();
  Put(machine, kMint);
  EXPECT_FALSE(machine->running());
  machine->door()->Switch();  // the child closes the door
  EXPECT_TRUE(machine->running());
  EXPECT_EQ(machine->door()->currentIndex, 0) << "switched back: the skeleton shows the closing";
  WaitForTheRun(machine);
  ASSERT_EQ(Contents().size(), 1u);
  // The number at the end of the name is drawn at random, so only the part shared by the dark
  // foods is compared.
  EXPECT_NE(Contents()[0].find("Food_P004_DarkFood00"), std::string::npos) << Contents()[0];
  EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), "P004Garden_DrinkFail"), 1);
  // Gives the effect time to appear, as it may come after the run has ended.
  host.StepSeconds(0.5f);
  EXPECT_EQ(std::count(particles.begin(), particles.end(), CustomActionDrinkMachine::kFailParticle), 1);
}

TEST_F(DrinkMachineTest, TheButtonOpensAClosedDoorOnlyDoesNothingOnAnEmptyOneAndRunsOtherwise) {
  CustomActionDrinkMachine* machine = MakeMachine(false);
  // Put in without the hook, so that only the button can be the cause of what follows.
  Put(machine, kMint, false);
  machine->ClickButton();
  EXPECT_EQ(machine->door()->currentIndex, 0) << "it opens";
  EXPECT_FALSE(machine->running());
  machine->ClickButton();
  EXPECT_TRUE(machine->running()) << "open and something in it: it runs";
  WaitForTheRun(machine);

  // A second machine with its own container; the fixture's pointer now refers to this empty one.
  CustomActionDrinkMachine* empty = MakeMachine(true);
  empty->ClickButton();
  EXPECT_FALSE(empty->running());
}

TEST_F(DrinkMachineTest, ARunPlaysItsAnimationsSoundsAndEffectAndIsLockedMeanwhile) {
  CustomActionDrinkMachine* machine = MakeMachine();
  SandboxObject* obj = machine->GetComponent<SandboxObject>();
  Put(machine, kApple);
  Put(machine, kLemon);
  EXPECT_FALSE(obj->Interactive());
  // Taps and triggers during the run do nothing.
  machine->ClickButton();
  Put(machine, kMint);
  // Just past the closing, which lasts 0.3 seconds, so the running sound must have been played
  // once by now.
  host.StepSeconds(0.35f);
  EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), "P004Garden_DrinkRun"), 1) << "after the closing";
  WaitForTheRun(machine);
  // The lock lasts exactly as long as the run: the machine must accept touches again once
  // running() is false.
  EXPECT_TRUE(obj->Interactive());
  host.StepSeconds(0.7f);
  EXPECT_EQ(std::count(particles.begin(), particles.end(), CustomActionDrinkMachine::kSuccessParticle), 1);
  EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), "P004Garden_DrinkSuccess"), 1);
  EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), CustomActionDrinkMachine::kCloseSound), 1) << "one run";

  // Its own drink put back starts nothing: no mix lists it.
  SandboxObject* juice = container->objects().front().Get();
  // The drink is already in the container, so the hook is called directly, as if it had just been
  // placed.
  machine->StartCustomActionAfterPlace(container, juice, nullptr);
  EXPECT_FALSE(machine->running());
}

}  // namespace
}  // namespace garden_test
