/*
 * Owns a Skeleton made from a data asset and turns its posed slots into a mesh. Initialize builds
 * the skeleton, runs the registered calls and handlers, then poses and meshes it once; LateUpdate
 * repeats the posing and meshing as far as the update mode allows. BuildMesh makes the geometry
 * both for the whole skeleton and for a separator's parts, through one shared set of buffers, so
 * its calls must follow one another. Handlers may clear the skeleton, hence the repeated null
 * checks.
 */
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
// Normal leaves the switch and shares the final {5, 10}, source alpha and one minus source alpha,
// with any value outside the enum.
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

// Every type but Region is cast to MeshAttachment unchecked, so a new attachment type needs a
// branch of its own here.
const AtlasRegion* RegionOf(const Attachment& a) {
  if (a.type() == AttachmentType::Region) return static_cast<const RegionAttachment&>(a).region.get();
  return static_cast<const MeshAttachment&>(a).region.get();
}

}  // namespace

// The mesh path writes positions as float triples.
static_assert(sizeof(Vector3) == 3 * sizeof(float));

// Scratch space kept between builds. BuildMesh swaps the first four buffers with the mesh, so
// afterwards they hold older geometry and nothing may be read from them across builds.
struct SkeletonMeshBuilder {
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  std::vector<Color> colors;
  std::vector<std::vector<int>> subMeshes;
  // Every submesh's triangles, one after another, then copied out; where each submesh starts.
  std::vector<int> indices;
  // BuildMesh appends the total at the end, so submesh i runs from subStarts[i] up to subStarts[i
  // + 1].
  std::vector<size_t> subStarts;
};

SkeletonRenderer::SkeletonRenderer() : builder_(std::make_unique<SkeletonMeshBuilder>()) {}

// Defined here because the builder can only be deleted where SkeletonMeshBuilder is a complete
// type.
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

// A failed load returns before anything is replaced, so the current skeleton stays. If the asset
// loads but its data is broken, the old skeleton is already gone when Initialize gives up.
bool SkeletonRenderer::LoadSkeletonData(std::string_view contentPath) {
  auto* asset = dynamic_cast<SkeletonDataAsset*>(AssetPathResolver::Load(contentPath, typeid(SkeletonDataAsset)));
  ENGINE_FAIL_COND_V_MSG(!asset, false, kTag, "no skeleton data at '" + std::string(contentPath) + "'");
  skeletonDataAsset = asset;
  Initialize(true);
  return valid();
}

void SkeletonRenderer::ClearState() {
  skeleton_.reset();
  // The keys are Slot addresses inside the skeleton just freed, so the entries must go with it.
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
  // Done before the hooks and handlers below, so they already find the mesh components in place.
  if (!data->slots.empty()) EnsureMeshComponents();
  OnInitialized();
  // Held calls come after OnInitialized and before ApplyAnimation, so what they start can already
  // shape the first pose and mesh.
  RunRegistrations();
  OnRebuild.Invoke(*this);
  if (!skeleton_) return;  // a handler cleared it
  ApplyAnimation();
  skeleton_->UpdateWorldTransform();
  UpdateMesh();
}

void SkeletonRenderer::AddInitializeCall(const Object* owner, std::function<void()> call) {
  if (!call) return;
  // Stored even when it also runs at once, because it must run again at each later Initialize.
  // ownerGiven tells a call without an owner, which does not expire, from one whose owner has
  // died.
  registrations_.push_back({owner ? owner->Handle() : ObjectHandle{}, owner != nullptr, call, false});
  if (valid()) call();
}

