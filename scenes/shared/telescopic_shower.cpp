/*
 * Lets a shower head be pulled from its outlet on a hose, wets the animals under it and glides it
 * back when released. Two flags steer Update: while _isDragging is set it looks for animals to
 * wet, and while _isShrinkBack is set it moves the head home. The drag handlers switch between
 * these states, and both kinds of movement redraw the hose from the head's new position. Taps are
 * refused from the start of a pull until the glide ends. _targets remembers which animals have
 * been told they are being wetted, so each start is matched by an end.
 */
#include "scenes/shared/telescopic_shower.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics2d/contact_filter2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "sandbox/sandbox_layer.h"
#include "sandbox/sandbox_world.h"
#include "scene/sandbox_camera.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_analytics.h"

using engine::Vector3;
using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

namespace {

constexpr const char* kTag = "TelescopicShower";

}  // namespace

void TelescopicShower::Awake() {
  _sandboxObject = GetComponent<SandboxObject>();
  // A reach of zero or less would keep the head in the outlet and divide the sag by zero.
  if (!(limitDis > 0.0f)) {
    engine::Log::Warning(kTag, "limitDis " + std::to_string(limitDis) + " is not positive; taken as 10");
    limitDis = kDefaultLimitDis;
  }
  // A negative accuracy counts as zero points. The array keeps this size, and DrawLine only
  // overwrites its entries.
  _positions.assign(static_cast<size_t>(std::max(accuracy, 0)), Vector3::Zero());
  if (engine::LineRenderer* line = lineRenderer.Get()) {
    line->SetPositionCount(static_cast<int>(_positions.size()));
    line->SetStartWidth(width);
    line->SetEndWidth(width);
  }
  // Needs the corrected reach and the sized array from above; the hose is given a shape first and
  // then hidden until a pull.
  DrawLine(transform()->Position());
  ShowLine(false);
  if (Sandbox::SandboxDragTrigger* trigger = sandboxDragTrigger.Get()) {
    _beginId = trigger->onBeginDrag.Add([this](engine::PointerEventData& e) { OnBeginDrag(e); });
    _dragId = trigger->onDrag.Add([this](engine::PointerEventData& e) { OnDrag(e); });
    _endId = trigger->onEndDrag.Add([this](engine::PointerEventData& e) { OnEndDrag(e); });
  }
}

void TelescopicShower::Start() {
  if (SandboxObject* head = _sandboxObject.Get(); head && head->mainSlot())
    head->mainSlot()->gameObject()->SetLayer(Sandbox::SandboxLayer::Default());
  if (engine::GameObject* water = particle.Get()) water->SetActive(false);
  if (SandboxSlot* slot = mainSlot.Get()) {
    _clickId = slot->onClick().AddListener([this] { ChangeParticleState(); });
  }
}

void TelescopicShower::OnDestroy() {
  // The listeners capture this object, so they must be gone before it is.
  if (Sandbox::SandboxDragTrigger* trigger = sandboxDragTrigger.Get()) {
    trigger->onBeginDrag.Remove(_beginId);
    trigger->onDrag.Remove(_dragId);
    trigger->onEndDrag.Remove(_endId);
  }
  if (SandboxSlot* slot = mainSlot.Get(); slot && _clickId >= 0) slot->onClick().RemoveListener(_clickId);
}

// ---- The hose ------------------------------------------------------------------------------------

