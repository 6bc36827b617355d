/*
 * Keeps typed values in one in-memory store shared by every call and mirrors it to a JSON file,
 * where each key maps to an object with a type letter "t" and the value "v". Open picks the file
 * and replaces the values with what it holds. Getters and setters then work on memory alone,
 * through Find and Set, and Save writes the whole store back when the dirty flag shows a change.
 */
#include "engine/core/prefs.h"

#include <cmath>
#include <limits>
#include <map>
#include <variant>

#include "engine/core/file_io.h"
#include "engine/core/json_fields.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

struct Store {
  std::filesystem::path file;
  // The transparent comparator lets find take a string_view without building a string first.
  std::map<std::string, Value, std::less<>> values;
  // True while memory differs from the file; cleared by Load and by a successful Save.
  bool dirty = false;
};

Store& TheStore() {
  static Store store;
  return store;
}

void Load(Store& store) {
  store.values.clear();
  store.dirty = false;
  if (store.file.empty()) return;
  std::optional<std::string> text = ReadFile(store.file);
  if (!text) return;
  // Parsing with exceptions off: broken text gives a discarded value, tested next, instead of a
  // throw.
  Json doc = Json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::Error(Tagged("Prefs", "damaged preference file " + store.file.string() + "; starting empty"));
    return;
  }
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    const Json& entry = it.value();
    // A malformed entry is passed over alone, and the rest of the file still loads.
    if (!entry.is_object() || !entry.contains("t") || !entry.contains("v")) continue;
    const Json& t = entry["t"];
    const Json& v = entry["v"];
    // The letter decides the type, not the look of the number: {"t": "f", "v": 3} loads as the
    // float 3.0, and GetInt on it gives the default.
    if (t == "i" && v.is_number_integer()) {
      store.values[it.key()] = v.get<int>();
    } else if (t == "f" && v.is_number()) {
      // A number past the float range has no float value: such an entry is skipped.
      double number = v.get<double>();
      if (std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max())
        store.values[it.key()] = static_cast<float>(number);
    } else if (t == "s" && v.is_string()) {
      store.values[it.key()] = v.get<std::string>();
    }
  }
}

// Gives nullptr both for a missing key and for a value of another type, so the getters fall back
// to the default in either case.
template <class T>
const T* Find(std::string_view key) {
  Store& store = TheStore();
  auto it = store.values.find(key);
  if (it == store.values.end()) return nullptr;
  return std::get_if<T>(&it->second);
}

// The file is JSON, which holds UTF-8 text only: other bytes are refused where they come in.
bool IsStorable(std::string_view key, const Value& value) {
  const std::string* text = std::get_if<std::string>(&value);
  if (utf8::IsValid(key) && (!text || utf8::IsValid(*text))) return true;
  Log::Error(Tagged("Prefs", "refused a key or text that is not valid UTF-8"));
  return false;
}

void Set(std::string_view key, Value value) {
  if (!IsStorable(key, value)) return;
  Store& store = TheStore();
  auto it = store.values.find(key);
  // Variants compare by type as well as value: storing the int 1 over the float 1.0 is a change,
  // while storing the same int again leaves the store clean and spares a write.
  if (it != store.values.end() && it->second == value) return;
  store.values.insert_or_assign(std::string(key), std::move(value));
  store.dirty = true;
}

}  // namespace

void Prefs::Open(const std::filesystem::path& file) {
  // The path goes in first, because Load reads it from the store.
  TheStore().file = file;
  Load(TheStore());
}

const std::filesystem::path& Prefs::File() { return TheStore().file; }

int Prefs::GetInt(std::string_view key, int defaultValue) {
  const int* v = Find<int>(key);
  return v ? *v : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
  const float* v = Find<float>(key);
  return v ? *v : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
  const std::string* v = Find<std::string>(key);
  return v ? *v : std::string(defaultValue);
}

void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Prefs::HasKey(std::string_view key) {
  Store& store = TheStore();
  return store.values.find(key) != store.values.end();
}

void Prefs::DeleteKey(std::string_view key) {
  Store& store = TheStore();
  auto it = store.values.find(key);
  if (it == store.values.end()) return;
  store.values.erase(it);
  store.dirty = true;
}

void Prefs::DeleteAll() {
  Store& store = TheStore();
  if (store.values.empty()) return;
  store.values.clear();
  store.dirty = true;
}

bool Prefs::Save() {
  Store& store = TheStore();
  // Having nothing to write counts as success. Without a file the values stay in memory and the
  // dirty flag is kept.
  if (!store.dirty || store.file.empty()) return true;
  Json doc = Json::object();
  for (const auto& [key, value] : store.values) {
    if (const int* i = std::get_if<int>(&value)) {
      doc[key] = {{"t", "i"}, {"v", *i}};
    } else if (const float* f = std::get_if<float>(&value)) {
      doc[key] = {{"t", "f"}, {"v", *f}};
    } else {
      doc[key] = {{"t", "s"}, {"v", std::get<std::string>(value)}};
    }
  }
  // Every text is valid UTF-8 already; replacing never lets a stray byte make the save throw.
  if (!WriteFileAtomic(store.file, doc.dump(1, ' ', false, Json::error_handler_t::replace))) return false;
  // Cleared only after the write succeeded, so a failed save is tried again by the next call.
  store.dirty = false;
  return true;
}

}  // namespace engine
