/*
 * Keeps sandbox-object records in per-scene files, behind static functions that share one lazily
 * built State. The record operations run on a RootDataModel subclass whose overrides send lookups,
 * deletions and additions back to the file caches here, so control passes from the static class
 * into the model and back again. Changes gather in the cached maps and in the model's dirty list;
 * CheckDirtyObjectsAndWriteFile then writes the scenes concerned and brings the foreign list up to
 * date. A file is read once and served from its cache until that cache is cleared, so code that
 * changes files by other means must drop the cache too.
 */
#include "state/sandbox_object_manager_obsolete.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/core/application.h"
#include "engine/core/log.h"

namespace fs = std::filesystem;
using Sandbox::SandboxObject;

namespace {

constexpr const char* kTag = "SandboxObjectManagerObsolete";

const char* BoolText(bool b) { return b ? "True" : "False"; }

using Obsolete = SandboxObjectManagerObsolete;

// RootDataModel's record operations over this store: its lookups go to the keyed-list files.
class ObsoleteRecords final : public RootDataModel {
 public:
  // These are base-class members, so they are assigned in the body. ResetForTesting builds a new
  // model, and setting them here gives that one the same behaviour.
  ObsoleteRecords() {
    recordsLastPlace = false;
    catchesOwnRestoreFailure = false;
    rootLoopMessage = "GetRootObjectSerializeData循环引用:";
    createFailureIsError = true;
  }

  // Records of this store do not lie in a map of RootDataModel, so the out parameter, when given,
  // is set to null rather than left as the caller had it.
  RecordPtr GetSandboxObjectDataById(const std::string& objID, bool isDesignerData, RecordMap** dataSet) override {
    if (dataSet != nullptr) *dataSet = nullptr;
    return Obsolete::DownloadData(objID, isDesignerData);
  }
  // A refused scene id gives a null list, while a valid scene without records gives an empty one;
  // callers can tell the two apart.
  RecordList GetSceneObjectDataList(const std::string& sceneId, bool isDesignerData) override {
    std::optional<std::vector<RecordPtr>> records = Obsolete::LoadSceneObjectSerializeDatas(sceneId, isDesignerData);
    return records ? Sandbox::MakeList(std::move(*records)) : nullptr;
  }
  // The qualifier matters: the static function has the same name, and an unqualified call would
  // find this override and recurse without end.
  void DeleteObjectSerializeData(const std::string& objID) override { Obsolete::DeleteObjectSerializeData(objID); }
  // Files into the scene's user map (false), never the designer copy. The record reaches the disk
  // only when WriteObjectSerializeDatasFile next writes that scene.
  void AddCachedRecord(const std::string& sceneID, const std::string& objID, const RecordPtr& record) override {
    Obsolete::CheckOrCacheSerializeDatas(Obsolete::RelativePath(sceneID, false), sceneID).Set(objID, record);
  }
};

// The dirty list, live objects and current page belong to the model, not to this struct. The model
// is held by pointer so that ResetForTesting can replace it whole.
struct State {
  std::unique_ptr<ObsoleteRecords> model = std::make_unique<ObsoleteRecords>();
  ObsoleteRecords& records() { return *model; }
  std::unordered_map<std::string, Obsolete::RecordMap> cachedFiles;
  std::unordered_map<std::string, std::vector<std::string>> cachedForeignLists;
};

// Built on the first call, which avoids depending on the initialization order of other static
// objects. Building State must not call Store() again, since re-entering the initialization of a
// local static is undefined behaviour; the ObsoleteRecords constructor therefore only sets fields.
State& Store() {
  static State state;
  return state;
}

// Scene ids name files: the pages, the doll and pet files and the store's global file only.
bool IsFileSceneId(const std::string& sceneID) {
  return sceneID == Obsolete::globalDataID || RootDataModel::IsSceneId(sceneID);
}

// Copies and writes use this logging check. Lookups and deletions by object id call IsFileSceneId
// directly and give up quietly.
bool CheckFileSceneId(const std::string& sceneID) {
  if (IsFileSceneId(sceneID)) return true;
  engine::Log::Error(engine::Tagged(kTag, "refused scene id '" + sceneID + "'"));
  return false;
}

std::string FullPathOf(const std::string& relativePath, SaveSetting::Directory directory) {
  SaveSetting setting;
  setting.path = relativePath;
  setting.directory = directory;
  return setting.FullPath();
}

// The error_code overloads keep file system errors from being thrown. An existing folder returns
// before the log line, so the message appears only when a folder is about to be made.
void CreateFolderOf(const std::string& fullPath) {
  const fs::path folder = fs::path(fullPath).parent_path();
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return;
  engine::Log::Message("CreateNewFileFullDirectory:" + folder.string());
  fs::create_directories(folder, ec);
}

// Empties a folder of the persistent data path; the folder itself stays.
void EmptyFolder(const std::string& relative) {
  // If the folder is missing, the iterator built with an error code equals the end iterator and
  // the loop body does not run.
  std::error_code ec;
  const fs::path folder = fs::path(engine::Application::PersistentDataPath()) / relative;
  for (const auto& entry : fs::directory_iterator(folder, ec)) fs::remove_all(entry.path(), ec);
}

// Picks the scene's user records whose Variety matches at least one of the kinds. any_of stops at
// the first match, so a record that fits two kinds is still added once. A refused scene id gives
// an empty result.
std::vector<Obsolete::RecordPtr> Varieties(const std::vector<std::string_view>& kinds,
                                           const std::string& sceneID) {
  std::vector<Obsolete::RecordPtr> found;
  // value_or returns a vector by value, and the range-for keeps that vector alive for the whole
  // loop although the optional it came from is a temporary.
  for (const Obsolete::RecordPtr& record : Obsolete::LoadSceneObjectSerializeDatas(sceneID, false).value_or(
           std::vector<Obsolete::RecordPtr>{}))
    if (std::any_of(kinds.begin(), kinds.end(),
                    [&](std::string_view kind) { return RootDataModel::IsVarietyOf(record->Variety, kind); }))
      found.push_back(record);
  return found;
}

}  // namespace

