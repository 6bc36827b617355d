#pragma once
// The registry behind play-and-call-back: per animator object, the one-shot callbacks told at the
// next end of any of its clips and the lasting ones told at every clip end which state each layer
// is in. Clip ends arrive as the "OverCall" animation event, which CheckEvent places at the end
// of every clip of the animator's controller, through the AnimatorOverCall on the object.
//
// A callback is a shared handle: registering the same handle twice holds it once.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
}  // namespace engine

class AnimatorOverCallMgr {
 public:
  static constexpr const char* kOverCall = "OverCall";

  using OverAction = std::shared_ptr<std::function<void()>>;
  // Told the layer index and the short-name id of the layer's current state.
  using StateAction = std::shared_ptr<std::function<void(int, int)>>;

  // The callbacks of one animator object.
  class AnimatorCallElement {
   public:
    engine::Ref<engine::Animator> animator;
    // Emptied each time they have run.
    std::vector<OverAction> onOver;
    // Kept until removed.
    std::vector<StateAction> onOverByStateNameHash;

    // The lasting callbacks for every layer, then the one-shot ones.
    void DoOver();

   private:
    // Gone with the element: a callback may drop the element (destroying the animator's object).
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
  };

  static AnimatorOverCallMgr* Instance();
  // Forgets every element; for tests, between engine runs.
  static void ResetForTests();

  // A one-shot callback for the next clip end of `animator`.
  void AddListener(engine::Animator* animator, const OverAction& action);
  // A lasting callback for every clip end of `animator`.
  void AddListener(engine::Animator* animator, const StateAction& action);
  void RemoveListener(engine::Animator* animator, const StateAction& action);
  // Gives the animator's object its AnimatorOverCall and the controller's clips their end marker.
  void CheckEvent(engine::Animator* animator, const std::string& c_InstanceID);
  void HandleEvent(const std::string& name);
  void RemoveHandleEvent(const std::string& name);

  // The key of an animator: the decimal instance id of its scene object.
  static std::string KeyOf(const engine::Animator& animator);
  // The element of the key, or nullptr.
  AnimatorCallElement* Find(const std::string& key);

 private:
  AnimatorCallElement* ElementFor(engine::Animator* animator);

  std::map<std::string, AnimatorCallElement> callManager;
  std::vector<engine::AnimationClip>* c_clips = nullptr;
  std::vector<engine::AnimationEvent>* c_events = nullptr;
};
