#pragma once
// Samples the memory use every `sampleOffset` frames on "[MemoryWatchDog]" and raises the
// low-memory notice when it reaches `overLimit` of the device's memory; the notice comes again
// only once the measured use has changed.

#include <functional>

#include "engine/core/behaviour.h"

class MemoryWatchDog : public engine::Behaviour {
 public:
  static constexpr float Mb = 1048576.0f;

  static inline std::function<void()> onLowMemory;
  static inline float curUsedMemory = 0.0f;    // MB at the last sample
  static inline float preOveredMemory = 0.0f;  // MB at the last notice
  static inline float systemMemory = 0.0f;     // the device's MB at the last sample
  static inline int sampleOffset = 10;
  static inline float overLimit = 0.8f;

  // Creates the watchdog once per run.
  static void CreateIfNotExist();

  void Start() override;
  void Update() override;

 private:
  static void Sample();

  static inline bool _isCreated = false;
};