// Runs now or is held for one later run, not both; the owner is consulted only for a held call.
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
  // The loops work on a swapped-out list, so a call may register others, or initialise again,
  // without disturbing the iteration.
  due.swap(registrations_);
  // Keep what runs again, before running anything: a call may register more.
  for (const Registration& r : due)
    if (!r.once && (!r.ownerGiven || r.owner.IsAlive())) registrations_.push_back(r);
  for (const Registration& r : due) {
    if (r.ownerGiven && !r.owner.IsAlive()) continue;
    // If the first of three once-calls clears the skeleton, the other two return to the list;
    // repeating calls were put back above.
    if (!valid()) {
      // A call re-initialised or cleared the renderer: the once-calls wait for the next time.
      if (r.once) registrations_.push_back(r);
      continue;
    }
    r.call();
  }
}

// Adds only what is absent, so it can run before every rebuild, as SkeletonPartsRenderer does. A
// mesh created here is handed back through `mesh`, and the caller has to destroy it.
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

MeshRenderer* SkeletonRenderer::meshRenderer() const {
  // Cached, but looked up again for as long as the Ref is empty.
  if (!meshRenderer_) meshRenderer_ = gameObject()->GetComponent<MeshRenderer>();
  return meshRenderer_.Get();
}

// A custom material for the slot wins over the one of its atlas page; null means the slot is not
// drawn. Blends other than Normal get a copy, shared by all slots with the same material and mode,
// so neighbours can still fall into one submesh.
Material* SkeletonRenderer::MaterialOf(const Slot& slot) {
  const Attachment* a = slot.attachment();
  if (!a) return nullptr;
  Material* material = nullptr;
  if (!customSlotMaterials_.empty())
    if (auto it = customSlotMaterials_.find(&slot); it != customSlotMaterials_.end()) material = it->second.Get();
  if (!material) {
    const AtlasRegion* region = RegionOf(*a);
    material = region && region->page ? region->page->material.Get() : nullptr;
  }
  if (!material || slot.data().blendMode == SkeletonBlendMode::Normal) return material;
  const auto key = std::make_pair(static_cast<const Material*>(material), static_cast<int>(slot.data().blendMode));
  // operator[] inserts an empty Ref for a new key, which the test below then fills.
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
  // Bone coordinates are relative to the skeleton, so the object's transform carries them into the
  // scene. They date from the last UpdateWorldTransform.
  return transform()->TransformPoint(Vector3(bone->worldX, bone->worldY, 0.0f));
}

void SkeletonRenderer::OnBecameVisible() { updateMode_ = SkeletonUpdateMode::FullUpdate; }
void SkeletonRenderer::OnBecameInvisible() { updateMode_ = updateWhenInvisible; }

bool SkeletonRenderer::ShouldUpdateAnimation() const {
  return updateMode_ != SkeletonUpdateMode::Nothing;
}

bool SkeletonRenderer::ShouldUpdateMesh() const { return updateMode_ == SkeletonUpdateMode::FullUpdate; }

// Undoes what earlier animation left on bones, slot colours, deforms and draw order; attachments
// are not touched. Needs a skeleton, and a draw order as long as its slot list.
void SkeletonRenderer::ResetPoseForAnimation() {
  Skeleton& s = *skeleton_;
  // Bones only: the constraints' mixes stay as code (a ragdoll fading an IK in) or the last keys
  // left them.
  for (const auto& bone : s.bones()) bone->SetToSetupPose();
  std::vector<Slot*>& order = s.drawOrder();
  for (size_t i = 0; i < s.slots().size(); ++i) {
    Slot& slot = *s.slots()[i];
    slot.color = slot.data().color;
    slot.deform.clear();
    order[i] = &slot;
  }
}

void SkeletonRenderer::LateUpdate() {
  // Relies on the numeric order of SkeletonUpdateMode: lower modes stop here, while
  // EverythingExceptMesh poses the skeleton and skips only UpdateMesh at the end.
  if (!skeleton_ || static_cast<int>(updateMode_) < static_cast<int>(SkeletonUpdateMode::EverythingExceptMesh))
    return;
  ApplyAnimation();
  if (!skeleton_) return;
  skeleton_->UpdateWorldTransform();
  // Handlers read up-to-date world transforms and may then move bones, so the transforms are
  // computed a second time. Without handlers that pass is saved.
  if (!UpdateWorld.Empty()) {
    UpdateWorld.Invoke(*this);
    if (!skeleton_) return;
    skeleton_->UpdateWorldTransform();
  }
  OnPosed.Invoke(*this);
  if (!skeleton_) return;
  if (ShouldUpdateMesh()) UpdateMesh();
}

