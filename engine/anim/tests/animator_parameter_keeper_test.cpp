/*
 * Checks that a keeper carries an animator's parameter values over a disable and enable that
 * resets them. The fixture gives the animator one parameter of each kind, and Change moves them
 * all off their defaults. The tests then run Save, a reset and Restore in that order and look at
 * the saved list through parms() on the way. Captured log lines show whether Save and Restore did
 * their work or turned back.
 */
#include "engine/anim/animator_parameter_keeper.h"

#include <gtest/gtest.h>

#include <variant>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scriptable_object.h"
#include "engine/testing/test_host.h"

using engine::Animator;
using engine::AnimatorController;
using engine::AnimatorControllerParameterType;
using engine::AnimatorParameterKeeper;

namespace {

class KeeperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* c = engine::ScriptableObject::CreateInstance<AnimatorController>();
    c->parameters = {{"speed", AnimatorControllerParameterType::Float},
                     {"mood", AnimatorControllerParameterType::Int, 0, 2},
                     {"grounded", AnimatorControllerParameterType::Bool, 0, 0, true},
                     {"jump", AnimatorControllerParameterType::Trigger}};
    animator = engine::GameObject::Create("Doll")->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(c);
  }

  // Leaves every parameter off its default.
  void Change() {
    animator->SetFloat("speed", 2.5f);
    animator->SetInteger("mood", 7);
    animator->SetBool("grounded", false);
    animator->SetTrigger("jump");
  }

  // Declared first, so the host is built before the animator is made in SetUp and is destroyed
  // after the keeper.
  engine::testing::TestHost host;
  Animator* animator = nullptr;
  AnimatorParameterKeeper keeper;
};

TEST_F(KeeperTest, FloatIntAndBoolComeBackAfterTheAnimatorStartsOver) {
  Change();
  engine::LogCapture log;
  keeper.Save(animator);
  animator->SetEnabled(false);
  EXPECT_TRUE(log.Contains("Saving Animator state: 4"));
  ASSERT_EQ(keeper.parms().size(), 4u);
  EXPECT_EQ(keeper.parms()[0].paramName, "speed");
  EXPECT_EQ(std::get<float>(keeper.parms()[0].getData()), 2.5f);
  EXPECT_EQ(std::get<int>(keeper.parms()[1].data), 7);
  EXPECT_FALSE(std::get<bool>(keeper.parms()[2].data));
  // The trigger still takes its slot in the controller's order, which is why the list has 4
  // entries and not 3.
  EXPECT_EQ(keeper.parms()[3].type, AnimatorControllerParameterType::Trigger);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(keeper.parms()[3].data)) << "a trigger keeps no value";

  animator->SetEnabled(true);  // without keeping its state the animator starts over
  // Shows that the reset really happened: 2 is the default, so the 7 read further down can only
  // come from the keeper.
  ASSERT_EQ(animator->GetInteger("mood"), 2);
  keeper.Restore(animator);
  EXPECT_TRUE(log.Contains("Restoring Animator state."));
  EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 2.5f);
  EXPECT_EQ(animator->GetInteger("mood"), 7);
  EXPECT_FALSE(animator->GetBool("grounded"));
  EXPECT_FALSE(animator->GetBool("jump")) << "the trigger is left as the start-over left it";
  EXPECT_TRUE(keeper.parms().empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(KeeperTest, WithoutAnAnimatorNothingIsSavedAndARestoreOnlyLogs) {
  engine::LogCapture log;
  keeper.Save(nullptr);
  EXPECT_FALSE(log.Contains("Saving Animator state"));
  // Nothing was saved, so this Restore has no entries to write and mood stays at its default of 2.
  keeper.Restore(animator);
  EXPECT_TRUE(log.Contains("Restoring Animator state."));
  EXPECT_EQ(animator->GetInteger("mood"), 2);

  Change();
  keeper.Save(animator);
  keeper.Restore(nullptr);
  EXPECT_TRUE(keeper.parms().empty()) << "an animator gone since the save empties the list all the same";
}

}  // namespace
