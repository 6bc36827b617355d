#pragma once
// Writes an object graph as a binary object stream in the published MS-NRBF record format: the
// stream header, one library record per assembly name, a class record with member names and
// types for the first instance of each class (an id record for the later ones), texts as string
// records, nested instances and arrays as references resolved by records after their holder,
// and the message end.

#include <optional>
#include <string>

#include "engine/nrbf/object.h"

namespace engine::nrbf {

class Serializer {
 public:
  // The whole stream; none (logged under "Nrbf") when the graph breaks its own declarations: a
  // value that does not match its member type, a null primitive, an empty class or library name,
  // or two instances of one class with different member lists.
  static std::optional<std::string> Write(const Object& root);
};

}  // namespace engine::nrbf
