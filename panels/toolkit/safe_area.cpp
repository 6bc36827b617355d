/*
 * Works out how much of the screen is free of notches and places things by it. Both components
 * start from a rectangle in pixels, pass it through WithoutNotch and Conformed, then divide by the
 * screen size to get fractions. GameViewAnchor turns one such point into a world position through
 * a camera, while SafeAreaUGUI writes the fractions as the anchors of its panel. Each remembers
 * what it last applied, so the check made every frame costs little until something changes.
 */
#include "panels/toolkit/safe_area.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "fmt/format.h"

namespace safe_area {

bool IsIphoneXSeries() {
  const float w = static_cast<float>(engine::Screen::Width());
  const float h = static_cast<float>(engine::Screen::Height());
  // A screen with no size yet counts as not notched; this also keeps the division below from
  // having a zero divisor. For example, 2436 x 1125 gives 2.17 and is notched, 1920 x 1080 gives
  // 1.78 and is not.
  if (w <= 0 || h <= 0) return false;
  return std::max(w, h) / std::min(w, h) > kNotchRatio;
}

engine::Rect WithoutNotch(engine::Rect area) {
  if (!IsIphoneXSeries()) return area;
  // The inset is taken from both ends so that the area stays centred: a full 2436 x 1125 landscape
  // area becomes x = 100, width = 2236. A square screen can't get here, since its ratio is 1.
  if (engine::Screen::Width() > engine::Screen::Height()) {
    area.width -= 2 * kNotchInset;
    area.x = kNotchInset;
  } else {
    area.height -= 2 * kNotchInset;
    area.y = kNotchInset;
  }
  return area;
}

engine::Rect Conformed(engine::Rect area, bool conformX, bool conformY) {
  // An axis that doesn't conform gets its origin and size replaced together, which drops the notch
  // inset and any platform inset on that axis.
  if (!conformX) {
    area.x = 0;
    area.width = static_cast<float>(engine::Screen::Width());
  }
  if (!conformY) {
    area.y = 0;
    area.height = static_cast<float>(engine::Screen::Height());
  }
  return area;
}

void LogApplied(const std::string& name, const engine::Rect& area) {
  engine::Log::Message(fmt::format("New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}",
                                   name, area.x, area.y, area.width, area.height, engine::Screen::Width(),
                                   engine::Screen::Height()));
}

}  // namespace safe_area

namespace {

bool Same(const engine::Rect& a, const engine::Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

engine::Rect GameViewAnchor::GetSafeArea() { return safe_area::WithoutNotch(engine::Screen::SafeArea()); }

void GameViewAnchor::Update() {
  const engine::Rect area = GetSafeArea();
  const engine::Vector3 scale = transform()->LossyScale();
  // applied_ forces the first pass, when the remembered values are still defaults. The scale is
  // compared with a small tolerance so that float noise doesn't trigger a new placement and a log
  // line each frame.
  if (applied_ && Same(area, _lastSafeArea) && anchorPostion == _lastAnchorPos &&
      engine::Screen::Width() == _lastScreenWidth && engine::Screen::Height() == _lastScreenHeight &&
      std::fabs(scale.x - _lastLossyScale.x) < 1e-5f && std::fabs(scale.y - _lastLossyScale.y) < 1e-5f &&
      std::fabs(scale.z - _lastLossyScale.z) < 1e-5f)
    return;
  ApplySafeArea(area);
}

void GameViewAnchor::ApplySafeArea(const engine::Rect& area) {
  if (!followCamera) followCamera = engine::Camera::main();
  applied_ = true;
  _lastSafeArea = area;
  _lastAnchorPos = anchorPostion;
  _lastScreenWidth = engine::Screen::Width();
  _lastScreenHeight = engine::Screen::Height();
  _lastLossyScale = transform()->LossyScale();
  engine::Camera* camera = followCamera.Get();
  if (!camera) return;

  const engine::Rect used = safe_area::Conformed(area, ConformX, ConformY);
  const float W = static_cast<float>(_lastScreenWidth), H = static_cast<float>(_lastScreenHeight);
  // Viewport fractions run from 0 to 1: on a 2436 wide screen, x = 100 and width = 2236 give left
  // 0.041, right 0.959 and midX 0.5.
  const float left = used.x / W, right = (used.x + used.width) / W;
  const float bottom = used.y / H, top = (used.y + used.height) / H;
  const float midX = (left + right) / 2, midY = (bottom + top) / 2;
  engine::Vector3 viewport;
  switch (anchorPostion) {
    case GameViewAnchorPos::Top_Left: viewport = {left, top, 0}; break;
    case GameViewAnchorPos::Top_Right: viewport = {right, top, 0}; break;
    case GameViewAnchorPos::Top: viewport = {midX, top, 0}; break;
    case GameViewAnchorPos::Left: viewport = {left, midY, 0}; break;
    case GameViewAnchorPos::Right: viewport = {right, midY, 0}; break;
    case GameViewAnchorPos::Bottom: viewport = {midX, bottom, 0}; break;
    case GameViewAnchorPos::Bottom_Left: viewport = {left, bottom, 0}; break;
    case GameViewAnchorPos::Bottom_Right: viewport = {right, bottom, 0}; break;
    case GameViewAnchorPos::Center: viewport = {midX, midY, 0}; break;
  }
  transform()->SetPosition(camera->ViewportToWorldPoint(viewport));
  // The viewport point has depth 0, so the depth of the world position comes from the camera.
  // Zeroing the local z afterwards puts the object back in its parent's plane; it has to follow
  // SetPosition, which sets all three axes.
  engine::Vector3 local = transform()->LocalPosition();
  local.z = 0;
  transform()->SetLocalPosition(local);
  safe_area::LogApplied(gameObject()->Name(), used);
}

namespace OSTREL::MODULE {

engine::Rect SafeAreaUGUI::GetSafeArea() {
  return safe_area::WithoutNotch(
      {0, 0, static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())});
}

void SafeAreaUGUI::Awake() {
  Panel = GetComponent<engine::RectTransform>();
  // Without a RectTransform the whole game object is destroyed, not just this component, and
  // nothing is applied.
  if (!Panel) {
    engine::Log::Error("Cannot apply safe area - no RectTransform found on " + gameObject()->Name());
    engine::Object::Destroy(gameObject());
    return;
  }
  Refresh();
}

void SafeAreaUGUI::Refresh() {
  const engine::Rect area = GetSafeArea();
  // Only the area is compared, so a change of ConformX or ConformY alone takes effect the next
  // time the area changes.
  if (applied_ && Same(area, LastSafeArea)) return;
  ApplySafeArea(area);
}

void SafeAreaUGUI::ApplySafeArea(const engine::Rect& area) {
  applied_ = true;
  LastSafeArea = area;
  engine::RectTransform* panel = Panel.Get();
  if (!panel) return;
  const engine::Rect used = safe_area::Conformed(area, ConformX, ConformY);
  const float W = static_cast<float>(engine::Screen::Width()), H = static_cast<float>(engine::Screen::Height());
  panel->SetAnchorMin({used.x / W, used.y / H});
  panel->SetAnchorMax({(used.x + used.width) / W, (used.y + used.height) / H});
  safe_area::LogApplied(gameObject()->Name(), used);
}

}  // namespace OSTREL::MODULE
