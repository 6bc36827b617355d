/*
 * Runs coroutines as tasks, each a stack of nested frames started on a host behaviour. Start runs
 * a routine at once up to its first wait; from then on RunPass asks Ready about each waiting task
 * and resumes it through Advance. An awaited value reaches await_transform, which records the wait
 * in the frame's promise. A task ends when its stack empties, when a routine or wait condition
 * throws, or when it is stopped, and Finish destroys the frames left over. The scheduler owns
 * waiting tasks; hosts and handles refer to them weakly.
 */
#include "engine/core/routine.h"

#include <algorithm>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {
namespace detail {

struct RoutineTask {
  // Followed for a name only after hostHandle was checked; Stop merely compares the address.
  Behaviour* host = nullptr;
  ObjectHandle hostHandle;
  // The running routine and the nested routines it waits on; the innermost last.
  std::vector<std::coroutine_handle<RoutinePromise>> stack;
  // Set while Advance is on the call stack: RunPass then skips the task, and Stop leaves the
  // teardown to Advance.
  bool running = false;
  bool finished = false;
  bool stopRequested = false;
  std::string kind;  // empty for a routine started without one
};

namespace {

struct SchedulerState {
  std::vector<std::shared_ptr<RoutineTask>> tasks;  // in start order
  // Numbers the passes, so a wait begun during an end-of-frame pass is not ended by that same
  // pass.
  uint64_t endOfFramePasses = 0;
};

SchedulerState& State() {
  static SchedulerState state;
  return state;
}

std::string Describe(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return ex.what();
  } catch (...) {
    return "an unknown exception";
  }
}

std::string HostName(const RoutineTask& task) {
  return task.hostHandle.IsAlive() ? task.host->Name() : std::string("a destroyed object");
}

// Destroys the innermost frame first. Each is popped before it is destroyed, so code run by its
// locals never finds a dead frame on the stack.
void DestroyFrames(RoutineTask& task) {
  UserCodeScope scope;  // the frames' locals are the game's objects
  while (!task.stack.empty()) {
    std::coroutine_handle<RoutinePromise> frame = task.stack.back();
    task.stack.pop_back();
    frame.destroy();
  }
}

void Finish(RoutineTask& task) {
  // Set before the teardown, so a Stop called from a frame's destructor returns at once.
  task.finished = true;
  DestroyFrames(task);
}

// Resumes the innermost routine and keeps going while waits are over at once: a nested routine
// starts immediately and its parent continues as soon as it ends.
void Advance(RoutineTask& task) {
  task.running = true;
  {
    UserCodeScope scope;
    while (!task.stack.empty() && !task.stopRequested) {
      std::coroutine_handle<RoutinePromise> frame = task.stack.back();
      frame.resume();
      if (task.stopRequested) break;
      RoutinePromise& promise = frame.promise();
      if (frame.done()) {
        // Copied out because the promise dies with the frame.
        std::exception_ptr error = promise.exception;
        task.stack.pop_back();
        frame.destroy();
        // The error ends the whole task; waiting parents do not get it rethrown, and their frames
        // are destroyed by Finish.
        if (error) {
          Log::Error(Tagged("Routine",
                            "a routine on '" + HostName(task) + "' threw: " + Describe(error) + "; it ends"));
          task.stopRequested = true;
        }
        continue;
      }
      // When A awaits B the stack grows from [A] to [A, B]. B runs at once, and when it ends A
      // resumes in this same loop.
      if (promise.wait.kind == WaitKind::Nested) {
        // Ownership moves to the stack. A handle left in the promise would be destroyed a second
        // time by its destructor.
        task.stack.push_back(std::exchange(promise.wait.nested, {}));
        promise.wait.kind = WaitKind::None;
        continue;
      }
      // A wait of kind None, left by awaiting an empty routine, goes round the loop again without
      // pausing.
      if (promise.wait.kind != WaitKind::None) break;
    }
  }
  task.running = false;
  if (task.stopRequested || task.stack.empty()) Finish(task);
}

// Runs a predicate of the game; a throwing predicate ends the routine.
bool Poll(RoutineTask& task, const std::function<bool()>& predicate, bool& failed) {
  try {
    UserCodeScope scope;
    // An empty function reads as false: an Until wait goes on, while a While wait is over at its
    // first check.
    return predicate && predicate();
  } catch (const std::exception& ex) {
    Log::Error(
        Tagged("Routine", "a wait condition of a routine on '" + HostName(task) + "' threw: " + ex.what()));
  } catch (...) {
    Log::Error(Tagged("Routine", "a wait condition of a routine on '" + HostName(task) + "' threw"));
  }
  // Failure needs its own flag, because false means "not yet" to Until but "over" to While.
  failed = true;
  return false;
}

bool Ready(RoutineTask& task, bool endOfFramePass, bool& failed) {
  const WaitState& wait = task.stack.back().promise().wait;
  if (endOfFramePass)
    return wait.kind == WaitKind::EndOfFrame && State().endOfFramePasses > wait.endOfFramePass;
  // Any wait lasts at least until the next frame, even one of zero seconds: begun in frame 10, it
  // is first tested in frame 11.
  if (wait.kind == WaitKind::EndOfFrame || Time::FrameCount() <= wait.frame) return false;
  switch (wait.kind) {
    case WaitKind::ScaledSeconds:
      return Time::TimeSinceStart() >= wait.deadline;
    case WaitKind::RealSeconds:
      return Time::RealtimeSinceStartup() >= wait.deadline;
    case WaitKind::Until:
      return Poll(task, wait.predicate, failed);
    case WaitKind::While:
      // Poll runs before the flag is read; without the second test a throwing condition would look
      // like a finished wait.
      return !Poll(task, wait.predicate, failed) && !failed;
    case WaitKind::Instruction: {
      if (!wait.instruction) return true;
      bool keep = Poll(
          task, [&wait] { return wait.instruction->KeepWaiting(); }, failed);
      return !keep && !failed;
    }
    case WaitKind::OtherRoutine: {
      // A task that is already freed counts as ended.
      std::shared_ptr<RoutineTask> other = wait.other.lock();
      return !other || other->finished;
    }
    // NextFrame lands here: the frame test above was its whole condition.
    default:
      return true;
  }
}

void RunPass(bool endOfFramePass) {
  SchedulerState& state = State();
  // Raised before the checks: a wait recorded at pass 4 is ready once the count is 5.
  if (endOfFramePass) ++state.endOfFramePasses;
  // Routines started during the pass already ran up to their first wait; they are not visited.
  size_t count = state.tasks.size();
  // Goes by index because a resumed routine may start others, and adding to the vector can move
  // its elements. The task itself lives behind a shared pointer and stays put.
  for (size_t i = 0; i < count; ++i) {
    RoutineTask& task = *state.tasks[i];
    if (task.finished || task.running || task.stack.empty()) continue;
    bool failed = false;
    bool ready = Ready(task, endOfFramePass, failed);
    if (failed) {
      Finish(task);
    } else if (ready) {
      Advance(task);
    }
  }
  // Finished tasks are removed only after the loop, which keeps its indices valid.
  std::erase_if(state.tasks, [](const std::shared_ptr<RoutineTask>& t) { return t->finished; });
}

void Stop(RoutineTask& task) {
  if (task.finished) return;
  task.stopRequested = true;
  // A routine cannot be torn down while its own code is on the stack; Advance ends it on return.
  if (!task.running) Finish(task);
}

}  // namespace

