/*
 * Turns a binary object stream into one tree of Objects in two passes. The first reads records in
 * order into entries_, keyed by object id, leaving references as bare ids because their targets
 * may come later in the stream. The second starts at the root id from the header and builds each
 * object by following those ids, checking every target against the declared member type. Failures
 * are recorded in the reader in_, passed up as false or nullopt, and logged once by Run's Fail
 * before the caller gets nullopt.
 */
#include "engine/nrbf/deserializer.h"

#include <map>
#include <set>

#include "engine/core/byte_reader.h"
#include "engine/core/log.h"
#include "engine/nrbf/record_type.h"

namespace engine::nrbf {
namespace {

constexpr const char* kTag = "Nrbf";

// The layout of a class, shared by all its instances in the stream. names and types have equal
// length and run in the same order as an instance's values.
struct ClassInfo {
  std::string name;
  std::string library;
  std::vector<std::string> names;
  std::vector<MemberType> types;
};

// An object id whose target has not been looked up; it may be unknown until the second pass.
struct Reference {
  int32_t id;
};

// A member or array item as read, before references are resolved.
using RawValue = std::variant<std::monostate, Primitive, std::string, Reference>;

// An instance as read: values[i] belongs to info->names[i] and info->types[i].
struct RawObject {
  std::shared_ptr<const ClassInfo> info;
  std::vector<RawValue> values;
};

// Items are texts, references or nulls; the references are resolved only when the array is built
// into a member.
struct RawStringArray {
  std::vector<RawValue> items;
};

using Entry = std::variant<RawObject, std::string, PrimitiveArray, RawStringArray>;

// Serves a single stream: the tables fill up as it is read, and consumed_ marks entries already
// used, so Run is meant to be called once per reader.
class StreamReader {
 public:
  explicit StreamReader(std::string_view bytes) : in_(bytes) {}

  std::optional<Object> Run() {
    int32_t rootId = 0;
    if (!ReadHeader(rootId) || !ReadRecords()) return Fail();
    auto root = entries_.find(rootId);
    if (root == entries_.end() || !std::holds_alternative<RawObject>(root->second))
      return Fail("the root is not a class instance");
    // The root is used from the start, so a member that refers back to it is caught as a cycle.
    consumed_.insert(rootId);
    std::optional<Object> object = Build(std::get<RawObject>(root->second), 1);
    if (!object) return Fail();
    return object;
  }

 private:
  // With no argument, the reason already held by in_ is logged; an argument is for failures found
  // outside the reading itself.
  std::nullopt_t Fail(std::string_view why = {}) {
    if (!why.empty()) in_.Fail(why);
    Log::Error(Tagged(kTag, "cannot read object stream: " + in_.Error()));
    return std::nullopt;
  }

  bool ReadRecordType(RecordType& out) {
    uint8_t code = 0;
    if (!in_.ReadByte(code)) return false;
    // The byte is not checked here; callers pass codes they do not handle to Refuse or fail on
    // them.
    out = static_cast<RecordType>(code);
    return true;
  }

  bool Refuse(RecordType type) {
    in_.Fail("refused record kind " + std::to_string(static_cast<int>(type)));
    return false;
  }

  bool ReadHeader(int32_t& rootId) {
    RecordType type{};
    int32_t headerId = 0, major = 0, minor = 0;
    if (!ReadRecordType(type)) return false;
    if (type != RecordType::SerializedStreamHeader) {
      in_.Fail("missing stream header");
      return false;
    }
    if (!in_.ReadLittleEndian(rootId) || !in_.ReadLittleEndian(headerId) || !in_.ReadLittleEndian(major) ||
        !in_.ReadLittleEndian(minor))
      return false;
    // Only version 1.0 is accepted. headerId is read to move past it and is not checked.
    if (major != 1 || minor != 0) {
      in_.Fail("unsupported stream version");
      return false;
    }
    return true;
  }

