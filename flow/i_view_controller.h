#pragma once
// A view controller: the owner of one view's scene object, shown and hidden only through queued
// Present and Dismiss operations. Controllers are always held by shared pointer; a parent holds
// its children, a child knows its parent weakly.

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "flow/i_loader.h"
#include "flow/operation.h"

// Outside the namespace: the game's typed popup events carry it by this name.
class IViewController : public std::enable_shared_from_this<IViewController> {
 public:
  // A view transition: given the view's object, the routine that animates it.
  using Transition = std::function<engine::Routine(engine::GameObject*)>;

  virtual ~IViewController() = default;

  virtual std::shared_ptr<Framework::ILoader> loader() const = 0;
  virtual void loader(std::shared_ptr<Framework::ILoader> value) = 0;
  virtual engine::GameObject* target() const = 0;
  virtual const std::any& userInfo() const = 0;
  virtual void userInfo(std::any value) = 0;
  virtual const std::vector<std::shared_ptr<IViewController>>& children() = 0;
  virtual std::shared_ptr<IViewController> parent() const = 0;
  virtual void parent(const std::shared_ptr<IViewController>& value) = 0;
  virtual void AddChildController(const std::shared_ptr<IViewController>& child) = 0;
  virtual void RemoveChildController(const std::shared_ptr<IViewController>& child) = 0;
  virtual void RemoveAllChildControllers() = 0;
  virtual std::shared_ptr<Framework::Operation> Present(Transition appear = {}) = 0;
  virtual std::shared_ptr<Framework::Operation> Dismiss(Transition disappear = {}, bool force = false) = 0;
  virtual std::shared_ptr<Framework::Operation> operation() const = 0;
  virtual const std::function<void(const std::shared_ptr<Framework::Operation>&)>& onOperationChanged()
      const = 0;
  virtual void onOperationChanged(
      std::function<void(const std::shared_ptr<Framework::Operation>&)> value) = 0;
  virtual void AbnormalPresent() = 0;
  virtual void AbnormalDismiss() = 0;
};

namespace Framework {
using ::IViewController;
}
