/*
 * Keeps the saved object records of scenes in memory, decoded from a user file and a designer file
 * per scene, and writes them back. A lookup derives the scene from the object id, copies the
 * shipped design on a first visit, decodes the file into collectionSerializer and maps its records
 * by id. The cached files, the maps, the variety groups and the foreign lists share pointers, so
 * an edit made through one of them is what a save writes, and replacing a file means dropping the
 * derived ones. The rest finds live page objects by id and walks the holder links between records.
 */
#include "state/root_data_model.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/application.h"
#include "engine/core/file_io.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/text_asset.h"
#include "engine/core/transform.h"
#include "foundation/setting_reader.h"
#include "foundation/utilities.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_save_format.h"

namespace fs = std::filesystem;
using Sandbox::Extensions;

namespace {

constexpr const char* kTag = "RootDataModel";

const char* BoolText(bool b) { return b ? "True" : "False"; }

// A text shorter than the prefix simply compares unequal, because compare clamps the count to the
// text's length.
bool StartsWith(const std::string& text, std::string_view prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// Without a settings asset the name falls back to the default of a new SettingAsset, so the
// content paths can still be built.
std::string GameName() {
  const SettingAsset* settings = SettingReader::ScriptableObject();
  return settings ? settings->GameName : SettingAsset().GameName;
}

// A record with no id counts as having the empty id, in the maps as well as in the check for
// repeats.
std::string IdOf(const RootDataModel::RecordPtr& record) { return record->ObjectId.value_or(std::string()); }

}  // namespace

// ---- File names and places ----

std::string RootDataModel::GetFileName(const std::string& prefix, const std::string& sceneId) const {
  return prefix + sceneId + objectSerializeDatasSuffix;
}

// The scene id is the part between the last two underscores, or all that stands before a lone one:
// "Chair_Scene3_12" and "Scene3_12" both give "Scene3". Text without an underscore gives an empty
// id, which callers take as no scene.
std::string RootDataModel::GetSceneIdFromObjId(const std::string& objID) {
  size_t last = objID.rfind('_');
  if (last == std::string::npos) return {};
  // For an underscore at index 0, last - 1 would wrap round to npos and rfind would find the same
  // underscore again, so "_12" would give "12" as its scene instead of an empty id.
  size_t before = last == 0 ? std::string::npos : objID.rfind('_', last - 1);
  if (before == std::string::npos) return objID.substr(0, last);
  return objID.substr(before + 1, last - before - 1);
}

std::string RootDataModel::GetDesignerFileNameFromObjectId(const std::string& objectId,
                                                           std::string& sceneId) const {
  sceneId = GetSceneIdFromObjId(objectId);
  return GetFileName(designerDataPrefix, sceneId);
}

// Matches the kind itself or the kind followed by a colon and a subtype: for "Adult", both "Adult"
// and "Adult:Chef" match, while "Adults" does not. A missing variety matches nothing. The size
// comparison has to come before the character after the kind is read.
bool RootDataModel::IsVarietyOf(const Sandbox::Text& variety, std::string_view kind) {
  if (!variety) return false;
  return *variety == kind ||
         (variety->size() > kind.size() && StartsWith(*variety, kind) && (*variety)[kind.size()] == ':');
}

// Ids arrive as free text, from callers or cut out of object ids, so copying and saving ask this
// before they touch a file for one.
bool RootDataModel::IsSceneId(const std::string& sceneId) {
  std::optional<PageNumber> page = ParsePageNumber(sceneId);
  return page && *page != PageNumber::None;
}

// Accepts a name made of a known prefix, a valid scene id and the suffix, with at least one
// character before the suffix. Reading, saving and the existence test depend on it before they use
// the name in a path.
bool RootDataModel::IsSceneFileName(const std::string& fileName) const {
  if (fileName.size() <= objectSerializeDatasSuffix.size() ||
      fileName.compare(fileName.size() - objectSerializeDatasSuffix.size(), std::string::npos,
                       objectSerializeDatasSuffix) != 0)
    return false;
  std::string stem = fileName.substr(0, fileName.size() - objectSerializeDatasSuffix.size());
  // The designer prefix ends with the user prefix, so it is tried first.
  for (const std::string* prefix : {&designerDataPrefix, &userDataPrefix})
    if (StartsWith(stem, *prefix)) return IsSceneId(stem.substr(prefix->size()));
  return false;
}

// The writing paths come through here and log a refusal; TryGetSceneRawData asks IsSceneFileName
// directly and just returns false.
bool RootDataModel::CheckWritableFileName(const std::string& fileName) {
  if (IsSceneFileName(fileName)) return true;
  engine::Log::Error(engine::Tagged(kTag, "refused scene file name '" + fileName + "'"));
  return false;
}

// Creates the folder on demand, so a path built from it has a place to be written. The error_code
// overloads keep a file system failure from throwing; it shows up later, when the file itself
// cannot be read or written.
std::string RootDataModel::GetSaveFolder() {
  std::string folder = ArchiveManager::RootPath() + objectSerializeDatasFolderPath + "/";
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) fs::create_directories(folder, ec);
  return folder;
}

