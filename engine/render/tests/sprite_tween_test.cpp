/*
 * Runs the tween that changes a sprite renderer's drawn size on a test host whose clock is stepped
 * by hand. It follows one tween to its end, then stops others by killing the transform's tweens
 * and by destroying the object, and finally passes no renderer at all.
 */
#include "engine/render/sprite_tween_shortcuts.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/test_host.h"
#include "engine/tween/tweens.h"

namespace {

TEST(SpriteTween, TheDrawnSizeMovesToItsEndAndStopsWithItsObject) {
  engine::testing::TestHost host;
  auto* strip = engine::GameObject::Create("Strip")->AddComponent<engine::SpriteRenderer>();
  strip->SetSize({4, 1});
  // Halfway through, the width is 4 - 4 * 0.5 = 2, with some tolerance for where the frame steps
  // fall. The height starts and ends at 1, so it must not move.
  engine::Tween grow = engine::DOSize(strip, {0, 1}, 0.5f).SetEase(engine::Ease::Linear);
  host.StepSeconds(0.25f);
  EXPECT_NEAR(strip->Size().x, 2.0f, 0.15f);
  EXPECT_FLOAT_EQ(strip->Size().y, 1.0f);
  host.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(strip->Size().x, 0.0f);

  engine::DOSize(strip, {8, 2}, 1.0f);
  host.StepSeconds(0.2f);
  // The tween counts the transform as its target, not the renderer, so this call finds it.
  engine::Tweens::KillTarget(strip->transform());
  const engine::Vector2 held = strip->Size();
  host.StepSeconds(0.5f);
  EXPECT_EQ(strip->Size(), held) << "killed with its transform's tweens";

  engine::Tween gone = engine::DOSize(strip, {8, 2}, 1.0f);
  // One step lets the tween start before its object goes away.
  host.Step();
  engine::Object::DestroyImmediate(strip->gameObject());
  host.StepSeconds(0.2f);
  EXPECT_FALSE(gone.IsActive());

  engine::LogCapture log;
  EXPECT_FALSE(engine::DOSize(nullptr, {1, 1}, 1.0f).IsActive());
  EXPECT_TRUE(log.Contains("missing sprite renderer"));
}

}  // namespace
