/*
 * Compares two variant keys group by group, lowest bits first, and gives both answers in one pass.
 */
#include "assets/variant_helper.h"

namespace VirtualTree {

VariantHelper::Match VariantHelper::IsMatch(uint32_t globalKey, uint32_t variantKey) {
  Match m{true, true};
  for (uint32_t mask : Bits) {
    m.exact = m.exact && (globalKey & mask) == (variantKey & mask);
    // For global key 0x21, variant 0x01 is compatible: group 0 is equal and group 1 is 0. Variant
    // 0x20 is not, as group 0 already differs and group 1 is not 0.
    m.compatible = m.compatible && (m.exact || (variantKey & mask) == 0);
  }
  return m;
}

}  // namespace VirtualTree