std::string RootDataModel::GetSavePath(const std::string& fileName) { return GetSaveFolder() + fileName; }

std::string RootDataModel::GetDesignerContentPath(const std::string& sceneID) const {
  return "Assets/Game/" + GameName() + "/" + objectSerializeDatasFolderPath + "/" +
         GetFileName(designerDataPrefix, sceneID);
}

// The same folders and file name as in GetDesignerContentPath, but under the application's data
// path, for plain file access. The forward direction of CopyObjectSerializeDatas writes here.
std::string RootDataModel::GetProjectCopyPath(const std::string& sceneID) const {
  return engine::Application::DataPath() + "/Game/" + GameName() + "/" + objectSerializeDatasFolderPath +
         "/" + GetFileName(designerDataPrefix, sceneID);
}

// Also false when the id does not form a valid scene file name. For the designer file,
// CheckFirstVisit reads false as a scene that was not visited yet.
bool RootDataModel::ExistObjectSerializeDatas(const std::string& sceneID, bool isDesignerData) {
  engine::Log::Message(std::string("isDesignerData:") + BoolText(isDesignerData));
  std::string fileName = GetFileName(isDesignerData ? designerDataPrefix : userDataPrefix, sceneID);
  std::error_code ec;
  bool exists = IsSceneFileName(fileName) && fs::is_regular_file(GetSavePath(fileName), ec);
  engine::Log::Message(std::string("ExistObjectSerializeDatas:") + BoolText(exists));
  return exists;
}

// Copies in two directions. By default the user file becomes the project's designer file, so
// played state turns into design data; with reverse, the shipped design goes into the save folder
// as both the user file and the designer file. An empty id is ignored silently, an invalid one is
// logged.
void RootDataModel::CopyObjectSerializeDatas(const std::string& sceneID, bool reverse) {
  if (sceneID.empty()) return;
  if (!IsSceneId(sceneID)) {
    engine::Log::Error(engine::Tagged(kTag, "refused scene id '" + sceneID + "'"));
    return;
  }
  if (!reverse) {
    std::optional<std::string> bytes = engine::ReadFile(GetSavePath(GetFileName(userDataPrefix, sceneID)));
    std::string target = GetProjectCopyPath(sceneID);
    if (!bytes)
      engine::Log::Warning(engine::Tagged(kTag, "cannot read the user file of " + sceneID));
    else if (!engine::WriteFileAtomic(target, *bytes))
      engine::Log::Warning(engine::Tagged(kTag, "cannot write " + target));
    return;
  }
  CopyDesignerFile(GetDesignerContentPath(sceneID), sceneID, GetSavePath(GetFileName(userDataPrefix, sceneID)),
                   GetSavePath(GetFileName(designerDataPrefix, sceneID)));
}

// Both files get the same bytes, so a scene's user state starts out equal to its design. The short
// circuit in the write condition skips the designer file when the user file failed; with no
// designer file in place, the next CheckFirstVisit tries the copy again.
bool RootDataModel::CopyDesignerFile(const std::string& contentPath, const std::string& sceneID,
                                     const std::string& userPath, const std::string& designerPath) {
  engine::Log::Message(contentPath);
  const auto* asset = Utilities::LoadByRelativePath<engine::TextAsset>(contentPath, "");
  engine::Log::Message(asset ? asset->Name() : std::string("null"));
  // A damaged designer file is not copied: it would stand in for the scene's state for good.
  if (asset == nullptr || !Sandbox::VerifyRootDataBytes(asset->Bytes())) {
    engine::Log::Warning("拷贝物品序列化数据失败：" + sceneID);
    return false;
  }
  // The user file first: the designer copy marks the scene as visited, so a crash between the two
  // writes must leave it missing, or the scene would never get its user file.
  if (!engine::WriteFileAtomic(userPath, asset->Bytes()) || !engine::WriteFileAtomic(designerPath, asset->Bytes())) {
    engine::Log::Warning("拷贝物品序列化数据失败：" + sceneID);
    return false;
  }
  engine::Log::Message("拷贝物品序列化数据成功");
  return true;
}

void RootDataModel::CheckFirstVisit(const std::string& sceneID) {
  // An id that names no scene (from an odd object id) has no files to copy: lookups stay silent.
  if (!IsSceneId(sceneID)) return;
  // Once the designer copy exists nothing is copied any more; copying on each lookup would
  // overwrite the user's state with the design.
  if (!ExistObjectSerializeDatas(sceneID, true)) CopyObjectSerializeDatas(sceneID, true);
}

// ---- Reading ----

