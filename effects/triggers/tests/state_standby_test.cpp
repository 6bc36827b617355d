// A doll's animator tells its animator deployer whether it stands idle.

#include "dolls/animator_deployer.h"
#include "dolls/tests/doll_fixture.h"
#include "effects/triggers/triggers_start_up.h"
#include "engine/anim/animator.h"
#include "engine/core/scriptable_object.h"

namespace {

using namespace dolls_test;

// Steps the whole host rather than calling the behaviour, so the path from animator update to
// deployer is what gets tested.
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
  // No default state is named, so the layer starts in the first one listed, aniWave.
  for (const char* name : {"aniWave", "aniIdle"}) {
    engine::AnimatorState state;
    state.name = name;
    state.behaviours = {{"StateBaseBehaviour", Json::object()}};
    body.states.push_back(state);
  }
  c->layers = {body};
  auto* animator = doll.generator->gameObject()->AddComponent<engine::Animator>();
  animator->SetRuntimeAnimatorController(c);
  // Set to the opposite of the expected value, so the false after the step shows that entering
  // aniWave wrote it.
  deployer->SetOnStandby(true);
  host.Step();
  EXPECT_FALSE(deployer->OnStandby()) << "entering aniWave";
  animator->Play("aniIdle", 0);
  // Play just leaves a request; this step's update carries it out.
  host.Step();
  EXPECT_TRUE(deployer->OnStandby());
}

}  // namespace
