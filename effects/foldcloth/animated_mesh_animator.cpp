/*
 * Plays a cloth fold by blending the vertices of three phase meshes into a mesh that each animator
 * owns. Initialize prepares the materials, the mesh and a table of phases ordered by time; Play
 * checks that all is ready and starts the Animation routine, which draws one pose per frame. The
 * status steers that routine and tells listeners of changes. Phase meshes and template materials
 * are shared by all animators, so they are read here and never written. Disabling halts a playing
 * fold but keeps its time, which enabling relies on.
 */
#include "effects/foldcloth/animated_mesh_animator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/shader.h"
#include "flow/lifecycle.h"
#include "foundation/utilities.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_maskable.h"

namespace OSTREL::PointCache {

namespace {

constexpr std::string_view kTag = "AnimatedMeshAnimator";
constexpr int kPhases = 3;

// Loaded on first need and kept for all animators until ResetShared empties it; an entry that
// failed to load stays empty and can be tried again.
struct Shared {
  std::array<engine::Ref<engine::Mesh>, kPhases> foldClothMeshes;
  engine::Ref<engine::Material> textureMaterial;
  engine::Ref<engine::Material> outlineMaterial;
};

Shared& Meshes() {
  static Shared shared;
  return shared;
}

int MainTex() {
  static const int id = engine::Shader::PropertyToID("_MainTex");
  return id;
}
int ShadowTop() {
  static const int id = engine::Shader::PropertyToID("_ShadowTop");
  return id;
}
int ShadowBottom() {
  static const int id = engine::Shader::PropertyToID("_ShadowBottom");
  return id;
}

// Slots count from 0 but the files from 1, so slot 0 gives the path with 1 in it. The format must
// contain "{}", or the replace would throw.
std::string MeshPath(int slot) {
  std::string path = AnimatedMeshAnimator::kMeshPathFormat;
  return path.replace(path.find("{}"), 2, std::to_string(slot + 1));
}

}  // namespace

// The greater test comes first, so the tolerance only helps a node at or just below the searched
// time: a node at 0.5 equals a key of 0.5000002, as the gap is under 0.0000005. The tiny floor on
// the tolerance is for 0 against 0, where the relative part is 0 and the strict comparison would
// otherwise give -1.
int AnimatedMeshAnimator::SearchNode::CompareTo(float otherFrameTiming) const {
  if (frameTiming > otherFrameTiming) return 1;
  const float tolerance = std::max(1e-6f * std::max(std::fabs(frameTiming), std::fabs(otherFrameTiming)),
                                   8 * std::numeric_limits<float>::denorm_min());
  return std::fabs(otherFrameTiming - frameTiming) < tolerance ? 0 : -1;
}

// Null means either an index outside 0 to 2 or a mesh that is not loaded, so callers must check
// the result.
engine::Mesh* AnimatedMeshAnimator::FoldClothMesh(int index) {
  if (index < 0 || index >= kPhases) return nullptr;
  return Meshes().foldClothMeshes[static_cast<size_t>(index)].Get();
}

void AnimatedMeshAnimator::ResetShared() { Meshes() = Shared{}; }

engine::Material* AnimatedMeshAnimator::TextureMaterial() {
  Shared& s = Meshes();
  if (!s.textureMaterial) s.textureMaterial = Utilities::LoadByRelativePath<engine::Material>(kTextureMaterialPath, "");
  return s.textureMaterial.Get();
}

engine::Material* AnimatedMeshAnimator::OutlineMaterial() {
  Shared& s = Meshes();
  if (!s.outlineMaterial) s.outlineMaterial = Utilities::LoadByRelativePath<engine::Material>(kOutlineMaterialPath, "");
  return s.outlineMaterial.Get();
}

// Adds the component when the object has none. Only SetFoldState looks without adding, because it
// reports a missing one as an error.
engine::MeshFilter* AnimatedMeshAnimator::MeshFilter() {
  if (!meshFilter && gameObject()) meshFilter = gameObject()->GetOrAddComponent<engine::MeshFilter>();
  return meshFilter.Get();
}

engine::MeshRenderer* AnimatedMeshAnimator::MeshRenderer() {
  if (!meshRenderer && gameObject()) meshRenderer = gameObject()->GetOrAddComponent<engine::MeshRenderer>();
  return meshRenderer.Get();
}

// Listeners of the first event still see the old status, those of the second the new one. Setting
// the same value again raises neither, which lets the routine set Playing on every frame.
void AnimatedMeshAnimator::Status(EStatus value) {
  if (value == status_) return;
  onStatusBeforeChange.Invoke();
  status_ = value;
  onStatusAfterChange.Invoke();
}

// Fails without touching the cache if there are fewer than two slots; after a success, slots 0 and
// 1 can be indexed without a further size check.
bool AnimatedMeshAnimator::RefreshMaterials() {
  engine::MeshRenderer* renderer = MeshRenderer();
  ENGINE_FAIL_COND_V_MSG(!renderer, false, kTag, "no mesh renderer to show the fold on");
  ENGINE_FAIL_COND_V_MSG(renderer->SharedMaterials().size() < 2, false, kTag,
                         "the fold's mesh renderer needs two material slots (outline, texture)");
  _materialsCache.clear();
  for (engine::Material* m : renderer->Materials()) _materialsCache.emplace_back(m);
  return true;
}

// The texture is remembered even when the materials are not ready, so that Initialize can apply it
// later. Null is remembered too but leaves the old picture on the materials, and Play will not
// start without a texture.
void AnimatedMeshAnimator::Texture(engine::Texture* value) {
  if (value == texture_.Get()) return;
  texture_ = value;
  if (!value || !RefreshMaterials()) return;
  for (size_t slot = 0; slot < 2; ++slot)
    if (engine::Material* m = _materialsCache[slot].Get()) m->SetTexture(MainTex(), value);
}

// Only the material of slot 0 carries the shadow. Before the materials are cached the call does
// nothing.
void AnimatedMeshAnimator::SetShadow(float top, float bottom) {
  if (_materialsCache.empty() || !_materialsCache[0]) return;
  _materialsCache[0]->SetFloat(ShadowTop(), top);
  _materialsCache[0]->SetFloat(ShadowBottom(), bottom);
}

// Runs its body once per animator, so the several callers need not agree on who comes first. The
// materials come first because they need no mesh; the phase table comes last because it needs all
// three.
void AnimatedMeshAnimator::Initialize() {
  if (_isInitializedOnce) return;
  _isInitializedOnce = true;
  if (RefreshMaterials()) {
    engine::Material* templates[2] = {OutlineMaterial(), TextureMaterial()};
    for (size_t slot = 0; slot < 2; ++slot) {
      engine::Material* m = _materialsCache[slot].Get();
      if (!m) continue;
      // A picture a slot was given before the set-up (a painted suit's body on the outline slot,
      // dressed while the player was still inactive) stays: the templates' copy would undo it.
      engine::Texture* given = texture_ ? m->GetTexture(MainTex()) : nullptr;
      if (templates[slot]) m->CopyPropertiesFromMaterial(*templates[slot]);
      m->SetTexture(MainTex(), given ? given : texture_.Get());
      m->SetRenderQueue(3000);
    }
  }
  Shared& s = Meshes();
  for (int i = 0; i < kPhases; ++i)
    if (!s.foldClothMeshes[static_cast<size_t>(i)])
      s.foldClothMeshes[static_cast<size_t>(i)] = Utilities::LoadByRelativePath<engine::Mesh>(MeshPath(i), "");
  engine::Mesh* phase1 = s.foldClothMeshes[0].Get();
  // The routine overwrites vertices every frame, so each animator gets its own mesh with the data
  // of phase 1; writing to the shared one would move every other cloth.
  if (!_animatedMesh && phase1) {
    auto* mesh = engine::AssetStore::Create<engine::Mesh>();
    mesh->SetName("_Animated_Fold_Cloth_Mesh");
    mesh->SetVertices(phase1->Vertices());
    mesh->SetUV(phase1->UV());
    mesh->SetTriangles(phase1->Triangles());
    mesh->SetSubMeshCount(phase1->SubMeshCount());
    _animatedMesh = mesh;
  }
  // A mesh set before (in the template) gets its work buffers too.
  if (engine::Mesh* mesh = _animatedMesh.Get()) {
    if (phase1 && _animatedLerpVertices.size() != static_cast<size_t>(phase1->VertexCount()))
      _animatedLerpVertices.assign(static_cast<size_t>(phase1->VertexCount()), engine::Vector3());
    const size_t half = mesh->Triangles().size() / 2;
    _textureSubMeshTriangles.reserve(half);
    _outlineSubMeshTriangles.reserve(half);
    SetAnimatedMeshSubMesh(*mesh);
  }
  if (std::all_of(s.foldClothMeshes.begin(), s.foldClothMeshes.end(), [](const auto& m) { return bool(m); })) {
    std::vector<SearchNode> nodes;
    // The three phases are spread evenly over the fold, at 0, 0.5 and 1. The table keeps copies of
    // their vertices.
    for (int i = 0; i < kPhases; ++i)
      nodes.push_back({(1.0f / (kPhases - 1)) * static_cast<float>(i),
                       s.foldClothMeshes[static_cast<size_t>(i)]->Vertices()});
    _frameTimings = std::make_unique<RangeSegmentTree<SearchNode, float>>(std::move(nodes));
  }
}

void AnimatedMeshAnimator::SetAnimatedMeshSubMesh(const engine::Mesh& mesh) {
  if (!_animatedMesh) return;
  // The first half of a phase mesh's index list is its outline layer: it becomes submesh 0, drawn
  // with slot 0 (the outline properties) behind the garment of submesh 1.
  const std::vector<int> all = mesh.Triangles();
  // A list of 12 indices gives 6 to each submesh. The full list was copied first because the mesh
  // passed in is the same one whose triangles are replaced below.
  const size_t half = all.size() / 2;
  _textureSubMeshTriangles.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(half));
  _outlineSubMeshTriangles.assign(all.begin() + static_cast<std::ptrdiff_t>(half), all.end());
  _animatedMesh->SetSubMeshCount(2);
  _animatedMesh->SetTriangles(_textureSubMeshTriangles, 0);
  _animatedMesh->SetTriangles(_outlineSubMeshTriangles, 1);
}

