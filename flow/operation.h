#pragma once
// One queued present or dismiss of a view: it records how far its phases have come, ends
// completed or cancelled, and can be waited on by a routine. OperationsYieldInstruction waits on a
// set of them.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/routine.h"

class IViewController;

namespace Framework {

enum class OperationType { None = 0, Present = 1, Dismiss = 2 };

// The hook of the view that has just run for the operation.
enum class OperationState {
  None = 0,
  Initialize = 1,
  Deinitialize = 2,
  WillLoad = 3,
  DidLoad = 4,
  WillUnload = 5,
  DidUnload = 6,
  WillAppear = 7,
  DidAppear = 8,
  WillDisappear = 9,
  DidDisappear = 10,
};

const char* ToString(OperationState state);

class Operation : public engine::CustomYieldInstruction {
 public:
  IViewController* ViewController() const { return _viewController; }
  void ViewController(IViewController* controller) { _viewController = controller; }
  OperationType operationType() const { return _operationType; }
  void operationType(OperationType type) { _operationType = type; }
  OperationState operationState() const { return _operationState; }
  bool isCanceled() const { return _isCanceled; }
  bool isCompleted() const { return _isCompleted; }

  std::function<void(OperationState)> onOperationStateChanged;
  // The caller's continuation: runs at most once, never after a cancel.
  std::function<void()> onComplete;

  void SetOperationState(OperationState state);
  void Complete();
  // Marks it cancelled; nothing already done is undone.
  void Cancel() { _isCanceled = true; }

  bool keepWaiting() const { return !_isCompleted && !_isCanceled; }
  bool KeepWaiting() const override { return keepWaiting(); }

 private:
  // The controller that made it; it outlives its operations' use by its own queue.
  IViewController* _viewController = nullptr;
  OperationType _operationType = OperationType::None;
  OperationState _operationState = OperationState::None;
  bool _isCanceled = false;
  bool _isCompleted = false;
};

class OperationsYieldInstruction : public engine::CustomYieldInstruction {
 public:
  void Add(std::shared_ptr<Operation> operation);
  void Remove(const std::shared_ptr<Operation>& operation);
  void Clear() { _operations.clear(); }

  // While some listed operation has begun (its state is not None) and has not ended. Operations
  // that never recorded a state do not hold the wait.
  bool keepWaiting() const;
  bool KeepWaiting() const override { return keepWaiting(); }

 private:
  std::vector<std::shared_ptr<Operation>> _operations;
};

}  // namespace Framework
