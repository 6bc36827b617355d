#pragma once
// Click, down and up events for scene objects with 3D colliders and no UI element. One checker per
// scene casts a ray from the main camera at each press of the primary button that is not over the
// UI, and gives the nearest object with a listener its click and then its down; the release goes
// to the listener that took the press, wherever the pointer is then.

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

class ColliderEventChecker;

class ColliderEventTriggerListener : public engine::Behaviour {
 public:
  using Action = engine::Event<engine::GameObject*>;

  Action OnClick;
  Action OnDown;
  // Subscribable; nothing raises these three.
  Action OnEnter;
  Action OnExit;
  Action OnUp;
  Action OnDragging;

  static inline engine::Ref<ColliderEventChecker> mChecker;

  // Makes sure a checker exists, then answers the object's listener, added when missing.
  static ColliderEventTriggerListener* Get(engine::GameObject* go);
  // Keeps a live checker; else takes one of the loaded scene, else makes "Checker".
  static void InitChecker();

  // Only the checker calls these.
  void FixedOnMouseUpAsButton();
  void FixedOnMouseDown();
  void FixedOnMouseUp();
};

class ColliderEventChecker : public engine::Behaviour {
 public:
  // The listener that took the last press (empty when none).
  engine::Ref<ColliderEventTriggerListener> mListener;

  void Update() override;

 private:
  void Press();
};
