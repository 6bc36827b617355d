/*
 * Throws an object placed on one pudding along an arc to another pudding's slot or to the floor.
 * Instances gather in a shared static list as they start, and once four are there each looks up
 * its target by the digit in the scene object names. The placing hook starts a jump tween whose
 * completion ends the current place and, when there is a target, starts a new one there. The
 * ending hook kills the tweens by id, so both hooks must build their ids alike.
 */
#include "scenes/p104_sweets/custom_action_after_place_pudding.h"

#include <algorithm>
#include <array>

#include "dolls/animator_deployer.h"
#include "dolls/animator_manager.h"
#include "dolls/deployers_generator.h"
#include "dolls/npc_manager.h"
#include "effects/ragdoll/free_skeletons_ragdoll_npc_2d.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/sorting_group.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "foundation/function.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "scenes/p104_sweets/factory_foods.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"

namespace {

constexpr const char* kTag = "CustomActionAfterPlacePudding";

using WorkingList = std::vector<engine::Ref<IFreeSkeletonsRagdollNpc2D>>;

// The list holds interface references, so the pointer is cast to the interface before the
// addresses are compared.
bool Holds(const WorkingList& list, const FreeSkeletonsRagdollNpc2D* ragdoll) {
  return std::any_of(list.begin(), list.end(), [ragdoll](const auto& r) {
    return r.Get() == static_cast<const IFreeSkeletonsRagdollNpc2D*>(ragdoll);
  });
}

engine::GameObject* DollBody(Sandbox::SandboxObject& doll) {
  Sandbox::SandboxSlot* main = doll.mainSlot();
  return main ? main->gameObject() : nullptr;
}

}  // namespace

std::function<void(Sandbox::SandboxObject&)> CustomActionAfterPlacePudding::dollGoesLimp =
    &CustomActionAfterPlacePudding::GoLimp;
std::function<void(Sandbox::SandboxObject&)> CustomActionAfterPlacePudding::dollSettles =
    &CustomActionAfterPlacePudding::Settle;

// The list is built on the first call and lives until the program ends, longer than a scene, which
// is why Start and OnDestroy both drop dead references.
std::vector<engine::Ref<CustomActionAfterPlacePudding>>& CustomActionAfterPlacePudding::puddings() {
  static std::vector<engine::Ref<CustomActionAfterPlacePudding>> list;
  return list;
}

// Only one digit is read, so numbers run from 0 to 9. In a 16-character name ending in 3, index 15
// holds '3' and the result is 3; a 15-character name gives -1.
int CustomActionAfterPlacePudding::PuddingNumber(const std::string& name) {
  if (name.size() <= kNumberAt || name[kNumberAt] < '0' || name[kNumberAt] > '9') return -1;
  return name[kNumberAt] - '0';
}

void CustomActionAfterPlacePudding::Start() {
  auto& list = puddings();
  std::erase_if(list, [](const engine::Ref<CustomActionAfterPlacePudding>& p) { return p.Get() == nullptr; });
  if (std::none_of(list.begin(), list.end(), [this](const auto& p) { return p.Get() == this; })) list.emplace_back(this);
  // Linking waits for four puddings, because an earlier search would miss those whose Start had
  // not run. The fourth links the whole list, and a later one links it again.
  if (list.size() < kLinkCount) return;
  for (const engine::Ref<CustomActionAfterPlacePudding>& p : list)
    if (CustomActionAfterPlacePudding* pudding = p.Get()) pudding->AddPudding();
}

void CustomActionAfterPlacePudding::OnDestroy() {
  std::erase_if(puddings(), [this](const engine::Ref<CustomActionAfterPlacePudding>& p) {
    return p.Get() == nullptr || p.Get() == this;
  });
}

