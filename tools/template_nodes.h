#pragma once
// The pieces the content scripts build interface templates from: placed and stretched rectangles,
// named nodes with their components and children, and images of a sprite by content path.

#include <string>

#include "engine/core/json_fields.h"
#include "engine/math/color.h"

namespace TemplateNodes {

struct Placement {
  float x = 0, y = 0;  // the position from the anchor
  float width = 0, height = 0;
  float anchorX = 0.5f, anchorY = 0.5f;
};

engine::Json Vec(float x, float y);
// A rectangle of the placement's size at its position from its anchor, pivot in the middle.
engine::Json RectOf(const Placement& placement);
// A rectangle that fills its parent.
engine::Json Stretched();
engine::Json Node(const std::string& name, engine::Json components, engine::Json children = engine::Json::array());
engine::Json ImageOf(const std::string& sprite, bool raycast = true, bool sliced = false);
// A centred text that takes no taps.
engine::Json TextOf(const std::string& text, int size, engine::Color32 colour);
// The components of the root of a screen canvas of its own, laid out on 1280 x 720 and scaled to
// the screen's height, drawn and hit above the canvases of lower `sortingOrder`.
engine::Json ScreenCanvas(int sortingOrder);

// Pieces of scene templates: a node placed at a local point, a box collider, a sprite renderer of
// a picture by content path, a sandbox slot and a sandbox object.
engine::Json At(float x, float y, float z = 0);
engine::Json Placed(const std::string& name, engine::Json at, engine::Json components,
                    engine::Json children = engine::Json::array());
engine::Json BoxCollider(float width, float height);
engine::Json SpriteOf(const std::string& picture, int order);
engine::Json SlotOf(engine::Json fields = engine::Json::object());
engine::Json SandboxObjectOf(const std::string& path, const std::string& variety,
                             engine::Json configs = engine::Json::object());
// A name or content path with numbers put in by a printf `format` ("Obj_%03d" and 7 give
// "Obj_007"; a second number fills a second conversion).
std::string Numbered(const char* format, int n, int m = 0);

// The two components of a particle effect of round dots of one colour that fade as they go: a
// burst of `count` dots (or, with `loop`, a stream of `count` a second), flung out at up to
// `speed` from a small circle and pulled down by `gravity`. It plays on its own when it is shown,
// unless `playOnShow` is off (then its owner plays it).
struct Dots {
  engine::Color32 colour;
  int count = 20;
  float size = 0.08f;
  float speed = 1.0f;
  float gravity = 0.3f;
  bool loop = false;
  bool playOnShow = true;
  int order = 40;
};
engine::Json ParticleDots(const Dots& dots);

}  // namespace TemplateNodes
