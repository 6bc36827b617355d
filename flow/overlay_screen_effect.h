#pragma once
// A full-screen colour drawn above everything on "[OverlayScreenEffect]", kept across scene
// loads: the fades of scene changes. It is only drawn; touches pass through it.
//
//   co_await OverlayScreenEffect::instance()->Fade(engine::Color::Black(), 0.3f);

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

class OverlayScreenEffect : public engine::Behaviour {
 public:
  static constexpr int kSortingOrder = 32767;

  static OverlayScreenEffect* instance();

  int sortingOrder() const;
  void sortingOrder(int order);

  // Fades the panel from `start` to `end` over `duration` unscaled seconds, stopping a fade in
  // progress where it stands. The panel is switched on for the fade and off at its end when the
  // end colour is transparent (alpha 0 or less).
  engine::RoutineHandle Fade(engine::Color start, engine::Color end, float duration);
  // The same from the panel's present colour.
  engine::RoutineHandle Fade(engine::Color end, float duration);

  // The panel whose colour is faded.
  engine::Image* panelImage() const { return _panelImage.Get(); }

  void Awake() override;

 private:
  engine::Routine FadeRoutine(engine::Color start, engine::Color end, float duration);

  static inline engine::Ref<OverlayScreenEffect> s_instance;
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<engine::Image> _panelImage;
  engine::RoutineHandle _fadeCoroutine;
};
