#pragma once
// The pet room's seesaw: each time something is put on a seat or leaves one, both seats are
// weighed (per object the ceiling of its main-slot area times its density) and the board tilts
// towards the heavier side, or levels; the seats stay upright while it turns. The weight labels
// are computed but hidden in play. Nothing is saved.

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/text_mesh.h"
#include "engine/tween/tween.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_slot.h"

class CustomActionAfterPlaceSeesaw : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionAfterPlace {
 public:
  enum class SeesawState : int32_t { Middle = 0, Left = 1, Right = 2 };

  float slopeAngle = 15.0f;
  float animationDuration = 0.5f;
  engine::Ref<engine::Transform> board;
  engine::Ref<engine::Transform> boardGraph;
  engine::Ref<Sandbox::SandboxSlot> leftSlot;
  engine::Ref<Sandbox::SandboxSlot> rightSlot;
  engine::Ref<engine::TextMesh> leftText;
  engine::Ref<engine::TextMesh> rightText;

  SeesawState seesawState() const { return _seesawState; }

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;

  // Weighs both seats, writes the labels and says which side is heavier. `leaving`, the giver of
  // an ending place, is no longer counted: the slot may not have let it go yet.
  SeesawState Weigh(const Sandbox::SandboxObject* leaving = nullptr);
  static int Weigh(const Sandbox::SandboxSlot* slot, const Sandbox::SandboxObject* leaving = nullptr);
  void SetSeesawState(SeesawState state);
  static void SetText(engine::TextMesh* label, int weight);

  void Start() override;

  template <class V>
  void VisitFields(V& v) {
    v("slopeAngle", slopeAngle);
    v("animationDuration", animationDuration);
    v("board", board);
    v("boardGraph", boardGraph);
    v("leftSlot", leftSlot);
    v("rightSlot", rightSlot);
    v("leftText", leftText);
    v("rightText", rightText);
  }

 private:
  void FollowBoard();

  engine::Tween _tween;
  SeesawState _seesawState = SeesawState::Middle;
};
