// The telescope: the view of the starry sky and the way back.

#include "engine/render/particle_system.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "scenes/p007_magic/telescope_action_after_click_slot.h"
#include "scenes/p007_magic/tests/magic_toys_fixture.h"
#include "state/game_events.h"

namespace magic_toys_test {
namespace {

using engine::Input;

// The scene camera as the telescope sees it, written down.
class RecordingCamera : public ITelescopeCamera {
 public:
  // Plain storage: what the telescope writes is what it reads back on its next step, with no
  // clamping or rounding in between.
  engine::Vector2 normalizedPosition() const override { return position; }
  void SetNormalizedPosition(engine::Vector2 p) override { position = p; }
  float orthographicSize() const override { return size; }
  void SetOrthographicSize(float s) override {
    size = s;
    // Every write is kept in order, so a test can judge the course of the zoom and not just its
    // end.
    sizes.push_back(s);
  }
  // Start values away from the view of the sky: x must go from 0.9 to 0.74, y from 0.2 to 0.99 and
  // the size from 5.4 to 3.0, so no check passes by standing still.
  engine::Vector2 position{0.9f, 0.2f};
  float size = 5.4f;
  std::vector<float> sizes;
};

// Builds one telescope with its star point for each test and hands it the recording camera through
// the static `cameraSource`. That source, the event handler and the input state outlive a single
// test, so the destructor has to undo all three.
class TelescopeTest : public MagicToysFixture {
 protected:
  TelescopeTest() {
    host.SetFrameTime(1.0f / 60.0f);
    TelescopeActionAfterClickSlot::cameraSource = [this] { return &camera; };
    onParticle = [](GameObject* effect) {
      GameObject::Create("Stars", effect->transform())->AddComponent<engine::ParticleSystem>();
    };
    events = GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    obj = MakeObject("Telescope", {2, 1}, {1, 1});
    stars = GameObject::Create("StarPoint", obj->transform())->transform();
    stars->SetPosition({5, 8, 0});
    telescope = obj->gameObject()->AddComponent<TelescopeActionAfterClickSlot>();
    telescope->parTF = stars;
    telescope->slot = obj->mainSlot();
    telescope->soundsTF = obj->transform();
    // The handler captures this fixture, so it must be unregistered before the fixture goes.
    blank = MossfoldDHE::Interface()->RegisterEvent<ClickBlankEvent>([this](const ClickBlankEvent&) { ++blanks; });
    // One frame passes with the new objects in place, then whatever it logged is dropped, so the
    // tests count analytics from zero.
    host.Step();
    analytics.clear();
  }
  ~TelescopeTest() override {
    blank.UnRegister();
    TelescopeActionAfterClickSlot::cameraSource = nullptr;
    // Some tests end with fingers or a key still down; without the reset the next test would begin
    // with them pressed.
    Input::Reset();
  }
  // A touch anywhere, held for a frame and lifted.
  void Touch() {
    Input::TouchDown(0, {100, 100});
    host.Step();
    Input::TouchUp(0, {100, 100});
    host.Step();
  }
  // Null until the first tap has spawned the effect, since the star point has no child before
  // that.
  engine::ParticleSystem* Stars() const {
    return stars->ChildCount() ? stars->GetChild(0)->GetComponentInChildren<engine::ParticleSystem>() : nullptr;
  }

