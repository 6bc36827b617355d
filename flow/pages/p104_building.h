/*
 * Extends the common entrance with three candies and their swing settings, which VisitFields
 * exposes after the base's fields and Start reads once, so later changes to them don't affect
 * running swings.
 */
#pragma once
// The map's entrance to the sweets factory; its three candies swing back and forth for ever.

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "flow/pages/p101_entrance.h"

class P104Building : public P101Entrance {
 public:
  engine::Ref<engine::Transform> candy1;
  engine::Ref<engine::Transform> candy2;
  engine::Ref<engine::Transform> candy3;
  // In degrees; the sign picks the starting side: 10 swings from -10 to +10, candy2's -15 from +15
  // to -15.
  float angle1 = 10.0f;
  // Seconds for one way, so a full swing back and forth takes 2.
  float time1 = 1.0f;
  float angle2 = -15.0f;
  float time2 = 1.25f;
  float angle3 = 8.0f;
  float time3 = 1.5f;

  PageNumber page() const override { return PageNumber::P104; }

  void Start() override;

  template <class V>
  void VisitFields(V& v) {
    P101Entrance::VisitFields(v);
    v("candy1", candy1);
    v("candy2", candy2);
    v("candy3", candy3);
    v("angle1", angle1);
    v("time1", time1);
    v("angle2", angle2);
    v("time2", time2);
    v("angle3", angle3);
    v("time3", time3);
  }
};