bool RootDataModel::TryGetSceneRawData(const std::string& fileName, Sandbox::RootDataPtr& rootData) {
  // A hit hands out the cached pointer itself, so callers edit the object that a save writes.
  // Decoding the file again would lose changes that are not saved yet.
  if (const Sandbox::RootDataPtr* cached = collectionSerializer.Find(fileName)) {
    rootData = *cached;
    return true;
  }
  // From here on rootData stays null on each path that returns false.
  rootData = nullptr;
  if (!IsSceneFileName(fileName)) return false;
  std::optional<std::string> bytes = engine::ReadFile(GetSavePath(fileName));
  if (!bytes) return false;
  Sandbox::RootDataPtr decoded = DecodeItem(*bytes);
  if (!decoded) {
    engine::Log::Error(engine::Tagged(kTag, "cannot decode " + fileName));
    // Just user files are replaced when damaged. A damaged designer file is not cached either, so
    // a later lookup reads it and fails again.
    if (!StartsWith(fileName, userDataPrefix)) return false;
    decoded = ReplaceDamagedUserFile(fileName, *bytes);
  } else {
    MendDecodedFile(fileName, *decoded);
  }
  // Cached only after mending or replacement, so later hits get repaired records without another
  // check.
  collectionSerializer.Set(fileName, decoded);
  rootData = std::move(decoded);
  return true;
}

// Undoes GetFileName by cutting off the prefix and the suffix by length. The suffix itself is not
// compared, so the name should have passed IsSceneFileName before. A name with nothing between the
// two gives an empty id.
std::string RootDataModel::SceneIdOfFileName(const std::string& fileName) const {
  for (const std::string* prefix : {&designerDataPrefix, &userDataPrefix})
    if (StartsWith(fileName, *prefix) && fileName.size() > prefix->size() + objectSerializeDatasSuffix.size())
      return fileName.substr(prefix->size(), fileName.size() - prefix->size() - objectSerializeDatasSuffix.size());
  return {};
}

// Keeps the unreadable bytes beside the file under an added ".damaged", then builds a new root
// from the designer file, or an empty scene when that cannot be read or decoded either. The user
// file is not rewritten here; the scene is queued for it.
Sandbox::RootDataPtr RootDataModel::ReplaceDamagedUserFile(const std::string& fileName, const std::string& bytes) {
  const std::string kept = GetSavePath(fileName) + ".damaged";
  if (!engine::WriteFileAtomic(kept, bytes)) engine::Log::Error(engine::Tagged(kTag, "cannot keep " + kept));
  const std::string sceneId = SceneIdOfFileName(fileName);
  Sandbox::RootDataPtr fresh;
  // Decoded afresh from disk instead of being taken from the cache: the user file needs records of
  // its own, or edits to it would also change the cached design.
  if (std::optional<std::string> design = engine::ReadFile(GetSavePath(GetFileName(designerDataPrefix, sceneId))))
    fresh = DecodeItem(*design);
  if (fresh) {
    MendDecodedFile(fileName, *fresh);
  } else {
    fresh = std::make_shared<Sandbox::RootDataT>();
    // GetSceneSerializeData gives null for a root without a first list, so an empty one is put in
    // to give the scene's new records a place.
    auto list = std::make_shared<Sandbox::SandboxObjectDataListT>();
    list->SandboxObjects = Sandbox::MakeList<RecordPtr>();
    fresh->SandboxObjectDataList = Sandbox::MakeList<Sandbox::SandboxObjectDataListPtr>({list});
    fresh->ForeignObjectList = Sandbox::MakeList<std::string>();
  }
  engine::Log::Error(engine::Tagged(kTag, fileName + " is damaged: kept as " + kept + "; " + sceneId +
                                              " starts from its design and is saved anew"));
  // Queued once even if several repairs hit the same scene; SaveDirtyObjects takes the id off
  // again after a successful write.
  if (std::find(_pendingScenes.begin(), _pendingScenes.end(), sceneId) == _pendingScenes.end())
    _pendingScenes.push_back(sceneId);
  return fresh;
}

std::optional<Sandbox::Vec2T> RootDataModel::DesignPlace(const std::string& fileName, const std::string& objID) {
  // Refusing designer names also ends a recursion: mending a user file can load its designer file
  // here, and that file is mended in turn and may ask for a design place itself.
  if (!StartsWith(fileName, userDataPrefix)) return std::nullopt;
  Sandbox::RootDataPtr design;
  if (!TryGetSceneRawData(GetFileName(designerDataPrefix, SceneIdOfFileName(fileName)), design) ||
      !design->SandboxObjectDataList)
    return std::nullopt;
  for (const Sandbox::SandboxObjectDataListPtr& list : *design->SandboxObjectDataList)
    if (list->SandboxObjects)
      for (const RecordPtr& record : *list->SandboxObjects)
        if (record->ObjectId == objID) return record->LocalPosition;
  return std::nullopt;
}

namespace {

bool Finite(float value) { return std::isfinite(value); }

// An entry without a position needs just its single number to be finite.
bool FiniteEntry(const Sandbox::ExtraDataT& entry) {
  return Finite(entry.Single) && (!entry.Pos || (Finite(entry.Pos->X) && Finite(entry.Pos->Y) && Finite(entry.Pos->Z)));
}

}  // namespace

