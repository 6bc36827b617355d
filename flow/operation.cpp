/*
 * Records a view operation's progress and its end, and lets a routine wait on several operations
 * together. SetOperationState reports phases but does not end anything; only Complete or Cancel
 * releases a wait. The set polls its members each time keepWaiting is asked.
 */
#include "flow/operation.h"

#include <algorithm>

namespace Framework {

const char* ToString(OperationState state) {
  switch (state) {
    case OperationState::None:
      return "None";
    case OperationState::Initialize:
      return "Initialize";
    case OperationState::Deinitialize:
      return "Deinitialize";
    case OperationState::WillLoad:
      return "WillLoad";
    case OperationState::DidLoad:
      return "DidLoad";
    case OperationState::WillUnload:
      return "WillUnload";
    case OperationState::DidUnload:
      return "DidUnload";
    case OperationState::WillAppear:
      return "WillAppear";
    case OperationState::DidAppear:
      return "DidAppear";
    case OperationState::WillDisappear:
      return "WillDisappear";
    case OperationState::DidDisappear:
      return "DidDisappear";
  }
  // Reached only by a value outside the enumeration.
  return "?";
}

void Operation::SetOperationState(OperationState state) {
  // Stored before the callback, which can therefore read the new state from the operation.
  _operationState = state;
  if (onOperationStateChanged) onOperationStateChanged(state);
}

void Operation::Complete() {
  if (_isCanceled || _isCompleted) return;
  // Set before onComplete runs, so a nested Complete returns at once and keepWaiting is already
  // false inside the callback.
  _isCompleted = true;
  if (onComplete) onComplete();
}

void OperationsYieldInstruction::Add(std::shared_ptr<Operation> operation) {
  if (operation) _operations.push_back(std::move(operation));
}

void OperationsYieldInstruction::Remove(const std::shared_ptr<Operation>& operation) {
  if (!operation) return;
  // Removes the first match only; an operation added twice stays listed once.
  if (auto it = std::find(_operations.begin(), _operations.end(), operation); it != _operations.end())
    _operations.erase(it);
}

// An empty set does not wait. An operation at DidAppear still holds the wait until it is completed
// or cancelled.
bool OperationsYieldInstruction::keepWaiting() const {
  return std::any_of(_operations.begin(), _operations.end(), [](const std::shared_ptr<Operation>& op) {
    return op->operationState() != OperationState::None && op->keepWaiting();
  });
}

}  // namespace Framework
