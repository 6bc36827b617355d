/*
 * Packs the preference dictionaries and the models' text into one string of separated records, and
 * reads such a string back. Unpacking runs in two stages: records are first split and parsed into
 * a ParsedProgress, and then Apply writes that to the store and the models. ParseData sends a
 * single record through the same two stages but without clearing the store first. Both directions
 * find the store and the models through the archive manager's architecture.
 */
#include "state/json_parser.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/arch/type_name.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "state/archive_manager.h"
#include "state/archive_utils.h"
#include "state/i_prefs.h"
#include "state/i_prefs_value.h"

namespace {

using OrderedJson = nlohmann::ordered_json;

constexpr const char* kSaveVersion = "saveVersion";
constexpr const char* kPrefsSaveInt = "prefsSaveInt";
constexpr const char* kPrefsSaveFloat = "prefsSaveFloat";
constexpr const char* kPrefsSaveString = "prefsSaveString";

// Null when there is no archive manager. Callers pass the result straight to dynamic_cast, which
// turns null into null, so their one check covers both a missing manager and a store that is not
// an IPrefsValue.
IPrefs* Prefs() {
  ArchiveManager* archive = ArchiveManager::Instance();
  return archive != nullptr ? archive->GetArchitecture()->GetUtility<IPrefs>() : nullptr;
}

template <class T>
std::string ToJsonObject(const OrderedDictionary<T>& values) {
  // The ordered JSON type keeps keys in insertion order, so the text follows the dictionary's own
  // iteration order instead of being sorted by key.
  OrderedJson object = OrderedJson::object();
  for (const auto& [key, value] : values) object[key] = value;
  return object.dump();
}

template <class T>
bool ReadJsonValue(const OrderedJson& j, T& out) {
  if constexpr (std::is_same_v<T, int32_t>) {
    if (!j.is_number_integer()) return false;
    const int64_t v = j.get<int64_t>();
    // Read as 64 bits first so that the range can be tested: 2147483648 is refused here instead of
    // wrapping to a negative number.
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int32_t>(v);
  } else if constexpr (std::is_same_v<T, float>) {
    if (!j.is_number()) return false;
    out = j.get<float>();
  } else {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
  }
  return true;
}

template <class T>
std::optional<OrderedDictionary<T>> FromJsonObject(const std::string& key, const std::string& text) {
  // The last argument turns exceptions off; malformed text comes back as a discarded value, tested
  // on the next line.
  OrderedJson object = OrderedJson::parse(text, nullptr, false);
  if (object.is_discarded() || !object.is_object()) {
    Utils::LogError(key + " is not a JSON object");
    return std::nullopt;
  }
  OrderedDictionary<T> values;
  for (auto it = object.begin(); it != object.end(); ++it) {
    T value{};
    // One value of the wrong type rejects the whole dictionary, so a partly filled one is not
    // handed on.
    if (!ReadJsonValue(it.value(), value)) {
      Utils::LogError(key + ": the value of '" + it.key() + "' has the wrong type");
      return std::nullopt;
    }
    values.Set(it.key(), std::move(value));
  }
  return values;
}

// Everything a progress text restores, read whole before anything is changed.
struct ParsedProgress {
  std::optional<OrderedDictionary<int32_t>> intValues;
  std::optional<OrderedDictionary<float>> floatValues;
  std::optional<OrderedDictionary<std::string>> stringValues;
  std::vector<std::pair<std::string, std::string>> models;
};

bool ParseRecord(const std::string& key, const std::string& value, ParsedProgress& parsed) {
  if (key == kPrefsSaveInt) {
    parsed.intValues = FromJsonObject<int32_t>(key, value);
    return parsed.intValues.has_value();
  }
  if (key == kPrefsSaveFloat) {
    parsed.floatValues = FromJsonObject<float>(key, value);
    return parsed.floatValues.has_value();
  }
  if (key == kPrefsSaveString) {
    parsed.stringValues = FromJsonObject<std::string>(key, value);
    return parsed.stringValues.has_value();
  }
  // The version record is accepted and dropped. Other unknown keys are kept as model text without
  // a check, because whether a model takes its text shows itself in Apply.
  if (key != kSaveVersion) parsed.models.emplace_back(key, value);
  return true;
}

std::vector<std::pair<std::string, std::string>> SplitRecords(std::string_view text) {
  std::vector<std::pair<std::string, std::string>> records;
  for (std::string_view piece : Utils::Split(text, JsonParser::kRecordSeparator)) {
    if (piece.empty()) continue;
    std::vector<std::string_view> parts = Utils::Split(piece, JsonParser::kValueSeparator);
    // A piece that does not split into exactly a key and a value is passed over without an error.
    // If no piece qualifies, the result is empty, which HandleJsonString treats as a failure.
    if (parts.size() != 2) continue;
    records.emplace_back(std::string(parts[0]), std::string(parts[1]));
  }
  return records;
}

// The model of the container whose type has that name, or none.
engine::arch::IModel* ModelNamed(const std::string& typeName) {
  // typeid on the dereferenced pointer gives the model's concrete type, not IModel, so the name
  // matches the one a record carries.
  for (engine::arch::IModel* model : ArchiveManager::Instance()->GetArchitecture()->GetAllModels())
    if (engine::arch::TypeName(typeid(*model)) == typeName) return model;
  return nullptr;
}

bool ApplyModelText(const std::string& key, const std::string& value) {
  engine::arch::IModel* model = ModelNamed(key);
  // An unknown name counts as success, so a text with a record for a model this container lacks
  // still unpacks.
  if (model == nullptr) return true;
  if (auto* managed = dynamic_cast<IManagedModel*>(model)) {
    if (!managed->FromJson(value)) {
      Utils::LogError(key + " refused its text");
      return false;
    }
  } else if (auto* collection = dynamic_cast<IManagedCollectionDataModel*>(model)) {
    // This FromJson returns nothing, so a collection cannot stop the unpacking the way a managed
    // model can.
    collection->FromJson(key, value);
  }
  return true;
}

// Replaces the dictionaries that were read (saving them) and hands the models their text.
bool Apply(ParsedProgress& parsed, IPrefs& prefs, IPrefsValue& values) {
  // A dictionary that was not read is left as it stands: empty after HandleJsonString has cleared
  // the store, unchanged when ParseData got a record of another kind.
  if (parsed.intValues) values.intValues(std::move(*parsed.intValues));
  if (parsed.floatValues) values.floatValues(std::move(*parsed.floatValues));
  if (parsed.stringValues) values.stringValues(std::move(*parsed.stringValues));
  // One save covers all the replaced dictionaries. It comes before the models, so a model that
  // refuses its text leaves the new preferences already saved, and the models before it already
  // changed.
  if (parsed.intValues || parsed.floatValues || parsed.stringValues) prefs.Save();
  for (const auto& [key, value] : parsed.models)
    if (!ApplyModelText(key, value)) return false;
  return true;
}

}  // namespace

