/*
 * Marks the loading completed before calling the callback, which therefore already sees it
 * completed.
 */
#include "flow/wait_for_loading.h"

void WaitForLoading::Complete() {
  isCompleted_ = true;
  if (onComplete_) onComplete_();
}
