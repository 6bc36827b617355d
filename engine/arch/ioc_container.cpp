/*
 * Keeps one list of every registration and two indexes over it: byType_ for lookup, found_ for
 * ordered listing. A refused newcomer enters the list but neither index.
 */
#include "engine/arch/ioc_container.h"

#include <utility>

#include "engine/arch/type_name.h"
#include "engine/core/log.h"

namespace engine::arch {

bool IocContainer::Register(Registration registration) {
  bool fresh = !byType_.contains(registration.type);
  if (fresh) {
    // The size before push_back is the position the newcomer is about to take.
    byType_.emplace(registration.type, all_.size());
    found_.push_back(all_.size());
  } else {
    engine::Log::Error("Already registered type:" + TypeName(registration.type));
  }
  all_.push_back(std::move(registration));
  return fresh;
}

const Registration* IocContainer::Find(std::type_index type) const {
  auto it = byType_.find(type);
  // The pointer leads into all_, and a later Register may reallocate that vector, so use it before
  // registering anything else.
  return it == byType_.end() ? nullptr : &all_[it->second];
}

void* IocContainer::Get(std::type_index type, InstanceKind kind) const {
  const Registration* r = Find(type);
  return r != nullptr && r->kind == kind ? r->typed : nullptr;
}

std::vector<ISystem*> IocContainer::Systems() const {
  std::vector<ISystem*> systems;
  for (size_t i : found_)
    if (all_[i].system != nullptr) systems.push_back(all_[i].system);
  return systems;
}

std::vector<IModel*> IocContainer::Models() const {
  std::vector<IModel*> models;
  for (size_t i : found_)
    if (all_[i].model != nullptr) models.push_back(all_[i].model);
  return models;
}

}  // namespace engine::arch
