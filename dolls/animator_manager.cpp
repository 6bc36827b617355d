/*
 * Draws one registered doll at random whenever the countdown runs out and has it blink, and gives
 * other code its shared lookups through one cached instance. Register pairs a doll's raw pointer
 * with a reference to its generator, and Update follows the pointer only while that reference is
 * alive. Awake ties the debug panel's actions to the static mouth events, and OnDestroy takes back
 * the handler that Awake added.
 */
#include "dolls/animator_manager.h"

#include <algorithm>

#include "dolls/animator_deployer.h"
#include "dolls/deployers_generator.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "flow/pages/debug/debug_buttons_panel.h"

// The scene is searched only while the cached reference is empty, which it is again after
// OnDestroy.
AnimatorManager* AnimatorManager::instance() {
  if (s_instance) return s_instance.Get();
  if (AnimatorManager* found = engine::Object::FindObjectOfType<AnimatorManager>(true)) {
    s_instance = found;
    return found;
  }
  engine::GameObject* go = engine::GameObject::Find(kObjectName);
  if (go == nullptr) go = engine::GameObject::Create(kObjectName);
  s_instance = go->AddComponent<AnimatorManager>();
  return s_instance.Get();
}

// The two tables order the keys differently: Laughing is 1 in fxKeys but 0 in fxListKeys, and
// EyesClosed, 9 in fxKeys, gives -1 when listKeys is set.
int AnimatorManager::IndexOf(std::string_view key, bool listKeys) {
  if (listKeys) {
    auto it = std::find(fxListKeys.begin(), fxListKeys.end(), key);
    return it == fxListKeys.end() ? -1 : static_cast<int>(it - fxListKeys.begin());
  }
  auto it = std::find(fxKeys.begin(), fxKeys.end(), key);
  return it == fxKeys.end() ? -1 : static_cast<int>(it - fxKeys.begin());
}

void AnimatorManager::CloseEmojiAni(engine::Animator* animator, std::vector<AnimParam>& params, const std::any& value) {
  if (animator != nullptr) {
    for (const AnimParam& p : params) {
      // std::any does not convert, so the held type must match exactly: an int 0 sets the type 3
      // parameters and leaves the floats and bools alone.
      if (p.type == 1 && value.type() == typeid(float)) animator->SetFloat(p.name, std::any_cast<float>(value));
      if (p.type == 3 && value.type() == typeid(int)) animator->SetInteger(p.name, std::any_cast<int>(value));
      if (p.type == 4 && value.type() == typeid(bool)) animator->SetBool(p.name, std::any_cast<bool>(value));
    }
  }
  params.clear();
}

void AnimatorManager::Awake() {
  if (!s_instance) s_instance = this;
  engine::Object::DontDestroyOnLoad(gameObject());
  onHandler_ = emojiAniOnAction.Add([] { isEmojiAnimationOff = false; });
  DebugButtonActions::emojiAniOffAction = [] { emojiAniOffAction.Invoke(); };
  DebugButtonActions::emojiAniOnAction = [] { emojiAniOnAction.Invoke(); };
}

void AnimatorManager::OnDestroy() {
  emojiAniOnAction.Remove(onHandler_);
  if (s_instance.Get() == this) s_instance.Reset();
}

std::vector<AnimatorDeployer*> AnimatorManager::AnimatorDeployers() const {
  std::vector<AnimatorDeployer*> list;
  for (const Entry& e : animatorDeployers) list.push_back(e.generator ? e.deployer : nullptr);
  return list;
}

bool AnimatorManager::IsRegistered(const AnimatorDeployer* deployer) const {
  return std::any_of(animatorDeployers.begin(), animatorDeployers.end(),
                     [deployer](const Entry& e) { return e.deployer == deployer; });
}

void AnimatorManager::Register(AnimatorDeployer* deployer) {
  if (deployer == nullptr || IsRegistered(deployer)) return;
  animatorDeployers.push_back({deployer, deployer->Generator()});
}

void AnimatorManager::Unregister(const AnimatorDeployer* deployer) {
  std::erase_if(animatorDeployers, [deployer](const Entry& e) { return e.deployer == deployer; });
}

void AnimatorManager::Update() {
  if (animatorDeployers.empty()) {
    // Keeps a full interval ready, so the first doll to register waits the whole 3 s.
    if (blinkCountDown != blinkInterval) blinkCountDown = blinkInterval;
    return;
  }
  blinkCountDown -= engine::Time::DeltaTime();
  if (blinkCountDown > 0.0f) return;
  // The overshoot is dropped: 0.1 s left minus a 0.5 s frame gives -0.4, and the countdown
  // restarts at 3, not 2.6.
  blinkCountDown = blinkInterval;
  const int i = engine::Random::Range(0, static_cast<int>(animatorDeployers.size()));
  Entry& drawn = animatorDeployers[static_cast<size_t>(i)];
  if (drawn.generator) {
    drawn.deployer->DoBlink();
  } else {
    // A doll destroyed without leaving: its turn passes and its entry goes.
    animatorDeployers.erase(animatorDeployers.begin() + i);
  }
}
