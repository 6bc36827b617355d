/*
 * Disables and enables the component that preserves animator parameters and compares the values
 * before and after. The values are changed in between, so they can only come back through the
 * saved list. Log messages show when saving and restoring ran, and the list is full only between
 * the two.
 */
#include "effects/animator/preserve_animator_on_disable.h"

#include "effects/animator/tests/animator_fixture.h"

namespace {

using namespace animator_test;
using P = AnimatorControllerParameterType;

TEST_F(AnimatorTest, ParametersComeBackAsTheyWereAtTheDisable) {
  Animator* a = MakeAnimator(Controller({{"clip", 1.0f, true, {}}}, {Layer("Base Layer", {State("aniIdle", "clip")})},
                                        {{"speed", P::Float}, {"mood", P::Int}, {"happy", P::Bool}, {"jump", P::Trigger}}));
  engine::LogCapture log;
  // The object is active, so adding the component enables it at once, before Start has looked up
  // the animator.
  auto* keep = a->gameObject()->AddComponent<PreserveAnimatorOnDisable>();
  EXPECT_TRUE(log.Contains("Restoring Animator state.")) << "the first enable, before the start, only logs";
  host.Step();
  EXPECT_TRUE(a->keepAnimatorStateOnDisable());
  a->SetFloat("speed", 2.5f);
  a->SetInteger("mood", 7);
  a->SetBool("happy", true);
  a->SetTrigger("jump");

  log.Clear();
  keep->SetEnabled(false);
  EXPECT_TRUE(log.Contains("Saving Animator state: 4"));
  // The entries follow the order of the controller's parameters: index 1 is "mood" and index 3 the
  // trigger.
  ASSERT_EQ(keep->parms().size(), 4u);
  EXPECT_EQ(keep->parms()[1].paramName, "mood");
  EXPECT_TRUE(std::holds_alternative<std::monostate>(keep->parms()[3].getData())) << "a trigger keeps no value";

  a->SetFloat("speed", 0.0f);
  a->SetInteger("mood", 0);
  a->SetBool("happy", false);
  // The trigger was set at the disable and is cleared here, so finding it still clear later shows
  // that restoring does not set it again.
  a->ResetTrigger("jump");
  log.Clear();
  keep->SetEnabled(true);
  EXPECT_TRUE(log.Contains("Restoring Animator state."));
  EXPECT_FLOAT_EQ(a->GetFloat("speed"), 2.5f);
  EXPECT_EQ(a->GetInteger("mood"), 7);
  EXPECT_TRUE(a->GetBool("happy"));
  EXPECT_FALSE(a->GetBool("jump")) << "triggers are left as they are";
  EXPECT_TRUE(keep->parms().empty());
}

// The object has no animator, so the disable must pass over saving altogether and not store an
// empty record with a message.
TEST_F(AnimatorTest, WithoutAnAnimatorNothingIsSaved) {
  auto* keep = GameObject::Create("Prop")->AddComponent<PreserveAnimatorOnDisable>();
  host.Step();
  engine::LogCapture log;
  keep->SetEnabled(false);
  EXPECT_FALSE(log.Contains("Saving Animator state"));
  EXPECT_TRUE(keep->parms().empty());
}

}  // namespace