// The promise still owns a nested routine that Advance did not take over, as when a routine stops
// itself and then awaits another.
RoutinePromise::~RoutinePromise() {
  if (wait.nested) wait.nested.destroy();
}

// Resets everything the previous wait left behind, so callers must set their deadline, predicate
// or other details after this call.
void RoutinePromise::Begin(WaitKind kind) {
  wait.kind = kind;
  wait.frame = Time::FrameCount();
  wait.endOfFramePass = State().endOfFramePasses;
  wait.deadline = 0.0;
  wait.predicate = nullptr;
  wait.instruction.reset();
  wait.other.reset();
}

std::suspend_always RoutinePromise::await_transform(NextFrame) {
  Begin(WaitKind::NextFrame);
  return {};
}

std::suspend_always RoutinePromise::await_transform(WaitForSeconds w) {
  Begin(WaitKind::ScaledSeconds);
  // With the clock at 12.0 and a wait of 1.5, the routine is ready in the first later frame where
  // the clock reads 13.5 or more.
  wait.deadline = static_cast<double>(Time::TimeSinceStart()) + w.seconds;
  return {};
}

std::suspend_always RoutinePromise::await_transform(WaitForSecondsRealtime w) {
  Begin(WaitKind::RealSeconds);
  wait.deadline = Time::RealtimeSinceStartup() + w.seconds;
  return {};
}

std::suspend_always RoutinePromise::await_transform(WaitForEndOfFrame) {
  Begin(WaitKind::EndOfFrame);
  return {};
}

std::suspend_always RoutinePromise::await_transform(WaitUntil w) {
  Begin(WaitKind::Until);
  wait.predicate = std::move(w.predicate);
  return {};
}

