/*
 * Builds the shared table of hashed ids on first use and keeps a reference to it for later calls.
 * The constructor fills in all the ids, so they are ready as soon as the component exists, before
 * Awake runs.
 */
#include "effects/animator/animator_hash_ids.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace {

int Id(const char* name) { return engine::Animator::StringToHash(name); }
// The prefix already ends in a dot, so "Body Layer." and "aniIdle" hash as "Body Layer.aniIdle".
// These full-path ids differ from the short-name ids that AnimatorOverCallMgr passes to its
// lasting callbacks.
int Id(const char* layer, const char* state) { return engine::Animator::StringToHash(std::string(layer) + state); }

}  // namespace

AnimatorHashIDs* AnimatorHashIDs::instance() {
  // A destroyed table makes the reference test false, and the search below starts again.
  if (_instance) return _instance.Get();
  // The true argument includes inactive objects, so a table on a disabled object is found rather
  // than doubled.
  if (AnimatorHashIDs* found = engine::Object::FindObjectOfType<AnimatorHashIDs>(true)) {
    _instance = found;
    return found;
  }
  engine::GameObject* go = engine::GameObject::Find(kObjectName);
  // An object that has the name but no table is reused and gets the component.
  if (go == nullptr) go = engine::GameObject::Create(kObjectName);
  _instance = go->AddComponent<AnimatorHashIDs>();
  return _instance.Get();
}

AnimatorHashIDs::AnimatorHashIDs()
    : handLTakingBool(Id("isHandLTaking")),
      handRTakingBool(Id("isHandRTaking")),
      sittingBool(Id("isSitting")),
      eyesMiniBool(Id("isEyesMini")),
      mouthInt(Id("mouthEnumInt")),
      bodyInt(Id("aniBodyNum")),
      handLFloat(Id("handLBlendFloat")),
      handRFloat(Id("handRBlendFloat")),
      aniInFloat(Id("aniInFloat")),
      idleState(Id(bodyLayer, "aniIdle")),
      bodyInState(Id(bodyLayer, "aniIn")),
      show001State(Id(bodyLayer, "aniShow001")),
      show002State(Id(bodyLayer, "aniShow002")),
      show003State(Id(bodyLayer, "aniShow003")),
      dance001State(Id(bodyLayer, "aniDance001")),
      dance002State(Id(bodyLayer, "aniDance002")),
      dance003State(Id(bodyLayer, "aniDance003")),
      dance004State(Id(bodyLayer, "aniDance004")),
      flyState(Id(bodyLayer, "aniFly")),
      dragState(Id(bodyLayer, "aniDrag")),
      handRTakeState(Id(handRLayer, "aniRTake")),
      handLTakeState(Id(handLLayer, "aniLTake")),
      sitState(Id(legLayer, "aniSit")),
      eyesMiniState(Id(eyeLayer, "aniEyesMini")),
      eatState(Id(mouthLayer, "aniEat")),
      smileState(Id(mouthLayer, "aniSmile")),
      sleepState(Id(mouthLayer, "aniSleep")) {}

void AnimatorHashIDs::Awake() {
  // The table outlives every scene change.
  engine::Object::DontDestroyOnLoad(gameObject());
}
