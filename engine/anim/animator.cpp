/*
 * Plays an animator controller's state machines, one per layer. Binding turns the controller's
 * data into a Runtime where names have become indices and hashes, and which also holds the
 * parameter values, playing times and requests. Play and CrossFade just leave a request there;
 * UpdateAll, hooked in after the engine's update phase, later advances the enabled animators layer
 * by layer: request, events, behaviour updates, then transitions or the end of a fade. Callbacks
 * may rebind or disable the animator, so the functions that reach them return false once their run
 * is over, and callers must then stop at once.
 */
#include "engine/anim/animator.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {

namespace {

// Stands in for the length of a state without a clip and of a blend state, so their normalised
// time equals their raw time.
constexpr float kEmptyStateLength = 1.0f;
// Before a state's start: its events at time 0 are still to come.
constexpr float kNotStarted = -1.0f;
// The most cycles of a looping clip whose events one update raises.
constexpr int kMaxCyclesPerUpdate = 64;

// Numbers animators in creation order, from 1, so the running list can be kept in that order.
uint64_t NextSerial() {
  static uint64_t next = 0;
  return ++next;
}

// Every Bind takes a new number, so a changed generation shows that the runtime was replaced, even
// when the same controller was bound again.
uint64_t NextGeneration() {
  static uint64_t next = 0;
  return ++next;
}

// The animators that update, in creation order.
std::vector<Animator*>& Running() {
  // These are raw pointers, so an animator has to take itself out when it is disabled and when it
  // is destroyed.
  static std::vector<Animator*> running;
  return running;
}

// Runs user code for the animator. An exception is logged and goes no further, so one failing
// receiver or behaviour does not keep the others, or the other animators, from their turn.
template <class F>
void Guarded(const Animator* animator, const char* what, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error(Tagged("Animator", std::string(what) + " on '" + animator->Name() + "' threw: " + e.what()));
  } catch (...) {
    Log::Error(
        Tagged("Animator", std::string(what) + " on '" + animator->Name() + "' threw an unknown exception"));
  }
}

float StartOf(float time) { return time > 0.0f ? time : kNotStarted; }

}  // namespace

// The type decides which of the three values counts: f for a float, i for an int, b for a bool or
// a trigger.
struct Animator::ParameterValue {
  std::string name;
  int hash = 0;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float f = 0.0f;
  int i = 0;
  bool b = false;
};

struct Animator::Condition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  int parameter = -1;  // index into the parameters; -1 when the controller has none of that name
  float threshold = 0.0f;
};

// A way out of a state, or out of any state of the layer. The destination is an index into the
// same layer's states; Bind stores no transition whose destination it could not find.
struct Animator::Transition {
  int destination = -1;
  std::vector<Condition> conditions;
  bool hasExitTime = false;
  // Compared with the normalised time, which goes on growing past 1: 1.5 on a looping clip is the
  // middle of its second cycle.
  float exitTime = 1.0f;
  // In seconds, unlike a Request's duration, which is a share of the current state's length.
  float duration = 0.0f;
  bool canTransitionToSelf = true;
};

// A state as this animator runs it. The behaviours are created anew by each Bind and belong to
// this runtime, so they can keep data of their own between calls and lose it when the animator is
// bound again.
struct Animator::StateRun {
  int fullPathHash = 0;
  int shortNameHash = 0;
  // An index into the controller's clips, -1 for none. The clip itself is looked up at each use,
  // so events added to it later are raised too.
  int clip = -1;
  float speed = 1.0f;
  std::vector<Transition> transitions;
  std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;
  // A blend state's parameter (an index; -1 when missing) and motions (clip index, threshold) by
  // threshold.
  bool blend = false;
  int blendParameter = -1;
  std::vector<std::pair<int, float>> motions;
};

struct Animator::Request {
  int state = -1;
  float normalizedTime = 0.0f;  // not finite: none given
  bool crossFade = false;
  float duration = 0.0f;  // normalised, for a cross-fade
};

// The playing position of one layer. current is -1 just for a layer without states; next is -1
// except during a cross-fade, in which both states keep running and current stays the old one
// until the fade ends.
struct Animator::LayerRun {
  std::string name;
  float weight = 1.0f;
  std::vector<StateRun> states;
  std::vector<Transition> anyState;
  int current = -1;
  float time = 0.0f;  // seconds played in the current state
  float lastEventTime = kNotStarted;
  // Binding makes no callbacks; this stays false until the first update has told the starting
  // state that it was entered.
  bool entered = false;
  int next = -1;  // the state faded to
  float nextTime = 0.0f;
  float nextLastEventTime = kNotStarted;
  float fadeDuration = 0.0f;
  float fadeElapsed = 0.0f;
  // There is one slot, so a second Play or CrossFade before the next update replaces the first.
  std::optional<Request> pending;
};

struct Animator::Runtime {
  ObjectHandle controller;
  uint64_t generation = 0;
  std::vector<ParameterValue> parameters;
  std::vector<LayerRun> layers;
};

// CRC-32 of the name's bytes, reinterpreted as a signed int, so a valid id may be negative.
// Parameters, states and full state paths (layer name, a dot, state name) are all hashed this way.
int Animator::StringToHash(std::string_view name) {
  uLong crc = crc32(0L, Z_NULL, 0);
  crc = crc32(crc, reinterpret_cast<const Bytef*>(name.data()), static_cast<uInt>(name.size()));
  return static_cast<int>(static_cast<uint32_t>(crc));
}

