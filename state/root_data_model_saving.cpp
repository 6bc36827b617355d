// Saving, resetting and restoring live sandbox objects through their records.

#include <algorithm>
#include <exception>
#include <limits>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/number_rules.h"
#include "state/game_events.h"
#include "state/root_data_model.h"
#include "state/sandbox_extensions.h"

using Sandbox::CreatedType;
using Sandbox::Extensions;
using Sandbox::SandboxObject;
using Sandbox::SandboxObjectAccess;
using Sandbox::Text;

namespace {

constexpr const char* kTag = "RootDataModel";

const char* BoolText(bool b) { return b ? "True" : "False"; }

std::string Name(CreatedType type) {
  switch (type) {
    case CreatedType::None:
      return "None";
    case CreatedType::Scene:
      return "Scene";
    case CreatedType::Preset:
      return "Preset";
    case CreatedType::New:
      return "New";
  }
  return std::to_string(static_cast<int>(type));
}

bool IsEmpty(const Text& text) { return !text || text->empty(); }

std::string IdText(const Text& id) { return id.value_or(std::string()); }

// The record's id, made first when it has none yet (as Extensions::UpdateObjectId does), read in
// place: "" when it cannot be made.
const std::string& EnsuredId(Sandbox::SandboxObjectDataT& record) {
  static const std::string kNone;
  if (IsEmpty(record.ObjectId)) Extensions::UpdateObjectId(&record);
  return record.ObjectId ? *record.ObjectId : kNone;
}

template <class T>
void AppendOnce(std::vector<T>& list, const T& value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

bool Contains(const Sandbox::TextList& list, const std::string& id) {
  return list && std::find(list->begin(), list->end(), id) != list->end();
}

bool Remove(const Sandbox::TextList& list, const std::string& id) {
  if (!list) return false;
  auto it = std::find(list->begin(), list->end(), id);
  if (it == list->end()) return false;
  list->erase(it);
  return true;
}

Text HolderId(const Sandbox::SandboxObjectDataT& record) {
  if (!record.BelongSlotInfo) return std::nullopt;
  return record.BelongSlotInfo->ObjId;
}

const SandboxObjectAccess& Access() { return SandboxObjectAccess::Get(); }

// A trace line of the record keeping, joined from its parts only while the log is on: a toy that
// saves its moving objects every few frames builds no line that no sink would receive.
template <class... Parts>
void Trace(const Parts&... parts) {
  if (!engine::Log::Enabled()) return;
  std::string line;
  (line.append(std::string_view(parts)), ...);
  engine::Log::Message(line);
}

Sandbox::SandboxObjectDataPtr OwnRecord(SandboxObject& obj) {
  const SandboxObjectAccess& access = Access();
  return access.record ? access.record(obj) : nullptr;
}

}  // namespace

std::string RootDataModel::CurrentPageName() const { return PageNumberName(currentScene); }

// ---- Saving -------------------------------------------------------------------------------------

void RootDataModel::SerializeObjectAndBehaviour(SandboxObject& obj, bool updateObjectBelongData,
                                                bool forcePlaceToBirth, bool refreshTimeStamp) {
  RecordPtr own = OwnRecord(obj);
  if (!own) return;
  if (Access().serialize) Access().serialize(obj);
  if (updateObjectBelongData) {
    // The holder's id is copied only when it changes: an object saved every few frames in the
    // same holder copies none.
    HolderChange change;
    UpdateBelongData(obj, forcePlaceToBirth, refreshTimeStamp, change);
    const Text holder = change.changed ? own->BelongSlotInfo->ObjId : Text();
    CheckAndUpdateBelongObjectData(own, change.previous, holder);
  }
  SetObjectDirty(obj);
}

RootDataModel::RecordPtr RootDataModel::UpdateObjectBelongData(SandboxObject& obj, bool forcePlaceToBirth,
                                                               bool refreshTimeStamp) {
  HolderChange change;
  return UpdateBelongData(obj, forcePlaceToBirth, refreshTimeStamp, change);
}

RootDataModel::RecordPtr RootDataModel::UpdateBelongData(SandboxObject& obj, bool forcePlaceToBirth, bool refreshTimeStamp,
                                                         HolderChange& change) {
  const SandboxObjectAccess& access = Access();
  RecordPtr own = OwnRecord(obj);
  if (!own) return nullptr;
  if (!own->BelongSlotInfo) own->BelongSlotInfo = std::make_shared<Sandbox::SandboxSlotDataT>();
  SandboxObject* holder = access.holder ? access.holder(obj) : nullptr;

  // Holder.
  bool recorded = false;
  if (!forcePlaceToBirth && holder != nullptr && holder != &obj && access.serializable(*holder)) {
    RecordPtr holderRecord = OwnRecord(*holder);
    Text& objId = own->BelongSlotInfo->ObjId;
    if (!holderRecord) {
      Extensions::UpdateObjectId(nullptr);  // logs the missing record
      if (objId) {
        change = {true, std::move(objId)};
        objId.reset();
      }
    } else if (const std::string& holderId = EnsuredId(*holderRecord); !objId || *objId != holderId) {
      change = {true, std::move(objId)};
      objId = holderId;
    }
    own->BelongSlotInfo->SlotId = access.holderSlotName(obj);
    own->BelongSlotInfo->BehaviourType = access.currentBehaviourName(obj);
    if (holderRecord && IsEmpty(holderRecord->Path)) engine::Log::Error("所属物品Path为空：\n");
    recorded = true;
  }
  if (!recorded) {
    if (Text& objId = own->BelongSlotInfo->ObjId) change = {true, std::move(objId)};
    Extensions::ClearBelongSlotInfo(*own);
  }

  // Timestamp.
  if (refreshTimeStamp) {
    double startUp = access.startUpMilliseconds ? access.startUpMilliseconds() : 0.0;
    double ms = startUp + static_cast<double>(engine::Time::TimeSinceStart()) * 1000.0;
    own->BelongSlotInfo->Timestamp = NumberRules::TruncateToInt64(NumberRules::RoundToEven(ms));
    if (engine::Log::Enabled()) Trace("BelongSlotInfoTimestamp:", std::to_string(own->BelongSlotInfo->Timestamp));
  }

  // Position and place.
  Text oldPlace = own->CurrentPlace;
  if (forcePlaceToBirth) {
    own->LocalPosition = Sandbox::Vec2T{0.0f, 0.0f};
    own->CurrentPlace = own->BirthPlace;
  } else {
    engine::Vector2 p = access.localPosition(obj);
    own->LocalPosition = Sandbox::Vec2T{p.x, p.y};
    if (holder != nullptr)
      own->CurrentPlace = OwnRecord(*holder)->CurrentPlace;
    else
      own->CurrentPlace = CurrentPageName();
  }
  Trace("UpdateObjectBelongData CurrentPlace:", own->CurrentPlace ? std::string_view(*own->CurrentPlace) : std::string_view());
  if (recordsLastPlace) {
    if (own->CurrentPlace != oldPlace) own->LastPlace = oldPlace;
    Trace("UpdateObjectBelongData LastPlace:", own->LastPlace ? std::string_view(*own->LastPlace) : std::string_view());
  }
  return own;
}

void RootDataModel::CheckAndUpdateBelongObjectData(const RecordPtr& objInfo, const Text& oldId, const Text& newId) {
  Trace("BelongObjChanged:", BoolText(oldId != newId));
  if (oldId == newId) return;
  std::string id = IdText(Extensions::UpdateObjectId(objInfo.get()));

  if (!IsEmpty(oldId)) {
    engine::Log::Message("OldBelongObjID:" + *oldId);
    RecordPtr oldHolder = GetSandboxObjectDataById(*oldId, false);
    if (oldHolder && Remove(oldHolder->SlotObjects, id)) {
      SetDirty(oldHolder);
      if (engine::Ref<SandboxObject> live = FindObject(*oldId); live && Access().updateSerializeInfo)
        Access().updateSerializeInfo(*live, *oldHolder);
    }
  }
  if (IsEmpty(newId)) return;
  engine::Log::Message("NewBelongObjID:" + *newId);
  RecordPtr newHolder = GetSandboxObjectDataById(*newId, false);
  if (!newHolder) return;
  if (!newHolder->SlotObjects) newHolder->SlotObjects = Sandbox::MakeList<std::string>();
  if (Contains(newHolder->SlotObjects, id)) return;
  newHolder->SlotObjects->push_back(id);
  SetDirty(newHolder);
  if (engine::Ref<SandboxObject> live = FindObject(*newId); live && Access().updateSerializeInfo)
    Access().updateSerializeInfo(*live, *newHolder);
}

void RootDataModel::SetObjectDirty(SandboxObject& obj) {
  RecordPtr own = OwnRecord(obj);
  if (!own) return;
  SandboxObject* holder = Access().holder ? Access().holder(obj) : nullptr;
  if (holder != nullptr && OwnRecord(*holder)->CreatedType == CreatedType::None) {
    engine::Log::Warning("物品不能保存：所属物品CreatedType为" + Name(CreatedType::None));
    engine::Log::Warning(IdText(Extensions::UpdateObjectId(own.get())));
    return;
  }
  SetDirty(own);
}

void RootDataModel::SetDirty(const RecordPtr& objInfo) {
  if (!objInfo) return;
  const std::string& id = EnsuredId(*objInfo);
  if (!objInfo->Serializable) {
    engine::Log::Message(std::string("物品不能保存：") + BoolText(false));
    engine::Log::Message(id);
    return;
  }
  if (objInfo->CreatedType == CreatedType::None) {
    engine::Log::Warning("物品不能保存：所属物品CreatedType为" + Name(CreatedType::None));
    engine::Log::Warning(id);
    return;
  }
  if (IsEmpty(objInfo->CurrentPlace)) {
    engine::Log::Warning(std::string("物品不能保存,currentPlace为空：") + BoolText(objInfo->Serializable));
    engine::Log::Warning(id);
    return;
  }
  RecordPtr cached = CheckAndUpdateCachedSandboxObjectData(objInfo);
  RecordPtr entry = cached ? cached : objInfo;
  for (auto it = _dirtyObjectSerializeDatas.rbegin(); it != _dirtyObjectSerializeDatas.rend(); ++it)
    if (Extensions::IsSameID(**it, *entry)) {
      *it = entry;
      return;
    }
  _dirtyObjectSerializeDatas.push_back(entry);
}

RootDataModel::RecordPtr RootDataModel::CheckAndUpdateCachedSandboxObjectData(const RecordPtr& objInfo) {
  if (IsEmpty(objInfo->Path)) {
    engine::Log::Error("物品Path为空：\n");
    return nullptr;
  }
  const std::string& id = EnsuredId(*objInfo);
  if (objInfo->CreatedType == CreatedType::None) {
    engine::Log::Error("物品CreatedType为：\n" + Name(CreatedType::None));
    engine::Log::Error(id);
    return nullptr;
  }
  if (!objInfo->Serializable) {
    engine::Log::Message("物品不能序列化：\n" + id);
    return nullptr;
  }
  if (objInfo->IsDestroyed) {
    DeleteObjectSerializeData(std::string(id));
    return nullptr;
  }
  return UpdateCachedSandboxObjectData(objInfo);
}

RootDataModel::RecordPtr RootDataModel::UpdateCachedSandboxObjectData(const RecordPtr& objInfo) {
  const std::string& id = EnsuredId(*objInfo);
  if (objInfo->BirthPlace != objInfo->CurrentPlace) {
    engine::Log::Message("物品不在出生场景");
    engine::Log::Message("BirthPlace:" + IdText(objInfo->BirthPlace));
    engine::Log::Message("CurrentPlace:" + IdText(objInfo->CurrentPlace));
  }
  if (IsEmpty(objInfo->BirthPlace)) {
    engine::Log::Error("SceneID为空：" + id);
    return nullptr;
  }
  if (RecordPtr cached = GetSandboxObjectDataById(id, false)) {
    Extensions::CopyFrom(*cached, *objInfo, true);
    return cached;
  }
  auto made = std::make_shared<Sandbox::SandboxObjectDataT>();
  Extensions::CopyFrom(*made, *objInfo, true);
  AddCachedRecord(*objInfo->BirthPlace, id, made);
  return made;
}

void RootDataModel::AddCachedRecord(const std::string& sceneID, const std::string& objID, const RecordPtr& record) {
  if (RecordList list = GetSceneObjectDataList(sceneID, false)) list->push_back(record);
  sandboxObjectDataDict_User[objID] = record;
}

void RootDataModel::MarkObjectCreatedType(SandboxObject& obj, CreatedType createdType) {
  if (createdType == CreatedType::None || createdType == CreatedType::Scene) {
    engine::Log::Error("物品不能被标记为:" + Name(createdType));
    return;
  }
  RecordPtr own = OwnRecord(obj);
  if (!own) return;
  if (own->CreatedType != CreatedType::None) {
    engine::Log::Error("物品已经被标记过");
    return;
  }
  own->CreatedType = createdType;
  std::string page = CurrentPageName();
  own->BirthPlace = page;
  own->CurrentPlace = page;
  int32_t number = 0;
  bool any = false;
  std::unordered_set<int32_t> taken;
  if (RecordList list = GetSceneObjectDataList(page, false))
    for (const RecordPtr& record : *list)
      if (record->Path == own->Path) {
        taken.insert(record->Number);
        if (!any || record->Number >= number) number = record->Number;
        any = true;
      }
  if (any && number == std::numeric_limits<int32_t>::max()) {
    // A saved number that leaves no room above it is refused: the new object takes the lowest
    // number of its kind that is free instead of one that overflows.
    engine::Log::Error(engine::Tagged(kTag, "the saved number " + std::to_string(number) + " of " +
                                                IdText(own->Path) + " leaves no room; the lowest free one is taken"));
    int32_t free = 0;
    while (taken.contains(free)) ++free;
    own->Number = free;
  } else {
    own->Number = any ? number + 1 : 0;
  }
  // The object's id changes: it is indexed again at the next lookup.
  ForgetObjectIndex();
  // The id is formed anew from path, page and number.
  Extensions::ResetObjectId(*own);
  SetObjectDirty(obj);
}

std::vector<std::string> RootDataModel::CheckDirtyObjectsAndWriteFile(bool copyToProject) {
  std::vector<std::string> changed;
  _foreignGainScenes.clear();
  _foreignLossScenes.clear();
  for (const RecordPtr& record : _dirtyObjectSerializeDatas) {
    if (!IsEmpty(record->BirthPlace)) AppendOnce(changed, *record->BirthPlace);
    UpdateObjectForeignData(record, changed);
  }
  _dirtyObjectSerializeDatas.clear();

  // The order of the files makes an interrupted write harmless. The restore rebuilds a foreign id
  // only while the object's record (in its birth scene's file) names that page. So a scene that
  // gained a foreign id goes before the records, and a scene that lost one after them: a crash
  // between two files leaves the moved object on its old page or on its new one, never on none
  // and never on both.
  std::vector<std::string> ordered;
  for (const std::string& scene : _foreignGainScenes)
    if (std::find(changed.begin(), changed.end(), scene) != changed.end()) AppendOnce(ordered, scene);
  auto lost = [&](const std::string& scene) {
    return std::find(_foreignLossScenes.begin(), _foreignLossScenes.end(), scene) != _foreignLossScenes.end();
  };
  for (const std::string& scene : changed)
    if (!lost(scene)) AppendOnce(ordered, scene);
  for (const std::string& scene : changed) AppendOnce(ordered, scene);
  changed = ordered;
  _foreignGainScenes.clear();
  _foreignLossScenes.clear();

  // Scenes whose earlier write failed go again with this one, after the new ones.
  std::vector<std::string> toWrite = changed;
  for (const std::string& scene : _pendingScenes) AppendOnce(toWrite, scene);
  for (const std::string& scene : changed) AppendOnce(_pendingScenes, scene);
  SendEvent(DirtySceneSaveEvent(toWrite));

  if (copyToProject)
    for (const std::string& scene : changed) CopyObjectSerializeDatas(scene, false);
  return changed;
}

void RootDataModel::UpdateObjectForeignData(const RecordPtr& objInfo, std::vector<std::string>& changed) {
  std::string id = IdText(Extensions::UpdateObjectId(objInfo.get()));
  const Text& last = objInfo->LastPlace;
  if (!IsEmpty(last) &&
      (objInfo->IsDestroyed || (last != objInfo->CurrentPlace && last != objInfo->BirthPlace))) {
    if (Remove(GetForeignObjectList(*last), id)) {
      AppendOnce(changed, *last);
      AppendOnce(_foreignLossScenes, *last);
    }
  }
  if (objInfo->CurrentPlace == objInfo->BirthPlace || IsEmpty(objInfo->CurrentPlace)) return;
  const std::string& current = *objInfo->CurrentPlace;
  Sandbox::TextList list = GetForeignObjectList(current);
  bool held = Contains(list, id);
  if (held == !objInfo->IsDestroyed) return;
  if (held) {
    Remove(list, id);
    AppendOnce(_foreignLossScenes, current);
  } else {
    list->push_back(id);
    AppendOnce(_foreignGainScenes, current);
  }
  AppendOnce(changed, current);
}

// ---- Resetting ----------------------------------------------------------------------------------

void RootDataModel::ResetObjectData(SandboxObject& obj, bool resetToProjectData, bool immediate) {
  if (Access().markReset) Access().markReset(obj);
  RecordPtr own = OwnRecord(obj);
  if (!own) return;
  if (immediate) {
    ResetData(own, resetToProjectData);
    return;
  }
  for (auto& [record, flag] : _resetObjectDataDict)
    if (record == own) {
      flag = resetToProjectData;
      return;
    }
  _resetObjectDataDict.emplace_back(own, resetToProjectData);
}

void RootDataModel::CheckResetObjectDatas() {
  if (_resetObjectDataDict.empty()) return;
  std::vector<std::pair<RecordPtr, bool>> queued;
  queued.swap(_resetObjectDataDict);
  for (const auto& [record, flag] : queued) ResetData(record, flag);
}

void RootDataModel::ResetData(const RecordPtr& objInfo, bool resetToProjectData) {
  std::unordered_set<std::string> resetting;
  ResetData(objInfo, resetToProjectData, resetting);
}

void RootDataModel::ResetData(const RecordPtr& objInfo, bool resetToProjectData,
                              std::unordered_set<std::string>& resetting) {
  if (!objInfo) return;
  std::string id = IdText(Extensions::UpdateObjectId(objInfo.get()));
  // Saved data may hold a cycle of holders: a record already being reset ends the walk.
  if (!resetting.insert(id).second) return;
  std::vector<std::string> held = objInfo->SlotObjects ? *objInfo->SlotObjects : std::vector<std::string>();
  for (const std::string& childId : held) {
    RecordPtr child = GetSandboxObjectDataById(childId, false);
    if (child && HolderId(*child) == id && !Extensions::IsEmptyBelongSlotInfo(*child))
      ResetData(child, resetToProjectData, resetting);
  }
  Text oldHolder = HolderId(*objInfo);
  if (resetToProjectData &&
      (objInfo->CreatedType == CreatedType::Scene || objInfo->CreatedType == CreatedType::Preset)) {
    if (objInfo->BirthPlace == humanSceneID || objInfo->BirthPlace == petSceneID) return;
    if (RecordPtr designer = GetSandboxObjectDataById(id, true))
      Extensions::CopyFrom(*objInfo, *designer, true);
    else
      engine::Log::Error("恢复项目数据失败，项目数据为空");
  } else {
    objInfo->IsDestroyed = true;
    Extensions::ClearBelongSlotInfo(*objInfo);
  }
  SetDirty(objInfo);
  CheckAndUpdateBelongObjectData(objInfo, oldHolder, HolderId(*objInfo));
}

// ---- Restoring ----------------------------------------------------------------------------------

engine::Ref<SandboxObject> RootDataModel::DeserializeObjectAndBehaviour(const std::string& objID,
                                                                        SandboxObject* belongObj) {
  const SandboxObjectAccess& access = Access();
  RecordPtr record = GetSandboxObjectDataById(objID, false);
  if (!record) {
    engine::Log::Warning("下载物品序列化数据失败：" + objID);
    if (belongObj != nullptr) {
      RecordPtr holderOwn = OwnRecord(*belongObj);
      if (holderOwn && Remove(holderOwn->SlotObjects, objID)) SetObjectDirty(*belongObj);
    }
    return {};
  }
  bool fromTemplate = record->CreatedType == CreatedType::Preset || record->CreatedType == CreatedType::New;
  engine::Ref<SandboxObject> obj = FindObject(objID);
  bool made = false;
  if (!obj && fromTemplate) {
    obj = CreateObject(record->Path.value_or(""), access.world ? access.world() : nullptr);
    if (obj) {
      made = true;
      access.updateSerializeInfo(*obj, *record);
      access.placeAt(*obj, engine::Vector2(-1000.0f, 0.0f), false);
    } else {
      // The template cannot be had now (a bundle not on the device yet, say): the record stays
      // for a later visit instead of being deleted and lost with the next write.
      engine::Log::Warning("反序列化物品失败：\n" + objID);
    }
  }
  if (!obj) return {};

  if (!catchesOwnRestoreFailure) {
    access.deserialize(*obj);
  } else {
    try {
      access.deserialize(*obj);
    } catch (const std::exception& e) {
      engine::Log::Error(engine::Tagged(kTag, "restoring " + objID + " failed: " + e.what()));
    }
  }

  if (belongObj == nullptr) {
    if (fromTemplate) access.placeAt(*obj, Extensions::ToVector2(record->LocalPosition), true);
    return obj;
  }
  const std::string holderId = IdText(Extensions::UpdateObjectId(OwnRecord(*belongObj).get()));
  const std::string slotId = record->BelongSlotInfo ? IdText(record->BelongSlotInfo->SlotId) : std::string();
  auto dropMade = [&] {
    // An object made only for this rebuild would stay live and hidden while its record is gone.
    if (made && access.destroy) access.destroy(*obj);
  };
  try {
    const Text behaviour = record->BelongSlotInfo ? record->BelongSlotInfo->BehaviourType : std::nullopt;
    if (IsEmpty(behaviour)) {
      engine::Log::Error("BehaviourType为空：" + holderId);
      engine::Log::Error(objID);
      engine::Log::Error(slotId);
      ResetData(record, false);
      dropMade();
      return {};
    }
    if (!access.restoreInSlot(*belongObj, *obj, slotId, *behaviour)) {
      engine::Log::Error("所属Slot为空：" + holderId);
      engine::Log::Error(objID);
      engine::Log::Error(slotId);
      ResetData(record, false);
      dropMade();
      return {};
    }
  } catch (const std::exception& e) {
    engine::Log::Error(engine::Tagged(kTag, "restoring " + objID + " in its holder failed: " + e.what()));
  }
  return obj;
}

engine::Ref<SandboxObject> RootDataModel::DeserializeObjectAndBehaviourFromChildToParent(
    const std::string& objID, RestoredIds& deserializedList) {
  const bool dollOrPetPage = currentScene == PageNumber::Human || currentScene == PageNumber::Pet;
  // Up the chain of holders to the first one that is live or needs none; every object on the way
  // waits for its holder, and they are rebuilt from the top down.
  std::vector<std::pair<std::string, std::string>> waiting;  // object id, holder id
  for (std::string id = objID;;) {
    if (!deserializedList.Add(id)) break;
    RecordPtr record = GetSandboxObjectDataById(id, false);
    if (!record) {
      engine::Log::Error("下载物品序列化数据失败：" + id);
      break;
    }
    if (!record->Deserializable && !dollOrPetPage) {
      engine::Log::Message("物品不可反序列化：\n" + id);
      break;
    }
    // One record per object: an object is rebuilt only on the page its record names. A foreign id
    // whose record still names another page was left by a write that did not finish.
    if (!dollOrPetPage && currentScene != PageNumber::None && !IsEmpty(record->CurrentPlace) &&
        *record->CurrentPlace != CurrentPageName()) {
      engine::Log::Message(engine::Tagged(kTag, "not on this page: " + id));
      break;
    }
    if (Extensions::IsEmptyBelongSlotInfo(*record)) {
      engine::Ref<SandboxObject> made = DeserializeObjectAndBehaviour(id, nullptr);
      if (id == objID) return made;
      break;
    }
    const std::string holderId = *record->BelongSlotInfo->ObjId;
    if (!GetSandboxObjectDataById(holderId, false)) {
      engine::Log::Warning("所属物品不可反序列化：\n" + id);
      engine::Log::Warning("所属物品：\n" + holderId);
      record->IsDestroyed = true;
      SetDirty(record);
      break;
    }
    if (engine::Ref<SandboxObject> holder = FindObject(holderId)) {
      engine::Ref<SandboxObject> made = DeserializeObjectAndBehaviour(id, holder.Get());
      if (id == objID) return made;
      break;
    }
    waiting.emplace_back(id, holderId);
    id = holderId;
  }
  engine::Ref<SandboxObject> made;
  for (auto it = waiting.rbegin(); it != waiting.rend(); ++it) {
    engine::Ref<SandboxObject> holder = FindObject(it->second);
    engine::Ref<SandboxObject> rebuilt = holder ? DeserializeObjectAndBehaviour(it->first, holder.Get()) : nullptr;
    if (it->first == objID) made = rebuilt;
  }
  return made;
}

void RootDataModel::DeserializeObjectAndBehaviourFromParentToChild(SandboxObject* parentObj,
                                                                   RestoredIds& deserializedList) {
  if (parentObj == nullptr) return;
  RecordPtr parent = OwnRecord(*parentObj);
  if (!parent) return;
  std::string parentId = IdText(Extensions::UpdateObjectId(parent.get()));
  std::vector<std::string> held = parent->SlotObjects ? *parent->SlotObjects : std::vector<std::string>();
  for (const std::string& id : held) {
    RecordPtr record = GetSandboxObjectDataById(id, false);
    if (!record || !record->Deserializable || Extensions::IsEmptyBelongSlotInfo(*record) ||
        *record->BelongSlotInfo->ObjId != parentId)
      continue;
    if (!deserializedList.Add(id)) {
      engine::Log::Warning("循环引用：" + id);
      engine::Log::Warning(parentId);
      continue;
    }
    engine::Ref<SandboxObject> rebuilt = DeserializeObjectAndBehaviour(id, parentObj);
    if (rebuilt) DeserializeObjectAndBehaviourFromParentToChild(rebuilt.Get(), deserializedList);
  }
}
