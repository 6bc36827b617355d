#pragma once
// The work of every view controller, whatever its view type: the parent and child links, the four
// phase routines (load, appear, disappear, unload) with the ten hooks they call, the queue of
// present and dismiss operations and its runner, and the immediate present and dismiss.
// ViewController<T> adds the shared instance per view type.
//
// A full present from unloaded runs WillLoad, (the loader loads), Initialize, (the children
// present), DidLoad, WillAppear, (the appear transition), DidAppear; a full dismiss runs
// WillDisappear, (the disappear transition), DidDisappear, WillUnload, (the children dismiss),
// Deinitialize, (the loader unloads), DidUnload. Only the newest request counts: one made while
// another runs cancels it, cuts its transition short and runs next.

#include <any>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "flow/i_view_controller.h"

namespace Framework {

class ViewControllerBase : public IViewController {
 public:
  using OperationCallback = std::function<void(const std::shared_ptr<Operation>&)>;

  ViewControllerBase();

  std::shared_ptr<ILoader> loader() const override { return _loader; }
  void loader(std::shared_ptr<ILoader> value) override { _loader = std::move(value); }
  engine::GameObject* target() const override { return _target.Get(); }
  const std::any& userInfo() const override { return _userInfo; }
  void userInfo(std::any value) override { _userInfo = std::move(value); }
  const std::vector<std::shared_ptr<IViewController>>& children() override { return _children; }
  std::shared_ptr<IViewController> parent() const override { return _parent.lock(); }
  void parent(const std::shared_ptr<IViewController>& value) override;
  void AddChildController(const std::shared_ptr<IViewController>& child) override;
  void RemoveChildController(const std::shared_ptr<IViewController>& child) override;
  void RemoveAllChildControllers() override;

  std::shared_ptr<Operation> Present(Transition appear = {}) override;
  // With `force`, the running queue and the transitions it started stop wherever they are.
  std::shared_ptr<Operation> Dismiss(Transition disappear = {}, bool force = false) override;
  std::shared_ptr<Operation> operation() const override { return _operation; }
  const OperationCallback& onOperationChanged() const override { return _onOperationChanged; }
  void onOperationChanged(OperationCallback value) override { _onOperationChanged = std::move(value); }
  // Present and dismiss at once: no loader work, no transitions, no waiting.
  void AbnormalPresent() override;
  void AbnormalDismiss() override;

  bool isLoaded() const { return _isLoaded; }
  bool isAppearing() const { return _isAppearing; }
  bool isDisappearing() const { return _isDisappearing; }
  bool isExecuting() const { return _isExecuting; }

 protected:
  virtual void Initialize() {}
  virtual void Deinitialize() {}
  virtual void WillLoad() {}
  virtual void DidLoad() {}
  virtual void WillUnload() {}
  virtual void DidUnload() {}
  virtual void WillAppear() {}
  virtual void DidAppear() {}
  virtual void WillDisappear() {}
  virtual void DidDisappear() {}
  // Present (dismiss) every child without a transition and wait until none of their operations
  // that have begun is still running.
  virtual engine::Routine PresentChildren();
  virtual engine::Routine DismissChildren();

  engine::Routine DoLoad(std::shared_ptr<Operation> operation);
  engine::Routine DoAppear(std::shared_ptr<Operation> operation);
  engine::Routine DoDisappear(std::shared_ptr<Operation> operation);
  engine::Routine DoUnload(std::shared_ptr<Operation> operation);

  void SetOperation(OperationType type);
  void ExecuteOperations();
  // True when the queue's length differs from the one last seen (and remembers it).
  bool CheckOperationChanged();

  std::shared_ptr<ViewControllerBase> self() {
    return std::static_pointer_cast<ViewControllerBase>(shared_from_this());
  }
  // Runs `routine` while holding the controller, for routines started on the host of their own.
  static engine::Routine Holding(std::shared_ptr<ViewControllerBase> keepAlive, engine::Routine routine);

 private:
  // The queue runner. `generation` tells a runner that a forced dismiss replaced it while its own
  // code was still on the stack.
  engine::Routine DoExecuteOperations(std::shared_ptr<ViewControllerBase> keepAlive, int generation);
  // Waits until a newer request arrives (then stops `routine`, clears `running` and sets
  // `changed`) or `running` falls.
  engine::Routine WaitForPhase(engine::RoutineHandle routine, bool* running, bool* changed);
  engine::Routine PresentOrDismissChildren(bool present);
  using Hook = void (ViewControllerBase::*)();
  // Appear or disappear: `running` is set throughout; without a target no hook runs. The phase
  // keeps its own copy of the transition, which a newer request may replace meanwhile.
  engine::Routine DoTransitionPhase(std::shared_ptr<Operation> operation, bool& running,
                                    Transition transition, Hook will, OperationState willState, Hook did,
                                    OperationState didState);

  std::shared_ptr<ILoader> _loader;
  engine::Ref<engine::GameObject> _target;
  std::any _userInfo;
  Transition _appear;
  Transition _disappear;
  bool _isLoaded = false;
  // From WillLoad until the target is taken: a forced dismiss that cuts the load short still
  // unloads, so the hooks that pair with WillLoad (a popup's unlock at DidUnload) run.
  bool _isLoading = false;
  bool _isAppearing = false;
  bool _isDisappearing = false;
  std::deque<std::shared_ptr<Operation>> _operations;
  int _lastOperationsCount = -1;
  bool _isExecuting = false;
  // A queue runner was started at least once: only then can a forced dismiss stop one.
  bool _operationStarted = false;
  int _runnerGeneration = 0;
  engine::RoutineHandle _appearCoroutine;
  engine::RoutineHandle _disappearCoroutine;
  engine::RoutineHandle _operationCoroutine;
  std::shared_ptr<Operation> _operation;
  OperationCallback _onOperationChanged;
  std::vector<std::shared_ptr<IViewController>> _children;
  std::weak_ptr<IViewController> _parent;
};

}  // namespace Framework
