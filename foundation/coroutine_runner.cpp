/*
 * Runs queued actions from the frame update and supplies ready-made timed routines. Adding an
 * action finds or creates its named queue, and Update later takes actions from the front, so each
 * queue keeps its order. The routines are independent of the queues: they are static, share no
 * state with them and advance only once something starts them.
 */
#include "foundation/coroutine_runner.h"

// The index maps a name to a position in mQueuedActions, which stays right only because queues are
// appended and never erased or reordered.
CoroutineRunner::Queue& CoroutineRunner::QueueNamed(std::string_view taskName) {
  auto it = queueIndex_.find(std::string(taskName));
  if (it != queueIndex_.end()) return mQueuedActions[it->second];
  queueIndex_.emplace(std::string(taskName), mQueuedActions.size());
  mQueuedActions.push_back(Queue{std::string(taskName), {}});
  return mQueuedActions.back();
}

void CoroutineRunner::AddActionToQueue(std::string_view taskName, std::function<void()> action) {
  QueueNamed(taskName).actions.push_back(std::move(action));
}

void CoroutineRunner::AddActionToImmediate(std::function<void()> action) {
  AddActionToQueue(IMMEDIATE_TASK, std::move(action));
}

void CoroutineRunner::ClearQueue(std::string_view taskName) {
  if (taskName.empty()) return;
  auto it = queueIndex_.find(std::string(taskName));
  if (it != queueIndex_.end()) mQueuedActions[it->second].actions.clear();
}

void CoroutineRunner::Update() {
  // The immediate queue runs whole, including what its own actions add to it.
  auto immediate = queueIndex_.find(std::string(IMMEDIATE_TASK));
  if (immediate != queueIndex_.end()) {
    size_t index = immediate->second;
    while (!mQueuedActions[index].actions.empty()) {
      // The action is moved out and popped before it runs, so it may add to or clear its own
      // queue. One that keeps queueing another immediate action keeps this loop going within the
      // frame.
      std::function<void()> action = std::move(mQueuedActions[index].actions.front());
      mQueuedActions[index].actions.pop_front();
      if (action) action();
    }
  }
  // Then one action of each queue; a queue made by one of these actions waits for the next frame.
  size_t count = mQueuedActions.size();
  // The immediate queue is visited here too, so an action that an earlier queue has just added to
  // it can still run this frame.
  for (size_t i = 0; i < count; ++i) {
    std::deque<std::function<void()>>& actions = mQueuedActions[i].actions;
    if (actions.empty()) continue;
    std::function<void()> action = std::move(actions.front());
    actions.pop_front();
    if (action) action();
  }
}

// The list is taken by value so that the routine owns it across its waits. Every entry must be
// callable, as there is no check for empty ones here.
engine::Routine CoroutineRunner::ActionOneByOne(std::vector<std::function<void()>> actions) {
  for (size_t i = 0; i < actions.size(); ++i) {
    actions[i]();
    co_await engine::NextFrame{};
  }
}

engine::Routine CoroutineRunner::ActionOneByOneWithDelay(std::vector<std::function<void()>> actions,
                                                         float delayTime) {
  for (size_t i = 0; i < actions.size(); ++i) {
    actions[i]();
    co_await engine::WaitForSeconds{delayTime};
  }
}

engine::Routine CoroutineRunner::ActionAfterDelay(std::function<void()> action, float delayTime) {
  co_await engine::WaitForSeconds{delayTime};
  action();
}

engine::Routine CoroutineRunner::DelayBetweenActions(std::function<void()> a, float delayTime,
                                                     std::function<void()> b) {
  a();
  co_await engine::WaitForSeconds{delayTime};
  b();
}

engine::Routine CoroutineRunner::InfiniteDoOneAction(std::function<bool()> condition, float interval) {
  do {
    co_await engine::WaitForSeconds{interval};
  } while (condition());
}

engine::Routine CoroutineRunner::EveryFrameDoOneAction(std::function<bool()> condition) {
  do {
    co_await engine::NextFrame{};
  } while (condition());
}
