#pragma once
// Shows a garment folding itself up: blends the three fold phases (flat, side panels in, folded
// in thirds) over `duration` seconds on the object's mesh, while a shadow band on the outline
// material grows over the last 40 % of the fold. It can also show one phase at once. The phase
// meshes and the two template materials are loaded once and shared by every player.

#include <array>
#include <memory>
#include <vector>

#include "effects/foldcloth/fold_cloth.h"
#include "effects/foldcloth/range_segment_tree.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "sandbox/behaviours/characters/i_doll_wear_parts.h"

namespace OSTREL::PointCache {

class AnimatedMeshAnimator : public engine::Behaviour, public Sandbox::IAnimatedMeshAnimator {
 public:
  enum class EStatus { None = 0, Playing = 1, Pause = 2, Complete = 3, BeginPlay = 4, StopPlay = 5 };

  // One phase of the frame table: its key between 0 and 1 and its vertex positions.
  struct SearchNode {
    float frameTiming = 0;
    std::vector<engine::Vector3> vertices;
    // Equal within a relative tolerance of 1e-6 (at least 8 smallest floats).
    int CompareTo(float otherFrameTiming) const;
  };

  static constexpr const char* kMeshPathFormat = "Contents/Common/Meshes/FoldClothMesh{}.mesh";
  static constexpr const char* kTextureMaterialPath = "Materials/FoldCloth/FoldClothTexture.mat";
  static constexpr const char* kOutlineMaterialPath = "Materials/FoldCloth/FoldClothOutline.mat";

  // Set in the object template.
  float duration = 0;
  int loop = -1;
  float shadowTop = 0;
  float shadowBottom = 0;
  engine::Vector2 outlinePower{1.08f, 1.15f};
  engine::Ref<engine::MeshFilter> meshFilter;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::Event<> onStatusBeforeChange;
  engine::Event<> onStatusAfterChange;

  template <class V>
  void VisitFields(V& v) {
    v("duration", duration);
    v("loop", loop);
    v("shadowTop", shadowTop);
    v("shadowBottom", shadowBottom);
    v("texture", texture_);
    v("outlinePower", outlinePower);
    v("meshFilter", meshFilter);
    v("meshRenderer", meshRenderer);
  }

  // IAnimatedMeshAnimator
  void Play() override;
  void SetTexture(engine::Texture* texture) override { Texture(texture); }
  engine::Routine SetFoldState(int index) override;

  engine::Texture* Texture() const { return texture_.Get(); }
  void Texture(engine::Texture* value);
  void Stop();
  void Pause();
  void Resume();
  EStatus Status() const { return status_; }
  void Status(EStatus value);
  float CurTime() const { return curTime_; }
  void CurTime(float value) { curTime_ = value; }
  float Progress() const { return progress_; }
  bool CanPlay() const { return static_cast<bool>(_frameTimings); }
  engine::MeshFilter* MeshFilter();
  engine::MeshRenderer* MeshRenderer();
  static engine::Material* TextureMaterial();
  static engine::Material* OutlineMaterial();
  void Initialize();
  void SetAnimatedMeshSubMesh(const engine::Mesh& mesh);

  engine::Mesh* AnimatedMesh() const { return _animatedMesh.Get(); }
  engine::Vector2 ShadowBoundary() const { return _shadowBoundary; }
  const std::vector<engine::Ref<engine::Material>>& MaterialsCache() const { return _materialsCache; }
  // The phase mesh of slot 0, 1 or 2 when it is loaded.
  static engine::Mesh* FoldClothMesh(int index);
  // Forgets the shared meshes and materials, as a fresh run starts (for tests).
  static void ResetShared();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Animation();
  engine::Routine FirstFrame();
  void StopAnimation();
  void SetShadow(float top, float bottom);
  // The renderer's material instances, when it has the two slots the player needs (logged else).
  bool RefreshMaterials();

  engine::Ref<engine::Texture> texture_;
  EStatus status_ = EStatus::None;
  float curTime_ = 0;
  float progress_ = 0;
  engine::Ref<engine::Mesh> _animatedMesh;
  std::vector<engine::Vector3> _animatedLerpVertices;
  std::vector<int> _textureSubMeshTriangles;
  std::vector<int> _outlineSubMeshTriangles;
  std::unique_ptr<RangeSegmentTree<SearchNode, float>> _frameTimings;
  engine::Vector2 _shadowBoundary{0, 0};
  std::vector<engine::Ref<engine::Material>> _materialsCache;
  bool _isInitializedOnce = false;
  FoldCloth _foldClothMeshCreator;
  engine::RoutineHandle animation_;
};

}  // namespace OSTREL::PointCache
