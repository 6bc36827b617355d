#pragma once
// One item of a recycling list; lists derive their own data from it.

namespace engine {

struct RecyclingItemData {
  virtual ~RecyclingItemData() = default;
};

}  // namespace engine
