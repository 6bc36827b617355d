/*
 * Turns the colliders under the pointer into raycast results for the UI. Raycast converts the
 * screen position to a world point through the camera on its own object, asks the physics world
 * for overlapping colliders on the masked layers, and appends one result per hit; without a camera
 * it appends nothing.
 */
#include "engine/ui/physics2d_raycaster.h"

#include "engine/core/screen_camera.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

namespace {

// The sorting the collider's object is drawn with.
void FillSorting(const GameObject& go, RaycastResult& result) {
  // A group takes precedence over the object's own sprite; with neither, layer and order stay at
  // their default 0.
  if (const auto* group = go.GetComponentInParent<SortingGroup>()) {
    result.sortingLayer = group->SortingLayerID();
    result.sortingOrder = group->SortingOrder();
  } else if (const auto* sprite = go.GetComponent<SpriteRenderer>()) {
    result.sortingLayer = sprite->SortingLayerID();
    result.sortingOrder = sprite->SortingOrder();
  }
}

}  // namespace

IScreenCamera* Physics2DRaycaster::EventCamera() const { return gameObject()->GetComponent<IScreenCamera>(); }

void Physics2DRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
  IScreenCamera* camera = EventCamera();
  if (camera == nullptr) return;
  const Vector3 world = camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, 0.0f});
  const std::vector<Collider2D*> hits = Physics2D::OverlapPointAll({world.x, world.y}, eventMask);
  for (size_t i = 0; i < hits.size(); ++i) {
    const Vector3 at = hits[i]->transform()->Position();
    RaycastResult result;
    result.gameObject = hits[i]->gameObject();
    result.module = this;
    result.distance = camera->WorldToScreenPoint(at).z;
    // Counts on from results already in the list: after three earlier ones, the first hit here
    // gets 3.
    result.index = static_cast<float>(resultAppendList.size());
    result.worldPosition = {world.x, world.y, at.z};
    result.worldNormal = {0.0f, 0.0f, -1.0f};
    result.screenPosition = eventData.position;
    FillSorting(*hits[i]->gameObject(), result);
    resultAppendList.push_back(result);
  }
}

}  // namespace engine
