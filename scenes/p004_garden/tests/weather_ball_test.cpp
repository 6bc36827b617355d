// The weather balls: their weather from their names, the scene's weather switched on, over and
// off, the command that tells the listeners, and the ball hidden meanwhile.

#include <fmt/format.h>

#include "scene/global_particle.h"
#include "scenes/p004_garden/tests/garden_fixture.h"
#include "scenes/p004_garden/weather_ball.h"
#include "state/game_events.h"
#include "state/mossfold_dhe.h"

namespace garden_test {
namespace {

using P004::CustomActionParticleBall;

// Formats the same constant the ball uses, so the expected path follows any change to it: 2 gives
// a path ending in "002.prefab".
std::string WeatherPath(int n) { return fmt::format(fmt::runtime(CustomActionParticleBall::kWeatherPath), n); }

// Gives each test a scene with one GlobalParticle and a listener that records the index of every
// WeatherChangedEvent in `told`, so that both the effect and the announcement can be checked.
class WeatherBallTest : public GardenFixture {
 protected:
  WeatherBallTest() {
    SandboxObject* sky = NewObject("Weather", {0, 0, 0});
    NewSlot(sky, "Body", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    weather = sky->gameObject()->AddComponent<Sandbox::GlobalParticle>();
    Activate(sky);
    // The listener captures the bare `this`, so it has to be unregistered before the fixture goes;
    // the destructor does that.
    subscription = MossfoldDHE::Interface()->RegisterEvent<WeatherChangedEvent>(
        [this](const WeatherChangedEvent& e) { told.push_back(e.weatherIndex); });
  }
  ~WeatherBallTest() override { subscription.UnRegister(); }

  // The name decides the ball's weather. The slots and the scale are set before Activate, and the
  // host steps once so that Start has added its click listener before a test taps.
  CustomActionParticleBall* MakeBall(const std::string& name) {
    SandboxObject* obj = NewObject(name, {0, 0, 0});
    NewSlot(obj, "Body", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    ball = NewSlot(obj, CustomActionParticleBall::kBallSlot, {0, 0.5f, 0}, {0.4f, 0.4f});
    // A scale other than 1 shows that the ball grows back to the scale it had at Start and not to
    // a default.
    ball->transform()->SetLocalScale({0.8f, 0.8f, 1});
    auto* toy = obj->gameObject()->AddComponent<CustomActionParticleBall>();
    Activate(obj);
    host.Step();
    return toy;
  }
  // Taps the ball and waits until it is back.
  void TapAndWait(CustomActionParticleBall* toy) {
    ball->onClick().Invoke();
    // Shrinking, waiting and growing take 0.5 + 1.5 + 0.5 = 2.5 s with the default interval; the
    // last 0.1 s is a margin.
    host.StepSeconds(0.5f + toy->scaleInInterval + 0.5f + 0.1f);
  }

  Sandbox::GlobalParticle* weather = nullptr;
  SandboxSlot* ball = nullptr;
  std::vector<int> told;
  engine::arch::IUnRegister subscription;
};

TEST_F(WeatherBallTest, ItsWeatherIsTheThirdPieceOfItsName) {
  struct Case {
    const char* name;
    std::optional<int> weather;
  };
  // "Ball_P004_010_b" splits into four pieces and the third, "010", reads as 10; "x3y" shows that
  // letters around the digits do no harm.
  for (const Case& c : {Case{"Ball_P004_002", 2}, Case{"Ball_P004_010_b", 10}, Case{"Ball_P004_x3y", 3}, Case{"Ball_P004", std::nullopt},
                        Case{"Ball_P004_abc", std::nullopt}, Case{"Ball", std::nullopt}})
    EXPECT_EQ(CustomActionParticleBall::WeatherOf(c.name), c.weather) << c.name;
}

TEST_F(WeatherBallTest, TwoTapsSwitchItsWeatherOnAndOffAndTellTheListeners) {
  CustomActionParticleBall* toy = MakeBall("Ball_P004_002");
  TapAndWait(toy);
  EXPECT_EQ(weather->playingParticlePath(), WeatherPath(2));
  TapAndWait(toy);
  EXPECT_FALSE(weather->playingParticlePath().has_value());
  // The second tap announces 0, the number for no weather, and not the ball's own 2.
  EXPECT_EQ(told, (std::vector<int>{2, 0}));
}

TEST_F(WeatherBallTest, ItReplacesAnotherWeather) {
  CustomActionParticleBall* toy = MakeBall("Ball_P004_002");
  // Started directly on the effect and not by a ball, so weather 3 leaves no entry in `told`.
  weather->PlayParticle(WeatherPath(3));
  TapAndWait(toy);
  EXPECT_EQ(weather->playingParticlePath(), WeatherPath(2));
  EXPECT_EQ(told, std::vector<int>{2});
}

TEST_F(WeatherBallTest, TheBallIsHiddenAndTakesNoTapsUntilItIsBack) {
  CustomActionParticleBall* toy = MakeBall("Ball_P004_002");
  SandboxObject* obj = toy->GetComponent<SandboxObject>();
  ball->onClick().Invoke();
  // 0.6 s is past the 0.5 s of shrinking and inside the wait.
  host.StepSeconds(0.6f);
  EXPECT_NEAR(ball->transform()->LocalScale().x, 0.0f, 1e-3f);
  EXPECT_FALSE(obj->Interactive());
  ball->onClick().Invoke();
  // Now 0.6 + 1.7 = 2.3 s after the first tap: the wait ended at 2.0 s and growing lasts until 2.5
  // s, so the next tap falls while the ball is partly grown.
  host.StepSeconds(toy->scaleInInterval + 0.2f);
  ball->onClick().Invoke();
  EXPECT_TRUE(toy->hidden());
  host.StepSeconds(0.5f);
  EXPECT_FALSE(toy->hidden());
  EXPECT_TRUE(obj->Interactive());
  EXPECT_NEAR(ball->transform()->LocalScale().x, 0.8f, 1e-3f) << "back at its own scale";
  EXPECT_EQ(told, std::vector<int>{2}) << "the taps while hidden did nothing";
}

TEST_F(WeatherBallTest, ABallWhoseNameHasNoWeatherIgnoresTheTap) {
  // Two pieces only, so the tap is turned away before the ball is marked hidden or any tween
  // starts.
  CustomActionParticleBall* toy = MakeBall("Ball_P004");
  ball->onClick().Invoke();
  EXPECT_FALSE(toy->hidden());
  EXPECT_TRUE(told.empty());
  EXPECT_FALSE(weather->playingParticlePath().has_value());
  EXPECT_TRUE(log.Contains("names no weather"));
}

}  // namespace
}  // namespace garden_test
