/*
 * Keeps a skin's attachments in one flat list sorted by slot index, with at most one entry for
 * each slot and name. SetAttachment holds both rules and AddSkin goes through it, while Copy takes
 * over a list that already obeys them.
 */
#include "engine/skeleton/skin.h"

#include <algorithm>

namespace engine {

void Skin::SetAttachment(int slotIndex, std::string_view name, std::shared_ptr<Attachment> attachment) {
  for (Entry& e : entries_) {
    if (e.slotIndex == slotIndex && e.name == name) {
      e.attachment = std::move(attachment);
      return;
    }
  }
  // Keep the entries grouped by slot index, each slot's in the order added.
  auto at = std::upper_bound(entries_.begin(), entries_.end(), slotIndex,
                             [](int index, const Entry& e) { return index < e.slotIndex; });
  // With entries for slots 0, 2, 2, a new one for slot 1 goes before the first 2 and a new one for
  // slot 2 goes last.
  entries_.insert(at, Entry{slotIndex, std::string(name), std::move(attachment)});
}

std::shared_ptr<Attachment> Skin::GetAttachmentShared(int slotIndex, std::string_view name) const {
  for (const Entry& e : entries_)
    if (e.slotIndex == slotIndex && e.name == name) return e.attachment;
  return nullptr;
}

Attachment* Skin::GetAttachment(int slotIndex, std::string_view name) const {
  return GetAttachmentShared(slotIndex, name).get();
}

void Skin::RemoveAttachment(int slotIndex, std::string_view name) {
  std::erase_if(entries_, [&](const Entry& e) { return e.slotIndex == slotIndex && e.name == name; });
}

// The pointers lead into the list itself, so adding or removing entries can invalidate them.
std::vector<const Skin::Entry*> Skin::GetAttachments(int slotIndex) const {
  std::vector<const Entry*> out;
  for (const Entry& e : entries_)
    if (e.slotIndex == slotIndex) out.push_back(&e);
  return out;
}

void Skin::AddSkin(const Skin& other) {
  if (&other == this) return;
  for (const Entry& e : other.entries_) SetAttachment(e.slotIndex, e.name, e.attachment);
}

std::shared_ptr<Skin> Skin::Copy(std::string_view name) const {
  auto copy = Create(name);
  copy->entries_ = entries_;
  return copy;
}

}  // namespace engine
