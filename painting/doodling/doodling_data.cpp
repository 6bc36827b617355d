/*
 * Holds the painted-suit index in memory and turns it into JSON text and back with a small reader
 * and writer for each kind of member. Init loads the file into _data, UpdateDoodlingDataInfo
 * changes _data and then saves all of it, and lookups read _data without touching the disk. The
 * writer puts members in a fixed order, while the reader finds them by name, so their order in a
 * file does not matter. InstallServices hooks the index into two global slots, through which
 * dressing and the wear path ask for suits.
 */
#include "painting/doodling/doodling_data.h"

#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "dolls/painted_suit_source.h"
#include "engine/core/log.h"
#include "flow/launcher/qv_native.h"
#include "foundation/invariant.h"
#include "painting/doodling/json_tool.h"
#include "painting/engine/texture2d_io.h"
#include "sandbox/behaviours/characters/wear_services.h"

namespace fs = std::filesystem;

namespace {

// The library's dump adds the quotes and escapes what JSON needs escaped; with its default
// settings it throws when the text is not valid UTF-8.
std::string Quoted(const std::string& text) { return nlohmann::json(text).dump(); }

std::string Number(float value) {
  // JSON has no spelling for NaN or infinity, so such a value stops the writing with an exception
  // instead of producing text that cannot be read back.
  if (!std::isfinite(value)) throw std::invalid_argument("a painted suit's number is not finite");
  return Invariant::FormatSingle(value);
}

// The value must already be JSON text, as it goes in unquoted. One `first` flag is shared by all
// calls for the same object, so a comma precedes each member but the first:
// {"style":null,"skirtPath":null and so on.
void Member(std::string& out, const char* name, const std::string& value, bool& first) {
  if (!first) out += ',';
  first = false;
  out += Quoted(name);
  out += ':';
  out += value;
}

std::string Text(const std::optional<std::string>& v) { return v ? Quoted(*v) : "null"; }
std::string Offset(const std::optional<DoodlingData::DressOffset>& v) {
  return v ? "{\"xx\":" + Number(v->xx) + ",\"yy\":" + Number(v->yy) + "}" : "null";
}
std::string Size(const std::optional<DoodlingData::OriginSize>& v) {
  return v ? "{\"width\":" + Number(v->width) + ",\"height\":" + Number(v->height) + "}" : "null";
}

std::string RecordText(const DoodlingData::DoodlingDataInfo& r) {
  std::string out = "{";
  bool first = true;
  Member(out, "style", Text(r.style), first);
  Member(out, "skirtPath", Text(r.skirtPath), first);
  Member(out, "bodyPath", Text(r.bodyPath), first);
  Member(out, "armLeftPath", Text(r.armLeftPath), first);
  Member(out, "armRightPath", Text(r.armRightPath), first);
  Member(out, "skirtOffset", Offset(r.skirtOffset), first);
  Member(out, "bodyOffset", Offset(r.bodyOffset), first);
  Member(out, "armLOffset", Offset(r.armLOffset), first);
  Member(out, "armROffset", Offset(r.armROffset), first);
  Member(out, "skirtOriginSize", Size(r.skirtOriginSize), first);
  Member(out, "bodyOriginSize", Size(r.bodyOriginSize), first);
  Member(out, "armLOriginSize", Size(r.armLOriginSize), first);
  Member(out, "armROriginSize", Size(r.armROriginSize), first);
  return out + "}";
}

// A member that is absent or null reads as null; a member of the wrong kind fails the record.
bool ReadText(const nlohmann::ordered_json& o, const char* name, std::optional<std::string>& out) {
  auto it = o.find(name);
  if (it == o.end() || it->is_null()) return true;
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

// Only numbers that are there are written to x and y: {"xx":3} sets x to 3, leaves y as it came
// in, and still counts as present. A false result may come after x was already written.
bool ReadPair(const nlohmann::ordered_json& o, const char* name, const char* a, const char* b, float& x, float& y,
              bool& present) {
  present = false;
  auto it = o.find(name);
  if (it == o.end() || it->is_null()) return true;
  if (!it->is_object()) return false;
  auto ia = it->find(a), ib = it->find(b);
  // Both iterators point into the nested object, so they are tested against its end, not the end
  // of `o`.
  auto number = [&](nlohmann::ordered_json::const_iterator i, float& v) {
    if (i == it->end() || i->is_null()) return true;
    if (!i->is_number()) return false;
    v = static_cast<float>(i->get<double>());
    return true;
  };
  if (!number(ia, x) || !number(ib, y)) return false;
  present = true;
  return true;
}

// An offset or a size: two named numbers.
template <class T>
bool ReadTwo(const nlohmann::ordered_json& o, const char* name, const char* a, const char* b, float T::*first,
             float T::*second, std::optional<T>& out) {
  // The pair starts at the type's zeros, so a missing half reads as 0. It is copied to `out` only
  // once both halves have been read, so a failure leaves `out` untouched.
  T v;
  bool present = false;
  if (!ReadPair(o, name, a, b, v.*first, v.*second, present)) return false;
  if (present) out = v;
  return true;
}

bool ReadOffset(const nlohmann::ordered_json& o, const char* name, std::optional<DoodlingData::DressOffset>& out) {
  return ReadTwo(o, name, "xx", "yy", &DoodlingData::DressOffset::xx, &DoodlingData::DressOffset::yy, out);
}

bool ReadSize(const nlohmann::ordered_json& o, const char* name, std::optional<DoodlingData::OriginSize>& out) {
  return ReadTwo(o, name, "width", "height", &DoodlingData::OriginSize::width, &DoodlingData::OriginSize::height, out);
}

// The chain stops at the first member of the wrong kind and leaves `r` partly filled, so the
// caller has to drop it on false. Members with other names are ignored.
bool ReadRecord(const nlohmann::ordered_json& o, DoodlingData::DoodlingDataInfo& r) {
  if (!o.is_object()) return false;
  return ReadText(o, "style", r.style) && ReadText(o, "skirtPath", r.skirtPath) &&
         ReadText(o, "bodyPath", r.bodyPath) && ReadText(o, "armLeftPath", r.armLeftPath) &&
         ReadText(o, "armRightPath", r.armRightPath) && ReadOffset(o, "skirtOffset", r.skirtOffset) &&
         ReadOffset(o, "bodyOffset", r.bodyOffset) && ReadOffset(o, "armLOffset", r.armLOffset) &&
         ReadOffset(o, "armROffset", r.armROffset) && ReadSize(o, "skirtOriginSize", r.skirtOriginSize) &&
         ReadSize(o, "bodyOriginSize", r.bodyOriginSize) && ReadSize(o, "armLOriginSize", r.armLOriginSize) &&
         ReadSize(o, "armROriginSize", r.armROriginSize);
}

// Dressing's view of a record: null texts are empty, null offsets and sizes zero.
DoodlingDataInfo ForDressing(const DoodlingData::DoodlingDataInfo& r) {
  DoodlingDataInfo d;
  d.style = r.style.value_or("");
  d.skirtPath = r.skirtPath.value_or("");
  d.bodyPath = r.bodyPath.value_or("");
  d.armLeftPath = r.armLeftPath.value_or("");
  d.armRightPath = r.armRightPath.value_or("");
  auto offset = [](const std::optional<DoodlingData::DressOffset>& o) {
    return o ? DoodlingDataInfo::Offset{o->xx, o->yy} : DoodlingDataInfo::Offset{};
  };
  auto size = [](const std::optional<DoodlingData::OriginSize>& s) {
    return s ? DoodlingDataInfo::OriginSize{s->width, s->height} : DoodlingDataInfo::OriginSize{};
  };
  d.skirtOffset = offset(r.skirtOffset);
  d.bodyOffset = offset(r.bodyOffset);
  d.armLOffset = offset(r.armLOffset);
  d.armROffset = offset(r.armROffset);
  d.skirtOriginSize = size(r.skirtOriginSize);
  d.bodyOriginSize = size(r.bodyOriginSize);
  d.armLOriginSize = size(r.armLOriginSize);
  d.armROriginSize = size(r.armROriginSize);
  return d;
}

// Keeps no state of its own: each question goes to the DoodlingData singleton, so a suit stored a
// moment ago is found at once.
class IndexSuitSource final : public IPaintedSuitSource {
 public:
  std::optional<DoodlingDataInfo> GetDoodlingDataInfo(const std::string& suitNumber) const override {
    const DoodlingData::DoodlingDataInfo* record = DoodlingData::Instance()->GetDoodlingDataInfo(suitNumber);
    if (!record) return std::nullopt;
    // The answer is a converted copy, so dressing holds nothing that points into the index's
    // vector, which may move when a suit is added.
    return ForDressing(*record);
  }
  // Dressing names a painted picture by its whole path (the file layer names it by its file name).
  engine::Texture2D* LoadTexture2DByIO(const std::string& path) const override {
    engine::Texture2D* picture = SkeletonPainter::Texture2DIO::LoadTexture2DByIO(path);
    if (picture) picture->SetName(path);
    return picture;
  }
};

}  // namespace

std::string ToJsonText(const DoodlingData::Records& records) {
  std::string out = "{";
  bool first = true;
  // Suits 7 and 8 give {"7":{...},"8":{...}}, and an empty index gives {}.
  for (const auto& [key, record] : records.entries) Member(out, key.c_str(), RecordText(record), first);
  return out + "}";
}

// The ordered document keeps the text's order, so entries keep their places across a save and a
// load. One bad record fails the whole index, and `records` then still holds those read before it,
// so it must not be used after false.
bool FromJsonText(const nlohmann::ordered_json& document, DoodlingData::Records& records) {
  if (!document.is_object()) return false;
  records.entries.clear();
  for (auto it = document.begin(); it != document.end(); ++it) {
    DoodlingData::DoodlingDataInfo record;
    if (!ReadRecord(it.value(), record)) return false;
    records.entries.emplace_back(it.key(), std::move(record));
  }
  return true;
}

void DoodlingData::Init() { ParseJsonData(); }

// The paths are set and the index emptied before any early return, because SaveDoodlingData needs
// _filePath even when there is no file yet.
void DoodlingData::ParseJsonData() {
  _basePath = QVNative::Instance().GetWritableFolderPath(kFolder);
  _filePath = _basePath + "/" + kFileName;
  _data = Records{};
  std::error_code ec;
  // With the error code, a check that fails answers false instead of throwing, and is treated like
  // an index that does not exist yet.
  if (_basePath.empty() || !fs::exists(_filePath, ec)) return;
  if (std::optional<Records> records = JsonTool::ReadJson<Records>(_filePath, true)) {
    _data = std::move(*records);
    return;
  }
  // An unreadable index is kept aside, so that the next update does not overwrite the suits it
  // may still hold for someone to recover.
  engine::Log::Error("JsonTool:" + _filePath + " is kept as " + _filePath + kBadSuffix);
  // The rename replaces an index kept aside earlier, so only the latest one remains. _data stays
  // empty here, and the next update starts a new file.
  fs::rename(_filePath, _filePath + kBadSuffix, ec);
  if (ec) engine::Log::Error("JsonTool:" + _filePath + " could not be kept aside: " + ec.message());
}

void DoodlingData::UpdateDoodlingDataInfo(const std::string& key, const DoodlingDataInfo& data) {
  bool replaced = false;
  // Assigning in place keeps the entry's position; only an unknown key is added at the end.
  for (auto& [k, record] : _data.entries)
    if (k == key) {
      record = data;
      replaced = true;
    }
  if (!replaced) _data.entries.emplace_back(key, data);
  SaveDoodlingData();
}

bool DoodlingData::SaveDoodlingData() { return JsonTool::SaveJson(_filePath, _data); }

// The pointer leads into the entries' vector and holds only until the next update or reload, so
// copy what is needed beyond that.
const DoodlingData::DoodlingDataInfo* DoodlingData::GetDoodlingDataInfo(const std::string& key) const {
  for (const auto& [k, record] : _data.entries)
    if (k == key) return &record;
  return nullptr;
}

void DoodlingData::SetPart(DoodlingDataInfo& info, const std::string& canvasName, const std::string& folder,
                           const std::string& prefix, int64_t index, engine::Vector2 offset,
                           engine::Vector2 originSize) {
  // With folder "/p/", prefix "suit" and index 12, the canvas "armL" gets the path
  // "/p/suit12/ArmL_icon.png".
  const std::string suit = folder + prefix + std::to_string(index);
  const DressOffset o{offset.x, offset.y};
  const OriginSize s{originSize.x, originSize.y};
  if (canvasName == "skirt") {
    info.skirtOffset = o;
    info.skirtOriginSize = s;
    info.skirtPath = suit + "/Skirt_icon.png";
  } else if (canvasName == "body") {
    info.bodyOffset = o;
    info.bodyOriginSize = s;
    info.bodyPath = suit + "/Body_icon.png";
  } else if (canvasName == "armL") {
    info.armLOffset = o;
    info.armLOriginSize = s;
    info.armLeftPath = suit + "/ArmL_icon.png";
  } else if (canvasName == "armR") {
    info.armROffset = o;
    info.armROriginSize = s;
    info.armRightPath = suit + "/ArmR_icon.png";
  }
}

void DoodlingData::InstallServices() {
  // Static, because the slot keeps only a pointer and the object must outlive this call.
  static IndexSuitSource source;
  PaintedSuitSource::instance = &source;
  Sandbox::WearServices::doodlingStyle = [](const std::string& key) -> std::optional<std::string> {
    const DoodlingDataInfo* record = Instance()->GetDoodlingDataInfo(key);
    // A missing suit and a suit with a null style give the same empty answer.
    if (!record || !record->style) return std::nullopt;
    return record->style;
  };
}
