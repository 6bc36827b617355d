// The teapot cup's particles follow its drink machine; the scarecrow shakes once per tap with one
// burst at a time; the flower pot and the vase greet a flower, a container of no type does not.

#include "engine/render/particle_system.h"
#include "engine/skeleton/skeleton_animation.h"
#include "scenes/p103_farm/click_scarecrow.h"
#include "scenes/p103_farm/custom_action_after_place_flower.h"
#include "scenes/p005_party/drink.h"
#include "scenes/p103_farm/teapot_cup_action.h"
#include "scenes/p103_farm/tests/farm_fixture.h"

namespace farm_test {
namespace {

using Runtime::P103::ClickScarecrow;

class FakeDrinkMachine : public engine::Behaviour, public IDrinkMachineLiquid {
 public:
  float progress = 1.0f;
  engine::Event<> empty, notEmpty;
  float liquidprogress() const override { return progress; }
  engine::Event<>& onEmpty() override { return empty; }
  engine::Event<>& onNotEmpty() override { return notEmpty; }
};

class SmallFarmToysTest : public FarmFixture {
 protected:
  TeapotCupAction* MakeTeapot(float progress) {
    GameObject* cup = GameObject::Create("TeapotCup");
    // The cup stays inactive while it is put together, so that the machine, its level and
    // particleGo are all in place when the teapot starts and decides whether it is empty.
    cup->SetActive(false);
    machine = cup->AddComponent<FakeDrinkMachine>();
    machine->progress = progress;
    GameObject* steam = GameObject::Create("Steam", cup->transform());
    for (const char* name : {"Smoke", "Pour"}) {
      auto* ps = GameObject::Create(name, steam->transform())->AddComponent<engine::ParticleSystem>();
      ps->main().duration = 1.0f;
      // At 20 particles a second, half a second gives about ten, enough for AnyAlive to tell a
      // running system from a silent one.
      ps->emission().rateOverTime = 20.0f;
      systems.push_back(ps);
    }
    auto* teapot = cup->AddComponent<TeapotCupAction>();
    teapot->particleGo = steam;
    cup->SetActive(true);
    host.Step();
    return teapot;
  }
  // A system that emits counts as alive even before its first particle appears, so a false result
  // means that nothing is showing and nothing is about to.
  bool AnyAlive() const {
    for (engine::ParticleSystem* ps : systems)
      if (ps->particleCount() > 0 || ps->isEmitting()) return true;
    return false;
  }

