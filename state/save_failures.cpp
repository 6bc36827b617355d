/*
 * Keeps one process-wide list with at most one entry per path: Report adds or updates, Written
 * removes, Clear empties it.
 */
#include "state/save_failures.h"

#include <algorithm>

namespace {

std::vector<SaveFailures::Failure>& Failures() {
  static std::vector<SaveFailures::Failure> failures;
  return failures;
}

}  // namespace

void SaveFailures::Report(const std::string& path, const std::string& reason) {
  for (Failure& failure : Failures())
    if (failure.path == path) {
      // A repeated failure keeps its place in the list and takes the latest reason.
      failure.reason = reason;
      return;
    }
  Failures().push_back({path, reason});
}

void SaveFailures::Written(const std::string& path) {
  std::erase_if(Failures(), [&](const Failure& failure) { return failure.path == path; });
}

const std::vector<SaveFailures::Failure>& SaveFailures::List() { return Failures(); }

void SaveFailures::Clear() { Failures().clear(); }
