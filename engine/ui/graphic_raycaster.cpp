/*
 * Turns a pointer position into results for one canvas, frontmost first. Graphics from the sorting
 * canvas's drawing list are narrowed down by cheap checks, the rectangle and the filters, then
 * sorted by their index in that list, and the pointer's ray is met with each one's plane. Results
 * are appended, so entries already in the caller's list stay.
 */
#include "engine/ui/graphic_raycaster.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {
namespace {

constexpr float kEdgeOn = 1e-6f;

}  // namespace

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

IScreenCamera* GraphicRaycaster::EventCamera() const {
  Canvas* c = canvas();
  return c ? c->EventCamera() : nullptr;
}

int GraphicRaycaster::SortOrderPriority() const {
  Canvas* c = canvas();
  // The root's render mode decides, since a nested canvas is shown the way its root is.
  if (!c || c->RootCanvas()->renderMode != RenderMode::ScreenSpaceOverlay)
    return BaseRaycaster::SortOrderPriority();
  return c->SortingCanvas()->sortingOrder;
}

int GraphicRaycaster::RenderOrderPriority() const {
  Canvas* c = canvas();
  if (!c || c->RootCanvas()->renderMode != RenderMode::ScreenSpaceOverlay)
    return BaseRaycaster::RenderOrderPriority();
  return c->RenderOrder();
}

void GraphicRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
  Canvas* own = canvas();
  if (!own || !own->IsActiveAndEnabled()) return;
  own->RootCanvas()->UpdateRootPlacement();
  IScreenCamera* camera = EventCamera();
  const Canvas* sorting = own->SortingCanvas();
  Vector2 position = eventData.position;

  sorting->GetGraphicsInDrawOrder(drawn_);
  hits_.clear();
  for (size_t i = 0; i < drawn_.size(); ++i) {
    Graphic* g = drawn_[i];
    // The list covers the whole sorting canvas. Skipped entries still use up an index, so depths
    // stay comparable between canvases that share the sorting.
    if (!g->raycastTarget || g->canvas() != own) continue;
    if (!RectTransformUtility::RectangleContainsScreenPoint(g->rectTransform(), position, camera)) continue;
    if (!g->Raycast(position, camera)) continue;
    hits_.push_back({g, static_cast<int>(i)});
  }
  std::stable_sort(hits_.begin(), hits_.end(), [](const Hit& a, const Hit& b) { return a.depth > b.depth; });

  Vector3 origin, direction;
  RectTransformUtility::ScreenPointToRay(camera, position, origin, direction);
  for (const Hit& hit : hits_) {
    Transform* t = hit.graphic->transform();
    Vector3 forward = t->Forward();
    // A graphic faces the viewer when its forward axis points along the ray, not against it.
    if (ignoreReversedGraphics && Vector3::Dot(direction, forward) <= 0.0f) continue;
    // Where the ray meets the graphic's plane; seen edge on, it meets nothing.
    float facing = Vector3::Dot(forward, direction);
    if (Mathf::Abs(facing) < kEdgeOn) continue;
    // With the origin at z -10, the plane at z 0 and both vectors (0, 0, 1), this gives 10 / 1 =
    // 10. A negative value means the plane lies behind the origin.
    float along = Vector3::Dot(forward, t->Position() - origin) / facing;
    if (along < 0.0f) continue;
    // Overlays lie on the screen itself: every hit is at distance 0.
    float distance = camera ? along : 0.0f;
    RaycastResult result;
    result.gameObject = hit.graphic->gameObject();
    result.module = this;
    result.distance = distance;
    // Counts on from results that were in the list before this call.
    result.index = static_cast<float>(resultAppendList.size());
    result.depth = hit.depth;
    result.sortingLayer = sorting->SortingLayerValue();
    result.sortingOrder = sorting->sortingOrder;
    result.worldPosition = origin + direction * along;
    result.worldNormal = -forward;
    result.screenPosition = position;
    resultAppendList.push_back(result);
  }
}

}  // namespace engine
