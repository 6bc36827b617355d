#pragma once
// Tells behaviours when their object's renderer comes into view and when it leaves it. A renderer
// is seen while it is enabled on an active object and its world box overlaps the view of an
// enabled camera whose culling mask takes its layer (orthographic cameras by their view box,
// perspective ones whenever the layer is taken). Each check compares with the one before and
// calls, on every component of the renderer's object that implements IVisibilityListener,
// OnBecameVisible when the first camera sees it and OnBecameInvisible when the last one lost it.
// The frame renderer checks once per frame before it draws. Only renderers on objects with a
// listener are checked; any other renderer works out whether it is seen when asked.

#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class Renderer;

// Every listener alive is known to RendererVisibility, which finds the renderers to check through
// them.
class IVisibilityListener {
 public:
  IVisibilityListener();
  IVisibilityListener(const IVisibilityListener&);
  IVisibilityListener& operator=(const IVisibilityListener&) { return *this; }
  virtual ~IVisibilityListener();
  virtual void OnBecameVisible() = 0;
  virtual void OnBecameInvisible() = 0;
};

class RendererVisibility {
 public:
  // Every renderer on an object with a listener against every camera.
  static void Check();
  // How many checks have run.
  static uint64_t Checks();
  // One renderer against the cameras given; true when one of them sees it.
  static bool SeenBy(const Renderer& renderer, const std::vector<Camera*>& cameras);
  // Sets what the renderer's visibility is now and tells the listeners when it changed.
  static void Update(Renderer& renderer, bool seen);

 private:
  friend class Renderer;
  // What the renderer's visibility is: as the last check found, or worked out now for a renderer
  // that check passed over.
  static bool SeenNow(const Renderer& renderer);
};

}  // namespace engine
