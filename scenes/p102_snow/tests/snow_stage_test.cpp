// The snow stage: its effects run while a dancer stands on it and stop when the last one leaves,
// a non-dancer changes nothing, and a doll whose look is still being built dances once it is
// ready.

#include "scenes/p102_snow/snow_stage.h"

#include <gtest/gtest.h>

#include "effects/animator/animator_hash_ids.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/scriptable_object.h"
#include "sandbox/behaviours/objects/tests/fake_deployers.h"
#include "scenes/p102_snow/tests/snow_toys_fixture.h"

namespace snow_toys_test {
namespace {

// Sets up a stage with one particle effect and sends guests on and off it through the place
// handlers. The stage counts its dancers in dancecount, and the effect follows that count: on from
// the first dancer, off when the count is back at 0. A guest's variety settles whether it counts,
// as "Adult" does and "Toy" does not. For a doll that is not ready, the dance waits over the
// frames until its generator reports that it is built.
class StageTest : public SnowToysFixture {
 protected:
  StageTest() {
    SandboxObject* obj = NewObject("Stage", {0, 0, 0}, nullptr, {{"_path", "Objects/Stage.prefab"}});
    slot = NewSlot(obj, "Main", {0, 0, 0}, {3, 1}, {{"_isMain", true}});
    GameObject* sparkle = GameObject::Create("Sparkle", obj->transform());
    effect = sparkle->AddComponent<engine::ParticleSystem>();
    stage = obj->gameObject()->AddComponent<SnowStageCustomAction>();
    stage->_pars = {effect};
    Activate(obj);
    host.Step();
    // Stopped by hand after the first frame, so that an effect found playing later was started by
    // the stage.
    effect->Stop();
  }
  SandboxObject* Guest(const std::string& name, const char* variety) {
    SandboxObject* obj = NewObject(name, {0, 0, 0}, nullptr, {{"_variety", variety}, {"_path", "Objects/" + name + ".prefab"}});
    NewSlot(obj, "Body", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    Activate(obj);
    return obj;
  }

  SandboxSlot* slot = nullptr;
  engine::ParticleSystem* effect = nullptr;
  SnowStageCustomAction* stage = nullptr;
};

TEST_F(StageTest, TheEffectsRunUntilTheLastDancerLeavesAndANonDancerChangesNothing) {
  SandboxObject* ball = Guest("Ball", "Toy");
  stage->StartCustomActionAfterPlace(slot, ball, nullptr);
  EXPECT_FALSE(effect->isPlaying()) << "a toy does not dance";
  SandboxObject* first = Guest("First", "Adult");
  SandboxObject* second = Guest("Second", "Adult");
  stage->StartCustomActionAfterPlace(slot, first, nullptr);
  stage->StartCustomActionAfterPlace(slot, second, nullptr);
  EXPECT_TRUE(effect->isPlaying());
  EXPECT_EQ(stage->dancecount, 2);
  // The toy's leaving must not lower the count of 2. If it did, the count would be 1 here, and the
  // first dancer's leaving would stop the effect while the second still dances.
  stage->StartCustomActionAfterPlace(slot, ball, nullptr);
  stage->EndCustomActionAfterPlace(slot, ball, nullptr);
  EXPECT_TRUE(effect->isPlaying()) << "a toy coming and going leaves the dance running";
  stage->EndCustomActionAfterPlace(slot, first, nullptr);
  EXPECT_TRUE(effect->isPlaying()) << "one dancer is left";
  stage->EndCustomActionAfterPlace(slot, second, nullptr);
  EXPECT_FALSE(effect->isPlaying());
  EXPECT_EQ(stage->dancecount, 0);
}

TEST_F(StageTest, ADollStillBeingBuiltDancesOnceItIsReadyAndStopsWhenItLeaves) {
  SandboxObject* doll = Guest("Doll", "Adult");
  auto* generator = doll->mainSlot()->gameObject()->AddComponent<behaviour_fakes::FakeGenerator>();
  // Holds the doll in the unfinished state until the test sets this to true.
  generator->inited = false;
  auto* c = engine::ScriptableObject::CreateInstance<engine::AnimatorController>();
  // The controller needs no dance states: the test reads just the body number, so one integer
  // parameter and an idle state are enough.
  c->parameters = {{"aniBodyNum", engine::AnimatorControllerParameterType::Int}};
  engine::AnimatorControllerLayer layer;
  layer.name = "Base Layer";
  engine::AnimatorState idle;
  idle.name = "aniIdle";
  layer.states = {idle};
  c->layers = {layer};
  auto* animator = doll->mainSlot()->gameObject()->AddComponent<engine::Animator>();
  animator->SetRuntimeAnimatorController(c);
  const int body = AnimatorHashIDs::instance()->bodyInt;
  stage->StartCustomActionAfterPlace(slot, doll, nullptr);
  // Several frames pass, so a dance that started without waiting for the doll would show as a
  // number other than 0.
  host.Step(5);
  EXPECT_EQ(animator->GetInteger(body), 0) << "still being built";
  generator->inited = true;
  host.Step(3);
  // The check takes a range and not one number, so a dance numbered 11, 12, 13 or 14 passes.
  EXPECT_GE(animator->GetInteger(body), 11);
  EXPECT_LE(animator->GetInteger(body), 14);
  stage->EndCustomActionAfterPlace(slot, doll, nullptr);
  EXPECT_EQ(animator->GetInteger(body), 0) << "back to idle";
}

}  // namespace
}  // namespace snow_toys_test
