#pragma once
// The raycaster of a canvas: hit-tests the pointer against the rectangles of the canvas's
// graphics that are raycast targets, through the canvas's event camera (none for an overlay),
// honouring canvas groups. Hits come frontmost first: the graphic drawn last lies in front.
// Graphics of a nested canvas need that canvas's own raycaster.

#include "engine/ui/base_raycaster.h"

namespace engine {

class Canvas;
class Graphic;

class GraphicRaycaster : public BaseRaycaster {
 public:
  // Skips graphics turned away from the camera.
  bool ignoreReversedGraphics = true;

  template <class V>
  void VisitFields(V& v) {
    v("ignoreReversedGraphics", ignoreReversedGraphics);
  }

  void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
  IScreenCamera* EventCamera() const override;
  // Overlay canvases sort by their sorting order, then by the order in which they are drawn;
  // canvases seen through a camera leave it to the hits.
  int SortOrderPriority() const override;
  int RenderOrderPriority() const override;

 private:
  struct Hit {
    Graphic* graphic;
    int depth;
  };

  Canvas* canvas() const;

  // Reused from one raycast to the next.
  std::vector<Graphic*> drawn_;
  std::vector<Hit> hits_;
};

}  // namespace engine
