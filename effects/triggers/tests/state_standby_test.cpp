// A doll's animator tells its animator deployer whether it stands idle.

#include "dolls/animator_deployer.h"
#include "dolls/doll_state_callbacks.h"
#include "dolls/animator_manager.h"
#include "dolls/tests/doll_fixture.h"
#include "dolls/tests/dressing_fixture.h"
#include "effects/triggers/triggers_start_up.h"
#include "engine/anim/animator.h"
#include "engine/core/scriptable_object.h"

namespace {

using namespace dolls_test;

TEST_F(DollTest, EnteringIdleMarksTheDollStandingByAndOtherStatesNot) {
  TriggersStartUp::Run();
  engine::LogCapture quiet;  // the doll has no skeleton here
  Built doll = MakeObject("Girl", "Adult");
  host.Step();
  ::AnimatorDeployer* deployer = doll.generator->animatorDeployer();
  ASSERT_NE(deployer, nullptr);
  auto* c = engine::ScriptableObject::CreateInstance<engine::AnimatorController>();
  engine::AnimatorControllerLayer body;
  body.name = "Body Layer";
  for (const char* name : {"aniWave", "aniIdle"}) {
    engine::AnimatorState state;
    state.name = name;
    state.behaviours = {{"StateBaseBehaviour", Json::object()}};
    body.states.push_back(state);
  }
  c->layers = {body};
  auto* animator = doll.generator->gameObject()->AddComponent<engine::Animator>();
  animator->SetRuntimeAnimatorController(c);
  deployer->SetOnStandby(true);
  host.Step();
  EXPECT_FALSE(deployer->OnStandby()) << "entering aniWave";
  animator->Play("aniIdle", 0);
  host.Step();
  EXPECT_TRUE(deployer->OnStandby());
}

// The doll controllers name no state callback: a doll runs the ones the start-up installed as
// its body layer moves. Its idle show resets the body number as it starts and gives its count
// back as it ends, so the next show can come.
TEST_F(DressingTest, TheInstalledCallbacksPlayADollsIdleShowOnceAndGiveItsCountBack) {
  TriggersStartUp::Run();
  ASSERT_NE(DollStateCallbacks::instance, nullptr);
  Doll d = MakeDoll();
  GiveBodyStates(d);
  host.Step(2);
  EXPECT_TRUE(d.face()->OnStandby()) << "standing in aniIdle";

  AnimatorManager::instance()->SetAniShowCount(0);
  d.face()->SetStandbyTime(10.0f);
  host.Step(3);
  EXPECT_EQ(AnimatorManager::instance()->AniShowCount(), 1) << "the idle rule started a show";
  EXPECT_FALSE(d.face()->OnStandby());
  EXPECT_EQ(d.animator->GetInteger("aniBodyNum"), 0) << "the show's state reset the number as it began";
  host.StepSeconds(1.0f);
  EXPECT_TRUE(d.animator->GetCurrentAnimatorStateInfo(0).IsName("aniIdle"));
  EXPECT_EQ(AnimatorManager::instance()->AniShowCount(), 0) << "the show gave its count back once";
  EXPECT_TRUE(d.face()->OnStandby());
  DollStateCallbacks::instance = nullptr;
}

}  // namespace