  // Loops until the end record, which must be the last byte; running out of data before it is a
  // failure. Libraries and class layouts must come before the records that use them, while object
  // references may point forward.
  bool ReadRecords() {
    for (;;) {
      RecordType type{};
      if (!ReadRecordType(type)) return false;
      bool ok = false;
      switch (type) {
        case RecordType::MessageEnd:
          if (!in_.AtEnd()) {
            in_.Fail("bytes after the message end");
            return false;
          }
          return true;
        case RecordType::BinaryLibrary:
          ok = ReadLibrary();
          break;
        case RecordType::ClassWithMembersAndTypes:
          ok = ReadClassWithMembersAndTypes();
          break;
        case RecordType::ClassWithId:
          ok = ReadClassWithId();
          break;
        case RecordType::BinaryObjectString: {
          // The text is kept: ReadObjectString has stored it in entries_ under its id, where a
          // reference can find it.
          std::string ignored;
          ok = ReadObjectString(ignored);
          break;
        }
        case RecordType::ArraySinglePrimitive:
          ok = ReadPrimitiveArray();
          break;
        case RecordType::ArraySingleString:
          ok = ReadStringArray();
          break;
        default:
          return Refuse(type);
      }
      if (!ok) return false;
    }
  }

  bool AddEntry(int32_t id, Entry entry) {
    // Ids must be positive and unique. Replacing an entry silently would change what earlier
    // references mean.
    if (id <= 0 || !entries_.emplace(id, std::move(entry)).second) {
      in_.Fail("bad or repeated object id " + std::to_string(id));
      return false;
    }
    return true;
  }

  bool ReadLibrary() {
    int32_t id = 0;
    std::string name;
    if (!in_.ReadLittleEndian(id) || !in_.ReadUtf8String(name)) return false;
    // Library ids have a table of their own, so a library and an object may carry the same number.
    if (!libraries_.emplace(id, std::move(name)).second) {
      in_.Fail("repeated library id " + std::to_string(id));
      return false;
    }
    return true;
  }

  bool LibraryName(int32_t id, std::string& out) {
    auto it = libraries_.find(id);
    if (it == libraries_.end()) {
      in_.Fail("unknown library id " + std::to_string(id));
      return false;
    }
    out = it->second;
    return true;
  }

  // Bounds a count by the bytes left before anything is allocated for it, so a tiny stream cannot
  // ask for a huge vector. bytesPerItem is the least an item can take: with 10 bytes left and 2
  // per item, a count of 5 passes and 6 fails.
  bool ReadCount(int32_t& count, size_t bytesPerItem) {
    if (!in_.ReadLittleEndian(count)) return false;
    if (count < 0 || static_cast<size_t>(count) > in_.Remaining() / bytesPerItem) {
      in_.Fail("count out of range");
      return false;
    }
    return true;
  }

