/*
 * Keeps the records in a list in order of entry, with a hash table of positions beside it. Lookups
 * and entries both go through Probe, which needs a table with a free slot; operator[] and reserve
 * see to that by growing it before it is more than half full.
 */
#include "assets/bundle_name_index.h"

#include <stdexcept>
#include <string>

#include "assets/group_manifest.h"
#include "assets/text_hash.h"

namespace OSTREL::Addressable {
namespace {

uint64_t Hash(std::string_view name) { return VirtualTree::HashText(name); }
uint32_t Tag(uint64_t hash) { return static_cast<uint32_t>(hash >> 32); }

}  // namespace

// Both are always inlined: they are the whole work of entering a name.
[[gnu::always_inline]] inline size_t BundleNameIndex::Probe(std::string_view name, uint64_t hash) const {
  const size_t mask = _slots.size() - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = _slots[i];
    // The tag spares most name comparisons; the name itself decides, since different names can
    // share a tag.
    if (!slot.entry || (slot.tag == Tag(hash) && _entries[slot.entry - 1].first == name)) return i;
  }
}

[[gnu::always_inline]] inline const GroupManifest*& BundleNameIndex::Enter(std::string_view name, uint64_t hash) {
  Slot& slot = _slots[Probe(name, hash)];
  if (!slot.entry) {
    _entries.emplace_back(name, nullptr);
    // The size after appending is the index plus one: the first name gets 1, leaving 0 to mean
    // free.
    slot = {Tag(hash), static_cast<uint32_t>(_entries.size())};
  }
  return _entries[slot.entry - 1].second;
}

const GroupManifest*& BundleNameIndex::operator[](std::string_view name) {
  if ((_entries.size() + 1) * 2 > _slots.size()) Rehash(_slots.empty() ? 64 : _slots.size() * 2);
  return Enter(name, Hash(name));
}

void BundleNameIndex::EnterAll(std::span<const GroupManifest> records) {
  reserve(_entries.size() + records.size());
  // Each name's first slot is fetched a few records ahead, so that the misses of the table overlap.
  constexpr size_t kAhead = 16;
  uint64_t ahead[kAhead];
  // Stays valid throughout, as the reserve above rules out a rehash.
  const size_t mask = _slots.size() - 1;
  // Round 16 enters record 0 with the hash in ahead[0], then puts record 16's hash there. The 16
  // extra rounds enter the last records.
  for (size_t i = 0; i < records.size() + kAhead; ++i) {
    if (i >= kAhead) {
      const GroupManifest& record = records[i - kAhead];
      Enter(record.name, ahead[i % kAhead]) = &record;
    }
    if (i < records.size()) {
      ahead[i % kAhead] = Hash(records[i].name);
      __builtin_prefetch(&_slots[ahead[i % kAhead] & mask]);
    }
  }
}

BundleNameIndex::const_iterator BundleNameIndex::find(std::string_view name) const {
  if (_slots.empty()) return end();
  const Slot& slot = _slots[Probe(name, Hash(name))];
  return slot.entry ? begin() + (slot.entry - 1) : end();
}

const GroupManifest* const& BundleNameIndex::at(std::string_view name) const {
  const_iterator it = find(name);
  if (it == end()) throw std::out_of_range("no bundle named " + std::string(name));
  return it->second;
}

void BundleNameIndex::reserve(size_t count) {
  _entries.reserve(count);
  size_t size = _slots.empty() ? 64 : _slots.size();
  while (count * 2 > size) size *= 2;
  if (size != _slots.size()) Rehash(size);
}

void BundleNameIndex::Rehash(size_t size) {
  _slots.assign(size, Slot{});
  const size_t mask = size - 1;
  for (size_t e = 0; e < _entries.size(); ++e) {
    // Hashed anew from the name, because a slot keeps only the upper half and the position needs
    // the lower bits.
    const uint64_t hash = Hash(_entries[e].first);
    size_t i = hash & mask;
    while (_slots[i].entry) i = (i + 1) & mask;
    _slots[i] = {Tag(hash), static_cast<uint32_t>(e + 1)};
  }
}

}  // namespace OSTREL::Addressable
