#pragma once
// Bundle records by name. The entries sit in one list in the order they were first entered, and an
// open-addressing table of (hash tag, entry) slots finds them: two allocations for the whole index,
// sized once when the count is known, and no node of its own per name. The names are views: the
// index keeps them only as long as whatever they view.

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace OSTREL::Addressable {

class GroupManifest;

class BundleNameIndex {
 public:
  using value_type = std::pair<std::string_view, const GroupManifest*>;
  using const_iterator = std::vector<value_type>::const_iterator;

  // The record entered under `name`, entered as none when the name is new. The reference holds
  // until the next name is entered.
  const GroupManifest*& operator[](std::string_view name);
  // The record entered under `name`; throws std::out_of_range when there is none.
  const GroupManifest* const& at(std::string_view name) const;
  const_iterator find(std::string_view name) const;
  bool contains(std::string_view name) const { return find(name) != end(); }

  // Enters every record under its name, in order (a later record of a name replaces an earlier),
  // with the table sized once for all of them. The records must outlive the index.
  void EnterAll(std::span<const GroupManifest> records);
  // Room for `count` names in all, so that entering them never grows the table.
  void reserve(size_t count);
  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  // In the order the names were first entered.
  const_iterator begin() const { return _entries.begin(); }
  const_iterator end() const { return _entries.end(); }

 private:
  struct Slot {
    uint32_t tag = 0;    // the hash's upper half
    uint32_t entry = 0;  // 1 + the entry's index; 0: the slot is free
  };
  // The index of the slot of `name`, or of the free slot where it would go; the table is not empty.
  // This and Enter are inline, defined in bundle_name_index.cpp, the only place that calls them.
  inline size_t Probe(std::string_view name, uint64_t hash) const;
  // The record entered under `name`, whose hash is `hash`; the table has room for one more.
  inline const GroupManifest*& Enter(std::string_view name, uint64_t hash);
  // Moves the slots into a table of `size` slots, a power of two.
  void Rehash(size_t size);

  std::vector<value_type> _entries;
  std::vector<Slot> _slots;
};

}  // namespace OSTREL::Addressable