Animator::Animator() : serial_(NextSerial()) {
  // The initialiser of a function's static runs once, so the hook is added with the first animator
  // created and not again for later ones.
  static const bool hooked = (Engine::AddPhaseHook(Engine::Phase::AfterUpdate, &Animator::UpdateAll), true);
  (void)hooked;
}

Animator::~Animator() {
  std::vector<Animator*>& running = Running();
  running.erase(std::remove(running.begin(), running.end(), this), running.end());
}

// ---- Binding ----------------------------------------------------------------------------------

void Animator::SetRuntimeAnimatorController(AnimatorController* controller) {
  // The old run is dropped without exit calls to its states, and its parameter values and pending
  // requests go with it, even if the same controller is set again. Binding right away lets the
  // caller see any errors in the data here rather than at the first update.
  controller_ = controller;
  runtime_.reset();
  if (controller) Bind();
}

// Binds on demand, so the queries and setters that go through it work before the first update. The
// runtime is treated as a cache of the controller, hence the casts in a const method: it is
// dropped when the controller is gone and rebuilt when it belongs to another one.
bool Animator::Bound() const {
  AnimatorController* controller = controller_.Get();
  if (!controller) {
    const_cast<Animator*>(this)->runtime_.reset();
    return false;
  }
  if (!runtime_ || runtime_->controller != controller->Handle()) const_cast<Animator*>(this)->Bind();
  return true;
}

// Builds the new runtime on the side and puts it in place at the very end. Parameters come first
// because transitions and blend states refer to them by index. Later changes to the controller's
// states, transitions or parameter list are not noticed until the next Bind.
void Animator::Bind() {
  const AnimatorController* controller = controller_.Get();
  if (!controller) {
    runtime_.reset();
    return;
  }
  auto runtime = std::make_unique<Runtime>();
  runtime->controller = controller->Handle();
  runtime->generation = NextGeneration();
  for (const AnimatorControllerParameter& p : controller->parameters) {
    ParameterValue value;
    value.name = p.name;
    value.hash = StringToHash(p.name);
    value.type = p.type;
    value.f = p.defaultFloat;
    value.i = p.defaultInt;
    // A trigger starts unset, whatever default the data gives it.
    value.b = p.type == AnimatorControllerParameterType::Bool && p.defaultBool;
    runtime->parameters.push_back(std::move(value));
  }
  // A missing parameter gives -1, and Holds refuses such a condition, so the transition is kept
  // but cannot be taken.
  auto parameterIndex = [&](const std::string& name) {
    for (size_t i = 0; i < runtime->parameters.size(); ++i)
      if (runtime->parameters[i].name == name) return static_cast<int>(i);
    Log::Error(Tagged("Animator",
                      "a transition tests the parameter '" + name + "', which the controller does not have"));
    return -1;
  };
  for (const AnimatorControllerLayer& layer : controller->layers) {
    LayerRun run;
    run.name = layer.name;
    run.weight = layer.defaultWeight;
    auto stateIndex = [&layer](const std::string& name) {
      for (size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].name == name) return static_cast<int>(i);
      return -1;
    };
    // Turns the names in a transition into indices. One that leads nowhere is logged and left out,
    // so the update can use a destination without checking it.
    auto resolve = [&](const AnimatorStateTransition& data, std::vector<Transition>& out) {
      Transition t;
      t.destination = stateIndex(data.destinationState);
      if (t.destination < 0) {
        Log::Error(Tagged("Animator", "layer '" + layer.name + "' has no state '" + data.destinationState +
                                          "' for a transition to lead to"));
        return;
      }
      for (const AnimatorCondition& c : data.conditions)
        t.conditions.push_back({c.mode, parameterIndex(c.parameter), c.threshold});
      t.hasExitTime = data.hasExitTime;
      t.exitTime = data.exitTime;
      t.duration = data.duration;
      t.canTransitionToSelf = data.canTransitionToSelf;
      out.push_back(std::move(t));
    };
    for (const AnimatorState& state : layer.states) {
      StateRun s;
      s.fullPathHash = StringToHash(layer.name + "." + state.name);
      s.shortNameHash = StringToHash(state.name);
      s.speed = state.speed;
      if (!state.clip.empty()) {
        for (size_t i = 0; i < controller->animationClips.size() && s.clip < 0; ++i)
          if (controller->animationClips[i].name == state.clip) s.clip = static_cast<int>(i);
        // The state is kept: it plays as an empty one of length 1 and still gets its callbacks and
        // transitions.
        if (s.clip < 0)
          Log::Warning(
              Tagged("Animator", "state '" + state.name + "' plays the missing clip '" + state.clip + "'"));
      }
      if (!state.blendMotions.empty()) {
        s.blend = true;
        for (size_t i = 0; i < runtime->parameters.size(); ++i)
          if (runtime->parameters[i].name == state.blendParameter &&
              runtime->parameters[i].type == AnimatorControllerParameterType::Float)
            s.blendParameter = static_cast<int>(i);
        if (s.blendParameter < 0)
          Log::Error(Tagged("Animator", "blend state '" + state.name + "' reads the missing float '" +
                                            state.blendParameter + "'; it plays its first motion"));
        for (const BlendMotion& m : state.blendMotions) {
          int clip = -1;
          for (size_t i = 0; i < controller->animationClips.size() && clip < 0; ++i)
            if (controller->animationClips[i].name == m.clip) clip = static_cast<int>(i);
          if (clip < 0)
            Log::Warning(Tagged("Animator", "blend state '" + state.name + "' blends the missing clip '" + m.clip + "'"));
          else
            s.motions.emplace_back(clip, m.threshold);
        }
        // BlendWeights walks the motions upwards by threshold and needs this order; the stable
        // sort leaves motions of equal threshold as the data lists them.
        std::stable_sort(s.motions.begin(), s.motions.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
      }
      for (const AnimatorStateTransition& t : state.transitions) resolve(t, s.transitions);
      for (const StateBehaviourData& b : state.behaviours)
        if (auto behaviour = StateMachineBehaviourRegistry::Create(b.type, b.fields))
          s.behaviours.push_back(std::move(behaviour));
      run.states.push_back(std::move(s));
    }
    for (const AnimatorStateTransition& t : layer.anyStateTransitions) resolve(t, run.anyState);
    if (!layer.states.empty()) {
      // An unnamed default means the first state. A layer without states never gets here and keeps
      // current at -1, which AdvanceLayer takes as nothing to do.
      run.current = layer.defaultState.empty() ? 0 : stateIndex(layer.defaultState);
      if (run.current < 0) {
        Log::Error(Tagged("Animator", "layer '" + layer.name + "' starts in the missing state '" +
                                          layer.defaultState + "'; it starts in its first state"));
        run.current = 0;
      }
    }
    runtime->layers.push_back(std::move(run));
  }
  runtime_ = std::move(runtime);
}

