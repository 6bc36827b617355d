#pragma once
// The map's market street: one building with four doors, each leading to its own page (the market,
// the cloth workshop, the gift shop and the hair salon), and a cart that shuttles in front of it.
// A door whose page has no scene yet bounces the building and stays, logged.

#include <array>
#include <string>
#include <utility>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/tween/sequence.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "state/page_number.h"

class P150Building : public Sandbox::SandboxMonoBehaviour {
 public:
  // The bounce of a tapped door.
  static constexpr float kBouncePower = 1.2f;
  static constexpr float kBounceTime = 0.4f;
  // The cart: waits, rolls to the one end, waits, rolls back.
  static constexpr float kCartWait = 2.0f;
  static constexpr float kCartRollTime = 1.0f;
  static constexpr float kCartNearX = -2.75f;
  static constexpr float kCartFarX = -3.2f;

  engine::Ref<Sandbox::SandboxObject> sandboxObject;
  engine::Ref<Sandbox::SandboxSlot> p151;
  engine::Ref<Sandbox::SandboxSlot> p152;
  engine::Ref<Sandbox::SandboxSlot> p153;
  engine::Ref<Sandbox::SandboxSlot> p154;
  std::string particlePath;
  engine::Vector3 particlePos;
  engine::Ref<engine::Transform> cart;

  // Whether a door's page can be entered yet: the gift shop has no scene.
  static bool HasScene(PageNumber page);

  void Start() override;
  void OnDestroy() override;

  const engine::Sequence& cartShuttle() const { return _cartShuttle; }

  template <class V>
  void VisitFields(V& v) {
    v("sandboxObject", sandboxObject);
    v("p151", p151);
    v("p152", p152);
    v("p153", p153);
    v("p154", p154);
    v("particlePath", particlePath);
    v("particlePos", particlePos);
    v("cart", cart);
  }

 private:
  // The door slots, each with the page it leads to.
  std::array<std::pair<Sandbox::SandboxSlot*, PageNumber>, 4> Doors() const;
  void OnDoor(PageNumber page);

  std::array<int, 4> _listeners{};
  engine::Sequence _cartShuttle;
};
