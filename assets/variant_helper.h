#pragma once
// Variant keys: eight 4-bit groups, group 0 in the lowest bits; a group value of 0 stands for any
// value of that group, and key 0 is the default variant.

#include <array>
#include <cstdint>

namespace VirtualTree {

class VariantHelper {
 public:
  static constexpr std::array<uint32_t, 8> Bits = {0x0000000F, 0x000000F0, 0x00000F00, 0x0000F000,
                                                  0x000F0000, 0x00F00000, 0x0F000000, 0xF0000000};

  struct Match {
    bool exact;
    bool compatible;
  };

  // Exact: every group equal. Compatible: equal on every group before the first difference and 0
  // on that group and every later one.
  static Match IsMatch(uint32_t globalKey, uint32_t variantKey);
};

}  // namespace VirtualTree
