/*
 * Draws a colour panel on its own overlay canvas and fades it with a coroutine. instance() creates
 * the persistent holder, Awake builds canvas and panel, and both Fade forms end in FadeRoutine.
 * One stored handle keeps track of the current fade, and the panel's own colour carries over from
 * one fade to the next.
 */
#include "flow/overlay_screen_effect.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

OverlayScreenEffect* OverlayScreenEffect::instance() {
  if (OverlayScreenEffect* live = s_instance.Get()) return live;
  engine::GameObject* holder = engine::GameObject::Create("[OverlayScreenEffect]");
  OverlayScreenEffect* overlay = holder->AddComponent<OverlayScreenEffect>();
  s_instance = overlay;
  engine::Object::DontDestroyOnLoad(holder);
  return overlay;
}

void OverlayScreenEffect::Awake() {
  engine::Canvas* canvas = gameObject()->GetOrAddComponent<engine::Canvas>();
  canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
  canvas->sortingOrder = kSortingOrder;
  _canvas = canvas;

  engine::GameObject* panel = engine::GameObject::Create("Panel", transform());
  auto* image = panel->AddComponent<engine::Image>();
  image->color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
  image->raycastTarget = false;
  engine::RectTransform* rect = image->rectTransform();
  // Anchors at opposite corners with no extra size stretch the panel over its whole parent.
  rect->SetAnchorMin({0.0f, 0.0f});
  rect->SetAnchorMax({1.0f, 1.0f});
  rect->SetSizeDelta({0.0f, 0.0f});
  rect->SetAnchoredPosition({0.0f, 0.0f});
  _panelImage = image;
}

// Without a canvas the order reads as 0 and the setter does nothing.
int OverlayScreenEffect::sortingOrder() const { return _canvas ? _canvas->sortingOrder : 0; }

void OverlayScreenEffect::sortingOrder(int order) {
  if (_canvas) _canvas->sortingOrder = order;
}

engine::RoutineHandle OverlayScreenEffect::Fade(engine::Color start, engine::Color end, float duration) {
  // Two running fades would both write the panel's colour each frame, so the earlier one is
  // stopped first.
  if (_fadeCoroutine.IsRunning()) StopCoroutine(_fadeCoroutine);
  _fadeCoroutine = StartCoroutine(FadeRoutine(start, end, duration));
  return _fadeCoroutine;
}

engine::RoutineHandle OverlayScreenEffect::Fade(engine::Color end, float duration) {
  // A fade interrupted half-way continues from the colour it had reached, without a jump.
  engine::Color present = _panelImage ? _panelImage->color : engine::Color::Clear();
  return Fade(present, end, duration);
}

engine::Routine OverlayScreenEffect::FadeRoutine(engine::Color start, engine::Color end, float duration) {
  engine::Image* image = _panelImage.Get();
  if (!image) co_return;
  if (!image->gameObject()->ActiveSelf()) image->gameObject()->SetActive(true);
  float time = 0.0f;
  while (time < duration) {
    // Unscaled time keeps the fade moving while the game's time scale is 0. With a duration of 0.5
    // and frames of 0.25 s, t is 0.5 and then 1, which ends the loop without another wait.
    time += engine::Time::UnscaledDeltaTime();
    float t = engine::Mathf::Clamp01(time / duration);
    // The panel is looked up again on each pass, since it may be destroyed while the routine waits
    // for a frame.
    if (engine::Image* live = _panelImage.Get()) live->color = engine::Color::LerpUnclamped(start, end, t);
    if (t >= 1.0f) break;
    co_await engine::NextFrame{};
  }
  if (end.a <= 0.0f) {
    if (engine::Image* live = _panelImage.Get()) live->gameObject()->SetActive(false);
  }
}
