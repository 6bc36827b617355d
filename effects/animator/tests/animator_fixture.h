/*
 * Supplies the builders and the base class that the animator tests share. A test describes states,
 * layers and clips as plain data, turns them into a controller and puts it on an animator of a new
 * object, then moves time on through the host. The callback manager is shared by the whole
 * process, so it is reset around every test.
 */
#pragma once
// Animators built in code over small controllers, stepped by the test host.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/animator/animator_over_call_mgr.h"
#include "effects/animator/animator_start_up.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scriptable_object.h"
#include "engine/testing/test_host.h"

namespace animator_test {

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorController;
using engine::AnimatorControllerLayer;
using engine::AnimatorControllerParameterType;
using engine::AnimatorState;
using engine::GameObject;
using engine::Json;
using Strings = std::vector<std::string>;

// Without a clip name the state plays the clip of its own name, so State("aniIdle") needs a clip
// called "aniIdle" in the controller.
inline AnimatorState State(const std::string& name, const std::string& clip = "",
                           std::vector<engine::StateBehaviourData> behaviours = {}) {
  AnimatorState state;
  state.name = name;
  state.clip = clip.empty() ? name : clip;
  state.behaviours = std::move(behaviours);
  return state;
}

inline AnimatorControllerLayer Layer(const std::string& name, std::vector<AnimatorState> states) {
  AnimatorControllerLayer layer;
  layer.name = name;
  layer.states = std::move(states);
  return layer;
}

class AnimatorTest : public ::testing::Test {
 protected:
  // The host is a member, so it exists before this body runs and outlives the destructor's body.
  // The reset comes before the start-up so that nothing of an earlier test remains when the
  // start-up runs.
  AnimatorTest() {
    AnimatorOverCallMgr::ResetForTests();
    AnimatorStartUp::Run();
  }
  ~AnimatorTest() override { AnimatorOverCallMgr::ResetForTests(); }

  static AnimatorController* Controller(std::vector<AnimationClip> clips, std::vector<AnimatorControllerLayer> layers,
                                        std::vector<engine::AnimatorControllerParameter> parameters = {}) {
    auto* c = engine::ScriptableObject::CreateInstance<AnimatorController>();
    c->animationClips = std::move(clips);
    c->layers = std::move(layers);
    c->parameters = std::move(parameters);
    return c;
  }
  static Animator* MakeAnimator(AnimatorController* controller, const std::string& name = "Doll") {
    auto* animator = GameObject::Create(name)->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller);
    return animator;
  }

  engine::testing::TestHost host;
};

}  // namespace animator_test
