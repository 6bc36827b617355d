#pragma once
// Switches off what lies far outside the view: once the page has finished loading, each frame's
// late step compares every registered clipper's rectangle with the view grown by a quarter of its
// size on every side, and tells a clipper when it crosses that border (every clipper once at the
// first check). One per sandbox page.

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"
#include "sandbox/i_renderer_clipper.h"

namespace Sandbox {

class RendererClipperManager : public engine::Behaviour {
 public:
  // The world corners of the scene camera's canvas (lower left first, upper right third); filled
  // by the scene camera. Without it nothing is checked.
  static inline std::function<std::array<engine::Vector3, 4>()> viewCorners;

  static RendererClipperManager* instance();

  bool valid() const { return _valid; }
  // Switches clipping on for the rest of the page's life.
  void SetValid(bool value);

  // Enters the clipper as not valid; a registered one starts again as not valid.
  void AddClipper(IRendererClipper& clipper);
  void RemoveClipper(IRendererClipper& clipper);

  // The view (x min, y min, width, height) grown by half its size, centred on it.
  static engine::Rect ClipRect(const engine::Vector3& lowerLeft, const engine::Vector3& upperRight);
  // Strict on every side: rectangles that only touch do not overlap.
  static bool Overlaps(const engine::Rect& r, const engine::Rect& clip);

  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;

  template <class V>
  void VisitFields(V&) {}

 private:
  void Check(bool forced);
  std::pair<IRendererClipper*, bool>* Find(IRendererClipper* clipper);

  // In registration order, with the state each was last given.
  std::vector<std::pair<IRendererClipper*, bool>> _clipperStateDict;
  std::array<engine::Vector3, 4> _cameraCorners{};
  bool _valid = false;
  bool _isFirstCheck = true;
  std::vector<IRendererClipper*> _tempClippers;
};

}  // namespace Sandbox
