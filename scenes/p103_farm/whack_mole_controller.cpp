/*
 * Spawns gophers at random places in a collider's area, on a timer that runs only while the camera
 * canvas is known. Update drives it all: it finds the canvas, uses up the delay, counts the
 * interval and then calls TryGopher, which draws places until one passes IsFree and InView.
 * PlaceGopher creates the object and records its place in gopherPos, the map that IsFree checks.
 * Each gopher removes its own entry through a callback when it goes.
 */
#include "scenes/p103_farm/whack_mole_controller.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/transform_utility.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_world.h"
#include "scenes/p103_farm/gopher.h"
#include "scenes/shared/toy_kit.h"
#include "state/sandbox_object_system.h"

namespace {

constexpr const char* kTag = "WhackMoleController";

}  // namespace

bool WhackMoleController::FindCanvas() {
  // Both references are tested each frame, so a destroyed canvas reads as empty and the search
  // starts again.
  if (_canvas && _canvasRect) return true;
  engine::Log::Error(kTag, kFindingCanvas);
  engine::Transform* found = TransformUtility::Find(kCanvasName);
  if (found == nullptr) return false;
  _canvas = found->GetComponent<engine::Canvas>();
  _canvasRect = found->GetComponent<engine::RectTransform>();
  return _canvas && _canvasRect;
}

void WhackMoleController::Update() {
  if (!FindCanvas()) return;
  const float dt = engine::Time::DeltaTime();
  // The frame that uses up the delay also returns, so interval counting begins on the following
  // frame.
  if (delay > 0.0f) {
    delay -= dt;
    return;
  }
  _countingTime += dt;
  // A failed try leaves the count as it is, so the next frame tries again.
  if (_countingTime >= interval) TryGopher();
}

// Two places clash only when they are too close on both axes. With the default size 1.35 by 0.6,
// an offset of (1.0, 0.5) is taken, while (1.0, 0.7) is free.
bool WhackMoleController::IsFree(engine::Vector2 at) const {
  for (const auto& [gopher, place] : gopherPos)
    if (std::fabs(at.x - place.x) < gopherSize.x && std::fabs(at.y - place.y) < gopherSize.y) return false;
  return true;
}

bool WhackMoleController::InView(engine::Vector2 at) {
  engine::RectTransform* rect = _canvasRect.Get();
  if (rect == nullptr) return false;
  // Corners 0 and 2 are opposite ones, which bound the view only while the canvas is not rotated.
  _cameraCorners = rect->GetWorldCorners();
  const engine::Vector3& bottomLeft = _cameraCorners[0];
  const engine::Vector3& topRight = _cameraCorners[2];
  return at.x > bottomLeft.x && at.x < topRight.x && at.y > bottomLeft.y && at.y < topRight.y;
}

bool WhackMoleController::TryGopher() {
  const engine::BoxCollider2D* area = col.Get();
  if (area == nullptr) return false;
  const engine::Bounds bounds = area->bounds();
  const engine::Vector3 c = bounds.center, e = bounds.extents;
  // The engine's one random source, never re-seeded here: seeding it with the clock on each try
  // repeated the same place within a tick and disturbed every other user of it.
  for (int i = 0; i < kTries; ++i) {
    // Extents are half sizes: a centre of 960 with an extent of 4 draws x from 956 to 964.
    const engine::Vector2 at{engine::Random::Range(c.x - e.x, c.x + e.x), engine::Random::Range(c.y - e.y, c.y + e.y)};
    if (IsFree(at) && InView(at)) {
      PlaceGopher(at);
      return true;
    }
  }
  return false;
}

void WhackMoleController::PlaceGopher(engine::Vector2 at) {
  // Reset before creation, so a failed creation waits a full interval, unlike a failed search for
  // a place.
  _countingTime = 0.0f;
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  engine::Ref<Sandbox::SandboxObject> made =
      system ? system->CreateObject(kGopherPath, world ? world->transform() : nullptr) : engine::Ref<Sandbox::SandboxObject>();
  ENGINE_FAIL_COND_MSG(!made, kTag, std::string("no gopher ") + kGopherPath);
  Gopher* gopher = made->GetComponentInChildren<Gopher>(true);
  // An object without a Gopher component is still positioned, but it is neither counted nor kept
  // clear of.
  if (gopher != nullptr) {
    // A gopher may outlive the field, so the callback holds a reference that can read as empty
    // instead of a bare this.
    engine::Ref<WhackMoleController> self(this);
    gopher->beforeDestroy = [self](Gopher* gone) {
      if (WhackMoleController* me = self.Get()) me->gopherPos.erase(gone);
    };
    gopherPos[gopher] = at;
  }
  // The height also serves as depth, so z follows y just as the order does.
  made->transform()->SetPosition({at.x, at.y, at.y});
  made->SetOrder(ToyKit::DecimalOrder(at.y, 1000));
}

void WhackMoleController::GetRequiredAssets(std::vector<std::string>& assets) { assets.emplace_back(kGopherPath); }
