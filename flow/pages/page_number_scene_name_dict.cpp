/*
 * Answers questions about pages by walking one small table from the top, so the first matching
 * entry wins in both directions. The sandbox test is the same table lookup with a few pages taken
 * out first.
 */
#include "flow/pages/page_number_scene_name_dict.h"

#include "engine/core/log.h"

// Built on the first call and then shared, so the reference stays valid for callers to keep.
const std::vector<PageNumberSceneNameDict::Entry>& PageNumberSceneNameDict::dict() {
  static const std::vector<Entry> table = {
      {PageNumber::Human, "Human"},        {PageNumber::Pet, "Pet"},
      {PageNumber::P001, "P001Main"},      {PageNumber::P006, "P006PetRoom"},
      {PageNumber::P008, "P008Doodling"},  {PageNumber::P100, "P100Welcome"},
      {PageNumber::P101, "P101Main"},      {PageNumber::P102, "P102Snow"},
      {PageNumber::P103, "P103Planting"},  {PageNumber::P104, "P104Sweets"},
      {PageNumber::P105, "P105SnowPark"},  {PageNumber::P106, "P106Horse"},
      {PageNumber::P151, "P151Market"},    {PageNumber::P152, "P152Cloth"},
      {PageNumber::P153, "P153Gift"},      {PageNumber::P154, "P154Hair"},
  };
  return table;
}

bool PageNumberSceneNameDict::Contains(PageNumber page) {
  for (const Entry& entry : dict())
    if (entry.first == page) return true;
  return false;
}

std::string PageNumberSceneNameDict::GetSceneName(PageNumber page) {
  for (const Entry& entry : dict())
    if (entry.first == page) return entry.second;
  engine::Log::Error("PageNumberSceneNameDict", "No scene for page " + PageNumberName(page));
  return {};
}

PageNumber PageNumberSceneNameDict::GetPageNumber(std::string_view sceneName) {
  for (const Entry& entry : dict())
    if (entry.second == sceneName) return entry.first;
  return PageNumber::P000;
}

// P008 and P100 are in the table and must be refused before the lookup: P104 gives true, P100
// false, and a page without an entry false.
bool PageNumberSceneNameDict::IsSandboxScene(PageNumber page) {
  if (page == PageNumber::None || page == PageNumber::P008 || page == PageNumber::P100) return false;
  return Contains(page);
}
