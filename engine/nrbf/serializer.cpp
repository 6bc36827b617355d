#include "engine/nrbf/serializer.h"

#include <deque>
#include <map>

#include "engine/core/byte_writer.h"
#include "engine/core/log.h"
#include "engine/nrbf/record_type.h"

namespace engine::nrbf {
namespace {

constexpr const char* kTag = "Nrbf";

struct ClassLayout {
  int32_t metadataId = 0;
  std::vector<std::string> names;
  std::vector<MemberType> types;
};

// One pending instance or array, written after the record that referenced it.
struct Pending {
  int32_t id;
  const Value* value;
};

class StreamWriter {
 public:
  std::optional<std::string> Run(const Object& root) {
    out_.WriteByte(static_cast<uint8_t>(RecordType::SerializedStreamHeader));
    const int32_t rootId = NextId();
    out_.WriteLittleEndian<int32_t>(rootId);
    out_.WriteLittleEndian<int32_t>(-1);  // header id: no remoting headers follow
    out_.WriteLittleEndian<int32_t>(1);   // major version
    out_.WriteLittleEndian<int32_t>(0);   // minor version
    if (!WriteObject(rootId, root)) return std::nullopt;
    while (!pending_.empty()) {
      Pending next = pending_.front();
      pending_.pop_front();
      if (!WriteReferenced(next)) return std::nullopt;
    }
    out_.WriteByte(static_cast<uint8_t>(RecordType::MessageEnd));
    return out_.TakeBytes();
  }

 private:
  int32_t NextId() { return ++lastId_; }

  bool Refuse(const std::string& why) {
    Log::Error(Tagged(kTag, "cannot write object stream: " + why));
    return false;
  }

  bool EnsureLibrary(const std::string& name) {
    if (name.empty()) return Refuse("empty library name");
    if (libraries_.contains(name)) return true;
    const int32_t id = NextId();
    libraries_.emplace(name, id);
    out_.WriteByte(static_cast<uint8_t>(RecordType::BinaryLibrary));
    out_.WriteLittleEndian<int32_t>(id);
    out_.WriteString(name);
    return true;
  }

  bool WriteObject(int32_t id, const Object& object) {
    if (object.className.empty()) return Refuse("empty class name");
    if (!EnsureLibrary(object.libraryName)) return false;
    std::vector<std::string> names;
    std::vector<MemberType> types;
    for (const Member& m : object.members) {
      if (m.type.kind == BinaryType::Class && !EnsureLibrary(m.type.libraryName)) return false;
      names.push_back(m.name);
      types.push_back(m.type);
    }
    const std::string key = object.className + '\0' + object.libraryName;
    auto known = layouts_.find(key);
    if (known != layouts_.end()) {
      if (known->second.names != names || known->second.types != types)
        return Refuse("two layouts for class " + object.className);
      out_.WriteByte(static_cast<uint8_t>(RecordType::ClassWithId));
      out_.WriteLittleEndian<int32_t>(id);
      out_.WriteLittleEndian<int32_t>(known->second.metadataId);
    } else {
      layouts_.emplace(key, ClassLayout{id, names, types});
      WriteClassRecord(id, object);
    }
    for (const Member& m : object.members)
      if (!WriteMemberValue(object, m)) return false;
    return true;
  }

  void WriteClassRecord(int32_t id, const Object& object) {
    out_.WriteByte(static_cast<uint8_t>(RecordType::ClassWithMembersAndTypes));
    out_.WriteLittleEndian<int32_t>(id);
    out_.WriteString(object.className);
    out_.WriteLittleEndian<int32_t>(static_cast<int32_t>(object.members.size()));
    for (const Member& m : object.members) out_.WriteString(m.name);
    for (const Member& m : object.members) out_.WriteByte(static_cast<uint8_t>(m.type.kind));
    for (const Member& m : object.members) {
      switch (m.type.kind) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
          out_.WriteByte(static_cast<uint8_t>(m.type.primitive));
          break;
        case BinaryType::Class:
          out_.WriteString(m.type.className);
          out_.WriteLittleEndian<int32_t>(libraries_.at(m.type.libraryName));
          break;
        case BinaryType::String:
        case BinaryType::StringArray:
          break;
      }
    }
    out_.WriteLittleEndian<int32_t>(libraries_.at(object.libraryName));
  }

