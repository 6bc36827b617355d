// Saving and reloading a scene file of 1,000 object records, each with typed entries, held ids and
// a holder slot: through the saved-object model (verified reads, atomic writes with fsync) against
// a raw FlatBuffers build with a plain write and fsync, and a raw verify and unpack into plain
// structs, of the same records in the same run. The goal is within 1.5x of raw both ways.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/testing/test_host.h"
#include "state/archive_manager.h"
#include "state/root_data_model.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_save_format.h"

using namespace Sandbox;

namespace {

// Also the count that both reload benchmarks expect back, so a file read short is reported as an
// error instead of a fast time.
constexpr int kRecords = 1000;
// The key under which the fixture stores the scene, and the name by which Save and both reloads
// find it.
const std::string kFile = "ObjectSerializeDatas_P102.bytes";

// Builds the records used by both sides. RawBuild dereferences the strings, lists, holder and
// position without checks, so a field it reads must be filled here.
RootDataPtr MakeScene() {
  auto root = std::make_shared<RootDataT>();
  auto list = std::make_shared<SandboxObjectDataListT>();
  list->SandboxObjects = MakeList<SandboxObjectDataPtr>();
  for (int i = 0; i < kRecords; ++i) {
    auto r = std::make_shared<SandboxObjectDataT>();
    // The paths repeat after 37 records: records 3 and 40 both use ball_3.
    r->Path = "Assets/Game/Mossfold/Prefabs/Toys/ball_" + std::to_string(i % 37) + ".prefab";
    r->Variety = "Ball";
    r->BirthPlace = "P102";
    r->CurrentPlace = "P102";
    r->Number = i;
    r->Serializable = true;
    r->CreatedType = CreatedType::New;
    r->SlotObjects =
        MakeList<std::string>({"cup_P102_" + std::to_string(i), "hat_P102_" + std::to_string(i)});
    r->ExtraDatas = MakeList<ExtraDataPtr>();
    // Four entries, one each for an integer, a boolean, a string and a vector, so that different
    // kinds of value are written and read.
    Extensions::UpdateExtraData(*r, "ball_Sandbox.SwitchActiveChild", i % 4);
    Extensions::UpdateExtraData(*r, "ball_Sandbox.Cooked", true);
    Extensions::UpdateExtraData(*r, "ball_colour", std::string("red"));
    Extensions::UpdateExtraData(*r, "ball_offset", engine::Vector2(0.5f, 1.5f));
    // The time differs per record and is far beyond 32 bits, so it needs the 64-bit field that
    // RawRecord mirrors.
    r->BelongSlotInfo = std::make_shared<SandboxSlotDataT>(SandboxSlotDataT{
        "table_P102_" + std::to_string(i), "Top", "Sandbox.SandboxBehaviourPlace", 1700000000000 + i});
    r->LocalPosition = Vec2T{static_cast<float>(i), 2.0f};
    // Called once path, birth place and number are set. RawBuild reads the resulting ObjectId.
    Extensions::UpdateObjectId(r.get());
    list->SandboxObjects->push_back(r);
  }
  // Exactly one list is stored, which is why RawBuild and RawUnpack look only at index 0.
  root->SandboxObjectDataList = MakeList<SandboxObjectDataListPtr>({list});
  root->ForeignObjectList = MakeList<std::string>({"kite_P103_0", "boat_P104_2"});
  return root;
}

// The same records as plain structs, as a hand-written reader without the object form would keep them.
struct RawExtra {
  std::string key, vtype, str;
  int32_t index = 0;
  float single = 0;
  float pos[3] = {0, 0, 0};
  bool toggle = false;
  std::vector<std::string> list;
};
// The initial values stand for fields a record does not carry: a record without a holder keeps
// empty holder strings and timestamp 0, one without a position stays at 0, 0.
struct RawRecord {
  std::string objectId, path, variety, birthPlace, currentPlace, lastPlace, subvariety;
  int32_t number = 0;
  bool serializable = false, deserializable = true, isDestroyed = false;
  int8_t createdType = 0;
  std::vector<std::string> slotObjects;
  std::vector<RawExtra> extras;
  std::string holderId, slotId, behaviourType;
  int64_t timestamp = 0;
  float x = 0, y = 0;
  double listPriority = 0;
};

// FlatBuffers returns null for an absent string, so absent and empty strings both come out empty.
std::string Str(const flatbuffers::String* s) { return s ? s->str() : std::string(); }

// A raw build of the same records with the generated builders, straight from the records.
std::string RawBuild(const RootDataT& root) {
  // Starts with 64 KiB; the builder grows by itself when the records need more.
  flatbuffers::FlatBufferBuilder fbb(65536);
  std::vector<flatbuffers::Offset<SandboxObjectData>> records;
  for (const auto& r : *root.SandboxObjectDataList->at(0)->SandboxObjects) {
    // FlatBuffers does not allow a string, vector or table to be started inside an unfinished
    // table, so a record's entries, held ids and holder are written first and only their offsets
    // go into the record.
    std::vector<flatbuffers::Offset<ExtraData>> extras;
    for (const auto& e : *r->ExtraDatas) {
      // Vec3 is a struct stored inline, not behind an offset, so the call copies it and a local
      // variable is enough.
      Vec3 pos(e->Pos->X, e->Pos->Y, e->Pos->Z);
      // A null string pointer leaves the field out of the buffer, which Str later reads as empty.
      extras.push_back(CreateExtraDataDirect(fbb, e->Key->c_str(), e->Vtype->c_str(),
                                             e->Str ? e->Str->c_str() : nullptr, e->Index, e->Single, &pos,
                                             e->Toggle));
    }
    std::vector<flatbuffers::Offset<flatbuffers::String>> held;
    for (const auto& id : *r->SlotObjects) held.push_back(fbb.CreateString(id));
    const SandboxSlotDataT& b = *r->BelongSlotInfo;
    auto holder = CreateSandboxSlotDataDirect(fbb, b.ObjId->c_str(), b.SlotId->c_str(),
                                              b.BehaviourType->c_str(), b.Timestamp);
    Vec2 local(r->LocalPosition->X, r->LocalPosition->Y);
    records.push_back(CreateSandboxObjectDataDirect(
        fbb, r->ObjectId->c_str(), r->Path->c_str(), r->Variety->c_str(), r->BirthPlace->c_str(), r->Number,
        r->Serializable, r->CreatedType, r->CurrentPlace->c_str(), &held, &extras, holder, &local));
  }
  auto list = CreateSandboxObjectDataListDirect(fbb, nullptr, &records);
  std::vector<flatbuffers::Offset<SandboxObjectDataList>> lists{list};
  std::vector<flatbuffers::Offset<flatbuffers::String>> foreign;
  for (const auto& id : *root.ForeignObjectList) foreign.push_back(fbb.CreateString(id));
  fbb.Finish(CreateRootDataDirect(fbb, &lists, &foreign));
  // The length is passed explicitly because the buffer contains zero bytes, at which a plain C
  // string would end.
  return std::string(reinterpret_cast<const char*>(fbb.GetBufferPointer()), fbb.GetSize());
}

// Verifies the whole buffer, then copies each field into owned structs, so the result does not
// depend on the input bytes. A buffer that fails verification gives an empty vector, which the
// caller's count check turns into an error.
std::vector<RawRecord> RawUnpack(const std::string& bytes) {
  flatbuffers::Verifier verifier(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  if (!VerifyRootDataBuffer(verifier)) return {};
  std::vector<RawRecord> out;
  // Verification checks the structure, not that optional fields are present, so this chain expects
  // at least one record list, as MakeScene provides.
  const auto* records = GetRootData(bytes.data())->sandbox_object_data_list()->Get(0)->sandbox_objects();
  // Reserving up front avoids moving the records, with all their strings, as the vector grows.
  out.reserve(records->size());
  for (const SandboxObjectData* v : *records) {
    RawRecord& r = out.emplace_back();
    r.objectId = Str(v->object_id());
    r.path = Str(v->path());
    r.variety = Str(v->variety());
    r.birthPlace = Str(v->birth_place());
    r.currentPlace = Str(v->current_place());
    r.lastPlace = Str(v->last_place());
    r.subvariety = Str(v->subvariety());
    r.number = v->number();
    r.serializable = v->serializable();
    r.deserializable = v->deserializable();
    r.isDestroyed = v->is_destroyed();
    r.createdType = static_cast<int8_t>(v->created_type());
    // An absent vector is a null pointer, so it is tested before the loop and leaves the result
    // empty.
    if (v->slot_objects())
      for (const auto* s : *v->slot_objects()) r.slotObjects.push_back(s->str());
    if (v->extra_datas())
      for (const ExtraData* e : *v->extra_datas()) {
        RawExtra& x = r.extras.emplace_back();
        x.key = Str(e->key());
        x.vtype = Str(e->vtype());
        x.str = Str(e->str());
        x.index = e->index();
        x.single = e->single();
        // A struct field is null when absent; the entry then keeps its zeros.
        if (e->pos()) {
          x.pos[0] = e->pos()->x();
          x.pos[1] = e->pos()->y();
          x.pos[2] = e->pos()->z();
        }
        x.toggle = e->toggle();
        if (e->list())
          for (const auto* s : *e->list()) x.list.push_back(s->str());
      }
    if (const SandboxSlotData* b = v->belong_slot_info()) {
      r.holderId = Str(b->obj_id());
      r.slotId = Str(b->slot_id());
      r.behaviourType = Str(b->behaviour_type());
      r.timestamp = b->timestamp();
    }
    if (v->local_position()) {
      r.x = v->local_position()->x();
      r.y = v->local_position()->y();
    }
    r.listPriority = v->list_priority();
  }
  return out;
}

// Writes the bytes in place with one write and an fsync: durable, but not crash-safe.
void PlainWrite(const std::string& path, const std::string& bytes) {
  // Truncating first means that a shorter write leaves no tail of the previous iteration's file.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  engine::WriteAllToDescriptor(fd, bytes);
  ::fsync(fd);
  ::close(fd);
}

// Members are built in declaration order: the host first, then the scene, then the model. The
// constructor body can therefore reset the root path and initialise the model with the host
// already running.
struct Fixture {
  Fixture() : host("scene_save_bench") {
    engine::Log::SetEnabled(false);
    ArchiveManager::ResetRootPath();
    model.OnInit();
    // Gives the model the same scene object that RawBuild reads, so both save benchmarks write the
    // same records.
    model.collectionSerializer.Set(kFile, scene);
  }
  engine::testing::TestHost host;
  RootDataPtr scene = MakeScene();
  RootDataModel model;
};

// Built on first use and shared by the four benchmarks, so the records are made once whichever
// benchmark runs first.
Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

void BM_SaveScene_Model(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state)
    if (!f.model.Save(kFile)) state.SkipWithError("the write failed");
  // Serialized again after the loop, when the timer has stopped, so the size costs the result
  // nothing.
  state.counters["bytes"] = static_cast<double>(RootDataT::SerializeToBinary(*f.scene)->size());
}
BENCHMARK(BM_SaveScene_Model)->Unit(benchmark::kMillisecond);

void BM_SaveScene_RawBuildPlainWrite(benchmark::State& state) {
  Fixture& f = Shared();
  // Lies in the model's own save folder, so both writes and their fsync go to the same place.
  std::string path = f.model.GetSaveFolder() + "raw.bytes";
  for (auto _ : state) PlainWrite(path, RawBuild(*f.scene));
}
BENCHMARK(BM_SaveScene_RawBuildPlainWrite)->Unit(benchmark::kMillisecond);

void BM_ReloadScene_Model(benchmark::State& state) {
  Fixture& f = Shared();
  // Saves before the timed loop so that the file exists even when this benchmark is run alone
  // through a filter.
  f.model.Save(kFile);
  for (auto _ : state) {
    // A new model per iteration starts without the records loaded by the previous one. Its
    // construction and OnInit count towards the time.
    RootDataModel fresh;
    fresh.OnInit();
    RootDataModel::RecordList list = fresh.GetSceneSerializeData(kFile);
    if (!list || list->size() != kRecords) state.SkipWithError("the file did not read back");
    benchmark::DoNotOptimize(list);
  }
}
BENCHMARK(BM_ReloadScene_Model)->Unit(benchmark::kMillisecond);

void BM_ReloadScene_RawReadVerifyUnpack(benchmark::State& state) {
  Fixture& f = Shared();
  f.model.Save(kFile);
  // Reads the file the model wrote, not raw.bytes, so both reload benchmarks take in the same
  // bytes.
  std::string path = f.model.GetSavePath(kFile);
  for (auto _ : state) {
    // The file is read again in each iteration, so reading, verifying and unpacking are timed
    // together.
    std::vector<RawRecord> records = RawUnpack(*engine::ReadFile(path));
    if (records.size() != kRecords) state.SkipWithError("the file did not read back");
    benchmark::DoNotOptimize(records);
  }
}
BENCHMARK(BM_ReloadScene_RawReadVerifyUnpack)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
