// Restoring a page of saved object records into live objects, the way a page's start-up does: the
// root of each record's holder chain is found, then each record is rebuilt holders first. Two
// shapes of 2,000 and 10,000 records: free objects, and one chain in which each record is held by
// the next (the worst shape for walks up the chain). Restoring takes no walk of the chain per
// record and no scan of the live objects per lookup, so the time grows with the records, not with
// their square: the time per record ("per_record") stays in the same few microseconds from 2,000
// to 10,000 records in both shapes (here 2 to 6 us), where a walk per record made a chain of 2,000
// take 24 s.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/object_template.h"
#include "engine/testing/test_host.h"
#include "foundation/utilities.h"
#include "state/archive_manager.h"
#include "state/root_data_model.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_save_format.h"

namespace Sandbox {
// Stands in for the sandbox object of the scene folders: a component holding its own record.
class SandboxObject : public engine::Behaviour {
 public:
  SandboxObjectDataPtr record = std::make_shared<SandboxObjectDataT>();
};
}  // namespace Sandbox

using namespace Sandbox;

namespace {

const std::string kTemplate = "Toys/link.prefab";

std::string Id(int i) { return kTemplate + "_P102_" + std::to_string(i); }

std::string PageBytes(int records, bool chained) {
  auto list = std::make_shared<SandboxObjectDataListT>();
  list->SandboxObjects = MakeList<SandboxObjectDataPtr>();
  for (int i = 0; i < records; ++i) {
    auto r = std::make_shared<SandboxObjectDataT>();
    r->Path = kTemplate;
    r->BirthPlace = "P102";
    r->CurrentPlace = "P102";
    r->Number = i;
    r->Serializable = true;
    r->CreatedType = CreatedType::New;
    r->SlotObjects = MakeList<std::string>();
    if (chained && i > 0) r->SlotObjects->push_back(Id(i - 1));
    if (chained && i + 1 < records)
      r->BelongSlotInfo =
          std::make_shared<SandboxSlotDataT>(SandboxSlotDataT{Id(i + 1), "Hand", "Sandbox.SandboxBehaviourHold", 1});
    r->LocalPosition = Vec2T{static_cast<float>(i % 50), 1.0f};
    Extensions::UpdateObjectId(r.get());
    list->SandboxObjects->push_back(r);
  }
  RootDataT root;
  root.SandboxObjectDataList = MakeList<SandboxObjectDataListPtr>({list});
  root.ForeignObjectList = MakeList<std::string>();
  return *RootDataT::SerializeToBinary(root);
}

struct Host {
  Host() : host("scene_restore_bench") {
    engine::Log::SetEnabled(false);
    ArchiveManager::ResetRootPath();
    templ = engine::ObjectTemplate::Create("Link");
    templ->AddComponent<SandboxObject>();
    Utilities::SetAssetAccess({[this](std::string_view, std::string_view, std::type_index) -> engine::Object* {
                                 return templ;
                               },
                               [](std::string_view) { return true; }});
  }
  engine::testing::TestHost host;
  engine::GameObject* templ = nullptr;
};

void BM_RestorePage(benchmark::State& state) {
  static Host host;
  const int records = static_cast<int>(state.range(0));
  const bool chained = state.range(1) != 0;
  const std::string bytes = PageBytes(records, chained);
  for (auto _ : state) {
    state.PauseTiming();
    auto model = std::make_unique<RootDataModel>();
    model->OnInit();
    model->currentScene = PageNumber::P102;
    model->FromBytes(model->GetFileName(model->userDataPrefix, "P102"), bytes);
    SandboxObjectAccess access;
    access.record = [](SandboxObject& o) { return o.record; };
    access.component = [](engine::GameObject& go) { return engine::Ref<SandboxObject>(go.GetComponent<SandboxObject>()); };
    RootDataModel* live = model.get();
    access.updateSerializeInfo = [live](SandboxObject& o, SandboxObjectDataT& r) {
      Extensions::CopyFrom(*o.record, r, true);
      live->AddObject(&o);
    };
    access.deserialize = [](SandboxObject&) {};
    access.placeAt = [](SandboxObject&, engine::Vector2, bool) {};
    access.restoreInSlot = [](SandboxObject&, SandboxObject&, const std::string&, const std::string&) { return true; };
    SandboxObjectAccess::Set(std::move(access));
    state.ResumeTiming();

    RootDataModel::RootCache roots;
    std::vector<std::string> ids;
    for (const RootDataModel::RecordPtr& record : *model->GetSceneObjectDataList("P102", false)) {
      RootDataModel::RecordPtr root = model->GetRootObjectSerializeData(*record->ObjectId, roots);
      if (root && root->CurrentPlace == "P102") ids.push_back(*record->ObjectId);
    }
    RootDataModel::RestoredIds restored;
    for (const std::string& id : ids) model->DeserializeObjectAndBehaviourFromChildToParent(id, restored);

    state.PauseTiming();
    if (model->objects().size() != static_cast<size_t>(records)) state.SkipWithError("not every record was restored");
    for (const engine::Ref<SandboxObject>& o : model->objects())
      if (o) engine::Object::DestroyImmediate(o->gameObject());
    model.reset();
    state.ResumeTiming();
  }
  state.counters["per_record"] =
      benchmark::Counter(static_cast<double>(records), benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}
BENCHMARK(BM_RestorePage)
    ->ArgNames({"records", "chained"})
    ->Args({2000, 0})
    ->Args({10000, 0})
    ->Args({2000, 1})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
