#include "effects/animator/animator_over_call_mgr.h"

#include <algorithm>
#include <utility>

#include "effects/animator/animator_over_call.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"

namespace {

std::unique_ptr<AnimatorOverCallMgr>& Holder() {
  static std::unique_ptr<AnimatorOverCallMgr> instance;
  return instance;
}

// Takes `action` out of `list` and appends it, so that it is held once.
template <class T>
void Readd(std::vector<T>& list, const T& action) {
  std::erase(list, action);
  list.push_back(action);
}

}  // namespace

AnimatorOverCallMgr* AnimatorOverCallMgr::Instance() {
  if (!Holder()) Holder() = std::make_unique<AnimatorOverCallMgr>();
  return Holder().get();
}

void AnimatorOverCallMgr::ResetForTests() { Holder().reset(); }

std::string AnimatorOverCallMgr::KeyOf(const engine::Animator& animator) {
  return std::to_string(animator.gameObject()->GetInstanceID());
}

AnimatorOverCallMgr::AnimatorCallElement* AnimatorOverCallMgr::Find(const std::string& key) {
  auto it = callManager.find(key);
  return it == callManager.end() ? nullptr : &it->second;
}

AnimatorOverCallMgr::AnimatorCallElement* AnimatorOverCallMgr::ElementFor(engine::Animator* animator) {
  if (!animator) return nullptr;
  const std::string key = KeyOf(*animator);
  AnimatorCallElement& element = callManager[key];
  // An element left by an object that went without its AnimatorOverCall (an engine run ended)
  // must not hand its callbacks to the object that now has the id.
  if (element.animator.Get() != animator) {
    element = AnimatorCallElement{};
    element.animator = animator;
  }
  CheckEvent(animator, key);
  return &element;
}

void AnimatorOverCallMgr::AddListener(engine::Animator* animator, const OverAction& action) {
  if (AnimatorCallElement* element = ElementFor(animator); element && action) Readd(element->onOver, action);
}

void AnimatorOverCallMgr::AddListener(engine::Animator* animator, const StateAction& action) {
  if (AnimatorCallElement* element = ElementFor(animator); element && action)
    Readd(element->onOverByStateNameHash, action);
}

void AnimatorOverCallMgr::RemoveListener(engine::Animator* animator, const StateAction& action) {
  if (!animator) return;
  if (AnimatorCallElement* element = Find(KeyOf(*animator))) std::erase(element->onOverByStateNameHash, action);
}

void AnimatorOverCallMgr::CheckEvent(engine::Animator* animator, const std::string& c_InstanceID) {
  engine::GameObject* go = animator->gameObject();
  if (go->GetComponent<AnimatorOverCall>()) return;
  go->AddComponent<AnimatorOverCall>()->SetInstanceID(c_InstanceID);
  engine::AnimatorController* controller = animator->runtimeAnimatorController();
  if (!controller) return;
  c_clips = &controller->animationClips;
  const size_t count = c_clips->size();
  for (size_t i = 0; i < count; ++i) {
    engine::AnimationClip& clip = (*c_clips)[i];
    c_events = &clip.events;
    const bool marked = std::any_of(c_events->begin(), c_events->end(),
                                    [](const engine::AnimationEvent& e) { return e.functionName == kOverCall; });
    // A clip another animator's walk marked already keeps its one marker; the clips after it
    // still need theirs.
    if (marked) continue;
    engine::AnimationEvent end;
    end.functionName = kOverCall;
    end.time = clip.length;
    clip.AddEvent(end);
  }
  c_clips = nullptr;
  c_events = nullptr;
}

void AnimatorOverCallMgr::HandleEvent(const std::string& name) {
  if (AnimatorCallElement* element = Find(name)) element->DoOver();
}

void AnimatorOverCallMgr::RemoveHandleEvent(const std::string& name) { callManager.erase(name); }

void AnimatorOverCallMgr::AnimatorCallElement::DoOver() {
  // Copies: a callback may register or remove callbacks, or destroy the animator (and with it
  // this element).
  engine::Ref<engine::Animator> target = animator;
  std::weak_ptr<int> self = life_;
  if (!onOverByStateNameHash.empty()) {
    std::vector<StateAction> lasting = onOverByStateNameHash;
    for (int layer = 0; target && layer < target->layerCount(); ++layer) {
      const int state = target->GetCurrentAnimatorStateInfo(layer).shortNameHash;
      for (const StateAction& action : lasting)
        if (action && *action) (*action)(layer, state);
    }
  }
  if (!target || self.expired()) return;
  // The one-shot list is taken out before it runs: a Play chained from one of its callbacks adds
  // to the fresh list and is told at the next clip end.
  std::vector<OverAction> once = std::move(onOver);
  onOver.clear();
  for (const OverAction& action : once)
    if (action && *action) (*action)();
}