void TelescopicShower::DrawLine(Vector3 p) {
  engine::LineRenderer* line = lineRenderer.Get();
  engine::Transform* outlet = startPos.Get();
  if (line == nullptr || outlet == nullptr) return;
  const Vector3 a = outlet->Position();
  const float dx = p.x - a.x;
  const float dy = p.y - a.y;
  // An outlet standing exactly at the reach's height would divide by zero: no sag ratio there.
  const float divisor = a.y - limitDis;
  if (divisor == 0.0f && _rules.straightWhenNoSagRatio) {
    engine::Log::Warning(kTag, "the outlet stands at the reach's height; the hose is drawn straight");
    const size_t n = _positions.size();
    for (size_t i = 0; i < n; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(n);
      _positions[i] = Vector3(a.x + dx * t, a.y + dy * t, a.z);
    }
    line->SetPositions(_positions);
    return;
  }
  // With the outlet at height 5, a reach of 10 and the head 4 below the outlet, r is 4 / (5 - 10)
  // = -0.8.
  const float r = divisor != 0.0f ? std::abs(dy) / divisor : 0.0f;
  // The cap of -0.5 puts the second control point at least half a unit below the outlet, so the
  // hose leaves it downwards even when the head is level with it.
  const float k = std::min(dy * p1Y * r, -0.5f);
  const Vector3 c0 = a;
  const Vector3 c1 = a + Vector3(0, 1, 0) * k;
  // Halfway across, and midway in height between the second control point and the head.
  const Vector3 c2(a.x + dx / 2.0f, (p.y + c1.y) / 2.0f, a.z);
  // The offset grows with the sideways distance: for dx 2.5 and reach 10 the root is 0.5, and with
  // r at -0.8 the offset is 1.8 * 0.5 * p3Y. Straight below the outlet it is zero, so this point
  // falls on the head.
  const Vector3 c3(p.x, p.y + (1.0f - r) * std::sqrt(std::abs(dx) / limitDis) * p3Y, a.z);
  const Vector3 c4(p.x, p.y, a.z);
  const size_t n = _positions.size();
  for (size_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    const float u = 1.0f - t;
    // A Bézier curve of degree four; the weights 1, 4, 6, 4, 1 with their powers add up to one, so
    // the curve stays within the hull of its control points.
    _positions[i] = c0 * (u * u * u * u) + c1 * (4.0f * t * u * u * u) + c2 * (6.0f * t * t * u * u) +
                    c3 * (4.0f * t * t * t * u) + c4 * (t * t * t * t);
  }
  line->SetPositions(_positions);
}

void TelescopicShower::ShowLine(bool shown) {
  if (engine::LineRenderer* line = lineRenderer.Get()) line->SetEnabled(shown);
}

// ---- Pulling out, dragging, letting go -------------------------------------------------------------

void TelescopicShower::OnBeginDrag(engine::PointerEventData&) {
  ShowLine(true);
  // A tween still running on the head would compete with the drag for its position.
  engine::Tweens::KillTarget(transform());
  _isDragging = true;
  // Grabbing the head during its glide cancels the glide; a later release starts a new one from
  // zero.
  _isShrinkBack = false;
  Sandbox::SandboxAnalytics::Track("interact", {Sandbox::SandboxAnalytics::CurrentPage(GetArchitecture()), "2",
                                                _sandboxObject ? _sandboxObject->path() : std::string()});
  SetClicksRefused(true);
  if (engine::GameObject* water = particle.Get()) water->SetActive(true);
  // The head hangs under the sandbox world while it is out, and GlideBack returns it to its
  // container at the end.
  if (Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance()) transform()->SetParent(world->transform(), true);
  PlaySound(elongationSound);
}

void TelescopicShower::OnDrag(engine::PointerEventData& e) {
  if (!_isDragging) return;
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return;
  DragTo(camera->ScreenToWorldPoint(Vector3(e.position.x, e.position.y, 0.0f)));
}

void TelescopicShower::DragTo(Vector3 world) {
  if (!_isDragging) return;
  if (engine::Transform* outlet = startPos.Get()) {
    const Vector3 a = outlet->Position();
    engine::Vector2 d(world.x - a.x, world.y - a.y);
    // Beyond the reach, the head stops on the circle around the outlet, in the finger's direction:
    // with the outlet at the origin, reach 10 and the finger at (30, 40), it goes to (6, 8).
    if (d.Magnitude() > limitDis) {
      const engine::Vector2 dir = d.Magnitude() > 1e-5f ? d.Normalized() : engine::Vector2::Zero();
      world = Vector3(a.x + dir.x * limitDis, a.y + dir.y * limitDis, world.z);
    }
  }
  const Vector3 head(world.x, world.y, 0.0f);
  transform()->SetPosition(head);
  DrawLine(head);
  if (Sandbox::SandboxCamera* camera = Sandbox::SandboxCamera::instance()) camera->Focus(gameObject());
}

void TelescopicShower::OnEndDrag(engine::PointerEventData&) {
  // Update stops calling Wet once the drag flag is off, so the animals still in _targets must be
  // told here.
  LeaveAll();
  if (Sandbox::SandboxCamera* camera = Sandbox::SandboxCamera::instance()) camera->LoseFocus();
  _isDragging = false;
  _isShrinkBack = true;
  _progress = 0.0f;
  const Vector3 holder = containerTra ? containerTra->Position() : transform()->Position();
  // The offset from the holder to the release point, which GlideBack shrinks to nothing. Without a
  // container it is zero, and the head stays where it was let go.
  _dir = transform()->Position() - holder;
  PlaySound(shortenSound);
}