// ---- Parameters -------------------------------------------------------------------------------

Animator::ParameterValue* Animator::Parameter(int id, AnimatorControllerParameterType type,
                                              bool forReading) const {
  // Shared by the getters and setters. On any failure it logs and returns null, upon which getters
  // give 0 or false and setters do nothing.
  if (!Bound()) {
    Log::Warning(Tagged("Animator", "'" + Name() + "' has no controller"));
    return nullptr;
  }
  for (ParameterValue& p : runtime_->parameters) {
    if (p.hash != id) continue;
    // The kind has to match, with one exception: GetBool may read a trigger to see whether it is
    // set, whereas SetBool on a trigger is refused.
    if (p.type == type || (forReading && type == AnimatorControllerParameterType::Bool &&
                           p.type == AnimatorControllerParameterType::Trigger))
      return &p;
    Log::Error(Tagged("Animator", "parameter '" + p.name + "' of '" + Name() + "' is of another kind"));
    return nullptr;
  }
  Log::Warning(Tagged("Animator", "'" + Name() + "' has no parameter of id " + std::to_string(id)));
  return nullptr;
}

int Animator::parameterCount() const { return Bound() ? static_cast<int>(runtime_->parameters.size()) : 0; }

// These are the controller's definitions with their defaults, not the values this animator
// currently holds.
std::vector<AnimatorControllerParameter> Animator::parameters() const {
  const AnimatorController* controller = controller_.Get();
  return controller ? controller->parameters : std::vector<AnimatorControllerParameter>{};
}

AnimatorControllerParameter Animator::GetParameter(int index) const {
  std::vector<AnimatorControllerParameter> all = parameters();
  if (index < 0 || index >= static_cast<int>(all.size())) {
    Log::Error(Tagged("Animator", "'" + Name() + "' has no parameter " + std::to_string(index)));
    return {};
  }
  return all[static_cast<size_t>(index)];
}

float Animator::GetFloat(int id) const {
  ParameterValue* p = Parameter(id, AnimatorControllerParameterType::Float, true);
  return p ? p->f : 0.0f;
}

void Animator::SetFloat(int id, float value) {
  if (ParameterValue* p = Parameter(id, AnimatorControllerParameterType::Float, false)) p->f = value;
}

// Moves the value towards the target by the share 1 - e^(-deltaTime / dampTime). From 0 towards 1
// with both times 0.1, one call gives about 0.63 and a second about 0.86. Because the approach is
// exponential, many small steps end where one large step would. A negative deltaTime counts as 0
// and changes nothing.
void Animator::SetFloat(int id, float value, float dampTime, float deltaTime) {
  ParameterValue* p = Parameter(id, AnimatorControllerParameterType::Float, false);
  if (!p) return;
  if (dampTime <= 0.0f) {
    p->f = value;
    return;
  }
  p->f += (value - p->f) * (1.0f - std::exp(-std::max(0.0f, deltaTime) / dampTime));
}

int Animator::GetInteger(int id) const {
  ParameterValue* p = Parameter(id, AnimatorControllerParameterType::Int, true);
  return p ? p->i : 0;
}

void Animator::SetInteger(int id, int value) {
  if (ParameterValue* p = Parameter(id, AnimatorControllerParameterType::Int, false)) p->i = value;
}

bool Animator::GetBool(int id) const {
  ParameterValue* p = Parameter(id, AnimatorControllerParameterType::Bool, true);
  return p && p->b;
}

