/*
 * Awake multiplies the object's existing local scale, so a scale set in the scene is kept in
 * proportion.
 */
#include "flow/game_ipad_scaler.h"

#include "engine/core/transform.h"
#include "engine/render/screen.h"

void GameIpadScaler::Awake() {
  // A 1536 by 2048 screen gives 1.33 and shrinks; 1080 by 1920 gives 1.78 and does not.
  float shape = static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width());
  if (shape < kShapeLimit) transform()->SetLocalScale(transform()->LocalScale() * kScale);
}
