#pragma once
// The base of state callbacks: small objects that an animator controller attaches to its states
// and that the animator calls when a state is entered, updated (each animator update) or left.
// Every animator makes its own instances, by type name from a table filled at start-up:
//
//   engine::StateMachineBehaviourRegistry::Register<FSMClearSignals>("FSMClearSignals");

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/animator_state_info.h"
#include "engine/core/json_fields.h"

namespace engine {

class Animator;

class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateEnter(Animator* animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
    (void)animator, (void)stateInfo, (void)layerIndex;
  }
  virtual void OnStateUpdate(Animator* animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
    (void)animator, (void)stateInfo, (void)layerIndex;
  }
  virtual void OnStateExit(Animator* animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
    (void)animator, (void)stateInfo, (void)layerIndex;
  }
};

class StateMachineBehaviourRegistry {
 public:
  using Factory = std::unique_ptr<StateMachineBehaviour> (*)(const Json& fields);

  // Names the type; its fields (through VisitFields, when it has them) come from the controller's
  // data. A name taken by another type is refused (logged); registering again is harmless.
  template <class T>
  static bool Register(std::string_view name) {
    static_assert(std::is_base_of_v<StateMachineBehaviour, T>,
                  "state callbacks derive from StateMachineBehaviour");
    return Add(name, [](const Json& fields) -> std::unique_ptr<StateMachineBehaviour> {
      auto behaviour = std::make_unique<T>();
      if constexpr (field_traits::Visitable<T>) OverwriteFromJson(fields, *behaviour);
      return behaviour;
    });
  }
  // A new instance with its fields; nullptr (logged) for a name no type has.
  static std::unique_ptr<StateMachineBehaviour> Create(std::string_view name, const Json& fields);

 private:
  static bool Add(std::string_view name, Factory factory);
};

}  // namespace engine
