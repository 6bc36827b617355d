/*
 * Fills a pool with physics balls and brings strays back. Awake prepares the shared material and
 * the slope constants, then Fill waits, makes the balls in one loop and later turns the bounce on.
 * Each SeaBall watches its own place: it sorts itself by its slope depth, and after enough time
 * out of bounds it fades and reappears near the reset point. For an object being placed, the pool
 * adds a temporary sphere collider beforehand and shrinks it away afterwards.
 */
#include "scenes/p153_gift/sea_ball_pool.h"

#include <cmath>
#include <numeric>

#include "engine/core/asset_store.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/sphere_collider.h"
#include "engine/tween/tweens.h"
#include "foundation/transform_utility.h"
#include "foundation/utilities.h"
#include "sandbox/sandbox_object.h"
#include "sound/game_sound_manager.h"

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

// ---- The ball ---------------------------------------------------------------------------------

float SeaBall::SlopeDepth(float a, float y) {
  // With s at about 0.7071 and t at 1, as Awake sets them, this comes to 0.7071 * (y + a): a = 1,
  // y = 1 gives 0 + 1.414. It also takes a = 0, so the division below never meets a zero.
  if (a >= 0.0f) return s * (y - a * t) + std::sqrt(a * a + (a * t) * (a * t));
  // With t at 1 the two terms cancel and the depth is 0, which OutOfBounds counts as outside.
  if (y >= 0.0f) return c * -(std::fabs(a) - std::fabs(a) * t);
  // Both are negative here, so theta lies between 0 and 90 degrees: a = -1, y = -2 gives about
  // 63.4, then sin(18.4 degrees) * 2.236, about 0.707.
  const float theta = std::atan(y / a) * 57.29578f;
  return std::sin((theta - 45.0f) * 0.017453292f) * std::sqrt(a * a + y * y);
}

// Greater depth gives a lower order: b = 1.5 at originZ = 0 gives -1500. The cast cuts toward
// zero, so depths closer than a thousandth can share an order.
int SeaBall::DrawingOrder(float b, float originZ) { return static_cast<int>((b + originZ) * -1000.0f); }

// The edges differ: b = 3.25 is still inside, b = 0.2 already outside.
bool SeaBall::OutOfBounds(float dx, float a, float b) { return a < -0.1f || b > 3.25f || std::fabs(dx) > 4.5f || b <= 0.2f; }

std::string SeaBall::FadeId() const { return "SeaBallFade" + std::to_string(GetInstanceID()); }

void SeaBall::OnDestroy() { engine::Tweens::Kill(FadeId()); }

void SeaBall::Update() {
  // Each ball does its work every fifth frame only; its timer counts the five frames since.
  if (engine::Time::FrameCount() % kCheckEvery != 0) return;
  engine::Transform* pool = origin.Get();
  if (pool == nullptr) return;
  // Measured in the pool's own space: a pool drawn smaller keeps its bounds.
  const engine::Vector3 d = pool->InverseTransformPoint(transform()->Position());
  const float b = SlopeDepth(d.z, d.y);
  if (engine::SortingGroup* order = group.Get()) order->SetSortingOrder(DrawingOrder(b, pool->Position().z));
  if (!OutOfBounds(d.x, d.z, b)) return;
  // Estimated from the current frame: five frames of 1/60 second take off about 0.083. Coming back
  // inside does not refill the timer here, and during a fade it runs on below zero while isFading
  // keeps Fade from starting twice.
  returnTimer -= static_cast<float>(kCheckEvery) * engine::Time::DeltaTime();
  if (returnTimer <= 0.0f && !isFading) Fade();
}

void SeaBall::Fade() {
  isFading = true;
  engine::Ref<SeaBall> self = this;
  engine::Ref<engine::SpriteRenderer> picture = sprite;
  // Readies the ball for another round, then moves it below the reset point with a random sideways
  // shift of up to one unit. The shift goes through the pool's transform, so it follows the pool's
  // scale. Without a reset point it starts from where the ball is.
  auto back = [self] {
    SeaBall* ball = self.Get();
    if (ball == nullptr) return;
    ball->isFading = false;
    ball->returnTimer = kReturnTimer;
    if (engine::SpriteRenderer* shown = ball->sprite.Get()) shown->SetColor(engine::Color(1, 1, 1, 1));
    const engine::Vector3 above = ball->reset ? ball->reset->Position() : ball->transform()->Position();
    const engine::Vector3 shift(engine::Random::Range(-1.0f, 1.0f), -kReturnBelowReset, 0);
    ball->transform()->SetPosition(above + (ball->origin ? ball->origin->TransformVector(shift) : shift));
  };
  if (!picture) {
    back();
    return;
  }
  engine::Tweens::To<float>([picture] { return picture ? picture->color().a : 0.0f; },
                            [picture](const float& a) {
                              if (!picture) return;
                              engine::Color shown = picture->color();
                              shown.a = a;
                              picture->SetColor(shown);
                            },
                            0.0f, kFadeSeconds)
      .SetId(FadeId())
      .OnComplete(back);
}

// ---- The pool ---------------------------------------------------------------------------------

engine::Vector3 SeaBallPoolController::BlockOffset(int i) {
  // Index 0 lands at (-5, 0, -1) spacings and index kColumns * kRows at (-5, 1, -1): a layer fills
  // up before the next one starts above it.
  const int u = i % kColumns;
  const int w = (i / kColumns) % kRows;
  const int h = i / (kColumns * kRows);
  return {static_cast<float>(u - 5) * kSpacing, static_cast<float>(h) * kSpacing, static_cast<float>(w - 1) * kSpacing};
}