std::suspend_always RoutinePromise::await_transform(WaitWhile w) {
  Begin(WaitKind::While);
  wait.predicate = std::move(w.predicate);
  return {};
}

std::suspend_always RoutinePromise::await_transform(std::shared_ptr<CustomYieldInstruction> instruction) {
  Begin(WaitKind::Instruction);
  wait.instruction = std::move(instruction);
  return {};
}

std::suspend_always RoutinePromise::await_transform(const RoutineHandle& other) {
  Begin(WaitKind::OtherRoutine);
  wait.other = other.task_;
  return {};
}

std::suspend_always RoutinePromise::await_transform(Routine nested) {
  if (!nested.Valid()) {
    Begin(WaitKind::None);
    return {};
  }
  Begin(WaitKind::Nested);
  wait.nested = nested.Release();
  return {};
}

std::suspend_always RoutinePromise::await_transform(Wait w) {
  // Passes the alternative held on to its own overload, which records the wait.
  std::visit([this](auto& alternative) { (void)await_transform(std::move(alternative)); }, w.value_);
  return {};
}

RoutineHandle RoutineScheduler::Start(Behaviour* host, Routine routine, std::string_view kind) {
  if (!routine.Valid()) {
    Log::Error(Tagged("Routine", "StartCoroutine was given an empty routine"));
    return {};
  }
  if (!host || !host->IsAlive() || !host->gameObject()->ActiveInHierarchy()) {
    Log::Error(Tagged("Routine", "a routine cannot start on '" + (host ? host->Name() : std::string()) +
                                     "': its object is inactive or destroyed"));
    return {};
  }
  auto task = std::make_shared<RoutineTask>();
  task->host = host;
  task->hostHandle = host->Handle();
  task->kind = kind;
  // From here the task's stack owns the frame.
  task->stack.push_back(routine.Release());
  // Drops entries of tasks that are gone, so the host's list does not grow with every start.
  std::erase_if(host->routines_, [](const std::weak_ptr<RoutineTask>& w) { return w.expired(); });
  // Listed before the first run, so the routine's own code can already stop it through the host.
  host->routines_.push_back(task);
  RoutineHandle handle(task);
  Advance(*task);
  // A routine that ended within its first run never enters the list and is freed with the local
  // pointer.
  if (!task->finished) State().tasks.push_back(std::move(task));
  return handle;
}

void RoutineScheduler::Stop(Behaviour* host, const RoutineHandle& handle) {
  std::shared_ptr<RoutineTask> task = handle.task_.lock();
  // Only the host that started a routine can stop it; an expired handle does nothing.
  if (task && task->host == host) detail::Stop(*task);
}

void RoutineScheduler::StopKindOf(Behaviour* host, std::string_view kind) {
  // An empty kind marks routines started without one, so it must not match them all.
  if (kind.empty()) return;
  // Copied: a stopped routine's teardown may start others on the host.
  const std::vector<std::weak_ptr<RoutineTask>> routines = host->routines_;
  for (const std::weak_ptr<RoutineTask>& weak : routines)
    if (std::shared_ptr<RoutineTask> task = weak.lock(); task && task->kind == kind) detail::Stop(*task);
}

void RoutineScheduler::StopAllOf(Behaviour* host) {
  std::vector<std::weak_ptr<RoutineTask>> routines = std::move(host->routines_);
  host->routines_.clear();
  for (const std::weak_ptr<RoutineTask>& weak : routines)
    if (std::shared_ptr<RoutineTask> task = weak.lock()) detail::Stop(*task);
}

void RoutineScheduler::RunFramePass() { RunPass(false); }
void RoutineScheduler::RunEndOfFramePass() { RunPass(true); }

size_t RoutineScheduler::RunningCount() {
  return static_cast<size_t>(
      std::count_if(State().tasks.begin(), State().tasks.end(),
                    [](const std::shared_ptr<RoutineTask>& t) { return !t->finished; }));
}

void RoutineScheduler::Clear() {
  SchedulerState& state = State();
  // Taken out first, so code run by the dying frames cannot change the list under the loop.
  std::vector<std::shared_ptr<RoutineTask>> tasks = std::move(state.tasks);
  state.tasks.clear();
  for (const std::shared_ptr<RoutineTask>& task : tasks) Finish(*task);
  state.endOfFramePasses = 0;
}

}  // namespace detail

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    // The frame held so far is destroyed before the other's is taken; the self-assignment test
    // keeps that from killing the only one.
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool RoutineHandle::IsRunning() const {
  std::shared_ptr<detail::RoutineTask> task = task_.lock();
  // A routine that stops itself still counts as running until Advance regains control and finishes
  // it.
  return task && !task->finished;
}

}  // namespace engine
