/*
 * Compares reserved plus texture memory with the device's memory at a fixed frame interval and
 * calls onLowMemory on reaching the limit. All figures and settings are static, so they can be
 * read or changed without the component.
 */
#include "flow/memory_watch_dog.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/memory_stats.h"
#include "engine/core/time.h"

namespace {

// Equal within a relative tolerance of one millionth.
bool Approximately(float a, float b) {
  return std::fabs(a - b) <= 1e-6f * std::fmax(std::fabs(a), std::fabs(b));
}

}  // namespace

void MemoryWatchDog::CreateIfNotExist() {
  if (_isCreated) return;
  _isCreated = true;
  engine::GameObject::Create("[MemoryWatchDog]")->AddComponent<MemoryWatchDog>();
}

void MemoryWatchDog::Start() { engine::Object::DontDestroyOnLoad(gameObject()); }

void MemoryWatchDog::Update() {
  // An offset of 0 or less turns sampling off and also keeps the modulo from dividing by zero.
  if (sampleOffset <= 0 || engine::Time::FrameCount() % sampleOffset != 0) return;
  Sample();
}

void MemoryWatchDog::Sample() {
  curUsedMemory = static_cast<float>(engine::MemoryStats::TotalReservedMemory()) / Mb +
                  static_cast<float>(engine::MemoryStats::TextureMemory()) / Mb;
  systemMemory = static_cast<float>(engine::MemoryStats::SystemMemorySizeMb());
  if (systemMemory <= 0.0f) return;
  // On a 4000 MB device, 3300 MB gives 0.825 and a notice; a further sample of 3300 is silent,
  // 3400 notifies again.
  if (curUsedMemory / systemMemory >= overLimit && !Approximately(curUsedMemory, preOveredMemory)) {
    preOveredMemory = curUsedMemory;
    if (onLowMemory) onLowMemory();
  }
}
