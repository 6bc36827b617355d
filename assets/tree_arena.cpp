#include "assets/tree_arena.h"

#include <algorithm>

namespace VirtualTree {

void* TreeArena::Grow(size_t size, size_t align) {
  constexpr size_t kLargestBlock = size_t{1} << 20;
  const size_t block = std::max(_blockSize, size + align);
  _blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(block));
  _next = reinterpret_cast<uintptr_t>(_blocks.back().get());
  _end = _next + block;
  _blockSize = std::min(_blockSize * 2, kLargestBlock);
  return Room(size, align);
}

}  // namespace VirtualTree
