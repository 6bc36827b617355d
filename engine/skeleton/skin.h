#pragma once
// A named set of attachments, each under a slot index and a name. A skeleton shows the attachment
// its slot names, looked up in its skin, then in the data's default skin.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/skeleton/attachment.h"

namespace engine {

class Skeleton;

class Skin : public Object {
 public:
  struct Entry {
    int slotIndex = 0;
    std::string name;
    std::shared_ptr<Attachment> attachment;
  };

  explicit Skin(std::string_view name) { SetName(name); }
  static std::shared_ptr<Skin> Create(std::string_view name) { return std::make_shared<Skin>(name); }

  // Adds or replaces (in place) the entry of that slot and name.
  void SetAttachment(int slotIndex, std::string_view name, std::shared_ptr<Attachment> attachment);
  Attachment* GetAttachment(int slotIndex, std::string_view name) const;
  std::shared_ptr<Attachment> GetAttachmentShared(int slotIndex, std::string_view name) const;
  void RemoveAttachment(int slotIndex, std::string_view name);
  // The slot's entries in the order they were added.
  std::vector<const Entry*> GetAttachments(int slotIndex) const;
  // Every entry, by slot index, then in the order added.
  const std::vector<Entry>& Entries() const { return entries_; }
  // Adds every entry of `other` (replacing those of equal key); the attachments are shared.
  void AddSkin(const Skin& other);
  // A new skin named `name` with the entries of this one (attachments shared).
  std::shared_ptr<Skin> Copy(std::string_view name) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace engine