  static bool IsNull(const Value& v) {
    if (std::holds_alternative<std::monostate>(v)) return true;
    const auto* object = std::get_if<std::unique_ptr<Object>>(&v);
    return object != nullptr && *object == nullptr;
  }

  void WritePrimitive(const Primitive& p) {
    std::visit(
        [this](auto v) {
          if constexpr (std::is_same_v<decltype(v), bool>)
            out_.WriteByte(v ? 1 : 0);
          else
            out_.WriteLittleEndian(v);
        },
        p);
  }

  void WriteString(const std::string& text) {
    out_.WriteByte(static_cast<uint8_t>(RecordType::BinaryObjectString));
    out_.WriteLittleEndian<int32_t>(NextId());
    out_.WriteString(text);
  }

  void WriteNull() { out_.WriteByte(static_cast<uint8_t>(RecordType::ObjectNull)); }

  void WriteReference(const Value& v) {
    const int32_t id = NextId();
    out_.WriteByte(static_cast<uint8_t>(RecordType::MemberReference));
    out_.WriteLittleEndian<int32_t>(id);
    pending_.push_back({id, &v});
  }

  bool WriteMemberValue(const Object& holder, const Member& m) {
    const std::string where = holder.className + "." + m.name;
    const Value& v = m.value;
    switch (m.type.kind) {
      case BinaryType::Primitive: {
        const auto* p = std::get_if<Primitive>(&v);
        if (p == nullptr || TypeOf(*p) != m.type.primitive)
          return Refuse(where + " is not its primitive type");
        WritePrimitive(*p);
        return true;
      }
      case BinaryType::String:
        if (IsNull(v)) {
          WriteNull();
          return true;
        }
        if (!std::holds_alternative<std::string>(v)) return Refuse(where + " is not a text");
        WriteString(std::get<std::string>(v));
        return true;
      case BinaryType::Class: {
        if (IsNull(v)) {
          WriteNull();
          return true;
        }
        const auto* object = std::get_if<std::unique_ptr<Object>>(&v);
        if (object == nullptr) return Refuse(where + " is not an instance");
        if ((*object)->className != m.type.className || (*object)->libraryName != m.type.libraryName)
          return Refuse(where + " holds an instance of another class");
        WriteReference(v);
        return true;
      }
      case BinaryType::StringArray:
        if (IsNull(v)) {
          WriteNull();
          return true;
        }
        if (!std::holds_alternative<StringArray>(v)) return Refuse(where + " is not a text array");
        WriteReference(v);
        return true;
      case BinaryType::PrimitiveArray: {
        if (IsNull(v)) {
          WriteNull();
          return true;
        }
        const auto* array = std::get_if<PrimitiveArray>(&v);
        if (array == nullptr || array->type != m.type.primitive)
          return Refuse(where + " is not an array of its primitive type");
        for (const Primitive& item : array->items)
          if (TypeOf(item) != array->type) return Refuse(where + " holds an item of another type");
        WriteReference(v);
        return true;
      }
    }
    return Refuse(where + " has an unknown member kind");
  }

  bool WriteReferenced(const Pending& p) {
    if (const auto* object = std::get_if<std::unique_ptr<Object>>(p.value))
      return WriteObject(p.id, **object);
    if (const auto* array = std::get_if<PrimitiveArray>(p.value)) {
      out_.WriteByte(static_cast<uint8_t>(RecordType::ArraySinglePrimitive));
      out_.WriteLittleEndian<int32_t>(p.id);
      out_.WriteLittleEndian<int32_t>(static_cast<int32_t>(array->items.size()));
      out_.WriteByte(static_cast<uint8_t>(array->type));
      for (const Primitive& item : array->items) WritePrimitive(item);
      return true;
    }
    const auto& texts = std::get<StringArray>(*p.value);
    out_.WriteByte(static_cast<uint8_t>(RecordType::ArraySingleString));
    out_.WriteLittleEndian<int32_t>(p.id);
    out_.WriteLittleEndian<int32_t>(static_cast<int32_t>(texts.size()));
    for (const auto& text : texts) {
      if (text)
        WriteString(*text);
      else
        WriteNull();
    }
    return true;
  }

  ByteWriter out_;
  int32_t lastId_ = 0;
  std::map<std::string, int32_t> libraries_;
  std::map<std::string, ClassLayout> layouts_;
  std::deque<Pending> pending_;
};

}  // namespace

std::optional<std::string> Serializer::Write(const Object& root) { return StreamWriter().Run(root); }

}  // namespace engine::nrbf
