/*
 * Lets the player choose one of several pipes and drops that pipe's cream onto foods below it.
 * Start hooks up the taps and chooses the first pipe; OnPipeClicked moves the choice by way of
 * ChangeRay, which stores it in CurrentSlot. Independently, Update regularly casts a ray down from
 * CurrentSlot, and CheckUnderPipe calls CreateOneCream for each hit food that has a free container
 * and has been handled.
 */
#include "scenes/p104_sweets/creat_cream.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics2d/physics2d.h"
#include "engine/skeleton/skeleton_animation.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/p104_sweets/can_add_factory_obj.h"
#include "scenes/p104_sweets/factory_foods.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_object_system.h"

namespace {

constexpr const char* kTag = "CreatCream";

// The skeleton is looked up on the pipe's first child only, so the order of a pipe's children
// matters.
engine::SkeletonAnimation* PipeSkeleton(Sandbox::SandboxSlot* pipe) {
  if (pipe == nullptr || pipe->transform()->ChildCount() == 0) return nullptr;
  return pipe->transform()->GetChild(0)->gameObject()->GetComponent<engine::SkeletonAnimation>();
}

}  // namespace

// Meant for one digit: 2 gives "002", while 10 would give four digits.
std::string CreatCream::CreamPath(int n) {
  return "Contents/P104Sweets/Prefabs/FactoryFood/FactoryCream_P104_00" + std::to_string(n) + ".prefab";
}

void CreatCream::GetRequiredAssets(std::vector<std::string>& assets) {
  for (int n = 1; n <= kCreams; ++n) assets.push_back(CreamPath(n));
}

void CreatCream::Start() {
  // The listeners capture references, not pointers, because a click may arrive after this
  // component or the pipe is gone.
  engine::Ref<CreatCream> self = this;
  for (const engine::Ref<Sandbox::SandboxSlot>& ref : Pipelines) {
    Sandbox::SandboxSlot* pipe = ref.Get();
    if (pipe == nullptr) continue;
    engine::Ref<Sandbox::SandboxSlot> pipeRef = pipe;
    pipe->onClick().AddListener([self, pipeRef] {
      if (CreatCream* me = self.Get()) me->OnPipeClicked(pipeRef.Get());
    });
  }
  if (!Pipelines.empty()) ChangeRay(Pipelines.front().Get());
}

// Does not stop the previous pipe's animation; OnPipeClicked does that first. A null pipe leaves
// none chosen, and CheckUnderPipe then does nothing.
void CreatCream::ChangeRay(Sandbox::SandboxSlot* pipe) {
  CurrentSlot = pipe;
  if (engine::SkeletonAnimation* skeleton = PipeSkeleton(pipe)) skeleton->SetAnimation(0, "aniStart", true);
}

void CreatCream::OnPipeClicked(Sandbox::SandboxSlot* pipe) {
  // A tap on the chosen pipe is ignored, so its looping animation does not restart.
  if (pipe == nullptr || pipe == CurrentSlot.Get()) return;
  // Clears every pipe, the new one included, so this must come before ChangeRay or it would wipe
  // the animation just started.
  for (const engine::Ref<Sandbox::SandboxSlot>& ref : Pipelines)
    if (engine::SkeletonAnimation* skeleton = PipeSkeleton(ref.Get())) skeleton->SetEmptyAnimation(0, 0.0f);
  ChangeRay(pipe);
}

void CreatCream::Update() {
  if (engine::Time::FrameCount() % kPassFrames == 0) CheckUnderPipe();
}

void CreatCream::CheckUnderPipe() {
  Sandbox::SandboxSlot* pipe = CurrentSlot.Get();
  if (pipe == nullptr) return;
  const engine::Vector3 from = pipe->transform()->Position();
  // Room for ten hits per pass; the ray reports no more than fit.
  std::array<engine::RaycastHit2D, 10> hits;
  const int count = engine::Physics2D::RaycastNonAlloc({from.x, from.y}, {0.0f, -1.0f}, hits, kRayLength,
                                                       engine::Physics2D::DefaultRaycastLayers);
  // The pipe's place among its siblings picks the cream, not its index in Pipelines: the first
  // sibling, index 0, gives cream 001. Reordering the scene nodes changes which cream comes out.
  const int pipeIndex = pipe->transform()->GetSiblingIndex();
  for (int i = 0; i < count; ++i) {
    Sandbox::SandboxObject* food = FactoryFoods::ObjectOfHit(hits[static_cast<size_t>(i)]);
    Sandbox::SandboxSlot* container = FactoryFoods::FreeContainer(food);
    const auto* mark = food ? food->GetComponent<CanAddFactoryObj>() : nullptr;
    // A fresh cream starts with CanAddCream false unless its template sets it, so creams do not
    // pile up on it until a drag marks it.
    if (container != nullptr && mark != nullptr && mark->CanAddCream) CreateOneCream(container, pipeIndex);
  }
}

void CreatCream::CreateOneCream(Sandbox::SandboxSlot* slot, int pipeIndex) {
  SandboxObjectSystem* system = FactoryFoods::System();
  ENGINE_FAIL_COND_MSG(system == nullptr || slot == nullptr, kTag, "no object system or slot");
  const std::string path = CreamPath(pipeIndex + 1);
  Sandbox::SandboxObject* cream = system->CreateObject(path, slot->transform()).Get();
  ENGINE_FAIL_COND_MSG(cream == nullptr, kTag, "no cream " + path);
  // The cream was created as a child of the slot, so a zero local position puts it at the slot's
  // origin.
  cream->transform()->SetLocalPosition(engine::Vector3::Zero());
  FactoryFoods::MarkNew(*cream);
  FactoryFoods::PlaceSilently(cream, slot);
  // Reached only once a cream exists; both failure checks above leave without a sound.
  SoundManager::PlaySound(kSound, engine::Ref<engine::Transform>(transform()));
}