  // Reads a layout and the first instance that uses it. The order is fixed: id, class name, member
  // count, all names, all kinds, extra type details, the class's library, then the values.
  bool ReadClassWithMembersAndTypes() {
    auto info = std::make_shared<ClassInfo>();
    int32_t id = 0, count = 0;
    // Every member takes at least a name byte and a kind byte.
    if (!in_.ReadLittleEndian(id) || !in_.ReadUtf8String(info->name) || !ReadCount(count, 2)) return false;
    info->names.resize(static_cast<size_t>(count));
    info->types.resize(static_cast<size_t>(count));
    for (std::string& name : info->names)
      if (!in_.ReadUtf8String(name)) return false;
    for (MemberType& type : info->types) {
      uint8_t kind = 0;
      if (!in_.ReadByte(kind)) return false;
      // Only these kinds have a branch in the later steps; any other is refused here, before its
      // unknown layout could shift the reads that follow.
      switch (static_cast<BinaryType>(kind)) {
        case BinaryType::Primitive:
        case BinaryType::String:
        case BinaryType::Class:
        case BinaryType::StringArray:
        case BinaryType::PrimitiveArray:
          type.kind = static_cast<BinaryType>(kind);
          break;
        default:
          in_.Fail("refused member kind " + std::to_string(kind));
          return false;
      }
    }
    // The details come after the complete list of kinds, hence a second loop. Primitive kinds add
    // one code byte, class kinds add a name and a library id, and texts and text arrays add
    // nothing.
    for (MemberType& type : info->types) {
      if (type.kind == BinaryType::Primitive || type.kind == BinaryType::PrimitiveArray) {
        uint8_t code = 0;
        if (!in_.ReadByte(code)) return false;
        if (!IsKnownPrimitiveType(code)) {
          in_.Fail("refused primitive kind " + std::to_string(code));
          return false;
        }
        type.primitive = static_cast<PrimitiveType>(code);
      } else if (type.kind == BinaryType::Class) {
        int32_t library = 0;
        if (!in_.ReadUtf8String(type.className) || !in_.ReadLittleEndian(library) ||
            !LibraryName(library, type.libraryName))
          return false;
      }
    }
    int32_t library = 0;
    if (!in_.ReadLittleEndian(library) || !LibraryName(library, info->library)) return false;
    return ReadInstance(id, std::move(info));
  }

  // Reads a further instance of a known class, giving only the id of an earlier instance. That one
  // may itself have been read this way, since every RawObject carries its layout.
  bool ReadClassWithId() {
    int32_t id = 0, metadataId = 0;
    if (!in_.ReadLittleEndian(id) || !in_.ReadLittleEndian(metadataId)) return false;
    auto it = entries_.find(metadataId);
    if (it == entries_.end() || !std::holds_alternative<RawObject>(it->second)) {
      in_.Fail("unknown class metadata id " + std::to_string(metadataId));
      return false;
    }
    return ReadInstance(id, std::get<RawObject>(it->second).info);
  }

  // Reads one value per declared member, with no names or count in the data, so a wrong layout
  // would misread everything after it. The instance is entered under its id only once all its
  // values are in.
  bool ReadInstance(int32_t id, std::shared_ptr<const ClassInfo> info) {
    RawObject object{info, {}};
    object.values.reserve(info->types.size());
    for (const MemberType& type : info->types) {
      RawValue value;
      if (!ReadMemberValue(type, value)) return false;
      object.values.push_back(std::move(value));
    }
    return AddEntry(id, std::move(object));
  }

  bool ReadPrimitive(PrimitiveType type, Primitive& out) {
    // The argument's type alone selects both the width read and the alternative stored in
    // Primitive; its value is overwritten.
    auto read = [&](auto v) {
      if (!in_.ReadLittleEndian(v)) return false;
      out = v;
      return true;
    };
    switch (type) {
      // Read as a byte so that any nonzero value becomes true; copying a byte such as 2 straight
      // into a bool would be undefined.
      case PrimitiveType::Boolean: {
        uint8_t b = 0;
        if (!in_.ReadByte(b)) return false;
        out = b != 0;
        return true;
      }
      case PrimitiveType::Byte:
        return read(uint8_t{});
      case PrimitiveType::Double:
        return read(double{});
      case PrimitiveType::Int16:
        return read(int16_t{});
      case PrimitiveType::Int32:
        return read(int32_t{});
      case PrimitiveType::Int64:
        return read(int64_t{});
      case PrimitiveType::SByte:
        return read(int8_t{});
      case PrimitiveType::Single:
        return read(float{});
      case PrimitiveType::UInt16:
        return read(uint16_t{});
      case PrimitiveType::UInt32:
        return read(uint32_t{});
      case PrimitiveType::UInt64:
        return read(uint64_t{});
    }
    return false;
  }

  bool ReadObjectString(std::string& out) {
    int32_t id = 0;
    if (!in_.ReadLittleEndian(id) || !in_.ReadUtf8String(out)) return false;
    // Stores a copy, because the caller may also keep the text as an inline value.
    return AddEntry(id, out);
  }