// ---- State ----

PageNumber& SandboxObjectManagerObsolete::currentScene() { return Store().records().currentScene; }

std::unordered_map<std::string, SandboxObjectManagerObsolete::RecordMap>&
SandboxObjectManagerObsolete::_cachedSerializeDatasDict() {
  return Store().cachedFiles;
}

std::unordered_map<std::string, std::vector<std::string>>& SandboxObjectManagerObsolete::_cachedForeignObjectListDict() {
  return Store().cachedForeignLists;
}

// The model's own list, not a copy: CheckDirtyObjectsAndWriteFile empties it by swapping through
// this reference.
std::vector<SandboxObjectManagerObsolete::RecordPtr>& SandboxObjectManagerObsolete::_dirtyObjectSerializeDatas() {
  return Store().records()._dirtyObjectSerializeDatas;
}

// The two prefixes give one scene two files. As the cache is keyed by this path, user records and
// designer records of the same scene also stay in separate maps.
std::string SandboxObjectManagerObsolete::RelativePath(const std::string& sceneID, bool isProjectDatas) {
  return FlatBufferHelper::GetFilePath(objectSerializeDatasFolderPath,
                                       isProjectDatas ? projectObjectSerializeDatasPrefix : objectSerializeDatasPrefix,
                                       sceneID, _objectSerializeDatasDictKey);
}

// ---- Record files ----

SandboxObjectManagerObsolete::RecordMap& SandboxObjectManagerObsolete::CheckOrCacheSerializeDatas(
    const std::string& filePath, const std::string& sceneID) {
  // The returned reference stays valid while other files are added, because unordered_map does not
  // move its elements on a rehash. It dangles once ResetAllData or ResetForTesting clears the
  // cache, so do not keep it across those calls.
  auto& cache = Store().cachedFiles;
  if (auto it = cache.find(filePath); it != cache.end()) return it->second;
  std::optional<RecordMap> loaded;
  if (IsFileSceneId(sceneID)) {
    loaded = FlatBufferHelper::LoadRecords(_objectSerializeDatasDictKey, filePath);
    // The designer copy doubles as the mark that the content was already brought over. With
    // neither file present, the copy runs and the load is tried again; with the designer copy
    // present but the requested file not loading, no copy is made and the map starts empty.
    if (!loaded && !ExistObjectSerializeDatas(sceneID, true)) {
      CopyObjectSerializeDatas(sceneID, true);
      loaded = FlatBufferHelper::LoadRecords(_objectSerializeDatasDictKey, filePath);
    }
  }
  // An empty result is cached as well, so a scene without a file is not looked up on disk at each
  // call. An id that names no file also ends here, with an empty map and no file access.
  return cache.emplace(filePath, loaded ? std::move(*loaded) : RecordMap()).first->second;
}

