#pragma once
// The disk utility of the container: measures the free space and keeps the last measure.

#include "state/i_disk_utility.h"

class DiskUtility : public IDiskUtility {
 public:
  // The least free space in MiB the game needs.
  static constexpr float MinimumSpace = 300.0f;

  int32_t CheckAvailableSpace() override;
  int32_t availableSpace() const { return _availableSpace; }

 private:
  int32_t _availableSpace = -2147483647;
};
