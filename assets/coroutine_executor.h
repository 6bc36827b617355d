#pragma once
// Runs a routine, or waits for an engine operation, on a scene object of its own and then calls
// back; the object destroys itself once the callback has run and survives scene changes meanwhile.

#include <functional>
#include <memory>

#include "engine/core/async_operation.h"
#include "engine/core/behaviour.h"
#include "engine/core/routine.h"

namespace AssetBundleBrowser {

class CoroutineExecutor : public engine::Behaviour {
 public:
  std::function<void()> DoneCallback;

  // A new scene object with an executor that runs Do.
  static CoroutineExecutor* Create(std::shared_ptr<engine::AsyncOperation> ao, std::function<void()> callback);
  static CoroutineExecutor* Create(engine::Routine routine, std::function<void()> callback);

  // Waits frame by frame while `ao` exists and is not done, then calls back.
  void Do(std::shared_ptr<engine::AsyncOperation> ao, std::function<void()> callback);
  // Runs the routine to its end (when there is one), then calls back.
  void Do(engine::Routine routine, std::function<void()> callback);

  void Start() override;

 private:
  engine::Routine WaitForOperation(std::shared_ptr<engine::AsyncOperation> ao);
  engine::Routine RunToEnd(engine::Routine routine);
  void Finish();
};

}  // namespace AssetBundleBrowser
