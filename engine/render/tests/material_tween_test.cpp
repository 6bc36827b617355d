/*
 * Runs material tweens on a test host whose time moves when stepped, and counts their callbacks.
 * The two counters run on through the whole test, so later expectations include earlier events.
 */
#include "engine/render/material_tween_shortcuts.h"

#include <gtest/gtest.h>

#include "engine/core/asset_store.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/testing/test_host.h"
#include "engine/tween/tweens.h"

namespace {

TEST(MaterialTween, FloatsAndColoursMoveUnderTheirIdAndTellTheirKill) {
  engine::testing::TestHost host;
  auto* mat = engine::AssetStore::Create<engine::Material>(nullptr);
  mat->SetFloat("_Progress", 0.2f);
  int kills = 0;
  int completions = 0;
  engine::DOFloat(mat, "_Progress", 1.0f, 1.0f)
      .SetEase(engine::Ease::Linear)
      .SetId("_Progress7")
      .OnComplete([&] { ++completions; })
      .OnKill([&] { ++kills; });
  engine::DOColor(mat, "_Color1", engine::Color(1, 0, 0, 1), 0.5f).SetEase(engine::Ease::Linear);
  host.StepSeconds(0.25f);
  // A quarter of the way from 0.2 to 1 is 0.2 + 0.8 * 0.25 = 0.4; the colour tween lasts 0.5 s and
  // is halfway.
  EXPECT_NEAR(mat->GetFloat("_Progress"), 0.4f, 0.03f);
  EXPECT_NEAR(mat->GetColor("_Color1").r, 0.5f, 0.05f) << "from the unset clear colour";
  EXPECT_NEAR(mat->GetColor("_Color1").a, 0.5f, 0.05f);

  // The kill reaches the tween with this id and leaves the colour tween running to its end. It
  // fires OnKill without OnComplete.
  EXPECT_EQ(engine::Tweens::Kill("_Progress7"), 1);
  const float held = mat->GetFloat("_Progress");
  host.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(mat->GetFloat("_Progress"), held);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(mat->GetColor("_Color1"), engine::Color(1, 0, 0, 1));

  engine::DOFloat(mat, "_Progress", 0.0f, 0.1f).OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
  host.StepSeconds(0.3f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(kills, 2) << "the auto-kill at the end counts as a kill";

  engine::Tween gone = engine::DOFloat(mat, "_Progress", 1.0f, 1.0f);
  host.Step();
  // Destroying the target must end its tween at a later step, before the tween's second is up.
  engine::Object::DestroyImmediate(mat);
  host.StepSeconds(0.2f);
  EXPECT_FALSE(gone.IsActive());

  engine::LogCapture log;
  EXPECT_FALSE(engine::DOFloat(nullptr, "_Progress", 1.0f, 1.0f).IsActive());
  EXPECT_TRUE(log.Contains("missing material"));
  engine::Tweens::Clear();
}

}  // namespace