// Does nothing unless everything is in place: a texture, all phases, matching vertex counts and
// the status None. A loop of 0 means no fold at all, and -1 means folding without end.
void AnimatedMeshAnimator::Play() {
  Initialize();
  engine::Mesh* phase1 = FoldClothMesh(0);
  const bool loaded = FoldClothMesh(0) && FoldClothMesh(1) && FoldClothMesh(2);
  // The order of the tests matters: phase1 may be null and is only used after loaded has been
  // found true.
  if (!texture_ || !loaded || !_animatedMesh || phase1->VertexCount() != _animatedMesh->VertexCount() ||
      loop == 0 || status_ != EStatus::None || !CanPlay())
    return;
  // Stop and SetFoldState leave a shared phase mesh on the filter, so the animated one has to be
  // put back before playing.
  if (engine::MeshFilter* filter = MeshFilter(); filter && filter->SharedMesh() != _animatedMesh.Get())
    filter->SetSharedMesh(_animatedMesh.Get());
  StopAnimation();
  Status(EStatus::BeginPlay);
  curTime_ = 0;
  _shadowBoundary = {0, 0};
  SetShadow(0, 0);
  animation_ = StartCoroutine(Animation());
}

// Clears the progress but leaves curTime_ alone; OnEnable goes on from that time, and Play and
// Stop set it to 0 themselves.
void AnimatedMeshAnimator::StopAnimation() {
  if (animation_.IsRunning()) StopCoroutine(animation_);
  animation_ = {};
  progress_ = 0;
}

