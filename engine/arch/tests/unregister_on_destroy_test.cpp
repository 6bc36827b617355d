/*
 * Checks that handlers tied to a scene object stay registered until the object is really
 * destroyed, and that other objects' handlers are unaffected. Handles go to a trigger component on
 * the owner, whose OnDestroy ends them.
 */
#include "engine/arch/unregister_on_destroy.h"

#include <gtest/gtest.h>

#include "engine/arch/type_event_system.h"
#include "engine/core/object.h"
#include "engine/testing/test_host.h"

namespace {

struct WeatherChanged {
  int weatherIndex = 0;
};

TEST(UnRegisterOnDestroy, HandlersStopWhenTheirObjectIsDestroyed) {
  engine::testing::TestHost host;
  engine::arch::TypeEventSystem bus;
  int kept = 0, dropped = 0;
  engine::GameObject* pool = engine::GameObject::Create("Pool");
  engine::GameObject* other = engine::GameObject::Create("Other");
  engine::arch::UnRegisterWhenGameObjectDestroyed(
      bus.Register<WeatherChanged>([&](const WeatherChanged&) { ++dropped; }), *pool);
  engine::arch::UnRegisterWhenGameObjectDestroyed(
      bus.Register<WeatherChanged>([&](const WeatherChanged&) { ++dropped; }), *pool);
  engine::arch::UnRegisterWhenGameObjectDestroyed(
      bus.Register<WeatherChanged>([&](const WeatherChanged&) { ++kept; }), *other);

  bus.Send(WeatherChanged{1});
  engine::Object::Destroy(pool);
  bus.Send(WeatherChanged{2});  // the destroy takes effect at the end of the frame
  // Runs the frame that carries out the pending destroy; without it the third send would still
  // reach the pool's handlers.
  host.Step();
  bus.Send(WeatherChanged{3});

  // Two handlers on pool hear sends 1 and 2, giving 4; the one on other hears all three.
  EXPECT_EQ(dropped, 4);
  EXPECT_EQ(kept, 3);
  EXPECT_EQ(other->GetComponents<engine::arch::UnRegisterOnDestroyTrigger>().size(), 1u);
}

}  // namespace