bool SandboxObjectManagerObsolete::ExistObjectSerializeDatas(const std::string& sceneID, bool isProjectDatas) {
  engine::Log::Message(std::string("IsProjectDatas:") + BoolText(isProjectDatas));
  std::error_code ec;
  // The id is tested first, so a refused one never becomes a path and counts as not existing.
  const bool exists =
      IsFileSceneId(sceneID) &&
      fs::is_regular_file(FullPathOf(RelativePath(sceneID, isProjectDatas), SaveSetting::Directory::PersistentDataPath),
                          ec);
  engine::Log::Message(std::string("ExistObjectSerializeDatas:") + BoolText(exists));
  return exists;
}

void SandboxObjectManagerObsolete::CopyObjectSerializeDatas(const std::string& sceneID, bool reverse) {
  // An empty id returns without a message; other unusable ids are logged by CheckFileSceneId.
  if (sceneID.empty() || !CheckFileSceneId(sceneID)) return;
  const std::string user = FullPathOf(RelativePath(sceneID, false), SaveSetting::Directory::PersistentDataPath);
  if (reverse) {
    const std::string designer = FullPathOf(RelativePath(sceneID, true), SaveSetting::Directory::PersistentDataPath);
    CreateFolderOf(designer);
    engine::Log::Message("TempDataPath:" + Store().records().GetDesignerContentPath(sceneID));
    engine::Log::Message("SaveDataPath:" + designer);
    RootDataModel::CopyDesignerFile(Store().records().GetDesignerContentPath(sceneID), sceneID, user, designer);
    return;
  }
  SaveSetting from, to;
  from.path = RelativePath(sceneID, false);
  // The project copy's path is the engine's project data folder, "/Game/", the game name and the
  // store's folder and file: absolute, so the setting takes it as it is.
  to.path = Store().records().GetProjectCopyPath(sceneID);
  to.directory = SaveSetting::Directory::DataPath;
  CreateFolderOf(to.FullPath());
  engine::Log::Message("TempDataPath:" + from.FullPath());
  engine::Log::Message("SaveDataPath:" + to.FullPath());
  SaveSetting::CopyFile(from, to);
}

// The model's lookup by id enters here, so its record reads through this store leave a log line;
// calling LoadObjectSerializeData directly does not.
SandboxObjectManagerObsolete::RecordPtr SandboxObjectManagerObsolete::DownloadData(const std::string& objID,
                                                                                  bool isLoadFromProject) {
  engine::Log::Message("DownloadData:" + objID + "\nIsLoadFromProject:" + BoolText(isLoadFromProject));
  return LoadObjectSerializeData(objID, isLoadFromProject);
}

SandboxObjectManagerObsolete::RecordPtr SandboxObjectManagerObsolete::LoadObjectSerializeData(const std::string& objID,
                                                                                             bool isProjectDatas) {
  const std::string sceneID = RootDataModel::GetSceneIdFromObjId(objID);
  // Null covers three cases: the object id yields no scene, the scene names no file, or the file's
  // map has no such id.
  if (sceneID.empty() || !IsFileSceneId(sceneID)) return nullptr;
  const RecordPtr* record = CheckOrCacheSerializeDatas(RelativePath(sceneID, isProjectDatas), sceneID).Find(objID);
  // Returns the pointer stored in the map, not a clone of the record, so a change made through it
  // shows in the cache and goes out with the scene's next write.
  return record ? *record : nullptr;
}

SandboxObjectManagerObsolete::RecordPtr SandboxObjectManagerObsolete::UploadData(const RecordPtr& objInfo) {
  return objInfo ? Store().records().CheckAndUpdateCachedSandboxObjectData(objInfo) : nullptr;
}

SandboxObjectManagerObsolete::RecordPtr SandboxObjectManagerObsolete::SaveObjectSerializeData(const RecordPtr& objInfo) {
  return objInfo ? Store().records().UpdateCachedSandboxObjectData(objInfo) : nullptr;
}

