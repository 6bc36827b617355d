#pragma once
// The bedroom set's hair cart: a trolley the child slides along a fixed rail (22 units left and 2
// right of where its template put it) with a rolling sound, and whose curtain opens and closes
// with a tap; while it is open its container "under" shows and its obstacle area is lower.

#include <string>

#include "dolls/deployer.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "scenes/hair_machines/rail_drag.h"

namespace engine {
class BoxCollider2D;
}  // namespace engine

class HairCartDeployer : public Deployer {
 public:
  static constexpr float kLeftEnd = -22.0f;
  static constexpr float kRightEnd = 2.0f;
  static constexpr const char* kRollSound = "P003BedRoom_move_cart";
  static constexpr const char* kStopSound = "P003BedRoom_move_cart_Stop";

  explicit HairCartDeployer(DeployersGenerator* generator);

  std::string logTag() const override { return "HairCartDeployer"; }
  void OnUpdate() override { drag.Feed(); }

  bool isOpen() const;
  // A tap on the curtain.
  void OnCurtain();
  float initHCPosX() const { return drag.rail.initPosX; }
  engine::Transform* hairCartTF() const { return hairCartTF_.Get(); }

  RailDrag drag;

 private:
  engine::Ref<engine::Transform> hairCartTF_;
  engine::Ref<engine::Transform> curtainTF, curtainCloseTF, curtainOpenTF, underTF, dragTF;
  engine::Ref<engine::BoxCollider2D> obstacleCollider;
};
