#pragma once
// Conversions between the object form (sandbox_records.h) and FlatBuffers buffers of the scene
// save schema (sandbox_save.fbs, compiled by flatc into sandbox_save_generated.h).
//
// Pack writes a record and everything below it into a builder: null texts, lists and records are
// left out, an empty one is written, a scalar equal to its default is left out and a present
// vector is written inline even when it is zero. UnPack makes a new record from a view: every
// list comes back (empty when the buffer had none), a text, record or vector comes back null when
// the buffer had none. The result holds no reference to the bytes.
//
// Every buffer from disk, content or the cloud is verified (VerifyRootDataBytes) before a view of
// it is taken.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "state/sandbox_records.h"

namespace Sandbox {

// Thrown by Pack when a SandboxObjectData table would be finished without its required object_id;
// the whole-file and single-record writers catch it, log it and return none.
class RequiredFieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The runtime's text for a required field that was not set: its vtable slot.
std::string RequiredFieldMessage(int vtableSlot);

Vec2 Pack(const Vec2T& v);
Vec3 Pack(const Vec3T& v);
// Offset 0 (nothing written) for a null record.
flatbuffers::Offset<SandboxSlotData> Pack(flatbuffers::FlatBufferBuilder& fbb, const SandboxSlotDataT* o);
flatbuffers::Offset<ExtraData> Pack(flatbuffers::FlatBufferBuilder& fbb, const ExtraDataT* o);
flatbuffers::Offset<SandboxObjectData> Pack(flatbuffers::FlatBufferBuilder& fbb, const SandboxObjectDataT* o);
flatbuffers::Offset<SandboxObjectDataList> Pack(flatbuffers::FlatBufferBuilder& fbb,
                                                const SandboxObjectDataListT* o);
flatbuffers::Offset<RootData> Pack(flatbuffers::FlatBufferBuilder& fbb, const RootDataT* o);

Vec2T UnPack(const Vec2& v);
Vec3T UnPack(const Vec3& v);
void UnPackTo(const SandboxSlotData& view, SandboxSlotDataT& o);
void UnPackTo(const ExtraData& view, ExtraDataT& o);
void UnPackTo(const SandboxObjectData& view, SandboxObjectDataT& o);
void UnPackTo(const SandboxObjectDataList& view, SandboxObjectDataListT& o);
void UnPackTo(const RootData& view, RootDataT& o);
std::shared_ptr<SandboxSlotDataT> UnPack(const SandboxSlotData& view);
std::shared_ptr<ExtraDataT> UnPack(const ExtraData& view);
std::shared_ptr<SandboxObjectDataT> UnPack(const SandboxObjectData& view);
std::shared_ptr<SandboxObjectDataListT> UnPack(const SandboxObjectDataList& view);
std::shared_ptr<RootDataT> UnPack(const RootData& view);

// True when the bytes are one finished RootData buffer whose every offset, length and required
// field checks out.
bool VerifyRootDataBytes(std::string_view bytes);
// The root view of verified bytes (VerifyRootDataBytes first).
const RootData* RootDataView(std::string_view bytes);

// The packed form of one record: a buffer with that record as its root, built from a 1-byte
// builder. None (logged) when the record has a null ObjectId.
std::optional<std::string> ToPackedBytes(const SandboxObjectDataT& record);
// The record view of a single-record buffer; null (logged) when the bytes do not verify.
const SandboxObjectData* SandboxObjectDataView(std::string_view bytes);

}  // namespace Sandbox
