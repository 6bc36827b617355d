#pragma once
// The instances of an architecture, each under the type it was registered as (for a utility often an
// interface it implements), kept in registration order and owned for the container's life.

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/arch/interfaces.h"

namespace engine::arch {

enum class InstanceKind { System, Model, Utility };

struct Registration {
  std::type_index type;
  InstanceKind kind;
  void* typed;      // the instance as the registration type, for the typed getters
  ISystem* system;  // set for a system
  IModel* model;    // set for a model
  std::shared_ptr<void> owner;
};

class IocContainer {
 public:
  // Stores the instance under its type. A type that holds an instance already keeps it: the error
  // "Already registered type:<full type name>" is logged and false returned; the newcomer is still
  // owned (its registration may have given out pointers to it), only not found by type.
  bool Register(Registration registration);

  // The instance under the type when it is of that kind, else none.
  void* Get(std::type_index type, InstanceKind kind) const;
  const Registration* Find(std::type_index type) const;

  // The instances found by type, in registration order.
  std::vector<ISystem*> Systems() const;
  std::vector<IModel*> Models() const;
  // Every registration, those refused for their type included, in registration order.
  const std::vector<Registration>& All() const { return all_; }

 private:
  std::vector<Registration> all_;
  std::vector<size_t> found_;  // indexes into all_ of the instances found by type
  std::unordered_map<std::type_index, size_t> byType_;
};

}  // namespace engine::arch
