#pragma once
// What the doodling page notes for its session's analytics record: the readiness of the pen-type
// and pen choices and the brush and colour last chosen.

#include <string>

class DoodlingStatistics {
 public:
  bool typeReady = false;
  bool itemReady = false;
  std::string brushId;
  std::string colorId;

  // Each notes the id when it differs from the one noted.
  void PreRecordBrush(const std::string& id) {
    if (id != brushId) brushId = id;
  }
  void PreRecordColor(const std::string& id) {
    if (id != colorId) colorId = id;
  }
};
