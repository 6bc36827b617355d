/*
 * Places root canvases on the screen or in front of a camera, and answers questions about nesting,
 * sorting and draw order. Nesting is worked out anew on each call by climbing to the enabled
 * canvases above, so nothing needs updating when the hierarchy changes. Placement runs on enable
 * and on every Update, which lets it follow changes of screen size, scale factor or camera.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <vector>

#include "engine/core/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

constexpr float kDefaultScreenWidth = 1920.0f;
constexpr float kDefaultScreenHeight = 1080.0f;
// A zero or negative scale factor would make the canvas infinitely large.
constexpr float kMinimumScaleFactor = 1e-4f;

std::function<Vector2()>& ScreenSizeSource() {
  static std::function<Vector2()> source;
  return source;
}

Canvas* EnabledCanvasAbove(const Canvas* canvas) {
  for (Transform* t = canvas->transform()->Parent(); t; t = t->Parent())
    if (Canvas* above = t->GetComponent<Canvas>(); above && above->Enabled()) return above;
  return nullptr;
}

// Depth first: an object's own graphics come before its children's, and children go in sibling
// order. An inactive object ends its whole branch.
void CollectDrawn(const GameObject* go, const GameObject* start, std::vector<Graphic*>& out) {
  if (!go->ActiveInHierarchy()) return;
  // A nested canvas that sorts by itself is left out with its branch. The start is exempt, or such
  // a canvas would collect nothing for itself.
  if (go != start)
    for (Canvas* nested : go->GetComponents<Canvas>())
      if (nested->Enabled() && nested->overrideSorting) return;
  for (Graphic* g : go->GetComponents<Graphic>())
    if (g->Enabled()) out.push_back(g);
  Transform* t = go->transform();
  for (int i = 0; i < t->ChildCount(); ++i) CollectDrawn(t->GetChild(i)->gameObject(), start, out);
}

}  // namespace

void Canvas::GetGraphicsInDrawOrder(std::vector<Graphic*>& out) const {
  out.clear();
  CollectDrawn(gameObject(), gameObject(), out);
}

Vector2 Canvas::ScreenSize() {
  const auto& source = ScreenSizeSource();
  return source ? source() : Vector2(kDefaultScreenWidth, kDefaultScreenHeight);
}

void Canvas::SetScreenSizeSource(std::function<Vector2()> source) { ScreenSizeSource() = std::move(source); }
void Canvas::ResetScreenSizeSource() { ScreenSizeSource() = nullptr; }

bool Canvas::IsRootCanvas() const { return EnabledCanvasAbove(this) == nullptr; }

Canvas* Canvas::RootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  while (Canvas* above = EnabledCanvasAbove(root)) root = above;
  return root;
}

const Canvas* Canvas::SortingCanvas() const {
  const Canvas* canvas = this;
  // Climbs until a canvas overrides sorting; if none does, the topmost one decides.
  while (!canvas->overrideSorting) {
    const Canvas* above = EnabledCanvasAbove(canvas);
    if (!above) break;
    canvas = above;
  }
  return canvas;
}

int Canvas::RenderOrder() const {
  const Canvas* root = RootCanvas();
  if (root->renderMode != RenderMode::ScreenSpaceOverlay) return -1;
  std::vector<Canvas*> roots;
  for (Canvas* c : Object::FindObjectsOfType<Canvas>())
    if (c->Enabled() && c->renderMode == RenderMode::ScreenSpaceOverlay && c->IsRootCanvas())
      roots.push_back(c);
  // Stable, so equal orders keep the order they were found in: roots with orders 5, 0, 5 get the
  // places 1, 0, 2.
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  auto it = std::find(roots.begin(), roots.end(), root);
  // A disabled canvas can be its own root yet is missing from the list, hence -1.
  return it == roots.end() ? -1 : static_cast<int>(it - roots.begin());
}

IScreenCamera* Canvas::EventCamera() const {
  const Canvas* root = RootCanvas();
  if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  return root->worldCamera.Get();
}

void Canvas::UpdateRootPlacement() {
  if (!IsRootCanvas() || renderMode == RenderMode::WorldSpace) return;
  RectTransform* rect = GetOrAddComponent<RectTransform>();
  Transform* t = transform();
  Vector2 screen = ScreenSize();
  float scale = std::max(scaleFactor, kMinimumScaleFactor);
  // On a 1920x1080 screen a scale of 2 gives 960x540 units, which the local scale of 2 stretches
  // back over the full screen.
  Vector2 size = screen / scale;

  // A camera canvas without a camera is placed like an overlay.
  IScreenCamera* camera = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
  if (camera) {
    // The canvas fills the camera's view at the plane distance.
    float d = planeDistance;
    Vector3 center = camera->ScreenToWorldPoint({screen.x * 0.5f, screen.y * 0.5f, d});
    Vector3 left = camera->ScreenToWorldPoint({0.0f, screen.y * 0.5f, d});
    Vector3 right = camera->ScreenToWorldPoint({screen.x, screen.y * 0.5f, d});
    // World units per canvas unit: a view 16 wide shown on 1920 units gives about 0.0083. The test
    // avoids dividing by a zero width.
    float unit = screen.x > 0.0f ? Vector3::Distance(left, right) / size.x : 1.0f;
    // The camera interface is cast to a component to reach its transform; a camera that is no
    // component leaves the canvas unrotated.
    auto* cameraComponent = dynamic_cast<Component*>(camera);
    t->SetPosition(center);
    t->SetRotation(cameraComponent ? cameraComponent->transform()->Rotation() : Quaternion::Identity());
    t->SetLocalScale({unit, unit, unit});
  } else {
    // Overlay: one canvas unit is `scale` screen pixels, the origin at the screen's centre.
    t->SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
    t->SetRotation(Quaternion::Identity());
    t->SetLocalScale({scale, scale, scale});
  }
  // The position set above is the centre, so the pivot must be central too. Both setters are
  // skipped when nothing changed, as this runs every frame.
  if (!(rect->Pivot() == Vector2(0.5f, 0.5f))) rect->SetPivot({0.5f, 0.5f});
  if (!(rect->SizeDelta() == size)) rect->SetSizeDelta(size);
  // A canvas from content that already has the screen's size still places its elements once.
  rect->ForceUpdateRectTransforms();
}

void Canvas::OnEnable() {
  // Nested and world-space canvases need the rect as well, and UpdateRootPlacement returns early
  // for them.
  GetOrAddComponent<RectTransform>();
  UpdateRootPlacement();
}
void Canvas::Update() { UpdateRootPlacement(); }

}  // namespace engine
