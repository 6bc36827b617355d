// The yeti: its animator's idle state starts a random wait whose end sends it into its random
// animation; its click state roars once per entry. Played through a real animator whose states
// carry the yeti's state behaviour, two levels below the yeti.

#include "scenes/p102_snow/yeti.h"

#include <gtest/gtest.h>

#include "engine/anim/animator_controller.h"
#include "engine/core/scriptable_object.h"
#include "scenes/p102_snow/tests/snow_toys_fixture.h"
#include "sound/sound_gate.h"

namespace snow_toys_test {
namespace {

class RecordedSounds : public SoundGate {
 public:
  std::optional<QVLibraryUnitySound::ExecuteSoundEventReturnData> PlaySound(const SoundInfo& info) override {
    played.push_back(info.eventName);
    return std::nullopt;
  }
  std::vector<std::string> played;
};

class YetiTest : public SnowToysFixture {
 protected:
  YetiTest() { SoundGate::Install([this] { return &sounds; }); }
  ~YetiTest() override { SoundGate::Install({}); }

  // The yeti with its waits' bounds; its animator idles ("aniIdle01", 1 s long, then again), goes
  // to "aniRandom01" on the trigger and back to idle after it, and enters "aniClick01" on "Click".
  void MakeYeti(float mini, float maxi) {
    SandboxObject* obj = NewObject("Yeti", {0, 0, 0}, nullptr, {{"_path", "Objects/Yeti.prefab"}});
    NewSlot(obj, "Main", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    yeti = obj->gameObject()->AddComponent<YetiCustomAction>();
    yeti->miniRandomCount = mini;
    yeti->maxRandomCount = maxi;
    yeti->yetiSound = "P102_Yeti_Roar";
    GameObject* body = GameObject::Create("Body", obj->transform());
    GameObject* spine = GameObject::Create("Spine", body->transform());
    auto* c = engine::ScriptableObject::CreateInstance<engine::AnimatorController>();
    using Type = engine::AnimatorControllerParameterType;
    c->parameters = {{YetiCustomAction::kTrigger, Type::Trigger}, {"Click", Type::Trigger}};
    engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    engine::AnimatorState idle, random, click;
    idle.name = "aniIdle01";
    idle.behaviours = {{YetiAnimatorBehaviour::kTypeName, Json::object()}};
    idle.transitions = {{"aniRandom01", {{engine::AnimatorConditionMode::If, YetiCustomAction::kTrigger}}},
                        {"aniClick01", {{engine::AnimatorConditionMode::If, "Click"}}}};
    random.name = "aniRandom01";
    random.behaviours = idle.behaviours;
    random.transitions = {{"aniIdle01", {}, true, 1.0f}};
    click.name = "aniClick01";
    click.behaviours = idle.behaviours;
    click.transitions = {{"aniIdle01", {}, true, 1.0f}};
    layer.states = {idle, random, click};
    c->layers = {layer};
    animator = spine->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(c);
    Activate(obj);
  }
  bool In(const char* state) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); }

  RecordedSounds sounds;
  YetiCustomAction* yeti = nullptr;
  engine::Animator* animator = nullptr;
};

TEST_F(YetiTest, WithEqualBoundsTheRandomAnimationComesAfterThatManySecondsOfIdling) {
  MakeYeti(3, 3);
  host.StepSeconds(2.9f);
  EXPECT_TRUE(In("aniIdle01"));
  host.StepSeconds(0.2f);
  EXPECT_TRUE(In("aniRandom01"));
}

TEST_F(YetiTest, AWaitOfNothingSetsTheTriggerInTheFrameTheIdleStateIsEntered) {
  MakeYeti(0, 0);
  host.Step();
  EXPECT_TRUE(In("aniRandom01")) << "the trigger was set in the frame the idle state was entered";
}

TEST_F(YetiTest, TheRoarPlaysOncePerEntryOfTheClickState) {
  MakeYeti(100, 100);
  host.Step();
  for (int entry = 1; entry <= 2; ++entry) {
    animator->SetTrigger("Click");
    host.StepSeconds(0.5f);
    EXPECT_TRUE(In("aniClick01"));
    EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), "P102_Yeti_Roar"), entry);
    host.StepSeconds(1.0f);  // back to idle
  }
}

}  // namespace
}  // namespace snow_toys_test