// Repairs in place what decodes without error but cannot be worked with: repeated ids, and
// positions, priorities or extra entries holding NaN or an infinity. One bad value costs that
// value or entry, not the whole file.
void RootDataModel::MendDecodedFile(const std::string& fileName, Sandbox::RootDataT& root) {
  if (!root.SandboxObjectDataList) return;
  bool mended = false;
  for (const Sandbox::SandboxObjectDataListPtr& list : *root.SandboxObjectDataList) {
    if (!list->SandboxObjects) continue;
    // A new set for each list: an id counts as repeated only within its own list, and the first
    // record with it is kept.
    std::unordered_set<std::string> seen;
    std::erase_if(*list->SandboxObjects, [&](const RecordPtr& record) {
      if (seen.insert(IdOf(record)).second) return false;
      engine::Log::Error(engine::Tagged(kTag, fileName + ": another record of " + IdOf(record) + " is dropped"));
      mended = true;
      return true;
    });
    for (const RecordPtr& record : *list->SandboxObjects) {
      const std::string id = IdOf(record);
      if (record->LocalPosition && !(Finite(record->LocalPosition->X) && Finite(record->LocalPosition->Y))) {
        std::optional<Sandbox::Vec2T> design = DesignPlace(fileName, id);
        // The design's own value is tested as well, with a default Vec2T as the last resort, so
        // the record ends up with a finite position either way.
        if (!design || !Finite(design->X) || !Finite(design->Y)) design = Sandbox::Vec2T{};
        engine::Log::Error(engine::Tagged(kTag, fileName + ": " + id + " has a position that is not a number; " +
                                                    "it goes back to its design place"));
        record->LocalPosition = design;
        mended = true;
      }
      if (!std::isfinite(record->ListPriority)) {
        engine::Log::Error(engine::Tagged(kTag, fileName + ": " + id + " has a list priority that is not a number"));
        record->ListPriority = 0.0;
        mended = true;
      }
      if (record->ExtraDatas)
        std::erase_if(*record->ExtraDatas, [&](const Sandbox::ExtraDataPtr& entry) {
          if (FiniteEntry(*entry)) return false;
          engine::Log::Error(engine::Tagged(kTag, fileName + ": the entry " + entry->Key.value_or("") + " of " + id +
                                                      " holds a number that is not finite and is dropped"));
          mended = true;
          return true;
        });
    }
  }
  // Repairs to a designer file are not queued, because pending scenes are written as user files;
  // they are made again when the file is next decoded.
  if (!mended || !StartsWith(fileName, userDataPrefix)) return;
  const std::string sceneId = SceneIdOfFileName(fileName);
  if (std::find(_pendingScenes.begin(), _pendingScenes.end(), sceneId) == _pendingScenes.end())
    _pendingScenes.push_back(sceneId);
}

// The first list of the root serves as the scene's records. The result is the cached file's own
// list, so adding or erasing through it changes what is saved, and a missing one is created inside
// the root for the same reason. Null means that the file could not be loaded or has no list at
// all.
RootDataModel::RecordList RootDataModel::GetSceneSerializeData(const std::string& fileName) {
  Sandbox::RootDataPtr root;
  if (!TryGetSceneRawData(fileName, root)) return nullptr;
  if (!root->SandboxObjectDataList || root->SandboxObjectDataList->empty()) return nullptr;
  Sandbox::SandboxObjectDataListT& first = *root->SandboxObjectDataList->front();
  if (!first.SandboxObjects) first.SandboxObjects = Sandbox::MakeList<RecordPtr>();
  return first.SandboxObjects;
}

// The first-visit copy has to run before the read, which fails while the scene's files are not
// there. The copy goes by sceneID alone, so it must be the scene that fileName belongs to.
RootDataModel::RecordList RootDataModel::GetSceneSerializeData(const std::string& fileName,
                                                               const std::string& sceneID) {
  CheckFirstVisit(sceneID);
  return GetSceneSerializeData(fileName);
}

RootDataModel::RecordList RootDataModel::GetSceneObjectDataList(const std::string& sceneId,
                                                                bool isDesignerData) {
  return GetSceneSerializeData(GetFileName(isDesignerData ? designerDataPrefix : userDataPrefix, sceneId),
                               sceneId);
}

// Gives the shared record, or null when the id names no scene, the scene has no list or the list
// lacks the id. dataSet is filled before the search, so it is valid even when null is returned.
RootDataModel::RecordPtr RootDataModel::GetSandboxObjectDataById(const std::string& objID,
                                                                 bool isDesignerData, RecordMap** dataSet) {
  RecordMap& map = isDesignerData ? sandboxObjectDict_Designer : sandboxObjectDataDict_User;
  if (dataSet != nullptr) *dataSet = &map;
  if (auto it = map.find(objID); it != map.end()) return it->second;

  std::string sceneId = GetSceneIdFromObjId(objID);
  if (sceneId.empty()) return nullptr;
  RecordList list = GetSceneObjectDataList(sceneId, isDesignerData);
  if (!list) return nullptr;
  // Variety groups are kept just for user records of the human and pet scenes, from which the doll
  // and pet lists are built.
  bool grouped = !isDesignerData && (sceneId == humanSceneID || sceneId == petSceneID);
  RecordPtr result;
  // The whole scene enters the map on the first miss of any of its ids.
  for (const RecordPtr& record : *list) {
    std::string id = IdOf(record);
    if (!map.contains(id)) {
      map.emplace(id, record);
      if (grouped) {
        AddToGroups(record);
        // Marking the scene here spares TryGetSceneRawDataAndCacheData a second walk over the same
        // list.
        if (std::find(cachedGroupedDataScenes.begin(), cachedGroupedDataScenes.end(), sceneId) ==
            cachedGroupedDataScenes.end())
          cachedGroupedDataScenes.push_back(sceneId);
      }
    }
    // The loop goes on after the match: stopping would leave the remaining records out of the
    // groups although the scene is already marked as grouped.
    if (id == objID) result = record;
  }
  return result;
}