// Each pass moves the time, handles the end and a pause, sets the shadow, then draws and waits a
// frame. With a duration of 2 and a time of 0.5 the key is 0.25, halfway between the phases at 0
// and 0.5, so their vertices are mixed with a weight of 0.5.
engine::Routine AnimatedMeshAnimator::Animation() {
  const float foldTiming = 0.6f;
  int folds = 0;
  bool first = true, drew = false;
  while (true) {
    // Time moves only after a pass that drew. The first pass thus shows time 0, and the first pass
    // after a pause does not jump ahead.
    if (!first && drew) {
      // The reset waits for the pass after the end was reached, so the finished fold is shown for
      // a frame before the next one begins or the routine ends.
      if (curTime_ >= duration) {
        curTime_ = 0;
        ++folds;
      } else {
        curTime_ += engine::Time::DeltaTime();
      }
    }
    first = false;
    if (loop != -1 && folds >= loop) {
      Status(EStatus::Complete);
      // Complete is only passed through for the listeners; Play demands None, so without this line
      // the fold could not be played again.
      Status(EStatus::None);
      co_return;
    }
    // The routine stays alive during a pause and checks again each frame, so Resume has only to
    // change the status.
    if (status_ == EStatus::Pause) {
      drew = false;
      co_await engine::NextFrame{};
      continue;
    }
    // A duration of 0 gives no key the table can place: the routine ends here.
    const float k = std::min(curTime_, duration) / duration;
    progress_ = curTime_ > duration ? 1.0f : k;
    // The shadow's top edge moves in the last part of the fold: at a progress of 0.8, s is 0.5 and
    // the edge lies midway between shadowBottom and shadowTop. Before 0.6 the values are left as
    // they were.
    if (progress_ > foldTiming) {
      const float s = std::clamp((progress_ - foldTiming) / (1 - foldTiming), 0.0f, 1.0f);
      _shadowBoundary = {shadowBottom + s * (shadowTop - shadowBottom), shadowBottom};
      SetShadow(_shadowBoundary.x, _shadowBoundary.y);
    }
    const SearchNode *exact = nullptr, *lower = nullptr, *upper = nullptr;
    if (!_frameTimings || !_frameTimings->FindRange(k, exact, lower, upper)) co_return;
    Status(EStatus::Playing);
    if (exact) {
      _animatedMesh->SetVertices(exact->vertices);
    } else {
      const float w = std::clamp((k - lower->frameTiming) / (upper->frameTiming - lower->frameTiming), 0.0f, 1.0f);
      // The smallest of the three sizes limits the loop, so phases with unequal vertex counts
      // cannot be read past their end.
      const size_t n = std::min({_animatedLerpVertices.size(), lower->vertices.size(), upper->vertices.size()});
      for (size_t i = 0; i < n; ++i)
        _animatedLerpVertices[i] = lower->vertices[i] + (upper->vertices[i] - lower->vertices[i]) * w;
      _animatedMesh->SetVertices(_animatedLerpVertices);
    }
    SetAnimatedMeshSubMesh(*_animatedMesh);
    drew = true;
    co_await engine::NextFrame{};
  }
}

