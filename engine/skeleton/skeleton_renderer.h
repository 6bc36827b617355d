#pragma once
// Draws a skeleton on its object: the renderer component of the skeletal runtime. It makes the
// skeleton from its data asset at initialisation (`valid` from then on), poses it each late update
// and rebuilds the mesh of a MeshFilter and MeshRenderer it keeps on the same object: one submesh
// per run of slots drawn with the same material, so the draw batcher splits only there. A slot
// draws with its custom material when it has one, else with its attachment's atlas page material;
// an additive, multiply or screen slot draws with a copy of that material whose "_SrcBlend" and
// "_DstBlend" give the blend.
//
// Re-initialising (new data, or `Initialize(true)`) makes a new skeleton: Refs to the old bones,
// slots, constraints and the skins and attachments made for it read as none.
//
//   renderer->AddInitializeCall(this, [this] { Init(); });   // now when valid, and at every initialisation
//   renderer->CallOnceWhenValid(this, [this] { ChangeTexture(...); });

#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data_asset.h"

namespace engine {

class MeshRenderer;
class MeshFilter;
class SkeletonRenderSeparator;

// What a skeleton renderer does while it is not seen.
enum class SkeletonUpdateMode { Nothing = 0, OnlyAnimationStatus = 1, EverythingExceptMesh = 2, FullUpdate = 3 };

// The drawing of a range of slots: the mesh and the material of each submesh.
struct SkeletonMeshBuilder;

class SkeletonRenderer : public Behaviour {
 public:
  SkeletonRenderer();
  ~SkeletonRenderer() override;

  Ref<SkeletonDataAsset> skeletonDataAsset;
  std::string initialSkinName;
  bool initialFlipX = false;
  bool initialFlipY = false;
  // Slots after which a render separator starts a new part (see SkeletonRenderSeparator).
  std::vector<std::string> separatorSlotNames;
  // Depth between consecutive slots (0: all at the object's depth).
  float zSpacing = 0.0f;
  // What to do while invisible; FullUpdate while seen.
  SkeletonUpdateMode updateWhenInvisible = SkeletonUpdateMode::FullUpdate;

  // Loads the data asset at a content path and initialises with it; false (logged) when the path
  // serves no skeleton data.
  bool LoadSkeletonData(std::string_view contentPath);
  // Makes the skeleton from the data asset (a new one with `overwrite`, or when there is none).
  // Without data asset or with broken data the renderer is not valid (logged).
  virtual void Initialize(bool overwrite);
  // Drops the skeleton: not valid until the next initialisation.
  void ClearState();
  bool valid() const { return skeleton_ != nullptr; }
  Skeleton* skeleton() const { return skeleton_.get(); }
  SkeletonDataAsset* dataAsset() const { return skeletonDataAsset.Get(); }

  // Runs `call` now when valid, and again after every later initialisation, while `owner` lives.
  void AddInitializeCall(const Object* owner, std::function<void()> call);
  // Runs `call` once: now when valid, else after the next initialisation; dropped if `owner` is
  // gone by then.
  void CallOnceWhenValid(const Object* owner, std::function<void()> call);
  // Raised after every initialisation, after the registered calls.
  Event<SkeletonRenderer&> OnRebuild;
  // Raised after the mesh and materials were rebuilt.
  Event<SkeletonRenderer&> OnMeshAndMaterialsUpdated;
  // Raised in the late update after the animation and the world transforms; when it has
  // handlers the world transforms are recomputed after them, so bones they set locally show this
  // frame. Handlers may add and remove themselves (see Event).
  Event<SkeletonRenderer&> UpdateWorld;
  // Raised in the late update once the skeleton has this frame's pose (before the mesh is built).
  Event<SkeletonRenderer&> OnPosed;

  // Materials that replace a slot's page material; emptied at re-initialisation. A null Ref
  // entry draws the page material.
  std::map<const Slot*, Ref<Material>>& CustomSlotMaterials() { return customSlotMaterials_; }
  // The material slot `slot` would draw with now (custom, page, blend copy); nullptr without
  // attachment.
  Material* MaterialOf(const Slot& slot);

  // A bone's world position (the object's transform applied); none without that bone.
  std::optional<Vector3> GetBoneWorldPosition(std::string_view boneName) const;

  // The visible/invisible switch of a renderer clipper.
  void OnBecameVisible();
  void OnBecameInvisible();
  SkeletonUpdateMode updateMode() const { return updateMode_; }

  // Poses the skeleton (an animation component applies its tracks here) and rebuilds the mesh.
  void LateUpdate() override;
  // Rebuilds the mesh now from the current pose.
  void UpdateMesh();
  // The mesh drawn by the object's own MeshRenderer (nullptr before the first initialisation of a
  // skeleton with slots).
  Mesh* mesh() const { return mesh_.Get(); }
  MeshRenderer* meshRenderer() const;

  // Builds the geometry of draw-order slots [start, end) into `mesh` and the submesh materials
  // into `materials` (used by the parts renderers); allocation-free once the buffers have grown.
  void BuildMesh(int start, int end, Mesh& mesh, std::vector<Material*>& materials);
  // Gives `go` a MeshFilter and a MeshRenderer (when it lacks them) drawing `mesh`, made here
  // (named `meshName`) when it is none.
  static void AttachMesh(GameObject& go, Ref<Mesh>& mesh, std::string_view meshName);

  template <class V>
  void VisitFields(V& v) {
    v("skeletonDataAsset", skeletonDataAsset);
    v("initialSkinName", initialSkinName);
    v("initialFlipX", initialFlipX);
    v("initialFlipY", initialFlipY);
    v("separatorSlotNames", separatorSlotNames);
    v("zSpacing", zSpacing);
  }

  void Awake() override;
  void OnDestroy() override;

 protected:
  // Applies animation to the fresh skeleton's pose, before the world transform (nothing here).
  virtual void ApplyAnimation() {}
  // The initialisation's own steps for derived renderers, before the registered calls.
  virtual void OnInitialized() {}
  // The setup pose of bones, slot colours, deforms and drawing order, under what the animations
  // key each frame; attachments and constraint mixes stay as the last keys (or code) left them.
  void ResetPoseForAnimation();
  // True when the mesh should be rebuilt this frame.
  bool ShouldUpdateMesh() const;
  bool ShouldUpdateAnimation() const;

 private:
  struct Registration {
    ObjectHandle owner;
    bool ownerGiven = false;
    std::function<void()> call;
    bool once = false;
  };
  void RunRegistrations();
  void EnsureMeshComponents();

  std::unique_ptr<Skeleton> skeleton_;
  std::map<const Slot*, Ref<Material>> customSlotMaterials_;
  std::vector<Registration> registrations_;
  SkeletonUpdateMode updateMode_ = SkeletonUpdateMode::FullUpdate;
  Ref<Mesh> mesh_;
  std::unique_ptr<SkeletonMeshBuilder> builder_;
  std::vector<Material*> materials_;
  // Blend copies of page and custom materials, by source material and blend mode.
  std::map<std::pair<const Material*, int>, Ref<Material>> blendCopies_;
  // The object's components, found again only once they read as none.
  mutable Ref<MeshRenderer> meshRenderer_;
  Ref<SkeletonRenderSeparator> separator_;
};

}  // namespace engine
