/*
 * Renders a particle system and reads pixels back to check where its particles show. The host's
 * step runs the simulation and Draw renders the state it left, so a birth needs a step before it
 * shows. Moving the object or disabling the renderer shows at the next Draw with no step between.
 */
#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/tests/draw_fixture.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using engine::ParticleSystemRenderer;
using engine::Vector3;
using namespace render_test;

class ParticleDrawingTest : public DrawTest {};

TEST_F(ParticleDrawingTest, EachParticleIsASquareOfItsSizeAndColourAtItsPlace) {
  GameObject* go = GameObject::Create("Rain");
  go->transform()->SetPosition(Vector3(-0.5f, 0.5f, 0));
  // Kept inactive until the settings are in, so the effect wakes with them.
  go->SetActive(false);
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->main().startSpeed = 0.0f;
  ps->main().startSize = 0.5f;
  ps->main().startColor = Color(0, 1, 0, 1);
  ps->shape().enabled = false;
  ps->emission().rateOverTime = 64.0f;  // one a frame
  auto* renderer = go->AddComponent<ParticleSystemRenderer>();
  go->SetActive(true);

  Draw();
  EXPECT_TRUE(Near(PixelAt(-0.5f, 0.5f), kBlack)) << "nothing is out before the first step";
  host.Step();
  ASSERT_EQ(ps->particleCount(), 1);
  engine::FrameStats stats = Draw();
  EXPECT_EQ(stats.drawnItems, 1);
  EXPECT_TRUE(Near(PixelAt(-0.5f, 0.5f), kGreen));
  // The 0.5 square spans x from -0.75 to -0.25: -0.3 falls inside, -0.2 outside.
  EXPECT_TRUE(Near(PixelAt(-0.3f, 0.3f), kGreen)) << "a quarter unit from the centre is inside";
  EXPECT_TRUE(Near(PixelAt(-0.2f, 0.5f), kBlack)) << "past the half size is outside";
  EXPECT_TRUE(Near(PixelAt(0.5f, -0.5f), kBlack));

  // The particle goes with the object (local space) and vanishes with the renderer disabled.
  ps->emission().enabled = false;
  go->transform()->SetPosition(Vector3(0.5f, -0.5f, 0));
  Draw();
  EXPECT_TRUE(Near(PixelAt(0.5f, -0.5f), kGreen));
  EXPECT_TRUE(Near(PixelAt(-0.5f, 0.5f), kBlack));
  renderer->SetEnabled(false);
  Draw();
  EXPECT_TRUE(Near(PixelAt(0.5f, -0.5f), kBlack));
}

}  // namespace