// Shows one phase as a still, putting the shared mesh itself on the filter. Bad indices and
// missing parts are logged and end the routine; a mesh not yet loaded is waited for, frame by
// frame, until an Initialize has filled the shared table.
engine::Routine AnimatedMeshAnimator::SetFoldState(int index) {
  if (index < 0 || index >= kPhases) {
    engine::Log::Error(kTag, "SetFoldState: no fold state " + std::to_string(index) + " (0 to 2)");
    co_return;
  }
  engine::MeshFilter* filter = meshFilter ? meshFilter.Get() : GetComponent<engine::MeshFilter>();
  engine::MeshRenderer* renderer = meshRenderer ? meshRenderer.Get() : GetComponent<engine::MeshRenderer>();
  if (!filter || !renderer) {
    engine::Log::Error(kTag, "SetFoldState: the fold needs a mesh filter and a mesh renderer");
    co_return;
  }
  if (renderer->SharedMaterials().size() < 2) {
    engine::Log::Error(kTag, "SetFoldState: the fold's mesh renderer needs two material slots (outline, texture)");
    co_return;
  }
  while (!FoldClothMesh(index)) co_await engine::NextFrame{};
  if (engine::MeshFilter* f = MeshFilter()) f->SetSharedMesh(FoldClothMesh(index));
}

// The routine is stopped before the mesh and shadow are put back, so no later pass can draw over
// them. The closing None is what allows the next Play.
void AnimatedMeshAnimator::Stop() {
  Status(EStatus::StopPlay);
  StopAnimation();
  curTime_ = 0;
  if (CanPlay()) {
    if (engine::MeshFilter* filter = MeshFilter()) filter->SetSharedMesh(FoldClothMesh(0));
    if (MeshRenderer()) SetShadow(0, 0);
  }
  Status(EStatus::None);
}

void AnimatedMeshAnimator::Pause() {
  if (CanPlay() || status_ == EStatus::Playing) Status(EStatus::Pause);
}

void AnimatedMeshAnimator::Resume() {
  if (CanPlay() || status_ == EStatus::Pause) Status(EStatus::Playing);
}

void AnimatedMeshAnimator::Awake() { Play(); }

void AnimatedMeshAnimator::Start() {
  StartCoroutine(FirstFrame());
}

// Waits a single frame at most, even if the lifecycle is still busy then. Initialize does nothing
// here if Awake's Play has already run it.
engine::Routine AnimatedMeshAnimator::FirstFrame() {
  if (Lifecycle::isBusy()) co_await engine::NextFrame{};
  Initialize();
  // The owner's own mask setting is applied again after the set-up, which has copied template
  // properties over the materials.
  if (auto* owner = GetComponentInParent<Sandbox::SandboxObject>(true))
    if (Sandbox::SandboxObjectMaskable* maskable = Sandbox::SandboxObjectMaskable::GetMaskable(owner))
      maskable->SetMask(maskable->maskInteraction(), true, true);
}

// A fold interrupted by disabling goes on from its time when enabled again, with its folds
// counted anew.
void AnimatedMeshAnimator::OnEnable() {
  // A routine already started by Awake must not get a second one beside it, as both would advance
  // the same time.
  if (status_ == EStatus::Playing && !animation_.IsRunning()) animation_ = StartCoroutine(Animation());
}

void AnimatedMeshAnimator::OnDisable() {
  if (status_ == EStatus::Playing) StopAnimation();
}

}  // namespace OSTREL::PointCache