void TelescopicShower::SetClicksRefused(bool refused) {
  // A predicate that returns false refuses the click; an empty function lifts the refusal. The
  // head and the main slot's object get the same one, since both can be tapped.
  std::function<bool()> predicate = refused ? std::function<bool()>([] { return false; }) : nullptr;
  if (SandboxObject* head = _sandboxObject.Get()) head->clickPredicate = predicate;
  if (SandboxSlot* slot = mainSlot.Get(); slot && slot->sandboxObject()) slot->sandboxObject()->clickPredicate = predicate;
}

// ---- Each frame: wetting while pulled out, the glide back after --------------------------------

void TelescopicShower::Update() {
  if (_isDragging) {
    Wet();
  } else if (_isShrinkBack) {
    GlideBack();
  }
}

void TelescopicShower::Wet() {
  engine::Collider2D* area = collider2D.Get();
  if (area == nullptr) return;
  // The mask is set but not switched on: every layer counts, as the template's filter says.
  engine::ContactFilter2D filter;
  filter.layerMask = Sandbox::SandboxLayer::IgnoreRaycastOrDefault();
  filter.useLayerMask = false;
  std::vector<engine::Collider2D*> hits;
  // Under this rule an empty overlap changes nothing: the animals stay in _targets until a later
  // overlap leaves them out or the drag ends.
  if (engine::Physics2D::OverlapCollider(area, filter, hits) <= 0 && _rules.keepTargetsWhenNothingOverlaps) return;
  std::vector<SandboxObject*> under;
  for (engine::Collider2D* hit : hits) {
    auto* slot = hit->gameObject()->GetComponent<SandboxSlot>();
    SandboxObject* obj = slot ? slot->sandboxObject() : nullptr;
    // Objects are collected once each, even when several colliders lead to the same one, so the
    // comparison below is between plain sets.
    if (Serves(obj) && std::find(under.begin(), under.end(), obj) == under.end()) under.push_back(obj);
  }
  // Those who left are told first, then the newcomers; an animal in both lists hears nothing, so
  // staying under the water sends no repeated calls.
  for (auto it = _targets.begin(); it != _targets.end();) {
    SandboxObject* animal = it->Get();
    if (animal && std::find(under.begin(), under.end(), animal) != under.end()) {
      ++it;
      continue;
    }
    // Held by handle: an animal gone meanwhile is only forgotten.
    if (animal) Tell(animal, false);
    it = _targets.erase(it);
  }
  for (SandboxObject* animal : under) {
    const bool known = std::any_of(_targets.begin(), _targets.end(), [animal](const auto& h) { return h.Get() == animal; });
    if (known) continue;
    _targets.emplace_back(animal);
    Tell(animal, true);
  }
}

void TelescopicShower::LeaveAll() {
  // The list is emptied before anyone is told, so a call that came back here during Tell would
  // find nobody to tell twice.
  std::vector<engine::Ref<SandboxObject>> left;
  left.swap(_targets);
  for (const engine::Ref<SandboxObject>& animal : left)
    if (SandboxObject* live = animal.Get()) Tell(live, false);
}

void TelescopicShower::ChangeParticleState() {
  // A tap flips the water whatever its state, but a pull always turns it on and the end of the
  // glide turns it off.
  if (engine::GameObject* water = particle.Get()) water->SetActive(!water->ActiveSelf());
}

void TelescopicShower::GlideBack() {
  _progress += engine::Time::DeltaTime();
  if (_progress >= shrinkBack) {
    // Clamped to the full duration so that the share below is exactly zero and the last step lands
    // on the holder, without overshooting after a long frame.
    _progress = shrinkBack;
    _isShrinkBack = false;
    if (engine::Transform* holder = containerTra.Get()) transform()->SetParent(holder, true);
    SetClicksRefused(false);
    if (engine::GameObject* water = particle.Get()) water->SetActive(false);
    ShowLine(false);
  }
  const Vector3 holder = containerTra ? containerTra->Position() : transform()->Position() - _dir;
  // The share of the offset still left: with shrinkBack 0.5 and 0.1 seconds gone it is 0.8. A
  // duration of zero or less finishes on the first frame with share 0, without dividing.
  const float share = shrinkBack > 0.0f ? (shrinkBack - _progress) / shrinkBack : 0.0f;
  const Vector3 at = holder + _dir * share;
  transform()->SetPosition(at);
  DrawLine(at);
}

void TelescopicShower::PlaySound(const std::string& eventName) {
  if (!eventName.empty()) SoundManager::PlaySound(eventName, engine::Ref<engine::Transform>(transform()));
}
