// The character state callbacks: the count of idle shows, the body number and cleared triggers.

#include "dolls/animator_manager.h"
#include "effects/triggers/tests/triggers_fixture.h"
#include "engine/anim/animator.h"
#include "engine/core/scriptable_object.h"

namespace {

using namespace triggers_test;
using engine::Animator;
using P = engine::AnimatorControllerParameterType;

// Builds a doll with no deployer parts, so the callbacks run on an animator alone.
class StateCallbackTest : public TriggersTest {
 protected:
  // A doll body: "aniIdle", "aniShow002" and "aniWave", each carrying the play-once callback, and
  // "aniJump" clearing "jump" as it is entered and "land" as it is left.
  Animator* Body() {
    auto* c = engine::ScriptableObject::CreateInstance<engine::AnimatorController>();
    c->parameters = {{"aniBodyNum", P::Int}, {"jump", P::Trigger}, {"land", P::Trigger}};
    c->animationClips = {{"clip", 1.0f, true, {}}};
    engine::AnimatorControllerLayer body;
    body.name = "Body Layer";
    for (const char* name : {"aniIdle", "aniShow002", "aniWave", "aniJump"}) {
      engine::AnimatorState state;
      state.name = name;
      state.clip = "clip";
      // The jump state carries the clearing callback in place of the play-once one, so entering it
      // leaves the body number alone.
      if (std::string(name) == "aniJump")
        state.behaviours = {{"FSMClearSignals", {{"clearAtEnter", {"jump"}}, {"clearAtExit", {"land"}}}}};
      else
        state.behaviours = {{"StateAniPlayOnceBehaviour", Json::object()}};
      body.states.push_back(state);
    }
    c->layers = {body};
    auto* a = GameObject::Create("Doll")->AddComponent<Animator>();
    a->SetRuntimeAnimatorController(c);
    host.Step();
    return a;
  }
  // The frame after Play lets the animator make the change, so the exit and enter callbacks have
  // run on return.
  void Switch(Animator* a, const char* state) {
    a->Play(state, 0);
    host.Step();
  }
};

TEST_F(StateCallbackTest, LeavingAShowCountsItDoneAndOtherStatesLeaveTheCount) {
  Animator* a = Body();
  // Starting from 2, leaving the show gives 1, leaving the wave keeps 1, and leaving the second
  // show gives 0.
  AnimatorManager::instance()->SetAniShowCount(2);
  struct Case {
    const char* state;
    int countAfterLeaving;
  };
  for (const Case& c : {Case{"aniShow002", 1}, Case{"aniWave", 1}, Case{"aniShow002", 0}}) {
    SCOPED_TRACE(c.state);
    // A value other than 0, set anew for each case, or the reset could not be seen.
    a->SetInteger("aniBodyNum", 32);
    Switch(a, c.state);
    EXPECT_EQ(a->GetInteger("aniBodyNum"), 0) << "reset as the state is entered";
    Switch(a, "aniIdle");
    EXPECT_EQ(AnimatorManager::instance()->AniShowCount(), c.countAfterLeaving);
  }
}

TEST_F(StateCallbackTest, ADollWithoutGeneratorEntersIdleQuietly) {
  engine::LogCapture log;
  // "Doll" has no DeployersGenerator, so the base callback finds no deployer and has to do nothing
  // without logging an error.
  Animator* a = Body();
  Switch(a, "aniWave");
  Switch(a, "aniIdle");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(StateCallbackTest, TriggersAreClearedAsTheStateIsEnteredAndLeft) {
  Animator* a = Body();
  // Both triggers are set before the jump. Entering clears "jump" and leaves "land" set; going
  // back to idle then clears "land".
  a->SetTrigger("jump");
  a->SetTrigger("land");
  Switch(a, "aniJump");
  EXPECT_FALSE(a->GetBool("jump"));
  EXPECT_TRUE(a->GetBool("land"));
  Switch(a, "aniIdle");
  EXPECT_FALSE(a->GetBool("land"));
}

}  // namespace