// Leaves Container as it was when no name carries this index. With duplicates the last match in
// the list wins, and a match without an object sets Container to null, which makes this pudding
// unlinked.
void CustomActionAfterPlacePudding::AddPudding() {
  for (const engine::Ref<CustomActionAfterPlacePudding>& ref : puddings()) {
    CustomActionAfterPlacePudding* p = ref.Get();
    if (p == nullptr) continue;
    const std::string& name = p->gameObject()->Name();
    const int number = PuddingNumber(name);
    if (number < 0) {
      engine::Log::Warning(kTag, "no pudding number at position 15 of \"" + name + "\": nothing throws to it");
      continue;
    }
    if (number != index) continue;
    Sandbox::SandboxObject* target = p->obj.Get();
    Container = target ? target->FindSlot(FactoryFoods::kContainer) : nullptr;
  }
}

engine::Vector3 CustomActionAfterPlacePudding::UnlinkedLanding() const {
  const engine::Transform* spot = landingPoint.Get();
  return spot ? spot->Position() : FloorPoint();
}

void CustomActionAfterPlacePudding::StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver,
                                                                Sandbox::SandboxObject* giver,
                                                                Sandbox::SandboxBehaviour* behaviour) {
  if (giver == nullptr) return;
  // Under the world root the object does not move or scale with the pudding's own transform, which
  // is animated below.
  if (Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance()) giver->transform()->SetParent(world->transform());
  SoundManager::PlaySound(jumpSound, soundsTf);

  Sandbox::SandboxSlot* target = Container.Get();
  engine::Vector3 landing = UnlinkedLanding();
  if (target != nullptr) {
    ToyKit::SilenceFallSound(giver);
    landing = target->transform()->Position();
    engine::SortingGroup* group = giver->sortingGroup();
    Sandbox::SandboxObject* here = receiver ? receiver->sandboxObject() : nullptr;
    engine::SortingGroup* hereGroup = here ? here->sortingGroup() : nullptr;
    engine::SortingGroup* thereGroup = target->sandboxObject() ? target->sandboxObject()->sortingGroup() : nullptr;
    if (group != nullptr && hereGroup != nullptr) {
      // Starts one above this pudding and runs to the target's order, read once here: with orders
      // 5 and 9 the tween goes from 6 to 9. Without a target group it ends at this pudding's own
      // order.
      group->SetSortingOrder(hereGroup->SortingOrder() + 1);
      engine::Ref<engine::SortingGroup> groupRef = group;
      engine::Tweens::To<int>(
          [groupRef] { return groupRef.Get() ? groupRef.Get()->SortingOrder() : 0; },
          [groupRef](const int& order) {
            if (engine::SortingGroup* g = groupRef.Get()) g->SetSortingOrder(order);
          },
          thereGroup ? thereGroup->SortingOrder() : hereGroup->SortingOrder(), JumpTime)
          .SetId(FactoryFoods::TweenId(kSortPrefix, giver));
    }
  }
  if (Sandbox::SandboxObject* pudding = obj.Get()) {
    const engine::Vector2 rest = pudding->initialLocalScale();
    Function::PlayQAction(pudding->transform(), {rest.x, rest.y, 1.0f}, nullptr, 1.2f, 0.4f, true, nullptr);
  }
  // The object, the pudding or the behaviour may be gone before the tween completes, so the
  // callback holds checkable references and tests each one before use.
  engine::Ref<CustomActionAfterPlacePudding> self = this;
  engine::Ref<Sandbox::SandboxObject> flyer = giver;
  std::weak_ptr<Sandbox::SandboxBehaviour> place =
      behaviour ? behaviour->weak_from_this() : std::weak_ptr<Sandbox::SandboxBehaviour>();
  engine::DOJump(giver->transform(), landing, JumpHigh, 1, JumpTime)
      .SetEase(engine::Ease::Linear)
      .SetId(FactoryFoods::TweenId(kJumpPrefix, giver))
      .OnComplete([self, flyer, place] {
        Sandbox::SandboxObject* g = flyer.Get();
        CustomActionAfterPlacePudding* me = self.Get();
        if (g == nullptr || me == nullptr) return;
        // The old place is ended before the next begins, unless something else has already ended
        // it.
        if (auto b = place.lock(); b && b->status() != Sandbox::BehaviourStatus::Ended) b->End();
        // Container is read again at landing, so a relink during the flight decides who receives
        // the object, although the landing point was fixed at takeoff.
        if (Sandbox::SandboxSlot* next = me->Container.Get()) {
          FactoryFoods::StartPlace(g, next);
          return;
        }
        ToyKit::RestoreFallSound(g);
        const engine::Vector3 at = g->transform()->Position();
        g->SetOrder(ToyKit::DecimalOrder(at.y, 1000));
        Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(g, {at.x, at.y});
      });
  // An empty hook skips this step. It runs again at each hop of a chain.
  if (giver->variety() == "Adult" && dollGoesLimp) dollGoesLimp(*giver);
}