void Animator::SetBool(int id, bool value) {
  if (ParameterValue* p = Parameter(id, AnimatorControllerParameterType::Bool, false)) p->b = value;
}

// The trigger stays set from update to update until a transition that tests it is taken or
// ResetTrigger clears it.
void Animator::SetTrigger(int id) {
  if (ParameterValue* p = Parameter(id, AnimatorControllerParameterType::Trigger, false)) p->b = true;
}

void Animator::ResetTrigger(int id) {
  if (ParameterValue* p = Parameter(id, AnimatorControllerParameterType::Trigger, false)) p->b = false;
}

// ---- Layers -----------------------------------------------------------------------------------

int Animator::layerCount() const { return Bound() ? static_cast<int>(runtime_->layers.size()) : 0; }

std::string Animator::GetLayerName(int layerIndex) const {
  // layerCount binds if needed and gives 0 without a controller, so an index that passes this test
  // also proves that runtime_ exists. The other layer queries lean on the same check.
  if (layerIndex < 0 || layerIndex >= layerCount()) return {};
  return runtime_->layers[static_cast<size_t>(layerIndex)].name;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
  for (int i = 0; i < layerCount(); ++i)
    if (runtime_->layers[static_cast<size_t>(i)].name == layerName) return i;
  return -1;
}

float Animator::GetLayerWeight(int layerIndex) const {
  if (layerIndex < 0 || layerIndex >= layerCount()) return 0.0f;
  return runtime_->layers[static_cast<size_t>(layerIndex)].weight;
}

// The weight is kept as given, without a limit. The update does not read it, so a layer of weight
// 0 still advances, raises events and calls its behaviours.
void Animator::SetLayerWeight(int layerIndex, float weight) {
  ENGINE_FAIL_COND_MSG(layerIndex < 0 || layerIndex >= layerCount(),
                       Tagged("Animator", "'" + Name() + "' has no layer " + std::to_string(layerIndex)));
  runtime_->layers[static_cast<size_t>(layerIndex)].weight = weight;
}

// ---- States -----------------------------------------------------------------------------------

bool Animator::HasState(int layerIndex, int stateID) const {
  if (layerIndex < 0 || layerIndex >= layerCount()) return false;
  for (const StateRun& s : runtime_->layers[static_cast<size_t>(layerIndex)].states)
    if (s.fullPathHash == stateID || s.shortNameHash == stateID) return true;
  return false;
}

// Finds a state by the hash of its short name or its full path. Layer -1 searches all layers in
// order and takes the first match; the outputs are written just on success. The name serves the
// error message alone.
bool Animator::FindState(int hash, int layer, std::string_view name, int* layerOut, int* stateOut) const {
  std::string what = name.empty() ? "of id " + std::to_string(hash) : "'" + std::string(name) + "'";
  if (!Bound()) {
    Log::Error(Tagged("Animator", "'" + Name() + "' has no controller to play the state " + what));
    return false;
  }
  int count = static_cast<int>(runtime_->layers.size());
  if (layer < -1 || layer >= count) {
    Log::Error(Tagged("Animator", "'" + Name() + "' has no layer " + std::to_string(layer)));
    return false;
  }
  for (int l = layer < 0 ? 0 : layer; l < (layer < 0 ? count : layer + 1); ++l) {
    const std::vector<StateRun>& states = runtime_->layers[static_cast<size_t>(l)].states;
    for (size_t s = 0; s < states.size(); ++s)
      if (states[s].fullPathHash == hash || states[s].shortNameHash == hash) {
        *layerOut = l;
        *stateOut = static_cast<int>(s);
        return true;
      }
  }
  Log::Error(Tagged("Animator", "'" + Name() + "' has no state " + what));
  return false;
}

// Leaves a request for the next update, so no state callback runs inside the caller. A time that
// is not finite means that none was given.
void Animator::Play(int hash, int layer, float normalizedTime, std::string_view name) {
  int l = 0, s = 0;
  if (!FindState(hash, layer, name, &l, &s)) return;
  runtime_->layers[static_cast<size_t>(l)].pending = Request{s, normalizedTime, false, 0.0f};
}

void Animator::CrossFade(int hash, float duration, int layer, float offset, std::string_view name) {
  int l = 0, s = 0;
  if (!FindState(hash, layer, name, &l, &s)) return;
  runtime_->layers[static_cast<size_t>(l)].pending = Request{s, offset, true, duration};
}

// In seconds for a state with a clip. A blend state counts whole cycles instead of seconds, so its
// length is 1.
float Animator::StateLength(int layer, int state) const {
  const StateRun& s = runtime_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
  const AnimatorController* controller = controller_.Get();
  if (s.blend || s.clip < 0 || !controller || s.clip >= static_cast<int>(controller->animationClips.size()))
    return kEmptyStateLength;
  return std::max(0.0f, controller->animationClips[static_cast<size_t>(s.clip)].length);
}