void RootDataModel::AddToGroups(const RecordPtr& record) {
  // A record without a variety belongs to no group; a record is grouped once.
  if (!record->Variety || groupedData_User.Get(record) != nullptr) return;
  // The key is the whole variety text, so "Adult" and "Adult:Chef" are separate groups that
  // GroupedRecords brings together.
  groupedData_User.Add(*record->Variety, record);
}

void RootDataModel::RemoveFromGroups(const RecordPtr& record) { groupedData_User.Remove(record); }

// Fills the map and the groups for a whole scene at once, where the lookup by id does so on its
// first miss. Whichever runs first marks the scene, and the other does not repeat the work.
void RootDataModel::TryGetSceneRawDataAndCacheData(const std::string& sceneID) {
  if (std::find(cachedGroupedDataScenes.begin(), cachedGroupedDataScenes.end(), sceneID) !=
      cachedGroupedDataScenes.end())
    return;
  if (RecordList list = GetSceneObjectDataList(sceneID, false)) {
    for (const RecordPtr& record : *list) {
      std::string id = IdOf(record);
      // A mapped record needs no grouping here: for the human and pet scenes the lookup by id
      // groups a record when it maps it.
      if (sandboxObjectDataDict_User.contains(id)) continue;
      sandboxObjectDataDict_User.emplace(id, record);
      AddToGroups(record);
    }
  }
  // Marked even when no list was found, so the load is not tried again here until the caches are
  // cleared.
  cachedGroupedDataScenes.push_back(sceneID);
}

std::vector<RootDataModel::RecordPtr> RootDataModel::GroupedRecords(
    const std::vector<std::string>& varieties) {
  std::vector<RecordPtr> records;
  for (const std::string& key : groupedData_User.Keys()) {
    // Asking whether any kind matches, instead of looping over the kinds, keeps a group from being
    // added twice when two kinds fit its key.
    bool matches = std::any_of(varieties.begin(), varieties.end(),
                               [&](const std::string& kind) { return IsVarietyOf(key, kind); });
    if (!matches) continue;
    if (const std::vector<RecordPtr>* group = groupedData_User.Get(key))
      records.insert(records.end(), group->begin(), group->end());
  }
  return records;
}

std::vector<RootDataModel::RecordPtr> RootDataModel::LoadHumanSerializeDatas() {
  TryGetSceneRawDataAndCacheData(humanSceneID);
  // Both scenes fill the same groups, so the kind selects the records and not the scene: an
  // "Adult" record saved in the pet scene is returned too once that scene has been loaded.
  return GroupedRecords({"Adult"});
}

std::vector<RootDataModel::RecordPtr> RootDataModel::LoadPetSerializeDatas() {
  TryGetSceneRawDataAndCacheData(petSceneID);
  return GroupedRecords({"Pet", "Animal"});
}

Sandbox::TextList RootDataModel::GetSceneForeignObjectList(const std::string& fileName) {
  Sandbox::RootDataPtr root;
  if (!TryGetSceneRawData(fileName, root)) return nullptr;
  // Created inside the root, so that ids added to the list later are saved with the file.
  if (!root->ForeignObjectList) root->ForeignObjectList = Sandbox::MakeList<std::string>();
  return root->ForeignObjectList;
}

Sandbox::TextList RootDataModel::GetForeignObjectList(const std::string& sceneID) {
  if (auto it = _cachedForeignObjectListDict.find(sceneID); it != _cachedForeignObjectListDict.end())
    return it->second;
  CheckFirstVisit(sceneID);
  Sandbox::TextList list = GetSceneForeignObjectList(GetFileName(userDataPrefix, sceneID));
  // Without scene data the list belongs to no file: what goes into it is never written.
  if (!list) list = Sandbox::MakeList<std::string>();
  // A list that belongs to no file is cached too, so repeated calls share the same entries until
  // the cache is cleared.
  _cachedForeignObjectListDict.emplace(sceneID, list);
  return list;
}

void RootDataModel::UpdateForeignObjectList(const std::string& sceneID,
                                            const std::vector<std::string>& updateList) {
  // The content is assigned into the existing list. Swapping the pointer would cut the cached file
  // off from the new content, and a save would write the old one.
  Sandbox::TextList list = GetForeignObjectList(sceneID);
  *list = updateList;
}

// ---- Changing and writing ----

