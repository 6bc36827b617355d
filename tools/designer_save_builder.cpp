/*
 * Turns a page's JSON text into sandbox records and serializes them to bytes. Build makes two
 * passes: the first checks each entry and fills one record from it, the second links held objects
 * to their holders, which needs the ids of all records to be known. Checks report through Fail, so
 * the first malformed entry ends the build with a log line and no bytes, rather than a file with
 * some objects left out.
 */
#include "tools/designer_save_builder.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_save_format.h"

namespace {

using Json = nlohmann::json;
constexpr const char* kTag = "DesignerSaveBuilder";

// The nullopt_t converts to the optional that Build returns, so a check can log and leave in one
// statement.
std::nullopt_t Fail(std::string_view source, const std::string& what) {
  engine::Log::Error(engine::Tagged(kTag, std::string(source) + ": " + what));
  return std::nullopt;
}

// The contains test comes first because reading a missing key of a const Json with [] is undefined
// behaviour.
bool IsText(const Json& record, const char* key) { return record.contains(key) && record[key].is_string(); }

// How the object came into the page: "Scene" (an object of the scene itself, the default),
// "Preset" (made from its template by the page, as designers place givers) or "New".
std::optional<Sandbox::CreatedType> CreatedTypeOf(const Json& item) {
  // A missing key is fine, but another text such as "preset", or a value that is no text, gives
  // none, which Build turns into a failure.
  if (!item.contains("CreatedType")) return Sandbox::CreatedType::Scene;
  const Json& type = item["CreatedType"];
  if (type == "Scene") return Sandbox::CreatedType::Scene;
  if (type == "Preset") return Sandbox::CreatedType::Preset;
  if (type == "New") return Sandbox::CreatedType::New;
  return std::nullopt;
}

}  // namespace

std::string DesignerSaveBuilder::ContentPath(std::string_view page) {
  return std::string(kSourceFolder) + "/" + kFilePrefix + std::string(page) + ".bytes";
}

std::optional<std::string> DesignerSaveBuilder::Build(std::string_view page, std::string_view text,
                                                      std::string_view source) {
  // With exceptions off, unparsable text gives a discarded value that is no object, so the next
  // check catches it too.
  const Json document = Json::parse(text, nullptr, false);
  if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array())
    return Fail(source, "a designer file must be an object with an \"objects\" array");
  auto records = Sandbox::MakeList<Sandbox::SandboxObjectDataPtr>();
  for (const Json& item : document["objects"]) {
    if (!item.is_object() || !IsText(item, "Path") || !item.contains("Number") || !item["Number"].is_number_integer())
      return Fail(source, "every object needs a \"Path\" text and an integer \"Number\"");
    auto record = std::make_shared<Sandbox::SandboxObjectDataT>();
    record->Path = item["Path"].get<std::string>();
    record->Number = item["Number"].get<int32_t>();
    if (IsText(item, "Variety")) record->Variety = item["Variety"].get<std::string>();
    if (IsText(item, "Subvariety")) record->Subvariety = item["Subvariety"].get<std::string>();
    record->BirthPlace = std::string(page);
    record->CurrentPlace = std::string(page);
    record->Serializable = true;
    const std::optional<Sandbox::CreatedType> createdType = CreatedTypeOf(item);
    if (!createdType) return Fail(source, "\"CreatedType\" is one of \"Scene\", \"Preset\" and \"New\"");
    record->CreatedType = *createdType;
    if (item.contains("ListPriority")) {
      if (!item["ListPriority"].is_number()) return Fail(source, "\"ListPriority\" takes a number");
      record->ListPriority = item["ListPriority"].get<double>();
    }
    if (item.contains("Deserializable")) {
      if (!item["Deserializable"].is_boolean()) return Fail(source, "\"Deserializable\" takes true or false");
      record->Deserializable = item["Deserializable"].get<bool>();
    }
    // The linking pass reads BelongSlotInfo and appends to SlotObjects without null checks, so
    // both are created even for an object that neither holds nor is held.
    record->SlotObjects = Sandbox::MakeList<std::string>();
    record->ExtraDatas = Sandbox::MakeList<Sandbox::ExtraDataPtr>();
    record->BelongSlotInfo = std::make_shared<Sandbox::SandboxSlotDataT>();
    if (item.contains("LocalPosition")) {
      const Json& at = item["LocalPosition"];
      // value() throws on anything but an object, hence the order of the tests; a missing
      // coordinate becomes null and fails the number test.
      if (!at.is_object() || !at.value("X", Json()).is_number() || !at.value("Y", Json()).is_number())
        return Fail(source, "\"LocalPosition\" takes numbers \"X\" and \"Y\"");
      record->LocalPosition = Sandbox::Vec2T{at["X"].get<float>(), at["Y"].get<float>()};
    }
    if (item.contains("BelongSlot")) {
      const Json& slot = item["BelongSlot"];
      if (!slot.is_object() || !IsText(slot, "ObjId") || !IsText(slot, "SlotId"))
        return Fail(source, "\"BelongSlot\" takes the holder's \"ObjId\" and the \"SlotId\"");
      record->BelongSlotInfo->ObjId = slot["ObjId"].get<std::string>();
      record->BelongSlotInfo->SlotId = slot["SlotId"].get<std::string>();
      if (slot.contains("BehaviourType")) {
        if (!IsText(slot, "BehaviourType"))
          return Fail(source, "\"BehaviourType\" names the behaviour that holds the object");
        record->BelongSlotInfo->BehaviourType = slot["BehaviourType"].get<std::string>();
      }
    }
    // The id is built from path, page and number, so this follows their assignment; the linking
    // pass compares these ids.
    Sandbox::Extensions::UpdateObjectId(record.get());
    records->push_back(std::move(record));
  }
  // A holder in the file lists the objects that name it, in file order.
  for (const Sandbox::SandboxObjectDataPtr& held : *records) {
    // With a basket and then two toys naming it, the basket's SlotObjects becomes the first toy's
    // id, then the second's. A holder id that matches no record adds nothing here, and the held
    // record still keeps it.
    const Sandbox::Text& holderId = held->BelongSlotInfo->ObjId;
    if (!holderId) continue;
    for (const Sandbox::SandboxObjectDataPtr& holder : *records)
      if (holder->ObjectId == holderId) holder->SlotObjects->push_back(*held->ObjectId);
  }
  Sandbox::RootDataT root;
  auto list = std::make_shared<Sandbox::SandboxObjectDataListT>();
  list->SandboxObjects = records;
  root.SandboxObjectDataList = Sandbox::MakeList<Sandbox::SandboxObjectDataListPtr>({list});
  root.ForeignObjectList = Sandbox::MakeList<std::string>();
  std::optional<std::string> bytes = Sandbox::RootDataT::SerializeToBinary(root);
  if (!bytes) return Fail(source, "the records cannot be written");
  return bytes;
}
