// One frame of the gift shop's ball pool: 200 balls of the 3D physics settled in the pool's walls
// and floor, each checking its bounds and drawing order every fifth frame; beside it the same 200
// spheres stepped bare (no pool work on them), and a frame of the same host without any ball.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics3d/box_collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/sphere_collider.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/test_host.h"
#include "scenes/p153_gift/sea_ball_pool.h"

namespace {

using engine::Vector3;

enum class Balls { None, Bare, Pool };

void Wall(engine::Transform* origin, Vector3 at, Vector3 size, float tilt = 0) {
  engine::GameObject* wall = engine::GameObject::Create("Wall", origin);
  wall->transform()->SetLocalPosition(at);
  wall->transform()->SetLocalEulerAngles({tilt, 0, 0});
  wall->AddComponent<engine::BoxCollider>()->SetSize(size);
}

void Frames(benchmark::State& state, Balls kind) {
  engine::testing::TestHost host("sea_ball_pool_bench");
  engine::GameObject* origin = engine::GameObject::Create("Origin");
  Wall(origin->transform(), {0, -1.25f, 1.25f}, {12, 0.2f, 3.6f}, 45);
  Wall(origin->transform(), {0, 0, 2.6f}, {12, 12, 0.2f});
  Wall(origin->transform(), {0, 0, -0.1f}, {12, 12, 0.2f});
  Wall(origin->transform(), {-4.6f, 0, 1.25f}, {0.2f, 12, 3});
  Wall(origin->transform(), {4.6f, 0, 1.25f}, {0.2f, 12, 3});
  if (kind != Balls::None) {
    for (int i = 0; i < 200; ++i) {
      engine::GameObject* ball = engine::GameObject::Create("Ball", origin->transform());
      ball->transform()->SetPosition(Vector3(0, 1.2f, 1.2f) + SeaBallPoolController::BlockOffset(i));
      ball->AddComponent<engine::SphereCollider>()->SetRadius(0.28f);
      ball->AddComponent<engine::Rigidbody>()->freezeRotation = true;
      if (kind == Balls::Pool) {
        auto* group = ball->AddComponent<engine::SortingGroup>();
        auto* sprite = ball->AddComponent<engine::SpriteRenderer>();
        auto* seaBall = ball->AddComponent<SeaBall>();
        seaBall->group = group;
        seaBall->sprite = sprite;
        seaBall->origin = origin->transform();
        seaBall->reset = origin->transform();
      }
    }
  }
  host.StepSeconds(3.0f);
  for (auto _ : state) host.Step();
}

void BM_FrameWithoutBalls(benchmark::State& state) { Frames(state, Balls::None); }
void BM_FrameOf200BareSpheres(benchmark::State& state) { Frames(state, Balls::Bare); }
void BM_FrameOfThePoolWith200Balls(benchmark::State& state) { Frames(state, Balls::Pool); }

BENCHMARK(BM_FrameWithoutBalls);
BENCHMARK(BM_FrameOf200BareSpheres);
BENCHMARK(BM_FrameOfThePoolWith200Balls);

}  // namespace

BENCHMARK_MAIN();
