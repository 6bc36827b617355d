#pragma once
// The base of a command: made with its payload, sent once through an architecture, which gives it
// the architecture and runs OnExecute at once. It may get systems, models and utilities and send
// events and further commands.

#include "engine/arch/rules.h"

namespace engine::arch {

class AbstractCommand : public ICommand,
                        public CanGetSystem<AbstractCommand>,
                        public CanGetModel<AbstractCommand>,
                        public CanGetUtility<AbstractCommand>,
                        public CanSendEvent<AbstractCommand>,
                        public CanSendCommand<AbstractCommand> {
 public:
  IArchitecture* GetArchitecture() const override { return architecture_; }
  void SetArchitecture(IArchitecture* architecture) final { architecture_ = architecture; }
  void Execute() final { OnExecute(); }

 protected:
  virtual void OnExecute() = 0;

 private:
  IArchitecture* architecture_ = nullptr;
};

}  // namespace engine::arch
