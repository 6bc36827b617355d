#pragma once
// The root of a piece of UI: the graphics below it are drawn (and hit-tested) together, in
// hierarchy order. A root canvas covers the screen: as an overlay it is placed in screen pixels;
// through a camera it stands at `planeDistance` in front of the camera and fills its view; in the
// world it keeps the rectangle it is given. The scale factor divides the screen into canvas units
// (a CanvasScaler sets it). A nested canvas draws with its parent unless it overrides the
// sorting.
//
// The screen's size comes from a source the platform layer installs (SetScreenSizeSource).

#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/core/screen_camera.h"

namespace engine {

class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Behaviour {
 public:
  static constexpr float kDefaultPlaneDistance = 100.0f;

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  // The camera of a camera canvas (and the event camera of a world canvas).
  Ref<IScreenCamera> worldCamera;
  float planeDistance = kDefaultPlaneDistance;
  float scaleFactor = 1.0f;
  float referencePixelsPerUnit = 100.0f;
  bool overrideSorting = false;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  template <class V>
  void VisitFields(V& v) {
    v("renderMode", renderMode);
    v("worldCamera", worldCamera);
    v("planeDistance", planeDistance);
    v("scaleFactor", scaleFactor);
    v("referencePixelsPerUnit", referencePixelsPerUnit);
    v("overrideSorting", overrideSorting);
    v("sortingLayerName", sortingLayerName);
    v("sortingOrder", sortingOrder);
  }

  // No enabled canvas above it.
  bool IsRootCanvas() const;
  // The topmost enabled canvas of this one's hierarchy (this one when it is a root).
  Canvas* RootCanvas() const;
  // The canvas whose sorting this one draws with: the nearest one, from this up, that is a root or
  // overrides the sorting.
  const Canvas* SortingCanvas() const;
  // The place of this canvas's root among the overlay roots when they are drawn (by sorting order,
  // then hierarchy order); -1 for a canvas that is not an overlay.
  int RenderOrder() const;
  // The event camera of the canvas's hit tests; nullptr for an overlay (or a camera canvas
  // without its camera).
  IScreenCamera* EventCamera() const;
  // The graphics this canvas draws in its sorting, first drawn first: the enabled graphics of its
  // active subtree in hierarchy order, without the subtrees of nested canvases that sort on their
  // own.
  void GetGraphicsInDrawOrder(std::vector<Graphic*>& out) const;
  // The numeric sorting layer of the hits; named layers belong to the renderer, so every name
  // counts as the default layer for now.
  int SortingLayerValue() const { return 0; }

  // Places a root canvas's rectangle for its mode and the screen; a no-op for others. Runs each
  // frame and before hit tests.
  void UpdateRootPlacement();

  void OnEnable() override;
  void Update() override;

  // The screen's size in pixels.
  static Vector2 ScreenSize();
  static void SetScreenSizeSource(std::function<Vector2()> source);
  // Back to the default source: 1920 x 1080.
  static void ResetScreenSizeSource();
};

}  // namespace engine