  FakeDrinkMachine* machine = nullptr;
  std::vector<engine::ParticleSystem*> systems;
};

TEST_F(SmallFarmToysTest, ATeapotStartingAtOneTwentiethShowsNothingUntilThePour) {
  TeapotCupAction* teapot = MakeTeapot(0.05f);
  host.StepSeconds(0.5f);
  EXPECT_TRUE(teapot->isEmpty());
  EXPECT_FALSE(AnyAlive());
  // The level is still 0.05 here. It decides the state at the start, but afterwards the events do,
  // so this notice alone must turn the teapot on.
  machine->notEmpty.Invoke();
  host.StepSeconds(0.5f);
  EXPECT_FALSE(teapot->isEmpty());
  EXPECT_TRUE(systems[0]->main().loop);
  EXPECT_TRUE(AnyAlive()) << "the particles restart";
}

TEST_F(SmallFarmToysTest, TheCupFollowsThePartysDrinkMachineOnItsObject) {
  GameObject* cup = GameObject::Create("TeapotCup");
  cup->SetActive(false);
  // The party's real machine takes the place of the fake one, to show that the cup finds it on its
  // object and listens to the events it has.
  auto* party = cup->AddComponent<CustomActionAfterContactDrinkMachine>();
  auto* ps = GameObject::Create("Smoke", cup->transform())->AddComponent<engine::ParticleSystem>();
  ps->main().duration = 1.0f;
  ps->emission().rateOverTime = 20.0f;
  auto* teapot = cup->AddComponent<TeapotCupAction>();
  teapot->particleGo = ps->gameObject();
  cup->SetActive(true);
  host.Step();
  EXPECT_TRUE(teapot->isEmpty()) << "a machine with nothing in it starts empty";
  party->onNotEmpty.Invoke();
  EXPECT_FALSE(teapot->isEmpty());
  EXPECT_TRUE(ps->main().loop);
  party->onEmpty.Invoke();
  EXPECT_TRUE(teapot->isEmpty());
  EXPECT_FALSE(ps->main().loop) << "the steam ends its cycle";
  engine::Object::DestroyImmediate(teapot);
  // The teapot is gone but the machine lives on. A handler left behind on the event would now be
  // called on a destroyed object.
  party->onEmpty.Invoke();
}

TEST_F(SmallFarmToysTest, RunningEmptyLetsTheParticlesFinishAndRepeatedNoticesChangeNothing) {
  TeapotCupAction* teapot = MakeTeapot(0.8f);
  // This is 0.3 s into a cycle of 1 s, so particles are in the air when the machine runs empty.
  host.StepSeconds(0.3f);
  ASSERT_TRUE(AnyAlive());
  machine->empty.Invoke();
  EXPECT_TRUE(teapot->isEmpty());
  // Running empty turns looping off and does not stop the systems, which lets the steam fade out
  // by itself.
  EXPECT_FALSE(systems[0]->main().loop);
  EXPECT_TRUE(AnyAlive()) << "the current cycle runs on";
  machine->empty.Invoke();
  EXPECT_TRUE(teapot->isEmpty());
  // Eight seconds cover the rest of the cycle and the time the last particles take to die.
  host.StepSeconds(8.0f);
  EXPECT_FALSE(AnyAlive()) << "and ends";
  engine::Object::DestroyImmediate(teapot);
  // Both events must be left without listeners, since the machine can outlive the teapot and be
  // raised again.
  EXPECT_TRUE(machine->empty.Empty()) << "unsubscribed when destroyed";
  EXPECT_TRUE(machine->notEmpty.Empty());
}

TEST_F(SmallFarmToysTest, ASecondTapReplaysTheShakeWithoutASecondBurst) {
  GameObject* scarecrow = GameObject::Create("Scarecrow");
  GameObject* spine = SkeletonNode(scarecrow, scarecrow->transform(), "Spine", PlantSkeleton(), {{"aniClick", 1.0f}});
  auto* click = scarecrow->AddComponent<ClickScarecrow>();
  click->scarecrowAni = spine->GetComponent<engine::SkeletonAnimation>();
  click->offset = {0.2f, 1.0f};
  host.Step();
  // The tap is sent by the method's name, so renaming OnClicked would cut the scarecrow off from
  // taps without any complaint from the compiler.
  engine::SendMessage(scarecrow, "OnClicked");
  EXPECT_EQ(ParticleCount(ClickScarecrow::kParticle), 1);
  EXPECT_NEAR(click->particle()->transform()->LocalPosition().y, 1.0f, 1e-6f);
  // The second tap comes 0.2 s into the shake. A track time of exactly 0 afterwards can therefore
  // only come from a restart.
  host.StepSeconds(0.2f);
  sounds.played.clear();
  click->OnClicked();
  EXPECT_EQ(ParticleCount(ClickScarecrow::kParticle), 1) << "one burst at a time";
  EXPECT_EQ(sounds.played, std::vector<std::string>{ClickScarecrow::kShakeSound});
  EXPECT_EQ(click->scarecrowAni->GetCurrent(0)->trackTime(), 0.0f) << "the shake starts over";
  // Ending the burst clears the way for the next one. ParticleCount still includes the old burst,
  // so the new one makes it 2.
  EndParticles();
  click->OnClicked();
  EXPECT_EQ(ParticleCount(ClickScarecrow::kParticle), 2) << "a new burst once the last is gone";
}

TEST_F(SmallFarmToysTest, AFlowerInAPotOrAVaseIsGreetedAndOneInANoneContainerIsNot) {
  struct Case {
    CustomActionAfterPlaceFlower::ContainerType type;
    const char* sound;
    // Null sound and particle mark the container that must stay silent. The loop checks that
    // nothing was recorded for it and moves on.
    const char* particle;
  } cases[] = {{CustomActionAfterPlaceFlower::ContainerType::None, nullptr, nullptr},
               {CustomActionAfterPlaceFlower::ContainerType::Pot, CustomActionAfterPlaceFlower::kPotSound, CustomActionAfterPlaceFlower::kPotParticle},
               {CustomActionAfterPlaceFlower::ContainerType::Vase, CustomActionAfterPlaceFlower::kVaseSound, CustomActionAfterPlaceFlower::kVaseParticle}};
  for (const Case& c : cases) {
    GameObject* container = GameObject::Create("Container");
    GameObject* at = GameObject::Create("ParPos", container->transform());
    at->transform()->SetLocalPosition({0, 0.4f, 0});
    auto* flower = container->AddComponent<CustomActionAfterPlaceFlower>();
    flower->type = c.type;
    flower->parPos = at->transform();
    // Both records are emptied for each container, so the exact comparisons below see what this
    // one did and nothing from the one before.
    sounds.played.clear();
    particles.clear();
    flower->StartCustomActionAfterPlace(nullptr, nullptr, nullptr);
    if (c.sound == nullptr) {
      EXPECT_TRUE(sounds.played.empty());
      EXPECT_TRUE(particles.empty());
      continue;
    }
    EXPECT_EQ(sounds.played, std::vector<std::string>{c.sound});
    ASSERT_EQ(particles.size(), 1u);
    EXPECT_EQ(particles[0].path, c.particle);
    EXPECT_EQ(particles[0].sortGroup, 50);
    // ParPos was raised to 0.4, so this height shows that the burst appears at parPos and not at
    // the container's origin.
    EXPECT_NEAR(particles[0].instance->transform()->LocalPosition().y, 0.4f, 1e-6f);
  }
}

}  // namespace
}  // namespace farm_test