std::optional<std::string> JsonParser::CompactJson() {
  IPrefs* prefs = Prefs();
  auto* values = dynamic_cast<IPrefsValue*>(prefs);
  if (values == nullptr) {
    Utils::LogError("no preference store to pack");
    return std::nullopt;
  }
  std::string out;
  auto add = [&out](std::string_view key, std::string_view value) {
    out.append(kRecordSeparator).append(key).append(kValueSeparator).append(value);
  };
  add(kSaveVersion, engine::Application::Version());
  add(kPrefsSaveInt, ToJsonObject(values->intValues()));
  add(kPrefsSaveFloat, ToJsonObject(values->floatValues()));
  add(kPrefsSaveString, ToJsonObject(values->stringValues()));
  // Instance needs no null check here, since Prefs could not have returned a store without it.
  auto [managed, collections] = ArchiveManager::Instance()->GetAllModels();
  for (IManagedModel* model : managed) {
    auto [key, json] = model->ToJson();
    add(key, json);
  }
  for (IManagedCollectionDataModel* model : collections) {
    // A collection without a text form adds no record and does not fail the packing.
    if (std::optional<std::vector<KeyJson>> pairs = model->ToJson())
      for (const auto& [key, json] : *pairs) add(key, json);
  }
  return out;
}

bool JsonParser::HandleJsonString(std::string_view text) {
  IPrefs* prefs = Prefs();
  auto* values = dynamic_cast<IPrefsValue*>(prefs);
  if (values == nullptr) {
    Utils::LogError("no preference store to unpack into");
    return false;
  }
  const std::vector<std::pair<std::string, std::string>> records = SplitRecords(text);
  // Unpacking clears the preferences: a text with no record at all is no progress of this form.
  if (records.empty()) {
    Utils::LogError("the progress holds no record; nothing was unpacked");
    return false;
  }
  ParsedProgress parsed;
  // The first damaged record returns before DeleteAll, so the current preferences survive it.
  for (const auto& [key, value] : records)
    if (!ParseRecord(key, value, parsed)) return false;
  prefs->DeleteAll();
  return Apply(parsed, *prefs, *values);
}

bool JsonParser::ParseData(const std::string& key, const std::string& value) {
  IPrefs* prefs = Prefs();
  auto* values = dynamic_cast<IPrefsValue*>(prefs);
  if (values == nullptr) return false;
  ParsedProgress parsed;
  return ParseRecord(key, value, parsed) && Apply(parsed, *prefs, *values);
}
