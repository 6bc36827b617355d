/*
 * Scrolls the content of a scroll rect back and forth along one axis, turning at either end.
 * Enabling starts a wait that Update counts down; once it has passed, each Update moves the
 * content by one step. Start has to run first, because it finds the scroll rect and measures the
 * view that the turning points depend on.
 */
#include "scene/auto_scroll.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "sandbox/sandbox_object.h"

namespace Sandbox {

void AutoScroll::Start() {
  scrollRect = gameObject()->GetComponent<engine::ScrollRect>();
  sandboxObject = gameObject()->GetComponentInParent<SandboxObject>(true);
  if (engine::ScrollRect* scroll = scrollRect.Get()) {
    engine::RectTransform* viewport = scroll->viewport ? scroll->viewport.Get()
                                                       : gameObject()->GetComponent<engine::RectTransform>();
    if (viewport != nullptr) {
      const engine::Rect r = viewport->rect();
      const engine::Vector2 half{r.width * 0.5f, r.height * 0.5f};
      // Stored as centre and half size: a rect with x 0 and width 400 gives centre 200 and extent
      // 200. It is measured once, so a later resize of the view does not move the turning points.
      viewportRectBounds = {{r.x + half.x, r.y + half.y}, half};
    }
  }
  if (defaultAutoCheck) SetAutoScrollEnable(true);
}

// Enabling restarts the wait but leaves a scroll that is already running alone. Disabling cancels
// both and leaves the content where it stands.
void AutoScroll::SetAutoScrollEnable(bool enable) {
  if (enable) {
    checkTime = 0.0f;
    startCheck = true;
    return;
  }
  doAutoScroll = false;
  startCheck = false;
}

void AutoScroll::Update() {
  SandboxObject* obj = sandboxObject.Get();
  // Both early returns come before the timer, so the wait is held and resumes with the time
  // already counted.
  if (obj != nullptr && !obj->clipValid()) return;
  if (isAdPlaying && isAdPlaying()) return;
  if (startCheck) {
    checkTime += engine::Time::DeltaTime();
    if (checkTime > checkCD) {
      startCheck = false;
      checkTime = 0.0f;
      doAutoScroll = true;
    }
  }
  if (doAutoScroll) ScrollStep();
}

void AutoScroll::ScrollStep() {
  engine::ScrollRect* scroll = scrollRect.Get();
  engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
  if (content == nullptr) return;
  engine::Vector2 p = content->AnchoredPosition();
  const engine::Vector2 size = content->SizeDelta();
  const RectBounds& view = viewportRectBounds;
  // A content no longer than the view never passes either test, so it only turns.
  switch (autoScrollDir) {
    case ScrollDir::LeftToRight: {
      // With centre 200, extent 200 and content 1000 wide the limit is 400 - 1000 = -600. The
      // position is not clamped, so it may pass the limit by less than one step; the turning call
      // itself moves nothing.
      const float limit = view.center.x + view.extents.x - size.x;
      if (p.x > limit)
        p.x -= step;
      else
        autoScrollDir = ScrollDir::RightToLeft;
      break;
    }
    case ScrollDir::RightToLeft:
      if (p.x < 0.0f)
        p.x += step;
      else
        autoScrollDir = ScrollDir::LeftToRight;
      break;
    case ScrollDir::TopToBottom: {
      // With centre -150, extent 150 and content 900 high the limit is 900 - 150 - 150 = 600, and
      // y grows towards it.
      const float limit = size.y + view.center.y - view.extents.y;
      if (p.y < limit)
        p.y += step;
      else
        autoScrollDir = ScrollDir::BottomToTop;
      break;
    }
    case ScrollDir::BottomToTop:
      if (p.y > 0.0f)
        p.y -= step;
      else
        autoScrollDir = ScrollDir::TopToBottom;
      break;
  }
  content->SetAnchoredPosition(p);
}

}  // namespace Sandbox