void SandboxObjectManagerObsolete::DeleteObjectSerializeData(const std::string& objID) {
  const std::string sceneID = RootDataModel::GetSceneIdFromObjId(objID);
  if (!IsFileSceneId(sceneID)) return;
  // Only the cached map changes here. The record leaves the file when the scene is written again,
  // because a write puts out the whole map.
  CheckOrCacheSerializeDatas(RelativePath(sceneID, false), sceneID).Remove(objID);
  engine::Log::Message("DeleteObjectSerializeData:" + objID);
}

std::optional<std::vector<SandboxObjectManagerObsolete::RecordPtr>>
SandboxObjectManagerObsolete::LoadSceneObjectSerializeDatas(const std::string& sceneID, bool isProjectDatas) {
  if (!IsFileSceneId(sceneID)) {
    engine::Log::Error("加载初始场景数据失败:" + sceneID);
    return std::nullopt;
  }
  // The result is a separate vector of pointers, so a caller can file or delete records while
  // walking it without disturbing an iteration over the cached map. nullopt means a refused id, an
  // empty vector a scene with no records.
  std::vector<RecordPtr> records;
  for (const auto& [id, record] : CheckOrCacheSerializeDatas(RelativePath(sceneID, isProjectDatas), sceneID))
    records.push_back(record);
  return records;
}

std::vector<SandboxObjectManagerObsolete::RecordPtr> SandboxObjectManagerObsolete::LoadHumanSerializeDatas() {
  return Varieties({"Adult"}, Store().records().humanSceneID);
}

// Both kinds are matched in one pass, so pets and animals come back mixed in the order of the map
// rather than grouped by kind.
std::vector<SandboxObjectManagerObsolete::RecordPtr> SandboxObjectManagerObsolete::LoadPetSerializeDatas() {
  return Varieties({"Pet", "Animal"}, Store().records().petSceneID);
}

bool SandboxObjectManagerObsolete::CheckDirtyObjectsAndWriteFile(bool copyToProject) {
  std::vector<RecordPtr> dirty;
  // The swap empties the shared list before any work starts, so a record marked dirty during the
  // writes lands in the new list and waits for the next call.
  dirty.swap(_dirtyObjectSerializeDatas());
  std::vector<std::pair<std::string, std::vector<RecordPtr>>> groups;
  for (const RecordPtr& record : dirty) {
    const std::string id = record->ObjectId.value_or("");
    if (!record->BirthPlace || record->BirthPlace->empty()) {
      engine::Log::Warning("SceneID为空物品数据不能被保存：" + id);
      continue;
    }
    engine::Log::Message("CheckAndUploadDirtyObjects:" + id);
    // Groups keep the order in which their scenes first appear. Dirty records born in X, Y and X
    // give two groups, X with two records and Y with one, so X is written once.
    auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == *record->BirthPlace; });
    if (group == groups.end()) group = groups.insert(groups.end(), {*record->BirthPlace, {}});
    group->second.push_back(record);
  }
  bool written = true;
  for (const auto& [sceneID, records] : groups) {
    // The write stands left of &&, so it runs even after an earlier scene failed. With the
    // operands swapped, one failure would skip the remaining scenes.
    written = WriteObjectSerializeDatasFile(sceneID, records) && written;
    if (copyToProject) CopyObjectSerializeDatas(sceneID, false);
  }

  // The one foreign list: the ids of objects that stay away from their birth scene.
  std::vector<std::string>& foreign = GetForeignObjectList();
  bool changed = false;
  for (const RecordPtr& record : dirty) {
    const std::string id = record->ObjectId.value_or("");
    // Searched anew for each record, since a push_back or erase in an earlier turn can invalidate
    // iterators into the list. The search also keeps an id from being added twice.
    auto at = std::find(foreign.begin(), foreign.end(), id);
    const bool held = at != foreign.end();
    // An object born in X and now in Y is away and gets listed; once it is back in X, or
    // destroyed, its id is removed. If it is away and already listed, nothing changes.
    const bool away = record->BirthPlace != record->CurrentPlace;
    // A destroyed object is never listed: nothing of it is left to bring back.
    if (!held && away && !record->IsDestroyed) {
      foreign.push_back(id);
      changed = true;
    } else if (held && (!away || record->IsDestroyed)) {
      foreign.erase(at);
      changed = true;
    }
  }
  if (changed) {
    // The global file is written only when an id was added or removed, so a save in which objects
    // merely changed within their birth scenes leaves it untouched.
    written = WriteForeignObjectListFile() && written;
    if (copyToProject) CopyObjectSerializeDatas(globalDataID, false);
  }
  return written;
}

