#pragma once
// The animator component: plays the state machine of an AnimatorController on its object.
//
// Each frame, after Update and the routines' frame pass, every enabled animator on an active
// object advances each of its layers by the frame's scaled time times `speed`: a pending Play or
// CrossFade is applied, the playing state (and the one faded to) moves on and raises its clip's
// events, the state callbacks get their update, a finished cross-fade ends, and the first
// transition whose conditions hold is taken. A switch without cross-fade leaves the old state
// (OnStateExit) before entering the new one (OnStateEnter); a cross-fade enters the new state
// when it starts and leaves the old one when it ends. The first update enters the default states.
//
// Parameters and states are named by text or by id (StringToHash); a state by its name or its
// full path "<layer name>.<state name>".

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_state_info.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/mathf.h"

namespace engine {

// A clip a blend state plays and its share of the pose now.
struct AnimatorBlendWeight {
  std::string clip;
  float weight = 0.0f;
};

class Animator : public Behaviour {
 public:
  Animator();
  ~Animator() override;

  // The animator's id of a name: the CRC-32 (IEEE 802.3, as zlib computes it) of its UTF-8
  // bytes, read as a signed 32-bit number. Stable across runs and platforms.
  static int StringToHash(std::string_view name);

  AnimatorController* runtimeAnimatorController() const { return controller_.Get(); }
  // Starts over on the new controller: its parameters' defaults, its layers' default states.
  void SetRuntimeAnimatorController(AnimatorController* controller);
  // Multiplies the animator's time; 0 holds it.
  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  // Without it, an animator that is disabled (or whose object is deactivated) starts over when it
  // is enabled again; with it, it goes on where it was.
  bool keepAnimatorStateOnDisable() const { return keepAnimatorStateOnDisable_; }
  void SetKeepAnimatorStateOnDisable(bool keep) { keepAnimatorStateOnDisable_ = keep; }

  // ---- Parameters. A name or id no parameter has, or a parameter of another kind, is logged and
  // changes nothing (reads give 0 or false). GetBool also reads triggers.
  int parameterCount() const;
  std::vector<AnimatorControllerParameter> parameters() const;
  AnimatorControllerParameter GetParameter(int index) const;
  float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
  float GetFloat(int id) const;
  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
  void SetFloat(int id, float value);
  // Eases the parameter toward `value`: closes 1 - e^(-deltaTime / dampTime) of the gap.
  void SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    SetFloat(StringToHash(name), value, dampTime, deltaTime);
  }
  void SetFloat(int id, float value, float dampTime, float deltaTime);
  int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
  int GetInteger(int id) const;
  void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
  void SetInteger(int id, int value);
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  bool GetBool(int id) const;
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  void SetBool(int id, bool value);
  // A trigger stays set until a transition testing it is taken, or it is reset.
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int id);

  // ---- Layers.
  int layerCount() const;
  std::string GetLayerName(int layerIndex) const;
  // -1 when no layer has the name.
  int GetLayerIndex(std::string_view layerName) const;
  float GetLayerWeight(int layerIndex) const;
  void SetLayerWeight(int layerIndex, float weight);

  // ---- States.
  bool HasState(int layerIndex, int stateID) const;
  // Switches the layer (-1: the first layer that has the state) to the state at the next update,
  // from `normalizedTime`. Without a time, a state already playing goes on; another starts at 0.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = -Mathf::Infinity) {
    Play(StringToHash(stateName), layer, normalizedTime, stateName);
  }
  void Play(int stateNameHash, int layer = -1, float normalizedTime = -Mathf::Infinity) {
    Play(stateNameHash, layer, normalizedTime, {});
  }
  // The same with a cross-fade lasting `normalizedTransitionDuration` times the playing state's
  // length; the new state starts at `normalizedTimeOffset` (0 without one).
  void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                 float normalizedTimeOffset = -Mathf::Infinity) {
    CrossFade(StringToHash(stateName), normalizedTransitionDuration, layer, normalizedTimeOffset, stateName);
  }
  void CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer = -1,
                 float normalizedTimeOffset = -Mathf::Infinity) {
    CrossFade(stateNameHash, normalizedTransitionDuration, layer, normalizedTimeOffset, {});
  }
  // The state playing on the layer (during a cross-fade, the one faded from).
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
  // The state being faded to; an empty record when there is no cross-fade.
  AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex) const;
  bool IsInTransition(int layerIndex) const;
  // The name of the clip the layer's playing state plays (during a cross-fade, the one faded from)
  // and of the state faded to; empty without a state or clip.
  std::string GetCurrentClipName(int layerIndex) const;
  std::string GetNextClipName(int layerIndex) const;
  // Seconds the layer's playing state (or the one faded to) has played.
  float GetCurrentStateTime(int layerIndex) const;
  float GetNextStateTime(int layerIndex) const;
  // The clips the layer's playing state (or the one faded to) blends, by the blend parameter's
  // value now, with their weights (which sum to 1); empty when that state is no blend state.
  std::vector<AnimatorBlendWeight> GetCurrentBlendWeights(int layerIndex) const;
  std::vector<AnimatorBlendWeight> GetNextBlendWeights(int layerIndex) const;
  // How far the layer's cross-fade has gone, from 0 to 1; 0 without one.
  float GetTransitionProgress(int layerIndex) const;

  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void VisitFields(V& v) {
    v("runtimeAnimatorController", controller_);
    v("speed", speed_);
    v("keepAnimatorStateOnDisable", keepAnimatorStateOnDisable_);
  }

 private:
  struct ParameterValue;
  struct Condition;
  struct Transition;
  struct StateRun;
  struct LayerRun;
  struct Request;
  struct Runtime;
  enum class Call { Enter, Update, Exit };

  static void UpdateAll();

  // The runtime state of the controller set now, made when it is missing or stale; false
  // (logged) without a controller.
  bool Bound() const;
  void Bind();
  // The parameter of that id and kind (a trigger also serves a read of a boolean); nullptr
  // (logged) otherwise.
  ParameterValue* Parameter(int id, AnimatorControllerParameterType type, bool forReading) const;
  float StateLength(int layer, int state) const;
  std::string ClipName(int layer, int state) const;
  bool Holds(const Condition& condition) const;
  std::vector<AnimatorBlendWeight> BlendWeights(int layer, int state) const;
  // The normalised time a blend state moves on by in a second at its weights now.
  float BlendPace(int layer, int state) const;

  void Play(int hash, int layer, float normalizedTime, std::string_view name);
  void CrossFade(int hash, float duration, int layer, float offset, std::string_view name);
  bool FindState(int hash, int layer, std::string_view name, int* layerOut, int* stateOut) const;

  // One update of the layers by `dt`. Each step below returns false when a callback destroyed,
  // disabled or rebound the animator, which ends the update at once.
  void Advance(float dt);
  bool AdvanceLayer(int layer, float dt);
  bool Apply(int layer, const Request& request);
  bool SwitchTo(int layer, int state, float time);
  bool StartCrossFade(int layer, int state, float duration, float time);
  bool RunState(int layer, int state, float* time, float* lastEventTime, float dt);
  bool Dispatch(const AnimationEvent& event, uint64_t generation);
  bool TakeTransition(int layer);
  bool Notify(Call call, int layer, int state, float time);
  bool Still(uint64_t generation) const;
  AnimatorStateInfo Info(int layer, int state, float time) const;

  Ref<AnimatorController> controller_;
  float speed_ = 1.0f;
  bool keepAnimatorStateOnDisable_ = false;
  bool running_ = false;
  bool startOverOnEnable_ = false;
  uint64_t serial_;
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace engine
