#include "engine/arch/architecture_core.h"

#include <utility>

namespace engine::arch {

ArchitectureCore::ArchitectureCore() = default;
ArchitectureCore::~ArchitectureCore() = default;

void ArchitectureCore::MakeSureInited() {
  if (!inited_) {
    // Set first: what Init and the waiting members register is initialised on the spot.
    inited_ = true;
    Init();
    for (ICanInit* model : std::exchange(pendingModels_, {})) model->Init(EStartType::START);
    for (ICanInit* system : std::exchange(pendingSystems_, {})) system->Init(EStartType::START);
  }
  // By index: a root's Init may make a further root known. The flag goes first so that the
  // accesses inside Init do not run it again.
  for (size_t i = 0; i < roots_.size(); ++i) {
    IArchitectureProxy* root = roots_[i].root.get();
    if (root->isInited()) continue;
    root->isInited(true);
    root->Init();
  }
}

void ArchitectureCore::AddRoot(std::type_index type,
                               const std::function<std::unique_ptr<IArchitectureProxy>()>& make,
                               std::function<void()> forget) {
  for (const Root& r : roots_)
    if (r.type == type) return;
  std::unique_ptr<IArchitectureProxy> root = make();
  roots_.push_back({type, std::move(root), std::move(forget)});
}

void ArchitectureCore::Deinit() {
  // By index: a member's OnDeinit may still register something.
  for (size_t i = 0; i < container_.All().size(); ++i)
    if (ISystem* system = container_.All()[i].system) system->Deinit();
  for (size_t i = 0; i < container_.All().size(); ++i)
    if (IModel* model = container_.All()[i].model) model->Deinit();
  for (Root& r : roots_)
    if (r.forget) r.forget();
}

void ArchitectureCore::AddSystem(Registration registration, bool initImmediate) {
  ISystem* system = registration.system;
  system->SetArchitecture(this);
  container_.Register(std::move(registration));
  if (inited_ || initImmediate) {
    system->Init(EStartType::START);
  } else {
    pendingSystems_.push_back(system);
  }
}

void ArchitectureCore::AddModel(Registration registration) {
  IModel* model = registration.model;
  model->SetArchitecture(this);
  container_.Register(std::move(registration));
  if (inited_) {
    model->Init(EStartType::START);
  } else {
    pendingModels_.push_back(model);
  }
}

void ArchitectureCore::AddUtility(Registration registration) { container_.Register(std::move(registration)); }

void ArchitectureCore::ExecuteCommand(ICommand& command) {
  command.SetArchitecture(this);
  command.Execute();
}

}  // namespace engine::arch
