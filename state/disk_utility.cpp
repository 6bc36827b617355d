/*
 * Measures anew on each call and keeps the result for availableSpace().
 */
#include "state/disk_utility.h"

#include "state/disk_helper.h"

int32_t DiskUtility::CheckAvailableSpace() {
  _availableSpace = DiskHelper::CheckAvailableSpace();
  return _availableSpace;
}
