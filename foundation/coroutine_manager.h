#pragma once
// Owns the one CoroutineRunner, on its own persistent object "CoroutineRunner", and starts
// routines on it.

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "foundation/coroutine_runner.h"
#include "foundation/singleton.h"

class CoroutineManager : public Singleton<CoroutineManager> {
 public:
  void Init() override;
  void Dispose() override;

  engine::RoutineHandle DoAction(engine::Routine routine);
  CoroutineRunner* Runner() const { return m_Hoster.Get(); }

 private:
  engine::Ref<CoroutineRunner> m_Hoster;
};