void RootDataModel::DeleteObjectSerializeData(const std::string& objID) {
  RecordPtr record = GetSandboxObjectDataById(objID, false);
  if (!record) return;
  RecordList list = GetSceneObjectDataList(GetSceneIdFromObjId(objID), false);
  if (!list) {
    engine::Log::Error(engine::Tagged(kTag, "DeleteObjectSerializeData: no record list for " + objID));
    return;
  }
  // The record is found by pointer, which works because the map and the file's list share it. Both
  // must drop it: if the list kept it, the next lookup of the id would miss in the map, walk the
  // list and bring the record back.
  if (auto it = std::find(list->begin(), list->end(), record); it != list->end()) list->erase(it);
  sandboxObjectDataDict_User.erase(objID);
  // Also out of the variety groups, so the doll and pet lists no longer offer it.
  RemoveFromGroups(record);
  engine::Log::Message("DeleteObjectSerializeData:" + objID);
}

// Writes each cached file, designer files included, and goes on after a failure, so one bad file
// does not hold up the others. The pending scenes are left as they are.
bool RootDataModel::Save() {
  bool all = true;
  for (const auto& [fileName, root] : collectionSerializer) {
    if (WriteItem(fileName, *root)) continue;
    engine::Log::Error(engine::Tagged(kTag, "cannot write " + fileName));
    all = false;
  }
  return all;
}

bool RootDataModel::Save(const std::string& fileName) {
  // The name is checked before the base class gets it, so a key that is no scene file is not
  // written.
  if (!CheckWritableFileName(fileName)) return false;
  return ManagedCollectionDataModel::Save(fileName);
}

// The entries are scene ids, each standing for that scene's user file. A null list means nothing
// to do and counts as success.
bool RootDataModel::SaveDirtyObjects(const std::vector<std::string>* objs) {
  if (objs == nullptr) return true;
  // Every scene is tried: a failed or refused write keeps its scene pending for the next write,
  // and the others are written all the same.
  bool all = true;
  // _pendingScenes shrinks inside this loop, so objs has to be a different list, such as a copy of
  // it.
  for (const std::string& sceneId : *objs) {
    if (sceneId.empty()) continue;
    if (!IsSceneId(sceneId)) {
      engine::Log::Error(engine::Tagged(kTag, "refused scene id '" + sceneId + "'"));
      // An id that names no scene can never be written, so it leaves the pending list instead of
      // failing again at the next save.
      std::erase(_pendingScenes, sceneId);
      all = false;
      continue;
    }
    if (!Save(GetFileName(userDataPrefix, sceneId))) {
      all = false;
      continue;
    }
    std::erase(_pendingScenes, sceneId);
  }
  return all;
}

// On a refused name or undecodable bytes the maps stay untouched. On success they are dropped for
// all scenes, not just this one; the others fill up again from their cached files with the same
// records, so unsaved record edits survive.
bool RootDataModel::FromBytes(const std::string& key, std::string_view bytes) {
  if (!CheckWritableFileName(key)) return false;
  if (!ManagedCollectionDataModel::FromBytes(key, bytes)) return false;
  // The maps and groups held records of the replaced file: start them again from the file cache.
  sandboxObjectDict_Designer.clear();
  sandboxObjectDataDict_User.clear();
  groupedData_User.Clear();
  cachedGroupedDataScenes.clear();
  _cachedForeignObjectListDict.clear();
  return true;
}

// Deletes the saves on disk and all that was derived from them; errors while deleting are ignored.
void RootDataModel::ResetAllData() {
  std::error_code ec;
  fs::remove_all(ArchiveManager::RootPath() + objectSerializeDatasFolderPath, ec);
  fs::remove_all(engine::Application::PersistentDataPath() + "/Sandbox", ec);
  sandboxObjectDataDict_User.clear();
  sandboxObjectDict_Designer.clear();
  groupedData_User.Clear();
  cachedGroupedDataScenes.clear();
  _dirtyObjectSerializeDatas.clear();
  _resetObjectDataDict.clear();
  _cachedForeignObjectListDict.clear();
  _pendingScenes.clear();
  // Without this a later Save would write the old scenes back into the folder just deleted.
  collectionSerializer.Clear();
  // The live objects themselves stay listed; the next lookup indexes them again.
  ForgetObjectIndex();
}

std::optional<std::string> RootDataModel::EncodeItem(const Sandbox::RootDataT& item) {
  return Sandbox::RootDataT::SerializeToBinary(item);
}

// Null means that the bytes could not be decoded, on which TryGetSceneRawData treats the file as
// damaged.
std::shared_ptr<Sandbox::RootDataT> RootDataModel::DecodeItem(std::string_view bytes) {
  return Sandbox::RootDataT::DeserializeFromBinary(bytes);
}

// ---- Live objects of the page ----

void RootDataModel::AddObject(engine::Ref<Sandbox::SandboxObject> obj) { _objects.push_back(std::move(obj)); }