void SkeletonRenderer::UpdateMesh() {
  if (!skeleton_ || !mesh_) return;
  MeshRenderer* renderer = meshRenderer();
  if (!separator_) separator_ = gameObject()->GetComponent<SkeletonRenderSeparator>();
  SkeletonRenderSeparator* separator = separator_.Get();
  // Tested at every mesh update, so toggling the separator switches between one mesh and parts at
  // the next one.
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

namespace {

size_t VertexCountOf(const Attachment& a) {
  return a.type() == AttachmentType::Region ? 4
                                            : static_cast<size_t>(static_cast<const MeshAttachment&>(a).VertexCount());
}

size_t IndexCountOf(const Attachment& a) {
  return a.type() == AttachmentType::Region ? 6 : static_cast<const MeshAttachment&>(a).geometry().triangles.size();
}

// Makes `buffer` hold at least `size` elements; the buffers swapped back from the mesh hold last
// frame's geometry, so this usually neither allocates nor initialises anything.
template <typename T>
void Hold(std::vector<T>& buffer, size_t size) {
  if (buffer.size() < size) buffer.resize(size);
}

}  // namespace

// Fills the buffers from the slots [start, end), clamped to the draw order, and swaps them into
// `mesh`. `materials` gets one entry per submesh. Only neighbouring slots share a submesh, since
// drawing order must hold: materials A, A, B, A give three submeshes, A, B, A. The skeleton must
// exist.
void SkeletonRenderer::BuildMesh(int start, int end, Mesh& mesh, std::vector<Material*>& materials) {
  SkeletonMeshBuilder& b = *builder_;
  materials.clear();
  size_t subCount = 0;
  const std::vector<Slot*>& order = skeleton_->drawOrder();
  end = std::min(end, static_cast<int>(order.size()));
  start = std::max(start, 0);
  // Room for every attachment in the range (hidden ones too); filled from the front.
  size_t room = 0, indexRoom = 0;
  for (int i = start; i < end; ++i) {
    if (const Attachment* a = order[static_cast<size_t>(i)]->attachment()) {
      room += VertexCountOf(*a);
      indexRoom += IndexCountOf(*a);
    }
  }
  // Sized in full before filling, because the loop below keeps raw pointers into these buffers and
  // must not make them grow.
  Hold(b.vertices, room);
  Hold(b.uv, room);
  Hold(b.colors, room);
  Hold(b.indices, indexRoom);
  b.subStarts.clear();
  size_t used = 0, usedIndices = 0;
  for (int i = start; i < end; ++i) {
    const Slot& slot = *order[static_cast<size_t>(i)];
    const Attachment* a = slot.attachment();
    if (!a) continue;
    const bool isRegion = a->type() == AttachmentType::Region;
    const Color tint = isRegion ? static_cast<const RegionAttachment*>(a)->color
                                : static_cast<const MeshAttachment*>(a)->color;
    const Color color = skeleton_->color * slot.color * tint;
    // A skipped slot takes no vertices and does not split a submesh: A, a hidden B, then A stay
    // one.
    if (color.a <= 0.0f) continue;
    Material* material = MaterialOf(slot);
    if (!material) continue;
    if (materials.empty() || materials.back() != material) {
      materials.push_back(material);
      b.subStarts.push_back(usedIndices);
      ++subCount;
    }
    int* to = &b.indices[usedIndices];
    const int base = static_cast<int>(used);
    // Uses the index in the whole draw order, not in the range, so separate parts keep their
    // relative depth: slot 7 at a spacing of -0.1 lies at -0.7 in whichever part draws it.
    const float z = zSpacing * static_cast<float>(i);
    // Positions go straight into the vertex buffer, x and y of each Vector3 (z set after).
    const size_t count = VertexCountOf(*a);
    float* out = &b.vertices[used].x;
    const float* uvs = nullptr;
    if (isRegion) {
      const auto* region = static_cast<const RegionAttachment*>(a);
      region->ComputeWorldVertices(slot.bone(), out, 3);
      uvs = region->uvs();
      // Two triangles over the quad's four corners; with base 8 they are 8, 9, 10 and 10, 11, 8.
      to[0] = base;
      to[1] = base + 1;
      to[2] = base + 2;
      to[3] = base + 2;
      to[4] = base + 3;
      to[5] = base;
      usedIndices += 6;
    } else {
      const auto* meshAttachment = static_cast<const MeshAttachment*>(a);
      meshAttachment->ComputeWorldVertices(slot, out, 3);
      const std::vector<float>& meshUVs = meshAttachment->uvs();
      // An array too short for the vertex count is not read at all; the vertices get zero UVs
      // instead.
      uvs = meshUVs.size() >= count * 2 ? meshUVs.data() : nullptr;
      const std::vector<int>& source = meshAttachment->geometry().triangles;
      // The attachment numbers its vertices from 0, so with 8 vertices already used its index 2
      // becomes 10.
      for (size_t k = 0; k < source.size(); ++k) to[k] = base + source[k];
      usedIndices += source.size();
    }
    Vector3* position = &b.vertices[used];
    Vector2* uv = &b.uv[used];
    Color* tinted = &b.colors[used];
    for (size_t k = 0; k < count; ++k) position[k].z = z;
    if (uvs) {
      for (size_t k = 0; k < count; ++k) uv[k] = Vector2(uvs[k * 2], uvs[k * 2 + 1]);
    } else {
      // Must be written even without UVs, as the buffer may still hold those of older geometry.
      std::fill(uv, uv + count, Vector2::Zero());
    }
    std::fill(tinted, tinted + count, color);
    used += count;
  }
  // Cuts off the room counted for skipped slots and any older tail: room for three quads with one
  // hidden is 12, of which 8 remain.
  b.vertices.resize(used);
  b.uv.resize(used);
  b.colors.resize(used);
  // Keep at least one (empty) submesh, as every mesh has.
  b.subMeshes.resize(std::max<size_t>(subCount, 1));
  // The reused list may still hold triangles that point at vertices no longer there.
  if (subCount == 0) b.subMeshes[0].clear();
  // Closes the last submesh: starts 0 and 12 with 30 indices used become 0, 12, 30, so the second
  // copies indices 12 to 29.
  b.subStarts.push_back(usedIndices);
  for (size_t sub = 0; sub < subCount; ++sub)
    b.subMeshes[sub].assign(b.indices.begin() + static_cast<std::ptrdiff_t>(b.subStarts[sub]),
                            b.indices.begin() + static_cast<std::ptrdiff_t>(b.subStarts[sub + 1]));
  mesh.SwapGeometry(b.vertices, b.uv, b.colors, b.subMeshes);
  // The buffers handed back get room for this frame's geometry now, so the next frame (which
  // fills them) allocates nothing while the skeleton keeps its shape.
  b.vertices.reserve(room);
  b.uv.reserve(room);
  b.colors.reserve(room);
  // The list handed back comes from the mesh's previous geometry and may have fewer submeshes than
  // the new one.
  if (b.subMeshes.size() < static_cast<size_t>(mesh.SubMeshCount()))
    b.subMeshes.resize(static_cast<size_t>(mesh.SubMeshCount()));
  for (int sub = 0; sub < mesh.SubMeshCount(); ++sub)
    b.subMeshes[static_cast<size_t>(sub)].reserve(mesh.SubMeshTriangles(sub).size());
}

}  // namespace engine