  // A text, a reference or null, as texts and array items are written.
  bool ReadStringOrReference(RawValue& out) {
    RecordType type{};
    if (!ReadRecordType(type)) return false;
    switch (type) {
      case RecordType::BinaryObjectString: {
        std::string text;
        if (!ReadObjectString(text)) return false;
        out = std::move(text);
        return true;
      }
      case RecordType::MemberReference:
        return ReadReference(out);
      case RecordType::ObjectNull:
        out = std::monostate{};
        return true;
      default:
        return Refuse(type);
    }
  }

  bool ReadReference(RawValue& out) {
    int32_t id = 0;
    if (!in_.ReadLittleEndian(id)) return false;
    out = Reference{id};
    return true;
  }

  // Primitive values follow with no record byte, while every other kind starts with one. Class and
  // array members may only be a reference or null, so instances do not nest in the data, and
  // nesting shows up only in Build. Resolve relies on this when it picks the variant alternative.
  bool ReadMemberValue(const MemberType& type, RawValue& out) {
    if (type.kind == BinaryType::Primitive) {
      Primitive p;
      if (!ReadPrimitive(type.primitive, p)) return false;
      out = p;
      return true;
    }
    if (type.kind == BinaryType::String) return ReadStringOrReference(out);
    RecordType record{};
    if (!ReadRecordType(record)) return false;
    if (record == RecordType::MemberReference) return ReadReference(out);
    if (record == RecordType::ObjectNull) {
      out = std::monostate{};
      return true;
    }
    return Refuse(record);
  }

  bool ReadPrimitiveArray() {
    int32_t id = 0, length = 0;
    uint8_t code = 0;
    if (!in_.ReadLittleEndian(id) || !in_.ReadLittleEndian(length) || !in_.ReadByte(code)) return false;
    if (!IsKnownPrimitiveType(code)) {
      in_.Fail("refused primitive kind " + std::to_string(code));
      return false;
    }
    PrimitiveArray array{static_cast<PrimitiveType>(code), {}};
    // The item size is known only after the kind byte, so ReadCount cannot be used. With 10 bytes
    // left, 4-byte items allow a length of 2, and 3 is refused.
    if (length < 0 || static_cast<size_t>(length) > in_.Remaining() / SizeOf(array.type)) {
      in_.Fail("array length out of range");
      return false;
    }
    array.items.resize(static_cast<size_t>(length));
    for (Primitive& item : array.items)
      if (!ReadPrimitive(array.type, item)) return false;
    return AddEntry(id, std::move(array));
  }

  bool ReadStringArray() {
    int32_t id = 0, length = 0;
    // Each item takes at least its record byte, even a null.
    if (!in_.ReadLittleEndian(id) || !ReadCount(length, 1)) return false;
    RawStringArray array;
    array.items.resize(static_cast<size_t>(length));
    for (RawValue& item : array.items)
      if (!ReadStringOrReference(item)) return false;
    return AddEntry(id, std::move(array));
  }

  // The entry a reference names, taken once: the writer never shares an entry, so a second
  // reference (or a cycle) marks a stream this layer did not write.
  const Entry* Take(int32_t id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) {
      in_.Fail("dangling reference " + std::to_string(id));
      return nullptr;
    }
    if (!consumed_.insert(id).second) {
      in_.Fail("shared or cyclic reference " + std::to_string(id));
      return nullptr;
    }
    // The pointer stays valid for the whole second pass: entries_ no longer changes, and map nodes
    // do not move.
    return &it->second;
  }

  // Has three outcomes: the text, an empty string with isNull set for a null, and nullopt for a
  // failure. Callers must test the result before isNull to tell a failure from a null.
  std::optional<std::string> ResolveText(const RawValue& raw, bool& isNull) {
    isNull = std::holds_alternative<std::monostate>(raw);
    if (isNull) return std::string();
    if (const auto* text = std::get_if<std::string>(&raw)) return *text;
    const Entry* entry = Take(std::get<Reference>(raw).id);
    if (entry == nullptr) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(entry)) return *text;
    in_.Fail("a text member refers to a non-text");
    return std::nullopt;
  }