void SeaBallPoolController::Awake() {
  // The balls share the pool's material; a pool without one makes its own.
  if (!physicMaterial) physicMaterial = engine::AssetStore::Create<engine::PhysicMaterial>();
  // No bounce during the fill; Fill sets it to 1 later, and as MakeBall gives the colliders this
  // one material, a single change reaches them all.
  physicMaterial->bounciness = 0.0f;
  // Static, so they serve the balls of every pool, and SlopeDepth relies on them from a ball's
  // first check.
  SeaBall::s = 0.70710677f;
  SeaBall::c = 0.70710677f;
  SeaBall::t = 1.0f;
  collider = Utilities::LoadByRelativePath<engine::GameObject>(kColliderPath, "");
}

void SeaBallPoolController::Start() { StartCoroutine(Fill()); }

void SeaBallPoolController::OnDestroy() {
  // This id must stay the same as the one SeaBall::FadeId builds.
  for (const engine::Ref<SeaBall>& ball : balls)
    if (ball) engine::Tweens::Kill("SeaBallFade" + std::to_string(ball->GetInstanceID()));
}

// Without rand the kinds take turns and use up counts: {2, 1} gives 0, 1, 0 and leaves {0, 0}.
int SeaBallPoolController::NextTemplate(size_t& cursor) {
  if (rand) return engine::Random::Range(0, static_cast<int>(prefabs.size()));
  if (counts.empty()) return 0;
  int index = 0;
  if (counts[cursor] >= 1) {
    --counts[cursor];
    index = static_cast<int>(cursor);
  }
  cursor = (cursor + 1) % counts.size();
  return index;
}

void SeaBallPoolController::MakeBall(int i, int templateIndex) {
  const engine::GameObject* ballTemplate =
      templateIndex < static_cast<int>(prefabs.size()) ? prefabs[static_cast<size_t>(templateIndex)].Get() : nullptr;
  engine::Transform* pool = originPos.Get();
  engine::Transform* block = creatPos.Get();
  if (ballTemplate == nullptr || pool == nullptr || block == nullptr) return;
  engine::GameObject* made =
      engine::Object::Instantiate(ballTemplate, block->Position() + pool->TransformVector(BlockOffset(i)), engine::Quaternion::Identity(), pool);
  for (engine::Collider* shape : made->GetComponentsInChildren<engine::Collider>(true)) shape->sharedMaterial = physicMaterial;
  SeaBall* ball = made->GetComponent<SeaBall>();
  if (ball == nullptr) ball = made->AddComponent<SeaBall>();
  ball->origin = pool;
  ball->reset = block;
  balls.push_back(ball);
}

engine::Routine SeaBallPoolController::Fill() {
  if (prefabs.empty()) co_return;
  co_await engine::WaitForSeconds{kFillDelay};
  // Summed before the loop, because NextTemplate counts these numbers down. A preset maxCount
  // holds only with rand.
  if (!rand) maxCount = std::accumulate(counts.begin(), counts.end(), 0);
  size_t cursor = 0;
  for (int i = 0; i < maxCount; ++i) MakeBall(i, NextTemplate(cursor));
  co_await engine::WaitForSeconds{kElasticAfter};
  if (engine::PhysicMaterial* material = physicMaterial.Get()) material->bounciness = 1.0f;
}

std::string SeaBallPoolController::ShrinkId(const engine::GameObject* sphere) {
  return "SeaBallCol" + std::to_string(sphere->GetInstanceID());
}

void SeaBallPoolController::StartCustomActionBeforePlace(SandboxSlot*, SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  const engine::GameObject* sphereTemplate = collider.Get();
  if (giver == nullptr || sphereTemplate == nullptr) return;
  engine::GameObject* sphere = engine::Object::Instantiate(sphereTemplate, giver->transform());
  sphere->SetName(kColliderName);
  sphere->transform()->SetLocalPosition(engine::Vector3::Zero());
  if (auto* shape = sphere->GetComponent<engine::SphereCollider>()) shape->SetRadius(radius);
}

void SeaBallPoolController::StartCustomActionAfterPlace(SandboxSlot*, SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  SoundManager::PlaySound(seaBallSound, engine::Ref<engine::Transform>(transform()));
  engine::Transform* found = giver ? TransformUtility::GetChildByName(giver->transform(), kColliderName) : nullptr;
  // Only a direct child counts, so a sphere hanging from something the object carries is left
  // alone.
  if (found == nullptr || found->Parent() != giver->transform()) return;
  engine::Ref<engine::SphereCollider> shape = found->gameObject()->GetComponent<engine::SphereCollider>();
  engine::Ref<engine::GameObject> sphere = found->gameObject();
  if (!shape) return;
  engine::Tweens::To<float>([shape] { return shape ? shape->radius() : 0.0f; },
                            [shape](const float& r) {
                              if (shape) shape->SetRadius(r);
                            },
                            0.0f, kShrinkSeconds)
      .SetId(ShrinkId(sphere.Get()))
      .OnComplete([sphere] {
        if (sphere) engine::Object::Destroy(sphere.Get());
      });
}

// Cuts a shrink short if it is still running, stopping the tween before its sphere is destroyed.
// Once the shrink has finished and the sphere is gone, no child is found and nothing happens.
void SeaBallPoolController::EndCustomActionAfterPlace(SandboxSlot*, SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  engine::Transform* found = giver ? TransformUtility::GetChildByName(giver->transform(), kColliderName) : nullptr;
  if (found == nullptr || found->Parent() != giver->transform()) return;
  engine::Tweens::Kill(ShrinkId(found->gameObject()));
  engine::Object::Destroy(found->gameObject());
}

void SeaBallPoolController::GetRequiredAssets(std::vector<std::string>& assets) { assets.push_back(kColliderPath); }
