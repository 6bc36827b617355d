#pragma once
// A finger sliding an object sideways along a rail: the object follows the finger between two
// limits, rolls with a sound while it moves and stops with another when the finger has been still
// for ten frames or the object reached a limit. A touch starts the following, each frame feeds
// the finger (or the mouse) to it, the end of the drag saves the object and the release ends the
// following. The rail-dragged toys and the hair cart each keep one.

#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"

namespace engine {
class PointerEventData;
}  // namespace engine

namespace Sandbox {
class SandboxObject;
}  // namespace Sandbox

class RailDrag {
 public:
  static constexpr int kStillFrames = 10;

  // What the owner sets before the first touch.
  struct Rail {
    engine::Ref<engine::Transform> dragObj;
    float initPosX = 0.0f;
    float minOffsetX = 0.0f;
    float maxOffsetX = 0.0f;
    std::string rollSound;
    std::string stopSound;
    // Played once on reaching a limit; none keeps the limit flag clear.
    std::string limitSound;
    engine::Ref<engine::Transform> soundsTF;
    // Where the stop watcher runs.
    engine::Ref<engine::Behaviour> host;
    // The object the drag saves and the camera follows, and the one analytics names.
    engine::Ref<Sandbox::SandboxObject> sandboxObject;
    engine::Ref<Sandbox::SandboxObject> tracked;
    // Called with the offset while the object follows the finger inside the rail.
    std::function<void(float)> onInside;
  };

  Rail rail;
  bool canBeOnDrag = true;
  bool isAtLimittedPos = true;
  bool isPlayingSound = false;
  int stopFrameCount = 0;
  float posXOffset = 0.0f;
  float disFromPointer2DragObj = 0.0f;
  engine::Vector2 oldPos = engine::Vector2::Zero();
  engine::Vector2 delta = engine::Vector2::Zero();
  bool firstCheckAfterPointerDown = false;
  int fingerID = 0;
  int fingerIDOnPointerDown = 0;
  engine::Event<engine::Vector2> onDrag;

  // The pointer handlers.
  void OnPointerDown(engine::PointerEventData& eventData);
  void OnEndDrag();
  void OnPointerUp();
  // Each frame: the followed finger's screen position, or the mouse's, to onDrag.
  void Feed();
  // One step of the following, at screen point p.
  void DragStep(engine::Vector2 p);
  // Whether the object stands at one of the rail's ends.
  bool AtLimit() const;
  ~RailDrag();

 private:
  static float WorldX(engine::Vector2 screen);
  engine::Routine WaitStop();
  void PlaySound(const std::string& eventName) const;

  int stepId_ = 0;
  engine::RoutineHandle waitStopCor;
};