bool SandboxObjectManagerObsolete::WriteObjectSerializeDatasFile(const std::string& sceneID,
                                                                 const std::vector<RecordPtr>&) {
  if (sceneID.empty()) {
    engine::Log::Error("SceneID为空，不能写入数据");
    return false;
  }
  if (!CheckFileSceneId(sceneID)) return false;
  const std::string path = RelativePath(sceneID, false);
  // If the scene is not cached yet, CheckOrCacheSerializeDatas loads it first, so records that
  // were never touched in this run are written back along with the changed ones.
  const bool written =
      FlatBufferHelper::SaveRecords(_objectSerializeDatasDictKey, CheckOrCacheSerializeDatas(path, sceneID), path);
  engine::Log::Message("WriteObjectSerializeDatasFile:" + path);
  return written;
}

// Follows the same steps as CheckOrCacheSerializeDatas, with a single entry under globalDataID.
// The reference dangles after DeleteForeignObjectList, ResetAllData or ResetForTesting.
std::vector<std::string>& SandboxObjectManagerObsolete::GetForeignObjectList() {
  auto& cache = Store().cachedForeignLists;
  if (auto it = cache.find(globalDataID); it != cache.end()) return it->second;
  const std::string path = RelativePath(globalDataID, false);
  std::optional<std::vector<std::string>> loaded = FlatBufferHelper::LoadForeignObjectList(path);
  if (!loaded && !ExistObjectSerializeDatas(globalDataID, true)) {
    CopyObjectSerializeDatas(globalDataID, true);
    loaded = FlatBufferHelper::LoadForeignObjectList(path);
  }
  return cache.emplace(globalDataID, loaded ? std::move(*loaded) : std::vector<std::string>()).first->second;
}

bool SandboxObjectManagerObsolete::WriteForeignObjectListFile() {
  const std::string path = RelativePath(globalDataID, false);
  // Going through GetForeignObjectList means a list not yet cached is loaded before it is saved,
  // instead of being replaced by an empty one.
  const bool written = FlatBufferHelper::SaveForeignObjectList(&GetForeignObjectList(), path);
  engine::Log::Message("WriteForeignObjectListFile:" + path);
  return written;
}

void SandboxObjectManagerObsolete::DeleteForeignObjectList() {
  // Removes the key from the file and then the cached list. Without the second step the old ids
  // would still be served and would return to the file at the next write.
  FlatBufferHelper::DeleteKey(_foreignObjectListKey, RelativePath(globalDataID, false));
  Store().cachedForeignLists.erase(globalDataID);
}

void SandboxObjectManagerObsolete::ResetAllData() {
  EmptyFolder(objectSerializeDatasFolderPath);
  EmptyFolder("Sandbox");
  // The caches must go with the files, or the next write would put the old records back on disk.
  // The dirty list is cleared for the same reason: its records would otherwise still be due for
  // saving.
  Store().cachedFiles.clear();
  Store().cachedForeignLists.clear();
  Store().records()._dirtyObjectSerializeDatas.clear();
  Store().records()._resetObjectDataDict.clear();
}

// ---- Live objects and record operations: RootDataModel's own, on this store ----