// Describes a state at the given time; a negative state gives the default info. The normalised
// time is not wrapped: 3 seconds into a looping clip of 2 is 1.5.
AnimatorStateInfo Animator::Info(int layer, int state, float time) const {
  AnimatorStateInfo info;
  if (state < 0) return info;
  const StateRun& s = runtime_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
  info.fullPathHash = s.fullPathHash;
  info.shortNameHash = s.shortNameHash;
  info.length = StateLength(layer, state);
  // A clip of no length is over as soon as it starts.
  info.normalizedTime = info.length > 0.0f ? time / info.length : 1.0f;
  info.speed = s.speed;
  const AnimatorController* controller = controller_.Get();
  info.loop = s.clip >= 0 && controller && controller->animationClips[static_cast<size_t>(s.clip)].loop;
  // A blend state counts as looping as soon as one of its motions loops.
  if (s.blend && controller)
    for (const auto& [clip, threshold] : s.motions) info.loop = info.loop || controller->animationClips[static_cast<size_t>(clip)].loop;
  return info;
}

// Shares the weight between the two motions whose thresholds enclose the parameter; the weights
// add up to 1. With thresholds 0 and 1 and a value of 0.25, upper stops at 1, share is 0.25, and
// the motions get 0.75 and 0.25. Outside the thresholds, the nearest end motion gets everything.
std::vector<AnimatorBlendWeight> Animator::BlendWeights(int layer, int state) const {
  std::vector<AnimatorBlendWeight> weights;
  const AnimatorController* controller = controller_.Get();
  if (state < 0 || !controller) return weights;
  const StateRun& s = runtime_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
  if (s.motions.empty()) return weights;
  auto name = [&](size_t motion) { return controller->animationClips[static_cast<size_t>(s.motions[motion].first)].name; };
  // Without its parameter the state reads minus infinity, which leads to the first motion, as the
  // error logged by Bind says.
  float value = s.blendParameter >= 0 ? runtime_->parameters[static_cast<size_t>(s.blendParameter)].f : -Mathf::Infinity;
  size_t upper = 0;
  while (upper < s.motions.size() && s.motions[upper].second < value) ++upper;
  // A value that is not finite takes the first motion, even plus infinity, for which upper has run
  // to the end.
  if (upper == 0 || upper == s.motions.size() || !std::isfinite(value)) {
    weights.push_back({name(upper == 0 || !std::isfinite(value) ? 0 : s.motions.size() - 1), 1.0f});
    return weights;
  }
  float low = s.motions[upper - 1].second, high = s.motions[upper].second;
  float share = high > low ? std::clamp((value - low) / (high - low), 0.0f, 1.0f) : 1.0f;
  // A value equal to the upper threshold makes share 1, so the lower motion is left out instead of
  // being listed with weight 0.
  if (share < 1.0f) weights.push_back({name(upper - 1), 1.0f - share});
  if (share > 0.0f) weights.push_back({name(upper), share});
  return weights;
}

// Cycles per second of the blend: the clips' own rates, averaged by weight. Half of a 1 second
// clip and half of a 2 second clip give 0.5 / 1 + 0.5 / 2 = 0.75. Clips without length add
// nothing, and a pace of 0 makes the state's time stand still.
float Animator::BlendPace(int layer, int state) const {
  const AnimatorController* controller = controller_.Get();
  float pace = 0.0f;
  for (const AnimatorBlendWeight& w : BlendWeights(layer, state)) {
    const AnimationClip* clip = controller->FindClip(w.clip);
    if (clip && clip->length > 0.0f) pace += w.weight / clip->length;
  }
  return pace;
}

std::vector<AnimatorBlendWeight> Animator::GetCurrentBlendWeights(int layerIndex) const {
  if (layerIndex < 0 || layerIndex >= layerCount()) return {};
  return BlendWeights(layerIndex, runtime_->layers[static_cast<size_t>(layerIndex)].current);
}

