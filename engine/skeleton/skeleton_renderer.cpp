#include "engine/skeleton/skeleton_renderer.h"

#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref_json.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/skeleton/skeleton_render_separator.h"

namespace engine {

namespace {

constexpr std::string_view kTag = "SkeletonRenderer";

// "_SrcBlend" / "_DstBlend" of a slot blend, as blend-factor numbers.
struct BlendFactors {
  int src, dst;
};
BlendFactors FactorsOf(SkeletonBlendMode mode) {
  switch (mode) {
    case SkeletonBlendMode::Additive:
      return {5, 1};  // src alpha, one
    case SkeletonBlendMode::Multiply:
      return {2, 10};  // dst colour, one minus src alpha
    case SkeletonBlendMode::Screen:
      return {1, 6};  // one, one minus src colour
    case SkeletonBlendMode::Normal:
      break;
  }
  return {5, 10};
}

const AtlasRegion* RegionOf(const Attachment& a) {
  if (a.type() == AttachmentType::Region) return static_cast<const RegionAttachment&>(a).region.get();
  return static_cast<const MeshAttachment&>(a).region.get();
}

}  // namespace

// The mesh path writes positions as float triples.
static_assert(sizeof(Vector3) == 3 * sizeof(float));

struct SkeletonMeshBuilder {
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  std::vector<Color> colors;
  std::vector<std::vector<int>> subMeshes;
};

SkeletonRenderer::SkeletonRenderer() : builder_(std::make_unique<SkeletonMeshBuilder>()) {}

SkeletonRenderer::~SkeletonRenderer() = default;

void SkeletonRenderer::OnDestroy() {
  // The mesh and the blend copies are the renderer's own assets.
  for (auto& [key, copy] : blendCopies_)
    if (copy) Object::DestroyImmediate(copy.Get());
  blendCopies_.clear();
  if (mesh_) Object::DestroyImmediate(mesh_.Get());
}

void SkeletonRenderer::Awake() {
  if (skeletonDataAsset) Initialize(false);
}

bool SkeletonRenderer::LoadSkeletonData(std::string_view contentPath) {
  auto* asset = dynamic_cast<SkeletonDataAsset*>(AssetPathResolver::Load(contentPath, typeid(SkeletonDataAsset)));
  ENGINE_FAIL_COND_V_MSG(!asset, false, kTag, "no skeleton data at '" + std::string(contentPath) + "'");
  skeletonDataAsset = asset;
  Initialize(true);
  return valid();
}

void SkeletonRenderer::ClearState() {
  skeleton_.reset();
  customSlotMaterials_.clear();
}

void SkeletonRenderer::Initialize(bool overwrite) {
  if (valid() && !overwrite) return;
  ClearState();
  SkeletonDataAsset* asset = skeletonDataAsset.Get();
  ENGINE_FAIL_COND_MSG(!asset, kTag, "no skeleton data on " + gameObject()->Name());
  std::shared_ptr<const SkeletonData> data = asset->GetSkeletonData();
  ENGINE_FAIL_COND_MSG(!data, kTag, "broken skeleton data on " + gameObject()->Name());
  skeleton_ = std::make_unique<Skeleton>(data);
  skeleton_->scaleX = initialFlipX ? -1.0f : 1.0f;
  skeleton_->scaleY = initialFlipY ? -1.0f : 1.0f;
  if (!initialSkinName.empty() && initialSkinName != "default") skeleton_->SetSkin(initialSkinName);
  skeleton_->SetSlotsToSetupPose();
  if (!data->slots.empty()) EnsureMeshComponents();
  OnInitialized();
  RunRegistrations();
  OnRebuild.Invoke(*this);
  if (!skeleton_) return;  // a handler cleared it
  ApplyAnimation();
  skeleton_->UpdateWorldTransform();
  UpdateMesh();
}

void SkeletonRenderer::AddInitializeCall(const Object* owner, std::function<void()> call) {
  if (!call) return;
  registrations_.push_back({owner ? owner->Handle() : ObjectHandle{}, owner != nullptr, call, false});
  if (valid()) call();
}

void SkeletonRenderer::CallOnceWhenValid(const Object* owner, std::function<void()> call) {
  if (!call) return;
  if (valid()) {
    call();
    return;
  }
  registrations_.push_back({owner ? owner->Handle() : ObjectHandle{}, owner != nullptr, std::move(call), true});
}

void SkeletonRenderer::RunRegistrations() {
  std::vector<Registration> due;
  due.swap(registrations_);
  // Keep what runs again, before running anything: a call may register more.
  for (const Registration& r : due)
    if (!r.once && (!r.ownerGiven || r.owner.IsAlive())) registrations_.push_back(r);
  for (const Registration& r : due) {
    if (r.ownerGiven && !r.owner.IsAlive()) continue;
    if (!valid()) {
      // A call re-initialised or cleared the renderer: the once-calls wait for the next time.
      if (r.once) registrations_.push_back(r);
      continue;
    }
    r.call();
  }
}

void SkeletonRenderer::AttachMesh(GameObject& go, Ref<Mesh>& mesh, std::string_view meshName) {
  auto* filter = go.GetComponent<MeshFilter>();
  if (!filter) filter = go.AddComponent<MeshFilter>();
  if (!go.GetComponent<MeshRenderer>()) go.AddComponent<MeshRenderer>();
  if (!mesh) {
    mesh = AssetStore::Create<Mesh>();
    mesh->SetName(meshName);
  }
  filter->SetSharedMesh(mesh.Get());
}

void SkeletonRenderer::EnsureMeshComponents() { AttachMesh(*gameObject(), mesh_, "Skeleton Mesh"); }

MeshRenderer* SkeletonRenderer::meshRenderer() const { return gameObject()->GetComponent<MeshRenderer>(); }

Material* SkeletonRenderer::MaterialOf(const Slot& slot) {
  const Attachment* a = slot.attachment();
  if (!a) return nullptr;
  Material* material = nullptr;
  if (auto it = customSlotMaterials_.find(&slot); it != customSlotMaterials_.end()) material = it->second.Get();
  if (!material) {
    const AtlasRegion* region = RegionOf(*a);
    material = region && region->page ? region->page->material.Get() : nullptr;
  }
  if (!material || slot.data().blendMode == SkeletonBlendMode::Normal) return material;
  const auto key = std::make_pair(static_cast<const Material*>(material), static_cast<int>(slot.data().blendMode));
  Ref<Material>& copy = blendCopies_[key];
  if (!copy) {
    const BlendFactors f = FactorsOf(slot.data().blendMode);
    copy = AssetStore::Create<Material>(*material);
    copy->SetInt("_SrcBlend", f.src);
    copy->SetInt("_DstBlend", f.dst);
  }
  return copy.Get();
}

std::optional<Vector3> SkeletonRenderer::GetBoneWorldPosition(std::string_view boneName) const {
  const Bone* bone = skeleton_ ? skeleton_->FindBone(boneName) : nullptr;
  if (!bone) return std::nullopt;
  return transform()->TransformPoint(Vector3(bone->worldX, bone->worldY, 0.0f));
}

void SkeletonRenderer::OnBecameVisible() { updateMode_ = SkeletonUpdateMode::FullUpdate; }
void SkeletonRenderer::OnBecameInvisible() { updateMode_ = updateWhenInvisible; }

bool SkeletonRenderer::ShouldUpdateAnimation() const {
  return updateMode_ != SkeletonUpdateMode::Nothing;
}

bool SkeletonRenderer::ShouldUpdateMesh() const { return updateMode_ == SkeletonUpdateMode::FullUpdate; }

void SkeletonRenderer::ResetPoseForAnimation() {
  Skeleton& s = *skeleton_;
  s.SetBonesToSetupPose();
  std::vector<Slot*>& order = s.drawOrder();
  for (size_t i = 0; i < s.slots().size(); ++i) {
    Slot& slot = *s.slots()[i];
    slot.color = slot.data().color;
    slot.deform.clear();
    order[i] = &slot;
  }
}

void SkeletonRenderer::LateUpdate() {
  if (!skeleton_ || static_cast<int>(updateMode_) < static_cast<int>(SkeletonUpdateMode::EverythingExceptMesh))
    return;
  ApplyAnimation();
  if (!skeleton_) return;
  skeleton_->UpdateWorldTransform();
  if (ShouldUpdateMesh()) UpdateMesh();
}

void SkeletonRenderer::UpdateMesh() {
  if (!skeleton_ || !mesh_) return;
  MeshRenderer* renderer = meshRenderer();
  auto* separator = gameObject()->GetComponent<SkeletonRenderSeparator>();
  if (separator && separator->IsActiveAndEnabled()) {
    // The parts draw; the whole mesh stays empty.
    if (mesh_->VertexCount() > 0) mesh_->Clear();
    separator->RenderParts(*this);
  } else {
    BuildMesh(0, static_cast<int>(skeleton_->drawOrder().size()), *mesh_, materials_);
    if (renderer) renderer->SetSharedMaterials(materials_);
  }
  OnMeshAndMaterialsUpdated.Invoke(*this);
}

void SkeletonRenderer::BuildMesh(int start, int end, Mesh& mesh, std::vector<Material*>& materials) {
  SkeletonMeshBuilder& b = *builder_;
  b.vertices.clear();
  b.uv.clear();
  b.colors.clear();
  materials.clear();
  size_t subCount = 0;
  const std::vector<Slot*>& order = skeleton_->drawOrder();
  end = std::min(end, static_cast<int>(order.size()));
  for (int i = std::max(start, 0); i < end; ++i) {
    const Slot& slot = *order[static_cast<size_t>(i)];
    const Attachment* a = slot.attachment();
    if (!a) continue;
    const bool isRegion = a->type() == AttachmentType::Region;
    const Color tint = isRegion ? static_cast<const RegionAttachment*>(a)->color
                                : static_cast<const MeshAttachment*>(a)->color;
    const Color color = skeleton_->color * slot.color * tint;
    if (color.a <= 0.0f) continue;
    Material* material = MaterialOf(slot);
    if (!material) continue;
    if (materials.empty() || materials.back() != material) {
      materials.push_back(material);
      if (b.subMeshes.size() <= subCount) b.subMeshes.emplace_back();
      b.subMeshes[subCount].clear();
      ++subCount;
    }
    std::vector<int>& triangles = b.subMeshes[subCount - 1];
    const int base = static_cast<int>(b.vertices.size());
    const float z = zSpacing * static_cast<float>(i);
    // Positions go straight into the vertex buffer, x and y of each Vector3 (z set after).
    const size_t count = isRegion ? 4 : static_cast<size_t>(static_cast<const MeshAttachment*>(a)->VertexCount());
    b.vertices.resize(b.vertices.size() + count);
    float* out = &b.vertices[static_cast<size_t>(base)].x;
    const float* uvs = nullptr;
    if (isRegion) {
      const auto* region = static_cast<const RegionAttachment*>(a);
      region->ComputeWorldVertices(slot.bone(), out, 3);
      uvs = region->uvs();
      for (int k : {0, 1, 2, 2, 3, 0}) triangles.push_back(base + k);
    } else {
      const auto* meshAttachment = static_cast<const MeshAttachment*>(a);
      meshAttachment->ComputeWorldVertices(slot, out, 3);
      const std::vector<float>& meshUVs = meshAttachment->uvs();
      uvs = meshUVs.size() >= count * 2 ? meshUVs.data() : nullptr;
      const std::vector<int>& source = meshAttachment->geometry().triangles;
      const size_t first = triangles.size();
      triangles.resize(first + source.size());
      int* to = triangles.data() + first;
      for (size_t k = 0; k < source.size(); ++k) to[k] = base + source[k];
    }
    b.uv.resize(b.vertices.size());
    b.colors.resize(b.vertices.size());
    Vector3* position = &b.vertices[static_cast<size_t>(base)];
    Vector2* uv = &b.uv[static_cast<size_t>(base)];
    Color* tinted = &b.colors[static_cast<size_t>(base)];
    for (size_t k = 0; k < count; ++k) {
      position[k].z = z;
      uv[k] = uvs ? Vector2(uvs[k * 2], uvs[k * 2 + 1]) : Vector2::Zero();
      tinted[k] = color;
    }
  }
  // Keep at least one (empty) submesh, as every mesh has.
  b.subMeshes.resize(std::max<size_t>(subCount, 1));
  if (subCount == 0) b.subMeshes[0].clear();
  mesh.SwapGeometry(b.vertices, b.uv, b.colors, b.subMeshes);
  // The buffers handed back get room for this frame's geometry now, so the next frame (which
  // fills them) allocates nothing while the skeleton keeps its shape.
  const size_t count = static_cast<size_t>(mesh.VertexCount());
  b.vertices.reserve(count);
  b.uv.reserve(count);
  b.colors.reserve(count);
  if (b.subMeshes.size() < static_cast<size_t>(mesh.SubMeshCount()))
    b.subMeshes.resize(static_cast<size_t>(mesh.SubMeshCount()));
  for (int sub = 0; sub < mesh.SubMeshCount(); ++sub)
    b.subMeshes[static_cast<size_t>(sub)].reserve(mesh.SubMeshTriangles(sub).size());
}

}  // namespace engine
