#pragma once
// The record of one event execution: container name to the play id of the instance it started.
// Passed to later events so that their actions address exactly those instances.

#include <map>
#include <string>

namespace QVLibraryUnitySound {

class ExecuteSoundEventReturnData {
 public:
  // A name already present keeps its first id (reported).
  void AddItem(const std::string& containerName, int id);
  // -1 (all instances) when the name is missing (reported).
  int GetID(const std::string& containerName) const;

  const std::map<std::string, int>& Items() const { return m_DataDic; }

 private:
  std::map<std::string, int> m_DataDic;
};

}  // namespace QVLibraryUnitySound