void RootDataModel::RemoveObject(const engine::Ref<Sandbox::SandboxObject>& obj) {
  if (auto it = std::find(_objects.begin(), _objects.end(), obj); it != _objects.end()) {
    _objects.erase(it);
    // The index counts how many leading entries of _objects it has covered, so it cannot outlive
    // an erase. With 5 objects indexed, removing one and adding another makes 5 again, and a kept
    // count of 5 would pass over the new one.
    ForgetObjectIndex();
  }
  std::erase(_createdObjects, obj);
}

// Compares addresses, so a reference whose object is gone, giving null, matches nothing.
bool RootDataModel::IsCreatedObject(const Sandbox::SandboxObject& obj) const {
  return std::any_of(_createdObjects.begin(), _createdObjects.end(),
                     [&obj](const engine::Ref<Sandbox::SandboxObject>& made) { return made.Get() == &obj; });
}

void RootDataModel::ClearObjects() {
  _objects.clear();
  _createdObjects.clear();
  ForgetObjectIndex();
}

void RootDataModel::ForgetObjectIndex() {
  // The change counter is read before the index is built again, so an id that changes during the
  // rebuild still counts as a later change and FindObject notices it.
  _idChangesIndexed = Extensions::ObjectIdChanges();
  _objectIndex.clear();
  _objectsWithoutId.clear();
  _indexedObjects = 0;
}

// An object is indexed under its id at the first lookup after it was added, not when it is added:
// a new object gets its record (and so its id) after it woke. One that has no id yet waits.
void RootDataModel::IndexNewObjects() {
  const Sandbox::SandboxObjectAccess& access = Sandbox::SandboxObjectAccess::Get();
  // Returns true when the object is dealt with, either indexed or no longer alive, and false when
  // it has no id and must be tried again later.
  auto place = [&](const engine::Ref<Sandbox::SandboxObject>& obj) {
    Sandbox::SandboxObject* live = obj.Get();
    if (live == nullptr) return true;
    std::string id = Extensions::UpdateObjectId(access.record(*live).get()).value_or("");
    if (id.empty()) return false;
    // The first object of an id keeps it, as a walk of the list in order would find it.
    _objectIndex.emplace(std::move(id), obj);
    return true;
  };
  // Objects left waiting by earlier calls are tried first; those now indexed or gone drop out of
  // the waiting list.
  std::erase_if(_objectsWithoutId, place);
  // Continues where the last call stopped: with 100 objects covered and 2 added since, just those
  // 2 are visited.
  for (; _indexedObjects < _objects.size(); ++_indexedObjects)
    if (!place(_objects[_indexedObjects])) _objectsWithoutId.push_back(_objects[_indexedObjects]);
}

// Makes at most two passes, the first with the index as it stands and the second with one built
// anew, and gives an empty reference when neither finds a live object with the id.
engine::Ref<Sandbox::SandboxObject> RootDataModel::FindObject(const std::string& objID) {
  const Sandbox::SandboxObjectAccess& access = Sandbox::SandboxObjectAccess::Get();
  // IndexNewObjects calls the accessor without testing it, so this test has to come first.
  if (!access.record) return {};
  for (int pass = 0; pass < 2; ++pass) {
    IndexNewObjects();
    auto it = _objectIndex.find(objID);
    if (it != _objectIndex.end()) {
      Sandbox::SandboxObject* live = it->second.Get();
      // The live record's id is compared again because an index entry keeps the id the object had
      // when it was indexed.
      if (live != nullptr && access.record(*live)->ObjectId == objID) return it->second;
    }
    // The object went or took another id since it was indexed (a page numbers its scene objects
    // after they woke, or an object was indexed while the page before was still the current one):
    // index the list again, but only when it was found under another id or some record's id
    // changed since the index was made, so that lookups of ids not live stay cheap.
    const bool stale = it != _objectIndex.end() || _idChangesIndexed != Extensions::ObjectIdChanges();
    if (pass == 0 && !stale) return {};
    if (pass == 0) ForgetObjectIndex();
  }
  return {};
}

// Gives an empty reference for a path that is no template, for a template that cannot be loaded,
// and for an instance without a sandbox object component. In the last case the instance has been
// made all the same.
engine::Ref<Sandbox::SandboxObject> RootDataModel::CreateObject(const std::string& path,
                                                                engine::Transform* parent) {
  constexpr std::string_view kTemplateSuffix = ".prefab";
  if (path.size() < kTemplateSuffix.size() ||
      path.compare(path.size() - kTemplateSuffix.size(), std::string::npos, kTemplateSuffix) != 0) {
    engine::Log::Warning("Path error:" + path);
    return {};
  }
  const auto* original = Utilities::LoadByRelativePath<engine::GameObject>(path, "");
  if (original == nullptr) {
    if (createFailureIsError)
      engine::Log::Error("CreateObject failed:" + path);
    else
      engine::Log::Warning("CreateObject failed:" + path);
    return {};
  }
  engine::GameObject* made = engine::Object::Instantiate(original, parent);
  std::string name = made->Name();
  constexpr std::string_view kClone = "(Clone)";
  // Loops because a template that was itself a clone can carry the mark more than once:
  // "Cup(Clone)(Clone)" becomes "Cup".
  for (size_t at = name.find(kClone); at != std::string::npos; at = name.find(kClone))
    name.erase(at, kClone.size());
  made->SetName(name);
  const Sandbox::SandboxObjectAccess& access = Sandbox::SandboxObjectAccess::Get();
  engine::Ref<Sandbox::SandboxObject> obj = access.component ? access.component(*made) : engine::Ref<Sandbox::SandboxObject>();
  if (obj) _createdObjects.push_back(obj);
  return obj;
}