  RecordingCamera camera;
  engine::EventSystem* events = nullptr;
  SandboxObject* obj = nullptr;
  engine::Transform* stars = nullptr;
  TelescopeActionAfterClickSlot* telescope = nullptr;
  engine::arch::IUnRegister blank;
  int blanks = 0;
};

TEST_F(TelescopeTest, ATapWithTwoFingersOnTheScreenIsIgnored) {
  Input::TouchDown(0, {100, 100});
  Input::TouchDown(1, {300, 100});
  host.Step();
  // Both fingers are still down when the tap reaches the slot, so the refusal must come from the
  // telescope itself.
  Tap(obj->mainSlot());
  EXPECT_FALSE(telescope->isCameraMoving);
  EXPECT_TRUE(events->Enabled());
  EXPECT_EQ(blanks, 0);
}

TEST_F(TelescopeTest, ATapSwingsTheCameraUpToTheStarsWithTheInputOff) {
  Tap(obj->mainSlot());
  EXPECT_TRUE(telescope->isCameraMoving);
  EXPECT_FALSE(events->Enabled());
  EXPECT_EQ(engine::EventSystem::Current(), nullptr);
  EXPECT_EQ(blanks, 1) << "an open list closes";
  EXPECT_EQ(particles, std::vector<std::string>{TelescopeActionAfterClickSlot::kStarEffect});
  EXPECT_EQ(sortGroups, std::vector<int>{-14999});
  ASSERT_NE(Stars(), nullptr);
  EXPECT_TRUE(Stars()->isPlaying());
  EXPECT_EQ(stars->GetChild(0)->Position(), engine::Vector3(5, 8, 0));

  // Halfway check: y already stands at 0.99, while x and the size are still between their start
  // and end values.
  host.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(camera.position.y, 0.99f) << "held at the top while moving";
  EXPECT_GT(camera.position.x, 0.74f);
  EXPECT_LT(camera.size, 5.4f);
  EXPECT_GT(camera.size, 3.0f);
  EXPECT_TRUE(sounds.played.empty());
  // 1.7 seconds in all since the tap, by which time the move must be over; the sound comes with
  // the arrival and not before it.
  host.StepSeconds(1.2f);
  EXPECT_FALSE(telescope->isCameraMoving);
  EXPECT_TRUE(telescope->isPointing);
  EXPECT_EQ(camera.position, engine::Vector2(0.74f, 0.99f));
  EXPECT_EQ(camera.size, 3.0f);
  EXPECT_EQ(sounds.played, std::vector<std::string>{"P007Magic_meteor"});
  EXPECT_FALSE(events->Enabled()) << "input stays off while the camera rests on the sky";
}

TEST_F(TelescopeTest, EachStepClosesInFromWhereTheCameraIs) {
  Tap(obj->mainSlot());
  host.StepSeconds(1.7f);
  // Stops the test here when there are too few sizes, because sizes[0] is read next.
  ASSERT_GE(camera.sizes.size(), 3u);
  // Each step moves a growing share of what is left, so the steps shrink less than linearly.
  const float first = 5.4f - camera.sizes[0];
  // The whole way is 5.4 - 3.0 = 2.4, so a first step under 0.1 covers less than a twentieth of
  // it: the zoom starts gently instead of jumping.
  EXPECT_GT(first, 0.0f);
  EXPECT_LT(first, 0.1f);
  for (size_t i = 1; i < camera.sizes.size(); ++i) EXPECT_LE(camera.sizes[i], camera.sizes[i - 1]);
}

TEST_F(TelescopeTest, TouchesDuringTheMoveDoNothingAndTheFirstOneAfterReturnsTheView) {
  Tap(obj->mainSlot());
  host.StepSeconds(0.3f);
  // This touch falls within the move. It must also not be remembered, or the view would turn back
  // by itself on arrival.
  Touch();
  host.StepSeconds(1.5f);
  EXPECT_TRUE(telescope->isPointing);
  EXPECT_FALSE(telescope->isReverting);
  EXPECT_TRUE(analytics.empty());

  Touch();
  EXPECT_TRUE(telescope->isReverting);
  ASSERT_EQ(analytics.size(), 1u);
  EXPECT_EQ(analytics[0], (Lines{"interact", "P102", "1", obj->path()}));
  EXPECT_FALSE(Stars()->main().loop) << "the stars fade out after their cycle";
  host.StepSeconds(0.5f);
  EXPECT_GT(camera.size, 3.0f);
  EXPECT_LT(camera.size, 5.4f);
  // A touch during the way back must neither log a second time nor restart the return.
  Touch();
  EXPECT_EQ(analytics.size(), 1u) << "one return";
  host.StepSeconds(1.5f);
  EXPECT_EQ(camera.size, 5.4f);
  EXPECT_EQ(camera.position, engine::Vector2(0.74f, 0.99f)) << "only the zoom goes back";
  EXPECT_TRUE(events->Enabled());
  EXPECT_FALSE(telescope->isCameraMoving);
  EXPECT_FALSE(telescope->isPointing);
  EXPECT_FALSE(telescope->isReverting);
  EXPECT_EQ(sounds.played, (std::vector<std::string>{"P007Magic_meteor", "P007Magic_meteor_Stop"}));
}

TEST_F(TelescopeTest, AKeyGoingDownAlsoReturnsTheView) {
  Tap(obj->mainSlot());
  host.StepSeconds(1.7f);
  Input::SetKey(engine::KeyCode::Space, true);
  // One frame is enough: the key is still held, so its going down is what counts, not its release.
  host.Step();
  EXPECT_TRUE(telescope->isReverting);
}

TEST_F(TelescopeTest, ASecondViewReusesTheStars) {
  Tap(obj->mainSlot());
  host.StepSeconds(1.7f);
  Touch();
  // The first view has to be over completely, or the second tap would come while the input is
  // still off.
  host.StepSeconds(1.7f);
  engine::ParticleSystem* first = Stars();
  Tap(obj->mainSlot());
  EXPECT_EQ(particles.size(), 1u);
  EXPECT_EQ(stars->ChildCount(), 1);
  EXPECT_EQ(Stars(), first);
  EXPECT_TRUE(first->main().loop) << "looping again";
  EXPECT_TRUE(first->isPlaying());
  host.StepSeconds(1.7f);
  EXPECT_TRUE(telescope->isPointing);
}

// The switched-off input belongs to the event system and not to the telescope, so a telescope that
// goes away without switching it on would leave the page deaf to touches. Tried both in mid-move
// and at rest on the sky.
TEST_F(TelescopeTest, AViewCutShortGivesTheInputBack) {
  Tap(obj->mainSlot());
  host.StepSeconds(0.5f);
  telescope->gameObject()->SetActive(false);
  EXPECT_TRUE(events->Enabled());
  EXPECT_FALSE(telescope->isCameraMoving);

  telescope->gameObject()->SetActive(true);
  Tap(obj->mainSlot());
  host.StepSeconds(1.7f);
  // Makes sure that the input really is off again; otherwise the last check would prove nothing.
  ASSERT_FALSE(events->Enabled());
  // `telescope`, `obj` and `stars` are gone after this, so only the event system is looked at.
  engine::Object::DestroyImmediate(telescope->gameObject());
  EXPECT_TRUE(events->Enabled()) << "gone while resting on the sky";
}

TEST_F(TelescopeTest, TheStarEffectIsPreloadedWithThePage) {
  std::vector<std::string> assets;
  telescope->GetRequiredAssets(assets);
  EXPECT_EQ(assets, std::vector<std::string>{"Particles/Prefabs/P008Coloring/P008_SenceStar.prefab"});
}

}  // namespace
}  // namespace magic_toys_test
