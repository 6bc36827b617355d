#pragma once
// An architecture: the one container of type T (derived from Architecture<T>), made and initialised
// by the first access to Interface. T's Init is the container's own initialisation; what it
// registers is initialised on the spot. Systems and models that T's constructor registers wait, unless
// asked otherwise, and are initialised after Init: the models first, then the systems.
//
//   class GameArchitecture : public engine::arch::Architecture<GameArchitecture> {
//     void Init() override {}
//   };

#include <functional>
#include <memory>
#include <stdexcept>
#include <typeindex>

#include "engine/arch/architecture_core.h"
#include "engine/arch/type_name.h"

namespace engine::arch {

template <class T>
class Architecture : public ArchitectureCore {
 public:
  static IArchitecture* Interface() {
    if (!instance_) Create();
    instance_->MakeSureInited();
    return instance_.get();
  }

  // Makes the root type P known to the container (one P, made with its parameterless constructor),
  // unless it is known already; the next access to Interface runs its Init.
  template <class P>
  static void RegisterProxy(std::function<void()> forget = {}) {
    Interface();
    instance_->AddRoot(
        typeid(P), [] { return std::unique_ptr<IArchitectureProxy>(new P()); }, std::move(forget));
  }

  // Deinitialises and destroys the container and forgets its roots; the next access starts afresh.
  static void ResetForTests() {
    if (!instance_) return;
    instance_->Deinit();
    instance_.reset();
  }

 private:
  static void Create() {
    if (creating_) throw std::logic_error(TypeName<T>() + " reached its Interface from its constructor");
    creating_ = true;
    try {
      instance_.reset(new T());
    } catch (...) {
      creating_ = false;
      throw;
    }
    creating_ = false;
  }

  static inline std::unique_ptr<T> instance_;
  static inline bool creating_ = false;
};

}  // namespace engine::arch
