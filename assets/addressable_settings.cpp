/*
 * Keeps one process-wide settings object, filled from a JSON resource the first time it is asked
 * for, and converts it to and from text. The loader and the object share one store, so replacing
 * either affects later callers. The extension table lives twice, as a list that is serialized and
 * a map for lookup, and the two hooks around serialization copy one into the other.
 */
#include "assets/addressable_settings.h"

#include "engine/core/json_fields.h"
#include "engine/core/log.h"
#include "foundation/foundation_host.h"

namespace OSTREL::Addressable {
namespace {

constexpr const char* kResourceName = "AddressableSettings";
constexpr int kVariantNameCount = 128;
constexpr int kVariantsPerGroup = 16;

struct SettingsStore {
  std::unique_ptr<AddressableSettings> instance;
  AddressableSettings::ResourceLoader loader;
};

SettingsStore& Store() {
  static SettingsStore store;
  return store;
}

}  // namespace

AddressableSettings* AddressableSettings::Instance() {
  SettingsStore& store = Store();
  // A failed load is not remembered: the next call reads the resource and logs the error again.
  if (store.instance) return store.instance.get();
  std::optional<std::string> text =
      store.loader ? store.loader(kResourceName) : FoundationHost::LoadTextResource(kResourceName);
  if (text) store.instance = FromJson(*text);
  if (!store.instance) engine::Log::Error("[Addressable]没有加载到AddressableSettings");
  return store.instance.get();
}

void AddressableSettings::SetInstance(std::unique_ptr<AddressableSettings> settings) {
  // Destroys the previous object, so pointers obtained earlier from Instance dangle.
  Store().instance = std::move(settings);
}

void AddressableSettings::SetResourceLoader(ResourceLoader loader) { Store().loader = std::move(loader); }

std::unique_ptr<AddressableSettings> AddressableSettings::FromJson(std::string_view text) {
  auto settings = std::make_unique<AddressableSettings>();
  if (!engine::OverwriteFromJsonText(text, *settings, "Addressable")) return nullptr;
  // The map is not among the visited fields, so it has to be rebuilt from the list after parsing.
  settings->OnAfterDeserialize();
  return settings;
}

std::string AddressableSettings::ToJson() {
  // Overwrites the list from the map, so edits made only to the list are lost here.
  OnBeforeSerialize();
  return engine::ToJson(*this).dump(2);
}

std::string AddressableSettings::customId() const { return extendID.empty() ? "Default" : extendID; }

const std::vector<std::string>& AddressableSettings::VariantNames() {
  // A list of any other length is discarded whole, custom names included, and replaced by one with
  // "Default" at 0, 16, 32 up to 112.
  if (!variantNames || variantNames->size() != kVariantNameCount) {
    std::vector<std::string> names(kVariantNameCount);
    for (int i = 0; i < kVariantNameCount; i += kVariantsPerGroup) names[i] = "Default";
    variantNames = std::move(names);
  }
  return *variantNames;
}

std::vector<std::string> AddressableSettings::GetVariantGroupNames(int g) {
  const std::vector<std::string>& names = VariantNames();
  std::vector<std::string> group;
  if (g < 0) return group;
  // Group 2 covers entries 32 to 47; group 8 would start at 128, past the end, and gives an empty
  // result.
  size_t start = static_cast<size_t>(g) * kVariantsPerGroup;
  for (size_t i = start; i < start + kVariantsPerGroup && i < names.size(); ++i) group.push_back(names[i]);
  return group;
}

void AddressableSettings::OnBeforeSerialize() {
  typeExtensionInfos.clear();
  for (const auto& [type, extensions] : typeExtensionInfoMap) typeExtensionInfos.push_back({type, extensions});
}

void AddressableSettings::OnAfterDeserialize() {
  typeExtensionInfoMap.clear();
  // When a type occurs twice, the later entry wins.
  for (const TypeExtensionInfo& info : typeExtensionInfos) typeExtensionInfoMap[info.type] = info.extensions;
}

}  // namespace OSTREL::Addressable