void CustomActionAfterPlacePudding::EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                              Sandbox::SandboxBehaviour*) {
  if (giver == nullptr) return;
  if (Container.Get() != nullptr) engine::Tweens::Kill(FactoryFoods::TweenId(kSortPrefix, giver));
  // Stops a flight that is cut short from pulling the object any further. For instance number 42
  // the id is puddingJump42.
  engine::Tweens::Kill(FactoryFoods::TweenId(kJumpPrefix, giver));
  // A doll settles only when its place on an unlinked pudding ends; on a linked one it stays limp
  // for the next flight.
  if (Container.Get() == nullptr && giver->variety() == "Adult" && dollSettles) dollSettles(*giver);
}

void CustomActionAfterPlacePudding::GoLimp(Sandbox::SandboxObject& doll) {
  engine::GameObject* body = DollBody(doll);
  if (body == nullptr) return;
  auto* generator = body->GetComponent<DeployersGenerator>();
  auto* manager = body->GetComponent<NpcManager>();
  if (manager != nullptr) {
    WorkingList& working = manager->ragdollNpcMgr.WorkingRagdolls();
    for (FreeSkeletonsRagdollNpc2D* r : body->GetComponents<FreeSkeletonsRagdollNpc2D>()) {
      // A ragdoll already in the working list is left alone, so later hops neither restart it nor
      // add it twice.
      if (r == nullptr || Holds(working, r)) continue;
      r->StopApplyAndWait();
      r->StartApply(false);
      working.emplace_back(static_cast<IFreeSkeletonsRagdollNpc2D*>(r));
    }
  }
  AnimatorDeployer* face = generator ? generator->animatorDeployer() : nullptr;
  // Only the default expression is replaced; a doll showing another one keeps it.
  if (face == nullptr || face->SerializedFxKey() != AnimatorManager::Default) return;
  static constexpr std::array<const char*, 3> kFaces = {"Laughing", "Surprised", "Impish"};
  face->DoFacialExpression(kFaces[static_cast<size_t>(engine::Random::Range(0, 3))], false, true, true, false, false,
                           true);
}

void CustomActionAfterPlacePudding::Settle(Sandbox::SandboxObject& doll) {
  engine::GameObject* body = DollBody(doll);
  if (body == nullptr) return;
  auto* manager = body->GetComponent<NpcManager>();
  // StopApply reaches each ragdoll on the body, but the waiting and the removal are for those in
  // the working list. Without the removal a later GoLimp would take them for still limp and skip
  // them.
  for (FreeSkeletonsRagdollNpc2D* r : body->GetComponents<FreeSkeletonsRagdollNpc2D>()) {
    if (r == nullptr) continue;
    r->StopApply();
    if (manager == nullptr || !Holds(manager->ragdollNpcMgr.WorkingRagdolls(), r)) continue;
    r->StartWaitUntilStopped();
    std::erase_if(manager->ragdollNpcMgr.WorkingRagdolls(),
                  [r](const auto& w) { return w.Get() == static_cast<IFreeSkeletonsRagdollNpc2D*>(r); });
  }
}