// ---- Walks of the holder graph ----

RootDataModel::RecordPtr RootDataModel::GetRootObjectSerializeData(const std::string& objID,
                                                                   std::vector<std::string>* belongObjList) {
  // Climbs from holder to holder: for a cup on a tray carried by a doll, the doll's record is the
  // result. If a holder has no record, the last record found is the root. belongObjList receives
  // the holders' ids from the nearest up, without the starting id but with a holder whose record
  // is missing.
  std::unordered_set<std::string> visited;
  RecordPtr result;
  std::string id = objID;
  for (bool first = true;; first = false) {
    if (!visited.insert(id).second) {
      // Saved links may form a loop. With A held by B and B held by A, the walk from A is cut when
      // A comes up again and returns B.
      engine::Log::Error(rootLoopMessage + id);
      break;
    }
    if (!first && belongObjList != nullptr) belongObjList->push_back(id);
    RecordPtr record = GetSandboxObjectDataById(id, false);
    if (!record) break;
    result = record;
    if (Extensions::IsEmptyBelongSlotInfo(*record)) break;
    const std::string& holder = *record->BelongSlotInfo->ObjId;
    // A record that names itself as its holder counts as a root and is not reported as a loop.
    if (holder == id) break;
    id = holder;
  }
  return result;
}

// Stops climbing at the first id that roots already knows. If A, held by B, held by C, was
// resolved before, then D, also held by B, needs a single record lookup. The entries hold only as
// long as the holder links stay the same, so the caller must not keep roots across a change.
RootDataModel::RecordPtr RootDataModel::GetRootObjectSerializeData(const std::string& objID, RootCache& roots) {
  std::vector<std::string> path;
  std::unordered_set<std::string> onPath;
  RecordPtr root;
  std::string id = objID;
  while (true) {
    if (auto known = roots.find(id); known != roots.end()) {
      root = known->second;
      break;
    }
    if (!onPath.insert(id).second) {
      engine::Log::Error(rootLoopMessage + id);
      break;
    }
    path.push_back(id);
    RecordPtr record = GetSandboxObjectDataById(id, false);
    if (!record) break;
    root = record;
    if (Extensions::IsEmptyBelongSlotInfo(*record)) break;
    const std::string& holder = *record->BelongSlotInfo->ObjId;
    if (holder == id) break;
    id = holder;
  }
  for (const std::string& walked : path) roots.emplace(walked, root);
  return root;
}

// Tests the holders upwards from the object, not the object itself, so an "Adult" record that
// nothing holds gives false. A holder without a record ends the climb with false.
bool RootDataModel::IsInNpcHand(const std::string& objID) {
  // Saved data may hold a cycle of holders: the walk ends at a holder met before.
  std::unordered_set<std::string> visited{objID};
  RecordPtr record = GetSandboxObjectDataById(objID, false);
  while (record && !IdOf(record).empty() && !Extensions::IsEmptyBelongSlotInfo(*record)) {
    const std::string holderId = *record->BelongSlotInfo->ObjId;
    if (!visited.insert(holderId).second) return false;
    RecordPtr holder = GetSandboxObjectDataById(holderId, false);
    if (holder && IsVarietyOf(holder->Variety, "Adult")) return true;
    record = holder;
  }
  return false;
}

// The reverse of IsInNpcHand: searches downwards through what the object holds, at any depth. The
// object's own id is marked as visited from the start, so a loop leading back to it is not
// followed.
bool RootDataModel::HasNpcInSlots(const std::string& objID) {
  RecordPtr record = GetSandboxObjectDataById(objID, false);
  if (!record) return false;
  std::unordered_set<std::string> visited{objID};
  return HasNpcInSlots(record, true, visited);
}

bool RootDataModel::HasNpcInSlots(const RecordPtr& record, bool isStart,
                                  std::unordered_set<std::string>& visited) {
  // The starting record is exempt, so a doll that holds no other doll gives false for itself.
  if (!isStart && IsVarietyOf(record->Variety, "Adult")) return true;
  if (!record->SlotObjects) return false;
  // A copy: looking records up may not change the list, but the walk must not depend on that.
  std::vector<std::string> held = *record->SlotObjects;
  for (const std::string& id : held) {
    // The visited set is shared by the whole search, so an object listed in several places is
    // examined once and a loop in the saved slots cannot recurse without end.
    if (!visited.insert(id).second) continue;
    RecordPtr child = GetSandboxObjectDataById(id, false);
    if (child && HasNpcInSlots(child, false, visited)) return true;
  }
  return false;
}