std::vector<AnimatorBlendWeight> Animator::GetNextBlendWeights(int layerIndex) const {
  if (layerIndex < 0 || layerIndex >= layerCount()) return {};
  return BlendWeights(layerIndex, runtime_->layers[static_cast<size_t>(layerIndex)].next);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
  if (layerIndex < 0 || layerIndex >= layerCount()) {
    Log::Error(Tagged("Animator", "'" + Name() + "' has no layer " + std::to_string(layerIndex)));
    return {};
  }
  const LayerRun& l = runtime_->layers[static_cast<size_t>(layerIndex)];
  return Info(layerIndex, l.current, l.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layerIndex) const {
  if (layerIndex < 0 || layerIndex >= layerCount()) return {};
  const LayerRun& l = runtime_->layers[static_cast<size_t>(layerIndex)];
  return l.next >= 0 ? Info(layerIndex, l.next, l.nextTime) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layerIndex) const {
  if (layerIndex < 0 || layerIndex >= layerCount()) return false;
  return runtime_->layers[static_cast<size_t>(layerIndex)].next >= 0;
}

std::string Animator::ClipName(int layer, int state) const {
  const AnimatorController* controller = controller_.Get();
  if (state < 0 || !controller) return {};
  const StateRun& s = runtime_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
  if (s.clip < 0 || s.clip >= static_cast<int>(controller->animationClips.size())) return {};
  return controller->animationClips[static_cast<size_t>(s.clip)].name;
}

std::string Animator::GetCurrentClipName(int layerIndex) const {
  if (layerIndex < 0 || layerIndex >= layerCount()) return {};
  return ClipName(layerIndex, runtime_->layers[static_cast<size_t>(layerIndex)].current);
}

std::string Animator::GetNextClipName(int layerIndex) const {
  if (layerIndex < 0 || layerIndex >= layerCount()) return {};
  return ClipName(layerIndex, runtime_->layers[static_cast<size_t>(layerIndex)].next);
}

// In a blend state this counts cycles rather than seconds, because RunState scales its steps by
// BlendPace.
float Animator::GetCurrentStateTime(int layerIndex) const {
  if (layerIndex < 0 || layerIndex >= layerCount()) return 0.0f;
  return runtime_->layers[static_cast<size_t>(layerIndex)].time;
}

float Animator::GetNextStateTime(int layerIndex) const {
  if (layerIndex < 0 || layerIndex >= layerCount()) return 0.0f;
  const LayerRun& l = runtime_->layers[static_cast<size_t>(layerIndex)];
  return l.next >= 0 ? l.nextTime : 0.0f;
}

// 0 outside a cross-fade; 0.1 seconds into a fade of 0.4 it is 0.25.
float Animator::GetTransitionProgress(int layerIndex) const {
  if (layerIndex < 0 || layerIndex >= layerCount()) return 0.0f;
  const LayerRun& l = runtime_->layers[static_cast<size_t>(layerIndex)];
  if (l.next < 0) return 0.0f;
  return l.fadeDuration > 0.0f ? std::clamp(l.fadeElapsed / l.fadeDuration, 0.0f, 1.0f) : 1.0f;
}

// ---- Enabling ---------------------------------------------------------------------------------

void Animator::OnEnable() {
  running_ = true;
  std::vector<Animator*>& running = Running();
  // Inserting by serial keeps creation order however often animators are switched off and on: with
  // 1 and 3 running, 2 goes back between them.
  auto at = std::upper_bound(running.begin(), running.end(), serial_,
                             [](uint64_t serial, const Animator* a) { return serial < a->serial_; });
  running.insert(at, this);
  // Binding again resets parameters, times and requests, so values set while the animator was
  // disabled are lost here too.
  if (startOverOnEnable_) {
    startOverOnEnable_ = false;
    if (runtime_) Bind();
  }
}

// The runtime is just marked for starting over, not dropped, so the animator can still be queried
// while disabled.
void Animator::OnDisable() {
  running_ = false;
  std::vector<Animator*>& running = Running();
  running.erase(std::remove(running.begin(), running.end(), this), running.end());
  if (!keepAnimatorStateOnDisable_) startOverOnEnable_ = true;
}

// ---- The update -------------------------------------------------------------------------------

void Animator::UpdateAll() {
  if (Running().empty()) return;
  // The snapshot's buffer is kept from frame to frame; a nested update (from user code) takes an
  // empty one of its own.
  static std::vector<std::pair<Animator*, ObjectHandle>> spare;
  std::vector<std::pair<Animator*, ObjectHandle>> animators = std::move(spare);
  animators.clear();
  // User code may enable, disable or destroy animators during the pass and so change the running
  // list; the loop goes over this copy instead. An animator enabled meanwhile has its first turn
  // in the next pass.
  for (Animator* a : Running()) animators.emplace_back(a, a->Handle());
  float dt = Time::DeltaTime();
  detail::UserCodeScope scope;
  // The handle is asked first, since the plain pointer may no longer point to a living animator.
  for (auto [animator, handle] : animators)
    if (handle.IsAlive() && animator->running_) animator->Advance(dt * animator->speed_);
  animators.clear();
  if (animators.capacity() > spare.capacity()) spare = std::move(animators);
}

// Tells whether the run that made a callback is still in force: the animator alive and enabled,
// the runtime not replaced, the controller the same. After a false, references into the old
// runtime must not be used.
bool Animator::Still(uint64_t generation) const {
  const AnimatorController* controller = controller_.Get();
  return IsAlive() && running_ && runtime_ && runtime_->generation == generation && controller &&
         runtime_->controller == controller->Handle();
}

void Animator::Advance(float dt) {
  if (!Bound()) return;
  // A false from one layer ends the animator's whole update, since the remaining layers belong to
  // the run that is over.
  for (size_t l = 0; l < runtime_->layers.size(); ++l)
    if (!AdvanceLayer(static_cast<int>(l), dt)) return;
}

bool Animator::AdvanceLayer(int layer, float dt) {
  LayerRun& l = runtime_->layers[static_cast<size_t>(layer)];
  if (l.current < 0) return true;
  // This comes before any request, so a Play made ahead of the first update still gives the
  // starting state its enter call, then its exit call, and then enters the requested state.
  if (!l.entered) {
    l.entered = true;
    if (!Notify(Call::Enter, layer, l.current, l.time)) return false;
  }
  if (l.pending) {
    Request request = *l.pending;
    // The slot is emptied before the request is applied, so that a request made by a callback
    // during Apply is kept for the next update instead of being wiped.
    l.pending.reset();
    if (!Apply(layer, request)) return false;
  }
  // Time moves and events are raised before the update calls, so behaviours see the new time. A
  // state just switched to by a request already gets this step.
  if (!RunState(layer, l.current, &l.time, &l.lastEventTime, dt)) return false;
  if (l.next >= 0) {
    if (!RunState(layer, l.next, &l.nextTime, &l.nextLastEventTime, dt)) return false;
    // The absolute value lets a fade finish even when the animator runs backwards.
    l.fadeElapsed += std::fabs(dt);
  }
  if (!Notify(Call::Update, layer, l.current, l.time)) return false;
  if (l.next >= 0 && !Notify(Call::Update, layer, l.next, l.nextTime)) return false;
  // Transitions are looked for just outside a fade; until it ends, Play and CrossFade alone can
  // change its course.
  if (l.next < 0) return TakeTransition(layer);
  if (l.fadeElapsed < l.fadeDuration) return true;
  // The layer is moved on before the exit call, so a behaviour asking about the layer finds the
  // new state as current. That state had its enter call when the fade began and gets no second
  // one.
  int old = l.current;
  float oldTime = l.time;
  l.current = l.next;
  l.time = l.nextTime;
  l.lastEventTime = l.nextLastEventTime;
  l.next = -1;
  return Notify(Call::Exit, layer, old, oldTime);
}

bool Animator::Apply(int layer, const Request& request) {
  LayerRun& l = runtime_->layers[static_cast<size_t>(layer)];
  bool timeGiven = std::isfinite(request.normalizedTime);
  // Without a time, asking for the state already playing changes nothing.
  if (request.state == l.current && l.next < 0 && !timeGiven) return true;
  // Turns shares into seconds: a start of 0.5 in a 2 second state is 1 second in. A fade's
  // duration is measured by the current state instead, so 0.25 while a 4 second clip plays lasts 1
  // second.
  float start = timeGiven ? request.normalizedTime * StateLength(layer, request.state) : 0.0f;
  if (!request.crossFade) return SwitchTo(layer, request.state, start);
  float duration = std::max(0.0f, request.duration) * StateLength(layer, l.current);
  return StartCrossFade(layer, request.state, duration, start);
}

// Changes state at once. All fields are set before the callbacks, which therefore find the new
// state in place. Switching to the state already playing restarts it, with both an exit and an
// enter call.
bool Animator::SwitchTo(int layer, int state, float time) {
  LayerRun& l = runtime_->layers[static_cast<size_t>(layer)];
  if (l.next >= 0) {
    // A cross-fade cut short leaves the state it was fading to.
    int dropped = l.next;
    l.next = -1;
    if (!Notify(Call::Exit, layer, dropped, l.nextTime)) return false;
  }
  int old = l.current;
  float oldTime = l.time;
  l.current = state;
  l.time = time;
  l.lastEventTime = StartOf(time);
  // If the exit call ends the run, the enter call is left out.
  return Notify(Call::Exit, layer, old, oldTime) && Notify(Call::Enter, layer, state, time);
}

// Enters the new state now and leaves the old one running; its exit call comes when AdvanceLayer
// sees the fade through. A duration of 0 or less is a plain switch. A fade already under way is
// dropped first, and the state it led to gets its exit call.
bool Animator::StartCrossFade(int layer, int state, float duration, float time) {
  if (duration <= 0.0f) return SwitchTo(layer, state, time);
  LayerRun& l = runtime_->layers[static_cast<size_t>(layer)];
  if (l.next >= 0) {
    int dropped = l.next;
    l.next = -1;
    if (!Notify(Call::Exit, layer, dropped, l.nextTime)) return false;
  }
  l.next = state;
  l.nextTime = time;
  l.nextLastEventTime = StartOf(time);
  l.fadeDuration = duration;
  l.fadeElapsed = 0.0f;
  return Notify(Call::Enter, layer, state, time);
}

// A condition holds just for a parameter of a fitting kind: If and IfNot for bools and triggers,
// Greater and Less for numbers, Equals and NotEqual for ints alone. A mismatch gives false, so
// even NotEqual on a float does not hold.
bool Animator::Holds(const Condition& c) const {
  if (c.parameter < 0) return false;
  const ParameterValue& p = runtime_->parameters[static_cast<size_t>(c.parameter)];
  bool isNumber =
      p.type == AnimatorControllerParameterType::Float || p.type == AnimatorControllerParameterType::Int;
  float number = p.type == AnimatorControllerParameterType::Int ? static_cast<float>(p.i) : p.f;
  switch (c.mode) {
    case AnimatorConditionMode::If:
      return !isNumber && p.b;
    case AnimatorConditionMode::IfNot:
      return !isNumber && !p.b;
    case AnimatorConditionMode::Greater:
      return isNumber && number > c.threshold;
    case AnimatorConditionMode::Less:
      return isNumber && number < c.threshold;
    case AnimatorConditionMode::Equals:
      return p.type == AnimatorControllerParameterType::Int && number == c.threshold;
    case AnimatorConditionMode::NotEqual:
      return p.type == AnimatorControllerParameterType::Int && number != c.threshold;
  }
  return false;
}

// Takes the first transition that passes, those from any state before the current state's own,
// each in listed order. One without conditions or exit time passes at once, as all_of is true for
// an empty list.
bool Animator::TakeTransition(int layer) {
  LayerRun& l = runtime_->layers[static_cast<size_t>(layer)];
  float played = Info(layer, l.current, l.time).normalizedTime;
  auto passes = [&](const Transition& t, bool fromAnyState) {
    if (fromAnyState && !t.canTransitionToSelf && t.destination == l.current) return false;
    if (t.hasExitTime && played < t.exitTime) return false;
    return std::all_of(t.conditions.begin(), t.conditions.end(),
                       [this](const Condition& c) { return Holds(c); });
  };
  const Transition* chosen = nullptr;
  for (const Transition& t : l.anyState)
    if (!chosen && passes(t, true)) chosen = &t;
  for (const Transition& t : l.states[static_cast<size_t>(l.current)].transitions)
    if (!chosen && passes(t, false)) chosen = &t;
  if (!chosen) return true;
  // Just the triggers tested by the chosen transition are used up; others stay set for later
  // updates. The index needs no check, because a condition without its parameter would have kept
  // the transition from passing.
  for (const Condition& c : chosen->conditions) {
    ParameterValue& p = runtime_->parameters[static_cast<size_t>(c.parameter)];
    if (p.type == AnimatorControllerParameterType::Trigger) p.b = false;
  }
  return StartCrossFade(layer, chosen->destination, chosen->duration, 0.0f);
}

// Moves one state's time on and raises the clip events passed on the way. It works through
// pointers so that it can serve both the current state and the one faded to.
bool Animator::RunState(int layer, int state, float* time, float* lastEventTime, float dt) {
  uint64_t generation = runtime_->generation;
  const StateRun& s = runtime_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
  float delta = dt * s.speed * (s.blend ? BlendPace(layer, state) : 1.0f);
  float from = *lastEventTime, to = *time + delta;
  *time = to;
  *lastEventTime = to;
  const AnimatorController* controller = controller_.Get();
  // Playing backwards or standing still raises no events, yet the last event time has moved along.
  // After going back from 0.5 to 0.3, playing on to 0.6 raises an event at 0.4 again.
  if (!(delta > 0.0f) || s.clip < 0 || !controller) return true;
  const AnimationClip& clip = controller->animationClips[static_cast<size_t>(s.clip)];
  // The events due, copied first: a receiver may add events to the clip.
  std::vector<AnimationEvent> due;
  if (clip.loop && clip.length > 0.0f) {
    // One cycle before the one `from` falls in: in floats, the end of that earlier cycle
    // (k * length + length) may still lie just after `from`, and would otherwise never be raised.
    int firstCycle = std::max(0, static_cast<int>(std::floor(from / clip.length)) - 1);
    // Bounds the work after a very long step. The events of cycles beyond the limit are dropped,
    // not postponed, because the last event time already stands at the new time.
    int lastCycle =
        std::min(static_cast<int>(std::floor(to / clip.length)), firstCycle + kMaxCyclesPerUpdate);
    for (int k = firstCycle; k <= lastCycle; ++k)
      for (const AnimationEvent& e : clip.events) {
        // Places the event on the state's unwrapped time line. With length 1, a step from 0.9 to
        // 2.1 and an event at 0.5, the candidates are 0.5, 1.5 and 2.5, and just 1.5 is raised.
        float at = static_cast<float>(k) * clip.length + e.time;
        if (at > from && at <= to) due.push_back(e);
      }
  } else {
    // Time keeps running past the end of a clip that does not loop, so an event is not met again
    // while it plays forwards.
    for (const AnimationEvent& e : clip.events)
      if (e.time > from && e.time <= to) due.push_back(e);
  }
  for (const AnimationEvent& e : due)
    if (!Dispatch(e, generation)) return false;
  return true;
}

// Collects the receivers before calling any, since a receiver may add or remove components while
// being told. One destroyed in the meantime is passed over by its handle.
bool Animator::Dispatch(const AnimationEvent& event, uint64_t generation) {
  std::vector<std::pair<AnimationEventReceiver*, ObjectHandle>> receivers;
  GameObject* go = gameObject();
  for (size_t i = 0; i < go->ComponentCount(); ++i) {
    Component* c = go->GetComponentAt(i);
    if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(c))
      receivers.emplace_back(receiver, c->Handle());
  }
  for (const auto& [found, handle] : receivers) {
    if (!handle.IsAlive()) continue;
    AnimationEventReceiver* receiver = found;  // clang 14 lets no lambda capture a structured binding
    Guarded(this, "the animation event", [&] { receiver->OnAnimationEvent(event); });
    // A receiver may have disabled or rebound the animator, in which case the remaining receivers
    // and events are left out.
    if (!Still(generation)) return false;
  }
  return true;
}

// Calls one kind of callback on a state's behaviours in order. The info is taken once beforehand,
// so they all get the same picture even if one of them changes the layer.
bool Animator::Notify(Call call, int layer, int state, float time) {
  uint64_t generation = runtime_->generation;
  AnimatorStateInfo info = Info(layer, state, time);
  size_t count =
      runtime_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)].behaviours.size();
  for (size_t i = 0; i < count; ++i) {
    StateMachineBehaviour* b =
        runtime_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)].behaviours[i].get();
    switch (call) {
      case Call::Enter:
        Guarded(this, "OnStateEnter", [&] { b->OnStateEnter(this, info, layer); });
        break;
      case Call::Update:
        Guarded(this, "OnStateUpdate", [&] { b->OnStateUpdate(this, info, layer); });
        break;
      case Call::Exit:
        Guarded(this, "OnStateExit", [&] { b->OnStateExit(this, info, layer); });
        break;
    }
    // Checked after every call, before the next turn reaches into runtime_ again.
    if (!Still(generation)) return false;
  }
  return true;
}

}  // namespace engine
