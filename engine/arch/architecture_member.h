#pragma once
// The state every system and model shares: its architecture, whether it is initialised, and the
// start kind it was initialised with. Init runs OnInit once; Deinit undoes it.

#include "engine/arch/interfaces.h"

namespace engine::arch {

template <class Interface>
class ArchitectureMember : public Interface {
 public:
  IArchitecture* GetArchitecture() const override { return architecture_; }
  void SetArchitecture(IArchitecture* architecture) final { architecture_ = architecture; }

  bool Initialized() const final { return initialized_; }
  EStartType startType() const { return startType_; }

  void Init(EStartType startType) final {
    if (initialized_) return;
    // Marked first: OnInit may reach the container, which must not start this member again.
    initialized_ = true;
    startType_ = startType;
    OnInit();
  }

  void Deinit() final {
    if (!initialized_) return;
    initialized_ = false;
    OnDeinit();
  }

 protected:
  virtual void OnInit() = 0;
  virtual void OnDeinit() {}

 private:
  IArchitecture* architecture_ = nullptr;
  bool initialized_ = false;
  EStartType startType_ = EStartType::START;
};

}  // namespace engine::arch
