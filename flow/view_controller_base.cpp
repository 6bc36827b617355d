/*
 * Carries out the present and dismiss requests of one view through a queue served by a runner
 * routine. A request appends an operation and starts the runner if none is at work; the runner
 * keeps only the newest operation, awaits load and unload directly, and starts appear and
 * disappear as routines of their own that can be stopped. It notices a newer request by a change
 * in the queue's length, and a forced dismiss by a generation number. Parent and child links are
 * kept in step from both sides, and the immediate calls run the hooks without the runner.
 */
#include "flow/view_controller_base.h"

#include <algorithm>

#include "engine/core/log.h"
#include "flow/controller_manager.h"

namespace Framework {
namespace {

// Waits on an instruction only while it holds: an instruction that is already over does not cost
// a frame.
engine::Routine WaitFor(std::shared_ptr<engine::CustomYieldInstruction> instruction) {
  if (instruction->KeepWaiting()) co_await instruction;
}

engine::Routine WaitWhileWorking(std::shared_ptr<ILoader> loader) {
  if (!loader || !loader->isWorking()) co_return;
  // Named, not a temporary: the compiler destroys a temporary awaited aggregate twice.
  engine::WaitWhile working{[loader] { return loader->isWorking(); }};
  co_await working;
}

}  // namespace

ViewControllerBase::ViewControllerBase() = default;

// ---- parent and children

void ViewControllerBase::AddChildController(const std::shared_ptr<IViewController>& child) {
  if (!child) return;
  if (std::find(_children.begin(), _children.end(), child) == _children.end()) _children.push_back(child);
  // The child is listed before its parent is set, so child->parent() finds itself among the
  // children and does not call back here. The same call takes the child off the list of a former
  // parent.
  if (child->parent().get() != this) child->parent(shared_from_this());
}

void ViewControllerBase::RemoveChildController(const std::shared_ptr<IViewController>& child) {
  if (!child) return;
  if (auto it = std::find(_children.begin(), _children.end(), child); it != _children.end())
    _children.erase(it);
  // The child is already off the list, so parent(nullptr) finds nothing left to remove and the
  // mutual calls end.
  if (child->parent().get() == this) child->parent(nullptr);
}

void ViewControllerBase::RemoveAllChildControllers() {
  if (_children.empty()) return;
  // Each removal erases from _children, so the loop walks a copy.
  std::vector<std::shared_ptr<IViewController>> copy = _children;
  for (const std::shared_ptr<IViewController>& child : copy) RemoveChildController(child);
}

void ViewControllerBase::parent(const std::shared_ptr<IViewController>& value) {
  std::shared_ptr<IViewController> old = _parent.lock();
  if (old) {
    const auto& siblings = old->children();
    if (std::find(siblings.begin(), siblings.end(), shared_from_this()) != siblings.end())
      old->RemoveChildController(shared_from_this());
  }
  // Written after the old parent has let go, because that may first set _parent to null through a
  // nested parent(nullptr).
  _parent = value;
  if (value) {
    const auto& siblings = value->children();
    if (std::find(siblings.begin(), siblings.end(), shared_from_this()) == siblings.end())
      value->AddChildController(shared_from_this());
  }
}

engine::Routine ViewControllerBase::PresentOrDismissChildren(bool present) {
  if (_children.empty()) co_return;
  auto wait = std::make_shared<OperationsYieldInstruction>();
  // A child's hooks may add or remove children while this loop runs; the copy keeps the iteration
  // valid.
  std::vector<std::shared_ptr<IViewController>> copy = _children;
  for (const std::shared_ptr<IViewController>& child : copy)
    wait->Add(present ? child->Present() : child->Dismiss());
  co_await WaitFor(wait);
}

engine::Routine ViewControllerBase::PresentChildren() { return PresentOrDismissChildren(true); }
engine::Routine ViewControllerBase::DismissChildren() { return PresentOrDismissChildren(false); }

// ---- phases

engine::Routine ViewControllerBase::DoLoad(std::shared_ptr<Operation> operation) {
  // Held locally, so a loader assigned during one of the waits does not take over halfway through.
  std::shared_ptr<ILoader> loader = _loader;
  co_await WaitWhileWorking(loader);
  // With the loader already loaded no load hook runs: presenting a view that is still loaded goes
  // straight on to its appearance.
  if (!loader || loader->isLoaded()) co_return;
  WillLoad();
  operation->SetOperationState(OperationState::WillLoad);
  _isLoading = true;
  co_await loader->Load();
  if (!loader->isLoaded()) {
    _isLoading = false;
    engine::Log::Error("View load failed: its loader made no object");
    co_return;
  }
  _target = loader->target();
  Initialize();
  operation->SetOperationState(OperationState::Initialize);
  // Raised before _isLoading falls and before the children present, so a forced dismiss that cuts
  // that wait short still finds a view to unload.
  _isLoaded = true;
  _isLoading = false;
  co_await PresentChildren();
  DidLoad();
  operation->SetOperationState(OperationState::DidLoad);
}

engine::Routine ViewControllerBase::DoAppear(std::shared_ptr<Operation> operation) {
  return DoTransitionPhase(std::move(operation), _isAppearing, _appear, &ViewControllerBase::WillAppear,
                           OperationState::WillAppear, &ViewControllerBase::DidAppear,
                           OperationState::DidAppear);
}

engine::Routine ViewControllerBase::DoDisappear(std::shared_ptr<Operation> operation) {
  return DoTransitionPhase(std::move(operation), _isDisappearing, _disappear,
                           &ViewControllerBase::WillDisappear, OperationState::WillDisappear,
                           &ViewControllerBase::DidDisappear, OperationState::DidDisappear);
}

engine::Routine ViewControllerBase::DoTransitionPhase(std::shared_ptr<Operation> operation, bool& running,
                                                      Transition transition, Hook will,
                                                      OperationState willState, Hook did,
                                                      OperationState didState) {
  // Must be raised before the first suspension: WaitForPhase reads this flag right after the phase
  // is started and takes false to mean the phase is over.
  running = true;
  engine::GameObject* go = target();
  if (!go) {
    running = false;
    co_return;
  }
  (this->*will)();
  operation->SetOperationState(willState);
  if (transition) co_await transition(go);
  (this->*did)();
  operation->SetOperationState(didState);
  running = false;
}

engine::Routine ViewControllerBase::DoUnload(std::shared_ptr<Operation> operation) {
  std::shared_ptr<ILoader> loader = _loader;
  co_await WaitWhileWorking(loader);
  // After a forced dismiss in mid-load _isLoaded is false but _isLoading is true, so the unload
  // goes ahead, Deinitialize included, even if Initialize was not reached.
  if (!_isLoaded && !_isLoading) co_return;
  WillUnload();
  operation->SetOperationState(OperationState::WillUnload);
  co_await DismissChildren();
  Deinitialize();
  operation->SetOperationState(OperationState::Deinitialize);
  if (loader) co_await loader->Unload();
  // Deinitialize can still reach the object through target(); DidUnload gets null.
  _target.Reset();
  DidUnload();
  operation->SetOperationState(OperationState::DidUnload);
  _isLoaded = false;
  _isLoading = false;
}

// ---- the queue

std::shared_ptr<Operation> ViewControllerBase::Present(Transition appear) {
  _appear = std::move(appear);
  SetOperation(OperationType::Present);
  // Taken before the runner starts: a hook that runs meanwhile may make a newer request and
  // replace _operation, and the caller must get its own.
  std::shared_ptr<Operation> created = _operation;
  ExecuteOperations();
  return created;
}

std::shared_ptr<Operation> ViewControllerBase::Dismiss(Transition disappear, bool force) {
  if (force && _operationStarted) {
    ControllerManager::StopControllerCoroutine(_appearCoroutine);
    ControllerManager::StopControllerCoroutine(_disappearCoroutine);
    ControllerManager::StopControllerCoroutine(_operationCoroutine);
    // A stopped runner cannot lower this flag itself, and while it is up ExecuteOperations starts
    // nothing. The new generation number handles the case where the old runner's code is what
    // called this dismiss.
    _isExecuting = false;
    ++_runnerGeneration;
  }
  _disappear = std::move(disappear);
  SetOperation(OperationType::Dismiss);
  std::shared_ptr<Operation> created = _operation;
  ExecuteOperations();
  return created;
}

void ViewControllerBase::SetOperation(OperationType type) {
  if (_operation && !_operation->isCompleted()) _operation->Cancel();
  auto created = std::make_shared<Operation>();
  created->ViewController(this);
  created->operationType(type);
  _operation = created;
  _operations.push_back(created);
  if (_onOperationChanged) _onOperationChanged(created);
}

void ViewControllerBase::ExecuteOperations() {
  // A runner already at work finds the new operation in the queue by itself.
  if (_isExecuting) return;
  _operationStarted = true;
  _operationCoroutine =
      ControllerManager::StartControllerCoroutine(DoExecuteOperations(self(), _runnerGeneration));
}

bool ViewControllerBase::CheckOperationChanged() {
  int count = static_cast<int>(_operations.size());
  if (count == _lastOperationsCount) return false;
  _lastOperationsCount = count;
  return true;
}

engine::Routine ViewControllerBase::WaitForPhase(engine::RoutineHandle routine, bool* running,
                                                 bool* changed) {
  auto over = [this, routine, running, changed] {
    // Tested before the flag, so a request made from within DidAppear or DidDisappear still counts
    // as a change even though the phase has ended. The check reports a change only once, so the
    // result is passed on through `changed`.
    if (CheckOperationChanged()) {
      ControllerManager::StopControllerCoroutine(routine);
      *running = false;
      *changed = true;
      return true;
    }
    return !*running;
  };
  // Tested at once, then once per frame: a phase that ended at once costs no frame.
  if (over()) co_return;
  engine::WaitUntil until{over};
  co_await until;
}

// The unnamed parameter lives in the coroutine frame, which keeps the controller alive until the
// routine ends or is destroyed.
engine::Routine ViewControllerBase::Holding(std::shared_ptr<ViewControllerBase>, engine::Routine routine) {
  co_await std::move(routine);
}

engine::Routine ViewControllerBase::DoExecuteOperations(std::shared_ptr<ViewControllerBase> keepAlive,
                                                        int generation) {
  // A forced dismiss may replace this runner from inside a hook or callback it called; it then
  // stops at its next step.
  auto replaced = [this, generation] { return generation != _runnerGeneration; };
  _isExecuting = true;
  while (true) {
    if (_operations.empty()) {
      _isExecuting = false;
      co_return;
    }
    while (_operations.size() > 1) _operations.pop_front();
    // Remembers the length after trimming, here 1. A request made during the transition raises it
    // to 2, and the next check in WaitForPhase sees the difference.
    CheckOperationChanged();
    std::shared_ptr<Operation> operation = _operations.front();
    bool changed = false;
    switch (operation->operationType()) {
      case OperationType::Present: {
        // A newer request does not cut the load short. The load finishes, the appear phase is
        // started, and the first check in WaitForPhase then finds the longer queue and stops it.
        co_await DoLoad(operation);
        if (replaced()) co_return;
        _appearCoroutine =
            ControllerManager::StartControllerCoroutine(Holding(keepAlive, DoAppear(operation)));
        if (replaced()) co_return;
        co_await WaitForPhase(_appearCoroutine, &_isAppearing, &changed);
        if (changed) {
          operation->Cancel();
        } else {
          operation->Complete();
        }
        break;
      }
      case OperationType::Dismiss: {
        _disappearCoroutine =
            ControllerManager::StartControllerCoroutine(Holding(keepAlive, DoDisappear(operation)));
        if (replaced()) co_return;
        co_await WaitForPhase(_disappearCoroutine, &_isDisappearing, &changed);
        if (changed) {
          // With the disappearance cut short the unload is skipped and the view stays loaded, so a
          // present that follows finds the loader loaded and only has to appear.
          operation->Cancel();
          break;
        }
        co_await DoUnload(operation);
        if (replaced()) co_return;
        operation->Complete();
        break;
      }
      case OperationType::None:
        break;
    }
    // A replaced runner must leave the queue and _isExecuting alone: both now belong to its
    // successor, whose operation the pop below could remove.
    if (replaced()) co_return;
    // Removes the operation just served. If B and C arrived while A ran, this leaves two, and the
    // trim at the top of the loop drops B and serves C.
    _operations.pop_front();
  }
}

// ---- immediate present and dismiss

void ViewControllerBase::AbnormalPresent() {
  // This queues an operation but starts no runner, so the entry stays behind. A later Present
  // makes the length 2, and its runner trims the older entry away.
  SetOperation(OperationType::Present);
  std::shared_ptr<Operation> operation = _operation;
  // Works only with an object the loader already has; without one no hook runs and the operation
  // still completes.
  if (_loader && _loader->target()) {
    WillLoad();
    operation->SetOperationState(OperationState::WillLoad);
    _target = _loader->target();
    // Raised before Initialize here, whereas DoLoad raises it afterwards; an Initialize that reads
    // isLoaded() gets a different answer on each path.
    _isLoaded = true;
    Initialize();
    operation->SetOperationState(OperationState::Initialize);
    std::vector<std::shared_ptr<IViewController>> copy = _children;
    for (const std::shared_ptr<IViewController>& child : copy) child->AbnormalPresent();
    DidLoad();
    operation->SetOperationState(OperationState::DidLoad);
    WillAppear();
    operation->SetOperationState(OperationState::WillAppear);
    DidAppear();
    operation->SetOperationState(OperationState::DidAppear);
  }
  operation->Complete();
}

void ViewControllerBase::AbnormalDismiss() {
  SetOperation(OperationType::Dismiss);
  std::shared_ptr<Operation> operation = _operation;
  if (_isLoaded) {
    WillDisappear();
    operation->SetOperationState(OperationState::WillDisappear);
    DidDisappear();
    operation->SetOperationState(OperationState::DidDisappear);
    std::vector<std::shared_ptr<IViewController>> copy = _children;
    for (const std::shared_ptr<IViewController>& child : copy) child->AbnormalDismiss();
    Deinitialize();
    operation->SetOperationState(OperationState::Deinitialize);
    // The hook order differs from DoUnload: here the children's dismissal and Deinitialize come
    // before WillUnload, not after it.
    WillUnload();
    operation->SetOperationState(OperationState::WillUnload);
    // Only the controller's reference is dropped; the loader is not asked to unload.
    _target.Reset();
    _isLoaded = false;
    DidUnload();
    operation->SetOperationState(OperationState::DidUnload);
  }
  operation->Complete();
}

}  // namespace Framework
