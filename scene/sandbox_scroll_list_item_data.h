#pragma once
// One cell's data of an in-scene list: the object shown in it and the cell's fixed size.

#include <string>

#include "engine/scroll/recycling_item_data.h"

namespace Sandbox {

struct SandboxScrollListItemData : engine::RecyclingItemData {
  // Used when the list does not size cells by their objects.
  float w = 0.0f;
  float h = 0.0f;
  std::string objID;
  // False while the object still travels to its cell.
  bool isInPlace = false;
};

}  // namespace Sandbox