  // Turns a raw value into its final form, following at most one reference here and going deeper
  // through Build for class members. depth is that of the object holding the member.
  bool Resolve(const MemberType& type, const RawValue& raw, int depth, Value& out) {
    if (type.kind == BinaryType::Primitive) {
      // Cannot throw: ReadMemberValue stores a Primitive for this kind or fails.
      out = std::get<Primitive>(raw);
      return true;
    }
    if (type.kind == BinaryType::String) {
      bool isNull = false;
      std::optional<std::string> text = ResolveText(raw, isNull);
      if (!text) return false;
      if (isNull)
        out = std::monostate{};
      else
        out = std::move(*text);
      return true;
    }
    if (std::holds_alternative<std::monostate>(raw)) {
      out = std::monostate{};
      return true;
    }
    // Past the null check, a class or array member can only hold a Reference, so this get cannot
    // throw either.
    const Entry* entry = Take(std::get<Reference>(raw).id);
    if (entry == nullptr) return false;
    switch (type.kind) {
      case BinaryType::Class: {
        const auto* object = std::get_if<RawObject>(entry);
        // Name and library must both match the declaration, so an instance of a like-named class
        // from another library is refused.
        if (object == nullptr || object->info->name != type.className ||
            object->info->library != type.libraryName) {
          in_.Fail("a member of class " + type.className + " refers to something else");
          return false;
        }
        std::optional<Object> built = Build(*object, depth + 1);
        if (!built) return false;
        out = std::make_unique<Object>(std::move(*built));
        return true;
      }
      case BinaryType::PrimitiveArray: {
        const auto* array = std::get_if<PrimitiveArray>(entry);
        // The array carries its own item kind, which must equal the one the member declares; there
        // is no conversion between kinds.
        if (array == nullptr || array->type != type.primitive) {
          in_.Fail("a primitive array member refers to something else");
          return false;
        }
        out = *array;
        return true;
      }
      case BinaryType::StringArray: {
        const auto* array = std::get_if<RawStringArray>(entry);
        if (array == nullptr) {
          in_.Fail("a text array member refers to something else");
          return false;
        }
        StringArray texts;
        for (const RawValue& item : array->items) {
          bool isNull = false;
          std::optional<std::string> text = ResolveText(item, isNull);
          if (!text) return false;
          // A null item stays in the list as nullopt, so positions are kept and a null differs
          // from an empty text.
          texts.push_back(isNull ? std::nullopt : std::move(text));
        }
        out = std::move(texts);
        return true;
      }
      default:
        return false;
    }
  }

  std::optional<Object> Build(const RawObject& raw, int depth) {
    // Build and Resolve call each other, so the limit bounds the stack used by a long chain of
    // distinct instances, which the single-use rule in Take would let through. The root has depth
    // 1, so an object at kMaxDepth is still built.
    if (depth > Deserializer::kMaxDepth) {
      in_.Fail("instances nested too deeply");
      return std::nullopt;
    }
    Object object{raw.info->name, raw.info->library, {}};
    object.members.reserve(raw.values.size());
    for (size_t i = 0; i < raw.values.size(); ++i) {
      Member member{raw.info->names[i], raw.info->types[i], {}};
      // One failed member discards the whole object, and with it every object above, so no partial
      // tree is returned.
      if (!Resolve(member.type, raw.values[i], depth, member.value)) return std::nullopt;
      object.members.push_back(std::move(member));
    }
    return object;
  }

  ByteReader in_;
  std::map<int32_t, std::string> libraries_;
  std::map<int32_t, Entry> entries_;
  std::set<int32_t> consumed_;
};

}  // namespace

std::optional<Object> Deserializer::Read(std::string_view bytes) { return StreamReader(bytes).Run(); }

}  // namespace engine::nrbf
