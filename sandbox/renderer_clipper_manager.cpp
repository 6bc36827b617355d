/*
 * Keeps one list of clippers with a remembered in-view flag each, and calls Cull only where a
 * fresh comparison differs from that flag. Clippers arrive and leave through two hooks set by
 * Awake, which look up the current manager at every call and do nothing when there is none.
 * LateUpdate does no work until SetValid(true) has been called, and its first pass is a forced
 * one.
 */
#include "sandbox/renderer_clipper_manager.h"

#include "engine/core/ref.h"
#include "sandbox/sandbox_hooks.h"

namespace Sandbox {

namespace {
engine::Ref<RendererClipperManager>& Instance() {
  static engine::Ref<RendererClipperManager> instance;
  return instance;
}
}  // namespace

RendererClipperManager* RendererClipperManager::instance() { return Instance().Get(); }

void RendererClipperManager::SetValid(bool value) {
  if (value) _valid = true;
}

std::pair<IRendererClipper*, bool>* RendererClipperManager::Find(IRendererClipper* clipper) {
  for (auto& entry : _clipperStateDict)
    if (entry.first == clipper) return &entry;
  return nullptr;
}

void RendererClipperManager::AddClipper(IRendererClipper& clipper) {
  if (auto* entry = Find(&clipper))
    entry->second = false;
  else
    _clipperStateDict.emplace_back(&clipper, false);
}

void RendererClipperManager::RemoveClipper(IRendererClipper& clipper) {
  std::erase_if(_clipperStateDict, [&](const auto& entry) { return entry.first == &clipper; });
}

// A view from (0, 0) to (8, 4) gives x -2, y -1, width 12 and height 6.
engine::Rect RendererClipperManager::ClipRect(const engine::Vector3& bl, const engine::Vector3& tr) {
  float sx = tr.x - bl.x, sy = tr.y - bl.y;
  return engine::Rect(bl.x - 0.25f * sx, bl.y - 0.25f * sy, 1.5f * sx, 1.5f * sy);
}

bool RendererClipperManager::Overlaps(const engine::Rect& r, const engine::Rect& c) {
  return r.x + r.width > c.x && r.x < c.x + c.width && r.y + r.height > c.y && r.y < c.y + c.height;
}

void RendererClipperManager::Awake() {
  Instance() = this;
  SandboxHooks::addClipper = [](IRendererClipper& clipper) {
    if (RendererClipperManager* m = instance()) m->AddClipper(clipper);
  };
  SandboxHooks::removeClipper = [](IRendererClipper& clipper) {
    if (RendererClipperManager* m = instance()) m->RemoveClipper(clipper);
  };
}

void RendererClipperManager::OnDestroy() {
  // A newer manager may already have taken the place in its own Awake; the test keeps this one
  // from clearing it.
  if (Instance().Get() == this) Instance() = engine::Ref<RendererClipperManager>();
}

void RendererClipperManager::LateUpdate() {
  if (!_valid) return;
  bool forced = _isFirstCheck;
  _isFirstCheck = false;
  Check(forced);
}

void RendererClipperManager::Check(bool forced) {
  if (!viewCorners) return;
  _cameraCorners = viewCorners();
  engine::Rect clip = ClipRect(_cameraCorners[0], _cameraCorners[2]);
  // The pass walks a copy, because a Cull that adds or removes clippers would invalidate an
  // iteration over the list itself.
  _tempClippers.clear();
  for (const auto& [clipper, state] : _clipperStateDict) _tempClippers.push_back(clipper);
  for (IRendererClipper* clipper : _tempClippers) {
    auto* entry = Find(clipper);
    // A clipper removed by another one's Cull in this pass is no longer asked.
    if (entry == nullptr) continue;
    bool valid = Overlaps(clipper->GetRendererRect(), clip);
    // Entries start as false, so a clipper outside the view already matches its flag; only the
    // forced pass tells it so.
    if (valid == entry->second && !forced) continue;
    // Stored before the call, since Cull may change the list and leave this pointer dangling.
    entry->second = valid;
    clipper->Cull(clip, valid);
  }
}

}  // namespace Sandbox
