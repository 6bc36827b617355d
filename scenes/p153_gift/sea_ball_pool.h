#pragma once
// The ball pool: at start it fills itself with balls of the 3D physics, drawn as sprites, created in
// a block above the pool from which they fall in (dead at first, bouncy a second later). What is put
// into the pool pushes the balls aside with a sphere that shrinks away. A ball that stays out of
// the pool's bounds too long fades and comes back above the pool. The balls are never saved. The
// pool's sizes are in its origin's own space: a pool drawn smaller (a scaled origin) keeps them.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/physics3d/physic_material.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

class SeaBall : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr int kCheckEvery = 5;
  static constexpr float kFirstTimer = 3.5f;
  static constexpr float kReturnTimer = 3.0f;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kReturnBelowReset = 1.5f;

  // The pool's floor: sine, cosine and tangent of its rise (45 degrees), shared by all pools.
  static inline float s = 0.70710677f;
  static inline float c = 0.70710677f;
  static inline float t = 1.0f;

  engine::Ref<engine::SortingGroup> group;
  engine::Ref<engine::SpriteRenderer> sprite;
  engine::Ref<engine::Transform> origin;
  engine::Ref<engine::Transform> reset;
  float returnTimer = kFirstTimer;
  bool isFading = false;

  // How deep a point (a = depth z, y = height, both from the origin) lies in the pool.
  static float SlopeDepth(float a, float y);
  // The drawing order of a ball at slope depth b over an origin at world depth z.
  static int DrawingOrder(float b, float originZ);
  static bool OutOfBounds(float dx, float a, float b);

  void Update() override;
  void OnDestroy() override;
  void Fade();

  template <class V>
  void VisitFields(V& v) {
    v("group", group);
    v("sprite", sprite);
  }

 private:
  std::string FadeId() const;
};

class SeaBallPoolController : public Sandbox::SandboxMonoBehaviour,
                              public Sandbox::ICustomActionBeforePlace,
                              public Sandbox::ICustomActionAfterPlace,
                              public IPrefabRequiredAssets {
 public:
  static constexpr const char* kColliderPath = "Contents/P153Gift/Prefabs/Object/SeaBall/Collider.prefab";
  static constexpr const char* kColliderName = "SeaBallCol";
  static constexpr int kColumns = 11;
  static constexpr int kRows = 3;
  static constexpr float kSpacing = 0.6f;
  static constexpr float kFillDelay = 0.2f;
  static constexpr float kElasticAfter = 1.0f;
  static constexpr float kShrinkSeconds = 1.0f;

  engine::Ref<engine::PhysicMaterial> physicMaterial;
  int maxCount = 200;
  bool rand = true;
  std::vector<int> counts;
  engine::Ref<engine::Transform> originPos;
  engine::Ref<engine::Transform> creatPos;
  float radius = 2.0f;
  std::vector<engine::Ref<engine::GameObject>> prefabs;
  std::string seaBallSound = "P153Gift_SeaBall";
  std::vector<engine::Ref<SeaBall>> balls;
  engine::Ref<engine::GameObject> collider;

  // Where ball i is made, from the block's centre.
  static engine::Vector3 BlockOffset(int i);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  engine::Routine Fill();
  void StartCustomActionBeforePlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                    Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  template <class V>
  void VisitFields(V& v) {
    v("physicMaterial", physicMaterial);
    v("maxCount", maxCount);
    v("rand", rand);
    v("counts", counts);
    v("originPos", originPos);
    v("creatPos", creatPos);
    v("radius", radius);
    v("prefabs", prefabs);
    v("seaBallSound", seaBallSound);
  }

 private:
  // The next ball's template index.
  int NextTemplate(size_t& cursor);
  void MakeBall(int i, int templateIndex);
  static std::string ShrinkId(const engine::GameObject* sphere);
};
