/*
 * Checks the particles themselves, without drawing: how many are out, where they are born, how
 * they move, and the colour and lifetime each one gets. MakeSystem gives every test the same
 * still, steady effect, and the test then changes the setting it is about. The host advances
 * frames of 1/64 s, so at 64 particles a second a count of frames is also a count of births. Tests
 * that draw random values seed the generator first, which makes their picks repeatable.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/testing/test_host.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::MinMaxCurve;
using engine::Particle;
using engine::ParticleSystem;
using engine::ParticleSystemShapeType;
using engine::ParticleSystemSimulationSpace;
using engine::Vector3;
using engine::testing::TestHost;

class ParticleSimulationTest : public ::testing::Test {
 protected:
  // A looping effect at `at` emitting 64 particles a second (one per frame) that live 1 s and do
  // not move, until the test changes it.
  ParticleSystem* MakeSystem(Vector3 at = Vector3::Zero()) {
    GameObject* go = GameObject::Create("Effect");
    go->transform()->SetPosition(at);
    // The effect would start on waking, so it stays inactive until its rate, lifetime and shape
    // are set.
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main().startLifetime = 1.0f;
    ps->main().startSpeed = 0.0f;
    ps->emission().rateOverTime = 64.0f;
    // A shape of no size puts each birth at the object's own position, which the bounds checks
    // below depend on.
    ps->shape().scale = Vector3::Zero();
    go->SetActive(true);
    return ps;
  }

  TestHost host;
};

TEST_F(ParticleSimulationTest, EmitsAtItsRateAndParticlesDieAtTheEndOfTheirLifetime) {
  ParticleSystem* ps = MakeSystem();
  host.Step(10);
  EXPECT_EQ(ps->particleCount(), 10);
  // 10 + 54 frames make one second. The first particle was born in frame 1 and is 63/64 s old
  // here, so all 64 are still out; from the next frame on, one dies as one is born.
  host.Step(54);
  EXPECT_EQ(ps->particleCount(), 64) << "one second in, the first particle is about to die";
  host.Step(64);
  EXPECT_EQ(ps->particleCount(), 64) << "births and deaths balance";

  ps->Stop();
  // Half a lifetime after the stop, the older 32 of the 64 have died; the other 32 go in the next
  // half second.
  host.Step(32);
  EXPECT_EQ(ps->particleCount(), 32) << "after a stop the out particles run out, none is born";
  host.Step(32);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->IsAlive());

  ps->Play();
  host.Step(4);
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
  ps->emission().rateOverTime = 8.0f;
  host.Step(8);  // an eighth of a second at 8 a second: one particle, carried over the frames
  EXPECT_EQ(ps->particleCount(), 1);

  ps->main().maxParticles = 3;
  // 640 a second is 10 a frame, so the first of the two frames already asks for more than the cap
  // of 3.
  ps->emission().rateOverTime = 640.0f;
  host.Step(2);
  EXPECT_EQ(ps->particleCount(), 3) << "the cap holds";

  ps->gameObject()->SetActive(false);
  EXPECT_EQ(ps->particleCount(), 0) << "deactivating clears the effect";
}

TEST_F(ParticleSimulationTest, ParticlesAreBornInsideTheShapeAndMoveBySpeedAndGravity) {
  // The spread check below depends on random births, so the seed is fixed.
  engine::Random::InitState(11);
  struct Case {
    const char* name;
    ParticleSystemShapeType type;
    Vector3 scale;
    float radius;
  };
  const Case cases[] = {
      {"a box of 4 x 2 around (1, 0)", ParticleSystemShapeType::Box, Vector3(4, 2, 0), 0.0f},
      {"a circle of radius 1.5 around (1, 0)", ParticleSystemShapeType::Circle, Vector3::One(), 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParticleSystem* ps = MakeSystem(Vector3(10, 0, 0));
    ps->shape().shapeType = c.type;
    ps->shape().position = Vector3(1, 0, 0);
    ps->shape().scale = c.scale;
    ps->shape().radius = c.radius;
    host.Step(64);
    ASSERT_EQ(ps->particleCount(), 64);
    float minX = 1e9f, maxX = -1e9f;
    // Positions are relative to the object, so the 10 it stands at does not appear here. The 4 x 2
    // box reaches 2 and 1 to either side of its centre (1, 0).
    for (const Particle& p : ps->particles()) {
      if (c.type == ParticleSystemShapeType::Box) {
        EXPECT_LE(std::abs(p.position.x - 1.0f), 2.0f);
        EXPECT_LE(std::abs(p.position.y), 1.0f);
      } else {
        EXPECT_LE((p.position - Vector3(1, 0, 0)).Magnitude(), 1.5f + 1e-4f);
      }
      minX = std::min(minX, p.position.x);
      maxX = std::max(maxX, p.position.x);
    }
    EXPECT_GT(maxX - minX, 1.5f) << "the births spread over the shape";
    // The renderer's box is in the world: the effect stands at x = 10.
    engine::Bounds box = ps->gameObject()->AddComponent<engine::ParticleSystemRenderer>()->bounds();
    EXPECT_NEAR(box.center.x, 10.0f + (minX + maxX) / 2, 1e-3f);
    // Each case removes its effect, so the next one steps alone.
    GameObject::DestroyImmediate(ps->gameObject());
  }

  // A particle out of a point rises at its start speed and gravity bends it down.
  ParticleSystem* ps = MakeSystem();
  ps->shape().enabled = false;
  ps->main().startSpeed = 2.0f;
  host.Step();
  ps->emission().enabled = false;
  ASSERT_EQ(ps->particleCount(), 1);
  host.Step(32);
  // 32 frames at speed 2 are 2 * 32 / 64 = 1.0. The step that bore the particle did not move it,
  // or the height would be 2 / 64 more.
  EXPECT_NEAR(ps->particles()[0].position.y, 1.0f, 1e-4f);
  ps->main().gravityModifier = 1.0f;
  host.Step(32);
  // Each frame the speed loses g / 64 and then moves the particle: 32 frames of 1/64 s.
  EXPECT_NEAR(ps->particles()[0].velocity.y, 2.0f - 9.81f * 0.5f, 1e-3f);
  EXPECT_NEAR(ps->particles()[0].position.y, 2.0f - 9.81f / 4096.0f * 528.0f, 1e-3f);
}

TEST_F(ParticleSimulationTest, LocalParticlesFollowTheObjectAndWorldParticlesStay) {
  for (auto space : {ParticleSystemSimulationSpace::Local, ParticleSystemSimulationSpace::World}) {
    ParticleSystem* ps = MakeSystem(Vector3(2, 0, 0));
    ps->main().simulationSpace = space;
    host.Step();
    ps->emission().enabled = false;
    // The object moves after the birth and no frame is stepped, so the box has to take the new
    // place from the transform: 5 for a local particle, while a world one stays at 2.
    ps->transform()->SetPosition(Vector3(5, 0, 0));
    ASSERT_EQ(ps->particleCount(), 1);
    engine::Bounds box = ps->gameObject()->AddComponent<engine::ParticleSystemRenderer>()->bounds();
    EXPECT_FLOAT_EQ(box.center.x, space == ParticleSystemSimulationSpace::Local ? 5.0f : 2.0f);
    GameObject::DestroyImmediate(ps->gameObject());
  }
}

TEST_F(ParticleSimulationTest, StartColourColoursNewParticlesAndTheLifetimeBlendAgesThem) {
  ParticleSystem* ps = MakeSystem();
  ps->main().startColor = Color(1, 1, 1, 0);
  host.Step();
  ps->main().startColor = Color(1, 0, 0, 1);
  host.Step();
  // Particles are listed in order of birth, so index 0 has the first colour and index 1 the
  // second.
  ASSERT_EQ(ps->particleCount(), 2);
  EXPECT_EQ(ps->ColorOf(ps->particles()[0]), Color(1, 1, 1, 0)) << "an out particle keeps its colour";
  EXPECT_EQ(ps->ColorOf(ps->particles()[1]), Color(1, 0, 0, 1));

  ps->colorOverLifetime().enabled = true;
  ps->colorOverLifetime().startColor = Color(1, 1, 1, 1);
  ps->colorOverLifetime().endColor = Color(0, 0, 1, 0);
  ps->emission().enabled = false;
  host.Step(32);  // the second particle is half-way through its life
  // Half-way, the blend from (1, 1, 1, 1) to (0, 0, 1, 0) is (0.5, 0.5, 1, 0.5). It multiplies the
  // start colour (1, 0, 0, 1), which gives (0.5, 0, 0, 0.5): green is 0 because the start colour
  // has none.
  Color half = ps->ColorOf(ps->particles()[1]);
  EXPECT_NEAR(half.r, 0.5f, 1e-4f);
  EXPECT_NEAR(half.g, 0.0f, 1e-4f);
  EXPECT_NEAR(half.a, 0.5f, 1e-4f);
}

TEST_F(ParticleSimulationTest, TwoStartColoursGiveEachParticleABlendBetweenThem) {
  engine::Random::InitState(5);
  ParticleSystem* ps = MakeSystem();
  ps->main().SetStartColors(Color(1, 0, 0, 0.25f), Color(0, 0, 1, 1));
  host.Step(16);
  bool differed = false;
  for (const Particle& p : ps->particles()) {
    // With one blend factor t for all channels, red is 1 - t and blue is t, so they add up to 1.
    // Separate factors for each channel would break the sum.
    EXPECT_NEAR(p.startColor.r + p.startColor.b, 1.0f, 1e-5f) << "a blend of the two ends";
    EXPECT_EQ(p.startColor.g, 0.0f);
    EXPECT_GE(p.startColor.a, 0.25f);
    differed = differed || p.startColor != ps->particles()[0].startColor;
  }
  EXPECT_TRUE(differed);

  ps->main().SetStartColor(Color(0, 1, 0, 1));
  host.Step();
  EXPECT_EQ(ps->particles().back().startColor, Color(0, 1, 0, 1)) << "back to one colour";
}

TEST_F(ParticleSimulationTest, ARangeOfLifetimesGivesEachParticleItsOwn) {
  engine::Random::InitState(3);
  ParticleSystem* ps = MakeSystem();
  ps->main().startLifetime = MinMaxCurve(0.25f, 1.0f);
  // 16 frames are 0.25 s, the shortest lifetime in the range. The oldest particle is 15 frames old
  // here, so none has died and the short-lived ones are among those checked.
  host.Step(16);
  bool differed = false;
  for (const Particle& p : ps->particles()) {
    EXPECT_GE(p.startLifetime, 0.25f);
    EXPECT_LE(p.startLifetime, 1.0f);
    differed = differed || p.startLifetime != ps->particles()[0].startLifetime;
  }
  EXPECT_TRUE(differed);
}

}  // namespace
