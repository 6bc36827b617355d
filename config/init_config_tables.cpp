/*
 * Builds one list of load actions and runs it either whole in `Init` or through a runner in
 * `InitBySlice`. Each load action fetches bytes from the installed source and hands them to its
 * table. The finish action must stay last, because it sets the flag that `Init` checks.
 */
#include "config/init_config_tables.h"

#include "config/config_tables.h"
#include "engine/core/log.h"

namespace {

constexpr const char* kTag = "InitConfigTables";

template <class Table>
InitConfigTables::Action LoadAction(std::string contentPath) {
  return [contentPath = std::move(contentPath)] {
    // The source is looked up when the action runs, not when the list is built, so it may be
    // installed in between.
    ITableByteSource* source = ITableByteSource::Installed();
    std::optional<std::string> bytes = source ? source->LoadContent(contentPath) : std::nullopt;
    if (!bytes) {
      engine::Log::Error(engine::Tagged(
          kTag, contentPath + " could not be loaded; " + std::string(Table::kClassName) + " keeps its rows"));
      // Only this table is given up: the later actions still run, and the finish action sets the
      // flag even after a failed load.
      return;
    }
    Table::ReloadByBytes(*bytes, "");
  };
}

}  // namespace

std::vector<InitConfigTables::Action> InitConfigTables::GetLoadActionList() {
  std::vector<Action> actions;
  actions.reserve(AllConfigTables::kCount + 1);
  AllConfigTables::ForEach([&actions]<class Table>(std::type_identity<Table>) {
    std::string path = Table::ContentPath();
    if constexpr (std::is_same_v<Table, StringsTemplateByte>) {
      if (TableLanguage::IsChinese()) path = StringsTemplateByte::ChineseContentPath();
    }
    actions.push_back(LoadAction<Table>(std::move(path)));
  });
  actions.push_back([] {
    s_isInitialized = true;
    engine::Log::Message("InitConfigTableLoadFinished");
  });
  return actions;
}

void InitConfigTables::Init() {
  if (s_isInitialized) return;
  for (const Action& action : GetLoadActionList()) action();
  engine::Log::Message("InitConfigTable_Init");
}

void InitConfigTables::InitBySlice(ISliceRunner& runner, Action onDone) {
  // The empty action means that nothing extra runs on a resumed frame; `FrameSliceRunner` tests
  // for it before calling.
  runner.ExecuteBySlice(GetLoadActionList(), kLoadSliceSeconds, Action(), std::move(onDone));
}

void InitConfigTables::ResetForTesting() {
  s_isInitialized = false;
  AllConfigTables::ForEach([]<class Table>(std::type_identity<Table>) { Table::ResetForTesting(); });
}
