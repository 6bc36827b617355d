#pragma once
// Makes a node blink: every `interval` seconds it is shown or hidden in turn, or, with `isFade`,
// its visible sprites fade out or in over `fadeTime`. A Flicker without a node removes itself.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class Flicker : public engine::Behaviour {
 public:
  bool isFade = false;
  float fadeTime = 0.0f;
  float interval = 1.0f;
  engine::Ref<engine::GameObject> node;
  bool active = true;
  float counting = 0.0f;

  void Awake() override;
  void Update() override;

  template <class V>
  void VisitFields(V& v) {
    v("isFade", isFade);
    v("fadeTime", fadeTime);
    v("interval", interval);
    v("node", node);
  }

 private:
  // Tweens the alpha of every sprite of the node that is visible now to 0 (`fade`) or to 1.
  void Fade(bool fade);
};
