#pragma once
// Draws a frame through the render device: every enabled camera by depth (each into its viewport
// of the screen or of its render texture, cleared as its clear flags say), its 2D renderers in
// sorting order with sprite masks through the stencil buffer, the canvases drawn through it, and
// at last the overlay canvases over the whole screen. Render textures that cameras drew keep
// their pixels on the GPU; reading them (RawPixels, Texture2D::ReadPixels) fetches them then.
//
// Each piece of geometry keeps its place in the sort; consecutive pieces that share a program,
// material, texture and stencil test are drawn in one call. Opaque untinted pictures are drawn
// without blending, and each target's framebuffer is bound once however many cameras draw into it.
// Everything is queued before anything is drawn, and the frame is kept in a framebuffer of the
// screen's size (a window is shown a copy of it). Each frame's queued pieces are compared with
// those of the frame the screen shows: a frame equal to it is not drawn again, and where only
// some pieces appeared, vanished or changed, only the area they cover (then and now) is cleared
// and drawn again, with every piece over it in its order, so that its pixels are those of a whole
// redraw. A change of the screen's size, of the cameras or their viewports, a camera drawing into
// a render texture, or a renderer feature's pass (which draws through render textures) redraws the
// whole frame.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/color.h"

namespace engine {

class Camera;
class RendererFeature;

struct FrameStats {
  int cameras = 0;
  int drawCalls = 0;
  // Sprites, meshes and UI graphics queued, and the times the stencil buffer was filled with masks.
  int drawnItems = 0;
  int maskPasses = 0;
  // Of the sprites, those drawn without blending: opaque pictures that hide what is behind them.
  int opaqueItems = 0;
  // False for a frame that would have drawn just what the screen shows from the frame before: it
  // was not drawn again (the counts are that frame's), and a window need not present it.
  bool redrawn = true;
  // The screen's pixels drawn again (origin lower left): the whole screen, or the box around the
  // areas where the frame differs from the one before. Draw calls count only what was drawn.
  struct Area {
    int x = 0, y = 0, width = 0, height = 0;
  };
  Area redrawnArea;
  // The pixels of the areas drawn again, apart from each other inside that box.
  int64_t redrawnPixels = 0;
  bool wholeRedrawn = true;
};

class FrameRenderer {
 public:
  // Draws the frame; nothing (logged once) before the render device has started.
  static FrameStats Render();
  static const FrameStats& LastFrame();
  // The next frame is drawn whatever it holds: for a screen that lost what it showed.
  static void Invalidate();

  // Renderer features run for every camera in the order added (see renderer_feature.h); a
  // feature destroyed takes itself out.
  static void AddRendererFeature(RendererFeature* feature);
  static void RemoveRendererFeature(RendererFeature* feature);

  // The screen's pixels in the block (origin lower left), rows bottom-up, as the last frame drawn
  // left them; empty before the device has started.
  static std::vector<Color32> ReadScreenPixels(int x, int y, int width, int height);
  // What the main camera shows (its viewport of the screen; the whole screen without a main
  // camera) as a PNG file, written atomically. False (logged) when nothing can be read or written.
  static bool WriteScreenshot(const std::string& path);
};

}  // namespace engine
