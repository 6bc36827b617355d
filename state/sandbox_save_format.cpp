/*
 * Turns save records into FlatBuffers bytes and back, with overloads of Pack and UnPack for each
 * record type. Writing runs bottom up: each Pack finishes its texts, lists and nested records
 * first and then creates its own table from their offsets, because a builder can have only one
 * table open at a time. Finish drives that from the root and is the one place that catches a
 * missing object id. Reading runs top down: the bytes are verified, a view is taken, and UnPack
 * copies each level into new records through UnPackTo and UnPackRecords.
 */
#include "state/sandbox_save_format.h"

#include "engine/core/log.h"

namespace Sandbox {

namespace {

constexpr const char* kTag = "SandboxSaveFormat";
// The whole-file builder starts large enough for a usual scene; the single-record one grows from 1.
constexpr size_t kFileBuilderCapacity = 65536;
constexpr size_t kRecordBuilderCapacity = 1;

using StringOffset = flatbuffers::Offset<flatbuffers::String>;
template <class T>
using VectorOffset = flatbuffers::Offset<flatbuffers::Vector<flatbuffers::Offset<T>>>;

// A null text becomes offset 0, which the generated Create functions leave out of the table; an
// empty text is written as a string of length 0, so the two stay apart after loading.
StringOffset PackText(flatbuffers::FlatBufferBuilder& fbb, const Text& text) {
  return text ? fbb.CreateString(*text) : StringOffset();
}

VectorOffset<flatbuffers::String> PackTexts(flatbuffers::FlatBufferBuilder& fbb, const TextList& list) {
  if (!list) return {};
  // The strings are all written before the vector is begun, as the builder cannot write one object
  // inside another; the vector then holds only offsets to them.
  std::vector<StringOffset> offsets;
  offsets.reserve(list->size());
  for (const std::string& s : *list) offsets.push_back(fbb.CreateString(s));
  return fbb.CreateVector(offsets);
}

// Records in list order, each by its own Pack. Lists never hold null elements; one that slipped in
// is left out rather than written as a broken offset.
template <class View, class Record>
VectorOffset<View> PackRecords(flatbuffers::FlatBufferBuilder& fbb,
                               const List<std::shared_ptr<Record>>& list) {
  // A null list gives offset 0 and so no field, an empty one a vector of length 0, and {A, null,
  // B} a vector of two offsets, A before B.
  if (!list) return {};
  std::vector<flatbuffers::Offset<View>> offsets;
  offsets.reserve(list->size());
  for (const auto& record : *list)
    if (record) offsets.push_back(Pack(fbb, record.get()));
  return fbb.CreateVector(offsets);
}

Text UnPackText(const flatbuffers::String* s) { return s ? Text(s->str()) : Text(); }

// A missing vector and one of length 0 both give an empty list, so a list saved as null comes back
// empty and callers can walk the result without a null check.
TextList UnPackTexts(const flatbuffers::Vector<StringOffset>* v) {
  auto list = MakeList<std::string>();
  if (!v) return list;
  list->reserve(v->size());
  for (const flatbuffers::String* s : *v) list->push_back(s->str());
  return list;
}

// The record type is read off the return type of the view's UnPack overload, so a new table type
// needs no change here. That overload calls UnPackTo, which comes back here for nested lists; the
// nesting ends at ExtraData, which holds only texts.
template <class View>
auto UnPackRecords(const flatbuffers::Vector<flatbuffers::Offset<View>>* v) {
  using Record = typename decltype(UnPack(std::declval<const View&>()))::element_type;
  auto list = MakeList<std::shared_ptr<Record>>();
  if (!v) return list;
  list->reserve(v->size());
  for (const View* item : *v) list->push_back(UnPack(*item));
  return list;
}

// Finishes a buffer with the packed root, turning the required-field error into a logged none.
template <class Record>
std::optional<std::string> Finish(const Record& record, size_t capacity) {
  // An error thrown at any depth ends here and the half-built buffer is dropped with the builder,
  // so one record with a null id fails the whole file instead of being left out of it.
  flatbuffers::FlatBufferBuilder fbb(capacity);
  try {
    fbb.Finish(Pack(fbb, &record));
  } catch (const RequiredFieldError& e) {
    engine::Log::Error(e.what());
    return std::nullopt;
  }
  // The length is passed because the buffer contains zero bytes, and the copy is needed because
  // the builder frees its memory on return.
  return std::string(reinterpret_cast<const char*>(fbb.GetBufferPointer()), fbb.GetSize());
}

flatbuffers::Verifier MakeVerifier(std::string_view bytes) {
  return flatbuffers::Verifier(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

// The slot is a byte offset in the vtable, not a field index: FlatBuffers gives the first field 4
// and the second 6.
std::string RequiredFieldMessage(int vtableSlot) {
  return "FlatBuffers: field " + std::to_string(vtableSlot) + " must be set";
}

Vec2 Pack(const Vec2T& v) { return Vec2(v.X, v.Y); }
Vec3 Pack(const Vec3T& v) { return Vec3(v.X, v.Y, v.Z); }

flatbuffers::Offset<SandboxSlotData> Pack(flatbuffers::FlatBufferBuilder& fbb, const SandboxSlotDataT* o) {
  if (!o) return {};
  StringOffset objId = PackText(fbb, o->ObjId);
  StringOffset slotId = PackText(fbb, o->SlotId);
  StringOffset behaviourType = PackText(fbb, o->BehaviourType);
  return CreateSandboxSlotData(fbb, objId, slotId, behaviourType, o->Timestamp);
}

flatbuffers::Offset<ExtraData> Pack(flatbuffers::FlatBufferBuilder& fbb, const ExtraDataT* o) {
  if (!o) return {};
  StringOffset key = PackText(fbb, o->Key);
  StringOffset vtype = PackText(fbb, o->Vtype);
  StringOffset str = PackText(fbb, o->Str);
  auto list = PackTexts(fbb, o->List);
  // The generated function takes the vector by pointer, so the converted copy must live until that
  // call; a null pointer leaves the field out.
  std::optional<Vec3> pos;
  if (o->Pos) pos = Pack(*o->Pos);
  return CreateExtraData(fbb, key, vtype, str, o->Index, o->Single, pos ? &*pos : nullptr, o->Toggle, list);
}

flatbuffers::Offset<SandboxObjectData> Pack(flatbuffers::FlatBufferBuilder& fbb,
                                            const SandboxObjectDataT* o) {
  if (!o) return {};
  // object_id is the table's key and so required: the table cannot be finished without it.
  if (!o->ObjectId) throw RequiredFieldError(RequiredFieldMessage(SandboxObjectData::VT_OBJECT_ID));
  StringOffset objectId = PackText(fbb, o->ObjectId);
  StringOffset path = PackText(fbb, o->Path);
  StringOffset variety = PackText(fbb, o->Variety);
  StringOffset birthPlace = PackText(fbb, o->BirthPlace);
  StringOffset currentPlace = PackText(fbb, o->CurrentPlace);
  auto slotObjects = PackTexts(fbb, o->SlotObjects);
  auto extraDatas = PackRecords<ExtraData>(fbb, o->ExtraDatas);
  auto belongSlotInfo = Pack(fbb, o->BelongSlotInfo.get());
  StringOffset lastPlace = PackText(fbb, o->LastPlace);
  StringOffset subvariety = PackText(fbb, o->Subvariety);
  std::optional<Vec2> localPosition;
  if (o->LocalPosition) localPosition = Pack(*o->LocalPosition);
  return CreateSandboxObjectData(fbb, objectId, path, variety, birthPlace, o->Number, o->Serializable,
                                 o->CreatedType, currentPlace, slotObjects, extraDatas, belongSlotInfo,
                                 localPosition ? &*localPosition : nullptr, o->Deserializable,
                                 o->ListPriority, o->IsDestroyed, lastPlace, subvariety);
}

flatbuffers::Offset<SandboxObjectDataList> Pack(flatbuffers::FlatBufferBuilder& fbb,
                                                const SandboxObjectDataListT* o) {
  if (!o) return {};
  StringOffset key = PackText(fbb, o->Key);
  auto objects = PackRecords<SandboxObjectData>(fbb, o->SandboxObjects);
  return CreateSandboxObjectDataList(fbb, key, objects);
}

flatbuffers::Offset<RootData> Pack(flatbuffers::FlatBufferBuilder& fbb, const RootDataT* o) {
  if (!o) return {};
  auto lists = PackRecords<SandboxObjectDataList>(fbb, o->SandboxObjectDataList);
  auto foreign = PackTexts(fbb, o->ForeignObjectList);
  return CreateRootData(fbb, lists, foreign);
}

Vec2T UnPack(const Vec2& v) { return {v.x(), v.y()}; }
Vec3T UnPack(const Vec3& v) { return {v.x(), v.y(), v.z()}; }

void UnPackTo(const SandboxSlotData& view, SandboxSlotDataT& o) {
  o.ObjId = UnPackText(view.obj_id());
  o.SlotId = UnPackText(view.slot_id());
  o.BehaviourType = UnPackText(view.behaviour_type());
  o.Timestamp = view.timestamp();
}

void UnPackTo(const ExtraData& view, ExtraDataT& o) {
  o.Key = UnPackText(view.key());
  o.Vtype = UnPackText(view.vtype());
  o.Str = UnPackText(view.str());
  o.Index = view.index();
  o.Single = view.single();
  o.Pos = view.pos() ? std::optional<Vec3T>(UnPack(*view.pos())) : std::nullopt;
  o.Toggle = view.toggle();
  o.List = UnPackTexts(view.list());
}

// Each field of the record is assigned, so none of its earlier values or C++ defaults survive: a
// fresh record's zero LocalPosition turns null when the view has none. A scalar left out of the
// buffer reads as the schema's default. A field added to the record needs a line both here and in
// Pack, or its value is lost between save and load.
void UnPackTo(const SandboxObjectData& view, SandboxObjectDataT& o) {
  o.ObjectId = UnPackText(view.object_id());
  o.Path = UnPackText(view.path());
  o.Variety = UnPackText(view.variety());
  o.BirthPlace = UnPackText(view.birth_place());
  o.Number = view.number();
  o.Serializable = view.serializable();
  o.CreatedType = view.created_type();
  o.CurrentPlace = UnPackText(view.current_place());
  o.SlotObjects = UnPackTexts(view.slot_objects());
  o.ExtraDatas = UnPackRecords(view.extra_datas());
  o.BelongSlotInfo = view.belong_slot_info() ? UnPack(*view.belong_slot_info()) : nullptr;
  o.LocalPosition =
      view.local_position() ? std::optional<Vec2T>(UnPack(*view.local_position())) : std::nullopt;
  o.Deserializable = view.deserializable();
  o.ListPriority = view.list_priority();
  o.IsDestroyed = view.is_destroyed();
  o.LastPlace = UnPackText(view.last_place());
  o.Subvariety = UnPackText(view.subvariety());
}

void UnPackTo(const SandboxObjectDataList& view, SandboxObjectDataListT& o) {
  o.Key = UnPackText(view.key());
  o.SandboxObjects = UnPackRecords(view.sandbox_objects());
}

void UnPackTo(const RootData& view, RootDataT& o) {
  o.SandboxObjectDataList = UnPackRecords(view.sandbox_object_data_list());
  o.ForeignObjectList = UnPackTexts(view.foreign_object_list());
}

// Record appears only in the return type and cannot be deduced, so callers name both types.
template <class View, class Record>
static std::shared_ptr<Record> UnPackNew(const View& view) {
  auto o = std::make_shared<Record>();
  UnPackTo(view, *o);
  return o;
}

std::shared_ptr<SandboxSlotDataT> UnPack(const SandboxSlotData& view) {
  return UnPackNew<SandboxSlotData, SandboxSlotDataT>(view);
}
std::shared_ptr<ExtraDataT> UnPack(const ExtraData& view) { return UnPackNew<ExtraData, ExtraDataT>(view); }
std::shared_ptr<SandboxObjectDataT> UnPack(const SandboxObjectData& view) {
  return UnPackNew<SandboxObjectData, SandboxObjectDataT>(view);
}
std::shared_ptr<SandboxObjectDataListT> UnPack(const SandboxObjectDataList& view) {
  return UnPackNew<SandboxObjectDataList, SandboxObjectDataListT>(view);
}
std::shared_ptr<RootDataT> UnPack(const RootData& view) { return UnPackNew<RootData, RootDataT>(view); }

bool VerifyRootDataBytes(std::string_view bytes) {
  flatbuffers::Verifier verifier = MakeVerifier(bytes);
  return VerifyRootDataBuffer(verifier);
}

// Nothing is checked here: the root is found by following an offset taken straight from the bytes.
// The view points into them, so they must outlive it and stay unchanged.
const RootData* RootDataView(std::string_view bytes) { return GetRootData(bytes.data()); }

std::optional<std::string> ToPackedBytes(const SandboxObjectDataT& record) {
  return Finish(record, kRecordBuilderCapacity);
}

const SandboxObjectData* SandboxObjectDataView(std::string_view bytes) {
  flatbuffers::Verifier verifier = MakeVerifier(bytes);
  // The null argument means that no file identifier is expected, in line with Finish, which writes
  // none.
  if (!verifier.VerifyBuffer<SandboxObjectData>(nullptr)) {
    engine::Log::Error(engine::Tagged(kTag, "not a valid object record buffer"));
    return nullptr;
  }
  return flatbuffers::GetRoot<SandboxObjectData>(bytes.data());
}

std::optional<std::string> RootDataT::SerializeToBinary(const RootDataT& root) {
  return Finish(root, kFileBuilderCapacity);
}

std::shared_ptr<RootDataT> RootDataT::DeserializeFromBinary(std::string_view bytes) {
  if (!VerifyRootDataBytes(bytes)) {
    engine::Log::Error(
        engine::Tagged(kTag, "not a valid scene save buffer (" + std::to_string(bytes.size()) + " bytes)"));
    return nullptr;
  }
  return UnPack(*RootDataView(bytes));
}

}  // namespace Sandbox
