#pragma once
// The data of an animator state machine, shared by every animator that plays it: parameters,
// layers of states with their transitions and state callbacks, and the clips the states play.
// It loads from a JSON resource (Resources::Load<AnimatorController>) or is built in code; hand
// it to animators once it is complete.

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/json_fields.h"
#include "engine/core/scriptable_object.h"

namespace engine {

// The numbers are stored in content.
enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;

  // Animator::StringToHash of the name.
  int nameHash() const;

  template <class V>
  void VisitFields(V& v) {
    v("name", name);
    v("type", type);
    v("defaultFloat", defaultFloat);
    v("defaultInt", defaultInt);
    v("defaultBool", defaultBool);
  }
};

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

// One test on a parameter: If and IfNot for booleans and triggers, the others against the
// threshold for numbers (Equals and NotEqual for integers).
struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0.0f;

  template <class V>
  void VisitFields(V& v) {
    v("mode", mode);
    v("parameter", parameter);
    v("threshold", threshold);
  }
};

// Leaves for the destination once every condition holds and, with an exit time, once the state
// has played that far (in normalised time). The triggers it tests are used up when it is taken.
struct AnimatorStateTransition {
  std::string destinationState;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;
  float duration = 0.0f;  // seconds of cross-fade
  // For transitions from any state: whether one may lead into the state already playing.
  bool canTransitionToSelf = true;

  template <class V>
  void VisitFields(V& v) {
    v("destinationState", destinationState);
    v("conditions", conditions);
    v("hasExitTime", hasExitTime);
    v("exitTime", exitTime);
    v("duration", duration);
    v("canTransitionToSelf", canTransitionToSelf);
  }
};

// A state callback of a state: its registered type name and the values of its fields.
struct StateBehaviourData {
  std::string type;
  Json fields = Json::object();

  template <class V>
  void VisitFields(V& v) {
    v("type", type);
    v("fields", fields);
  }
};

// One clip of a blend state and the parameter value at which it plays alone.
struct BlendMotion {
  std::string clip;
  float threshold = 0.0f;

  template <class V>
  void VisitFields(V& v) {
    v("clip", clip);
    v("threshold", threshold);
  }
};

struct AnimatorState {
  std::string name;
  // The clip it plays (a name from the controller's clips); a state without one lasts 1 s.
  std::string clip;
  float speed = 1.0f;
  std::vector<AnimatorStateTransition> transitions;
  std::vector<StateBehaviourData> behaviours;
  // A blend state: with motions, the state plays all of them at once, weighted by where the float
  // `blendParameter` lies among their thresholds (the two neighbours share it linearly; below the
  // first or beyond the last, that one alone). It lasts 1 (its time is the motions' shared
  // normalised time) and moves on at the weighted pace of its motions, the sum of weight / clip
  // length, so that motions of different lengths keep in step. It raises no clip events.
  std::string blendParameter;
  std::vector<BlendMotion> blendMotions;

  template <class V>
  void VisitFields(V& v) {
    v("name", name);
    v("clip", clip);
    v("speed", speed);
    v("transitions", transitions);
    v("behaviours", behaviours);
    v("blendParameter", blendParameter);
    v("blendMotions", blendMotions);
  }
};

struct AnimatorControllerLayer {
  std::string name;
  float defaultWeight = 1.0f;
  // Where the layer starts; empty for its first state.
  std::string defaultState;
  std::vector<AnimatorState> states;
  // Tested before the playing state's own transitions.
  std::vector<AnimatorStateTransition> anyStateTransitions;

  template <class V>
  void VisitFields(V& v) {
    v("name", name);
    v("defaultWeight", defaultWeight);
    v("defaultState", defaultState);
    v("states", states);
    v("anyStateTransitions", anyStateTransitions);
  }
};

class AnimatorController : public ScriptableObject {
 public:
  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorControllerLayer> layers;
  // Every clip of the controller, in its own order.
  std::vector<AnimationClip> animationClips;

  // The first clip of that name; nullptr when none has it.
  AnimationClip* FindClip(std::string_view name);
  const AnimationClip* FindClip(std::string_view name) const;

  template <class V>
  void VisitFields(V& v) {
    v("parameters", parameters);
    v("layers", layers);
    v("animationClips", animationClips);
  }
};

// A JSON value held as it is (the fields of state callbacks).
template <>
struct JsonAdapter<Json> {
  static bool Read(const Json& j, Json& out) {
    out = j;
    return true;
  }
  static Json Write(const Json& value) { return value; }
};

}  // namespace engine
