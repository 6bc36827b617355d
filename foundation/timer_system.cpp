#include "foundation/timer_system.h"

#include <exception>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace {

constexpr std::string_view kTag = "TimerSystem";
// Real time after which a frame counts as busy.
constexpr double kBusySeconds = 0.032;

}  // namespace

float TimerSystem::TimerSystemScript::ElapsedTime() const {
  return static_cast<float>(engine::Time::RealtimeSinceStartup() - lastTime);
}

bool TimerSystem::TimerSystemScript::IsBusy() const {
  return engine::Time::RealtimeSinceStartup() - lastTime > kBusySeconds;
}

void TimerSystem::TimerSystemScript::Awake() {
  awakeAtFrameCount = engine::Time::FrameCount();
  lastTime = engine::Time::RealtimeSinceStartup();
  engine::Object::DontDestroyOnLoad(gameObject());
}

void TimerSystem::TimerSystemScript::Update() {
  lastTime = engine::Time::RealtimeSinceStartup();
  onUpdate.Invoke();
}

void TimerSystem::TimerSystemScript::OnDestroy() { onDestroy.Invoke(); }

void TimerSystem::TimerSystemScript::OnApplicationPause(bool paused) {
  // The pause event of the very frame the host was made in is not relayed.
  if (engine::Time::FrameCount() != awakeAtFrameCount) onApplicationPause.Invoke(paused);
}

void TimerSystem::OnInit() {
  engine::GameObject* host = engine::GameObject::Create("TimerSystemScript");
  TimerSystemScript* script = host->AddComponent<TimerSystemScript>();
  timerSystemScript = script;
  updateHandler_ = script->onUpdate.Add([this] { OnUpdate(); });
  currentSeconds_ = 0;
}

void TimerSystem::OnDeinit() {
  // The host goes at the end of the frame; it must not call back into a system that is gone.
  if (TimerSystemScript* script = Host()) {
    script->onUpdate.Remove(updateHandler_);
    engine::Object::Destroy(script->gameObject());
  }
  timerSystemScript.Reset();
}

TimerSystem::~TimerSystem() {
  if (TimerSystemScript* script = Host()) script->onUpdate.Remove(updateHandler_);
}

bool TimerSystem::IsBusy() const {
  TimerSystemScript* script = Host();
  return script && script->IsBusy();
}

std::shared_ptr<DelayTask> TimerSystem::AddDelayTask(float delay, std::function<void()> action, bool busyRun) {
  auto task = std::make_shared<DelayTask>();
  task->taskAction = std::move(action);
  task->busyRun = busyRun;
  task->seconds = delay;
  mDelayTasks.push_back(task);
  return task;
}

std::shared_ptr<RepeatTask> TimerSystem::AddRepeatTask(float period, std::function<void()> action, bool busyRun,
                                                       int maxTimes) {
  auto task = std::make_shared<RepeatTask>();
  task->taskAction = std::move(action);
  task->busyRun = busyRun;
  task->startSeconds = currentSeconds_;
  task->peroidSeconds = period;
  task->maxExecuteTimes = maxTimes;
  mRepeatTasks.push_back(task);
  return task;
}

std::shared_ptr<FrameTask> TimerSystem::AddFrameTask(std::function<void()> action, bool busyRun) {
  auto task = std::make_shared<FrameTask>();
  task->taskAction = std::move(action);
  task->busyRun = busyRun;
  task->startSeconds = currentSeconds_;
  mFrameTasks.push_back(task);
  return task;
}

void TimerSystem::AddFrameTask(const std::vector<std::function<void()>>& actions, bool busyRun) {
  for (const auto& action : actions) AddFrameTask(action, busyRun);
}

void TimerSystem::AddOnDestroyTask(std::function<void()> action) {
  TimerSystemScript* script = Host();
  if (script && action) script->onDestroy.Add(std::move(action));
}

void TimerSystem::AddOnApplicationPauseTask(std::function<void(bool)> action) {
  TimerSystemScript* script = Host();
  if (script && action) script->onApplicationPause.Add(std::move(action));
}

engine::RoutineHandle TimerSystem::StartCoroutine(engine::Routine routine) {
  TimerSystemScript* script = Host();
  ENGINE_FAIL_COND_V_MSG(!script, engine::RoutineHandle(),
                         engine::Tagged(kTag, "the host is gone; the routine was not started"));
  return script->StartCoroutine(std::move(routine));
}

void TimerSystem::StopCoroutine(const engine::RoutineHandle& handle) {
  if (TimerSystemScript* script = Host()) script->StopCoroutine(handle);
}

void TimerSystem::StopAllCoroutines() {
  if (TimerSystemScript* script = Host()) script->StopAllCoroutines();
}

bool TimerSystem::SliceUsedUp(float sliceTime) const {
  TimerSystemScript* script = Host();
  return script && engine::Time::RealtimeSinceStartup() - script->lastTime >= sliceTime;
}

engine::Routine TimerSystem::ExecuteBySlice(std::vector<std::function<void()>> actions, float sliceTime,
                                            std::function<void()> onSkipFrame) {
  // The budget counts from the start of the host's frame step, and is checked after taking the
  // next action and before running it: the action that would overrun waits for the next frame.
  for (std::function<void()>& action : actions) {
    if (SliceUsedUp(sliceTime)) {
      co_await engine::NextFrame{};
      if (onSkipFrame) onSkipFrame();
    }
    if (action) action();
  }
}

bool TimerSystem::ExecuteGuarded(BaseTask& task) {
  try {
    return task.Execute(IsBusy());
  } catch (const std::exception& e) {
    engine::Log::Error(engine::Tagged(kTag, std::string("a task failed: ") + e.what()));
  } catch (...) {
    engine::Log::Error(engine::Tagged(kTag, "a task failed"));
  }
  return true;
}

void TimerSystem::OnUpdate() {
  currentSeconds_ += engine::Time::DeltaTime();

  // One frame task per frame; a head that waits holds back the ones behind it.
  if (!mFrameTasks.empty()) {
    std::shared_ptr<FrameTask> head = mFrameTasks.front();
    if (ExecuteGuarded(*head)) mFrameTasks.pop_front();
  }

  // A delay task is only started in the pass that first sees it, so even a zero delay waits for
  // a later frame.
  for (auto it = mDelayTasks.begin(); it != mDelayTasks.end();) {
    auto next = std::next(it);
    DelayTask& task = **it;
    if (task.state == TaskState::NotStart) {
      task.state = TaskState::Started;
      task.startSeconds = currentSeconds_;
      task.finishSeconds = currentSeconds_ + task.seconds;
    } else if (task.state == TaskState::Started && currentSeconds_ >= task.finishSeconds) {
      if (ExecuteGuarded(task)) mDelayTasks.erase(it);
    }
    it = next;
  }

  // Due times lie on a fixed grid from the start, so a task that fell behind runs once per frame
  // until it has caught up.
  for (auto it = mRepeatTasks.begin(); it != mRepeatTasks.end();) {
    auto next = std::next(it);
    RepeatTask& task = **it;
    if (currentSeconds_ >= task.NextPeriodSeconds()) {
      bool cancelled = task.isCanceled;
      if (ExecuteGuarded(task) && (cancelled || task.IsExceedLimitTimes())) mRepeatTasks.erase(it);
    }
    it = next;
  }
}
