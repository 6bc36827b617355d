#pragma once
// Scrolls an in-scene list by itself once it has been left alone for a while: back and forth
// between its two ends, one step a frame, turning at each end. A drag on the list slot stops it;
// the end of the drag restarts the idle count.

#include <functional>

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace engine {
class ScrollRect;
}

namespace Sandbox {

class SandboxObject;

class AutoScroll : public SandboxMonoBehaviour {
 public:
  enum class ScrollDir { BottomToTop = 1, TopToBottom = 2, LeftToRight = 3, RightToLeft = 4 };

  // Centre and half size of a rectangle.
  struct RectBounds {
    engine::Vector2 center;
    engine::Vector2 extents;
  };

  // Whether an advertisement plays now (the platform services fill it); unset: never.
  static inline std::function<bool()> isAdPlaying;

  ScrollDir autoScrollDir = ScrollDir::LeftToRight;
  // Content movement per frame, in content units.
  float step = 0.01f;
  // Idle seconds before scrolling starts.
  float checkCD = 5.0f;
  bool defaultAutoCheck = true;
  bool doAutoScroll = false;
  bool startCheck = false;
  float checkTime = 0.0f;
  RectBounds viewportRectBounds;

  template <class V>
  void VisitFields(V& v) {
    v("autoScrollDir", autoScrollDir);
    v("step", step);
    v("checkCD", checkCD);
    v("defaultAutoCheck", defaultAutoCheck);
  }

  // True: the idle count restarts from 0; false: scrolling and counting stop.
  void SetAutoScrollEnable(bool enable);
  // One frame of scrolling on the content.
  void ScrollStep();

  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<SandboxObject> sandboxObject;
};

}  // namespace Sandbox
