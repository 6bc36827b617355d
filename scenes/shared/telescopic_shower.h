#pragma once
// A telescopic shower: a head on a stretchable hose. Pulled out of its holder, the head follows the
// finger up to a fixed reach, the hose is drawn along a quartic Bezier curve from the outlet to the
// head, water sprays and every animal the shower serves is told when it comes under the head and
// when it leaves, as by a grooming tool; let go, the head glides back into its holder. A click on
// its slot switches the water. It answers the drag trigger's pointer events itself and saves
// nothing. A scene's shower says which animals it serves and how they are told.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/pointer_event_data.h"
#include "sandbox/sandbox_drag_trigger.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

class TelescopicShower : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr float kDefaultLimitDis = 10.0f;

  // Settings of the template.
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ref<engine::Transform> containerTra;
  float limitDis = kDefaultLimitDis;
  float width = 0.15f;
  int accuracy = 100;
  float shrinkBack = 0.25f;
  engine::Ref<engine::Transform> startPos;
  engine::Ref<engine::GameObject> particle;
  std::string elongationSound;
  std::string shortenSound;
  engine::Ref<Sandbox::SandboxSlot> mainSlot;
  engine::Ref<Sandbox::SandboxDragTrigger> sandboxDragTrigger;
  engine::Ref<engine::Collider2D> collider2D;
  float p1Y = 0.5f;
  float p3Y = 0.5f;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The hose drawn from the outlet to `p` (the head's position).
  void DrawLine(engine::Vector3 p);
  // The pointer events of the head.
  void OnBeginDrag(engine::PointerEventData& e);
  void OnDrag(engine::PointerEventData& e);
  void OnEndDrag(engine::PointerEventData& e);
  // The drag step at a world point: the head goes there, kept within reach of the outlet.
  void DragTo(engine::Vector3 world);
  // The water on or off.
  void ChangeParticleState();

  bool isDragging() const { return _isDragging; }
  bool isShrinkBack() const { return _isShrinkBack; }
  const std::vector<engine::Vector3>& positions() const { return _positions; }
  // The served animals under the head at the last check.
  size_t targetCount() const { return _targets.size(); }

  template <class V>
  void VisitFields(V& v) {
    v("lineRenderer", lineRenderer);
    v("containerTra", containerTra);
    v("limitDis", limitDis);
    v("width", width);
    v("accuracy", accuracy);
    v("shrinkBack", shrinkBack);
    v("startPos", startPos);
    v("particle", particle);
    v("elongationSound", elongationSound);
    v("shortenSound", shortenSound);
    v("mainSlot", mainSlot);
    v("sandboxDragTrigger", sandboxDragTrigger);
    v("collider2D", collider2D);
    v("p1Y", p1Y);
    v("p3Y", p3Y);
  }

 protected:
  struct Rules {
    // An overlap that finds nothing leaves the animals under the head as they were (else they
    // are all told that the shower left).
    bool keepTargetsWhenNothingOverlaps = false;
    // An outlet exactly at the reach's height draws the hose straight to the head (else with no
    // sag ratio).
    bool straightWhenNoSagRatio = true;
  };
  explicit TelescopicShower(Rules rules) : _rules(rules) {}

  // Whether the shower serves the object (a horse, a dog).
  virtual bool Serves(const Sandbox::SandboxObject* obj) const = 0;
  // Tells the animal that the head came over it or left it.
  virtual void Tell(Sandbox::SandboxObject* animal, bool came) = 0;

 private:
  void Wet();
  void GlideBack();
  void LeaveAll();
  void SetClicksRefused(bool refused);
  void ShowLine(bool shown);
  void PlaySound(const std::string& eventName);

  Rules _rules;
  engine::Ref<Sandbox::SandboxObject> _sandboxObject;
  bool _isDragging = false;
  bool _isShrinkBack = false;
  std::vector<engine::Vector3> _positions;
  std::vector<engine::Ref<Sandbox::SandboxObject>> _targets;
  float _progress = 0.0f;
  engine::Vector3 _dir;
  int _beginId = -1, _dragId = -1, _endId = -1, _clickId = -1;
};
