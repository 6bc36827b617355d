#pragma once
// The memory of one virtual file tree. Its nodes, their names, their variant data and their child
// lists are carved from a few large blocks that the tree owns and releases all at once when it
// goes: nothing in the arena is freed or destroyed on its own, so everything put there must be
// trivially destructible, and a text or list viewed from there is valid exactly as long as the tree.
// The arena also keeps the bytes the tree was read from, so that the texts read from them are
// viewed where they lie instead of being copied.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace VirtualTree {

class TreeArena {
 public:
  TreeArena() = default;
  TreeArena(const TreeArena&) = delete;
  TreeArena& operator=(const TreeArena&) = delete;

  template <class T, class... Args>
  T* New(Args&&... args) {
    static_assert(std::is_trivially_destructible_v<T>, "the arena never runs destructors");
    return ::new (Room(sizeof(T), alignof(T))) T(std::forward<Args>(args)...);
  }

  // Room for `count` objects of T, not yet constructed.
  template <class T>
  T* Allocate(size_t count) {
    static_assert(std::is_trivially_destructible_v<T>, "the arena never runs destructors");
    return static_cast<T*>(Room(count * sizeof(T), alignof(T)));
  }

  // A copy of `text` that lives as long as the arena.
  std::string_view CopyText(std::string_view text) {
    if (text.empty()) return {};
    char* copy = Allocate<char>(text.size());
    std::memcpy(copy, text.data(), text.size());
    return {copy, text.size()};
  }

  // Takes the bytes a tree is read from; the view returned lives as long as the arena.
  std::string_view KeepBytes(std::string bytes) {
    _bytes = std::move(bytes);
    return _bytes;
  }
  // `text` itself when it lies in the kept bytes, otherwise a copy (CopyText): either way a view
  // that lives as long as the arena.
  std::string_view KeepText(std::string_view text) {
    // Where a text starts tells: a view that starts in the kept bytes ends in them, as they are one
    // block. A text before them wraps round to an offset past them.
    const uintptr_t offset = reinterpret_cast<uintptr_t>(text.data()) - reinterpret_cast<uintptr_t>(_bytes.data());
    if (offset < _bytes.size()) return text;
    return CopyText(text);
  }

 private:
  // `size` bytes at a multiple of `align` (a power of two) in the current block, or in a new one.
  void* Room(size_t size, size_t align) {
    const uintptr_t padding = (0 - _next) & (align - 1);
    const uintptr_t room = _end - _next;  // _next never passes _end
    if (padding > room || size > room - padding) return Grow(size, align);
    const uintptr_t at = _next + padding;
    _next = at + size;
    return reinterpret_cast<void*>(at);
  }
  // Opens a block that holds at least `size` bytes at `align`: twice the size of the one before,
  // up to a megabyte, so that what a block leaves unused stays small beside what the tree holds.
  void* Grow(size_t size, size_t align);

  std::vector<std::unique_ptr<std::byte[]>> _blocks;
  uintptr_t _next = 0;
  uintptr_t _end = 0;
  size_t _blockSize = 4096;
  std::string _bytes;
};

// A list whose items live in a TreeArena. It grows by doubling into fresh arena memory; the items
// it leaves behind stay until the tree goes, together never more than the list holds, so the
// memory stays linear in the number of items.
template <class T>
class ArenaList {
 public:
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

  void Append(TreeArena& arena, const T& item) {
    if (_size == _capacity) {
      const uint32_t capacity = _capacity ? _capacity * 2 : 4;
      T* items = arena.Allocate<T>(capacity);
      if (_size) std::memcpy(static_cast<void*>(items), _items, _size * sizeof(T));
      _items = items;
      _capacity = capacity;
    }
    ::new (&_items[_size++]) T(item);
  }
  std::span<const T> Items() const { return {_items, _size}; }
  size_t size() const { return _size; }
  void Clear() { *this = ArenaList(); }

 private:
  T* _items = nullptr;
  uint32_t _size = 0;  // counts in the file are 32-bit
  uint32_t _capacity = 0;
};

}  // namespace VirtualTree