std::vector<engine::Ref<SandboxObject>>& SandboxObjectManagerObsolete::objects() { return Store().records().objects(); }
// From here on the functions only forward to the model. The base-class code runs there with the
// overrides of ObsoleteRecords, which is how its lookups reach this store's files.
void SandboxObjectManagerObsolete::AddObject(engine::Ref<SandboxObject> obj) { Store().records().AddObject(std::move(obj)); }
void SandboxObjectManagerObsolete::RemoveObject(const engine::Ref<SandboxObject>& obj) { Store().records().RemoveObject(obj); }
engine::Ref<SandboxObject> SandboxObjectManagerObsolete::FindObject(const std::string& objID) {
  return Store().records().FindObject(objID);
}
engine::Ref<SandboxObject> SandboxObjectManagerObsolete::CreateObject(const std::string& path, engine::Transform* parent) {
  return Store().records().CreateObject(path, parent);
}
void SandboxObjectManagerObsolete::MarkObjectCreatedType(SandboxObject& obj, Sandbox::CreatedType createdType) {
  Store().records().MarkObjectCreatedType(obj, createdType);
}
void SandboxObjectManagerObsolete::SetObjectDirty(SandboxObject& obj) { Store().records().SetObjectDirty(obj); }
void SandboxObjectManagerObsolete::SetDirty(const RecordPtr& objInfo) { Store().records().SetDirty(objInfo); }
SandboxObjectManagerObsolete::RecordPtr SandboxObjectManagerObsolete::UpdateObjectBelongData(SandboxObject& obj,
                                                                                            bool forcePlaceToBirth,
                                                                                            bool refreshTimeStamp) {
  return Store().records().UpdateObjectBelongData(obj, forcePlaceToBirth, refreshTimeStamp);
}
void SandboxObjectManagerObsolete::SerializeObjectAndBehaviour(SandboxObject& obj, bool updateObjectBelongData,
                                                               bool forcePlaceToBirth, bool refreshTimeStamp) {
  Store().records().SerializeObjectAndBehaviour(obj, updateObjectBelongData, forcePlaceToBirth, refreshTimeStamp);
}
void SandboxObjectManagerObsolete::CheckAndUpdateBelongObjectData(const RecordPtr& objInfo,
                                                                  const Sandbox::Text& oldBelongObjID,
                                                                  const Sandbox::Text& newBelongObjID) {
  Store().records().CheckAndUpdateBelongObjectData(objInfo, oldBelongObjID, newBelongObjID);
}
void SandboxObjectManagerObsolete::ResetObjectData(SandboxObject& obj, bool resetToProjectData, bool immediate) {
  Store().records().ResetObjectData(obj, resetToProjectData, immediate);
}
void SandboxObjectManagerObsolete::CheckResetObjectDatas() { Store().records().CheckResetObjectDatas(); }
void SandboxObjectManagerObsolete::ResetData(const RecordPtr& objInfo, bool resetToProjectData) {
  Store().records().ResetData(objInfo, resetToProjectData);
}
engine::Ref<SandboxObject> SandboxObjectManagerObsolete::DeserializeObjectAndBehaviour(const std::string& objID,
                                                                                     SandboxObject* belongObj) {
  return Store().records().DeserializeObjectAndBehaviour(objID, belongObj);
}
// deserializedList belongs to the caller and is passed on by reference; this class keeps no copy
// of it between calls.
engine::Ref<SandboxObject> SandboxObjectManagerObsolete::DeserializeObjectAndBehaviourFromChildToParent(
    const std::string& objID, RestoredIds& deserializedList) {
  return Store().records().DeserializeObjectAndBehaviourFromChildToParent(objID, deserializedList);
}
void SandboxObjectManagerObsolete::DeserializeObjectAndBehaviourFromParentToChild(SandboxObject* parentObj,
                                                                                  RestoredIds& deserializedList) {
  Store().records().DeserializeObjectAndBehaviourFromParentToChild(parentObj, deserializedList);
}
bool SandboxObjectManagerObsolete::IsInNpcHand(const std::string& objID) { return Store().records().IsInNpcHand(objID); }
SandboxObjectManagerObsolete::RecordPtr SandboxObjectManagerObsolete::GetRootObjectSerializeData(
    const std::string& objID, std::vector<std::string>* belongObjList) {
  return Store().records().GetRootObjectSerializeData(objID, belongObjList);
}

void SandboxObjectManagerObsolete::ResetForTesting() {
  State& state = Store();
  state.cachedFiles.clear();
  state.cachedForeignLists.clear();
  // Replacing the model drops its dirty list, live objects and page in one step. References
  // obtained earlier from currentScene(), objects() or _dirtyObjectSerializeDatas() point into the
  // old model and must not be used afterwards. Files on disk are left as they are, so the next
  // access loads them again.
  state.model = std::make_unique<ObsoleteRecords>();
}
