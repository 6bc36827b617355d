#pragma once
// Shrinks its object to three quarters, once, at creation, on screens whose height over width
// (not the reverse) is below kShapeLimit. In landscape that ratio is always below 1, so there it
// always shrinks.

#include "engine/core/behaviour.h"

class GameIpadScaler : public engine::Behaviour {
 public:
  static constexpr float kShapeLimit = 1.6777778f;
  static constexpr float kScale = 0.75f;

  void Awake() override;
};
