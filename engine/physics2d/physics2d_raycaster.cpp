/*
 * Turns the pointer's screen position into a world point through the camera, asks Physics2D which
 * colliders contain it, and appends those not behind the camera to the caller's list, nearest
 * first.
 */
#include "engine/physics2d/physics2d_raycaster.h"

#include <algorithm>

#include "engine/core/screen_camera.h"
#include "engine/physics2d/collider2d.h"

namespace engine {

IScreenCamera* Physics2DRaycaster::EventCamera() const { return GetComponent<IScreenCamera>(); }

void Physics2DRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
  IScreenCamera* camera = EventCamera();
  if (!camera) return;
  Vector3 world = camera->ScreenToWorldPoint(Vector3(eventData.position.x, eventData.position.y, 0.0f));
  struct Hit {
    Collider2D* collider;
    float distance;
  };
  std::vector<Hit> hits;
  for (Collider2D* collider : Physics2D::OverlapPointAll(Vector2(world.x, world.y), eventMask)) {
    // The depth is that of the collider's transform, wherever the pointer touches the shape.
    float distance = camera->WorldToScreenPoint(collider->transform()->Position()).z;
    if (distance < 0.0f) continue;  // behind the camera
    hits.push_back({collider, distance});
  }
  // Overlap results come in creation order, and a stable sort keeps it among equal depths.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const Hit& a, const Hit& b) { return a.distance < b.distance; });
  for (const Hit& hit : hits) {
    RaycastResult result;
    result.gameObject = hit.collider->gameObject();
    result.module = this;
    result.distance = hit.distance;
    // Counts on from what the list already holds: after three results, the first hit here gets 3.
    result.index = static_cast<float>(resultAppendList.size());
    result.worldPosition = Vector3(world.x, world.y, hit.collider->transform()->Position().z);
    result.worldNormal = Vector3(0.0f, 0.0f, -1.0f);
    result.screenPosition = eventData.position;
    resultAppendList.push_back(result);
  }
}

}  // namespace engine
