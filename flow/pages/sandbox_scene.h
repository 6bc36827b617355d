#pragma once
// The scene script of every sandbox page (the map hub, the themed places and the pet room). On
// top of the page base it tells the object system which page is current, builds the page's
// sandbox UI groups, gives every object the designers placed in the scene a stable saved identity
// and merges its saved state, creates and fills the doll and pet picker, restores the objects
// saved in or brought to the page while raising the loading progress to 1, writes the dirty scene
// files whenever the page is left or the application loses focus or quits, and answers the memory
// watch's low-memory notice.

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "flow/pages/i_scene_required_assets.h"
#include "flow/pages/p_base.h"
#include "state/page_number.h"
#include "state/root_data_model.h"

namespace engine {
class GameObject;
}

namespace Sandbox {
class SandboxObject;
}

class SandboxScene : public PBase, public ISceneRequiredAssets {
 public:
  static constexpr const char* kGameUIGroupPath = "Contents/Common/Prefabs/UI/SandboxGameUIGroup.prefab";
  static constexpr const char* kAnchorUIGroupPath = "Contents/Common/Prefabs/UI/SandboxAnchorUIGroup.prefab";
  static constexpr const char* kScrollListNpcPath = "Contents/Common/Prefabs/SandboxScrollListNpc.prefab";
  static constexpr const char* kSceneName = "SandboxScene";

  // Set by the UI step of the last sandbox page: deactivate and activate both of its UI groups.
  static inline std::function<void()> HideSandboxUI;
  static inline std::function<void()> ShowSandboxUI;
  // The magic mat of the themed places: after a return from the doodling studio with a newly
  // painted suit it presents the suit, then calls the continuation. Filled by the painting code;
  // unset, the continuation runs at once.
  static inline std::function<void(std::function<void()> onDone)> checkDiyIsComplete;

  // One position key of the numbering order: x and y quantised to 0.0001.
  struct PlacementKey {
    long long x = 0;
    long long y = 0;
    auto operator<=>(const PlacementKey&) const = default;
  };
  static PlacementKey PlacementKeyOf(float x, float y);
  // Orders the objects by quantised x, then y, then hierarchy order; equal ones keep their order.
  static void SortByPlacement(std::vector<engine::Ref<Sandbox::SandboxObject>>& objects);

  PageNumber currentScene() const { return _currentScene; }
  void SetCurrentScene(PageNumber page) { _currentScene = page; }
  // The page's enumeration name ("P102"): the scene id of its save data.
  std::string currentSceneID() const { return PageNumberName(_currentScene); }
  engine::GameObject* gameUIGroup() const { return _gameUIGroup.Get(); }
  engine::GameObject* anchorUIGroup() const { return _anchorUIGroup.Get(); }

  // The save triggers.
  void OnApplicationFocus(bool focus) override;
  void OnApplicationQuit() override;
  void OnWillGotoPage(PageNumber nextPage);
  // The memory watch's low-memory handler.
  void OnTrimMemory();

  // The steps of Preload, each run to its end before the next.
  engine::Routine InitSandboxUI();
  engine::Routine InitSceneObjects();
  engine::Routine InitSandboxScrollListNpc();
  engine::Routine InitSavedObjects();
  // The ids a restore collects, in order, with a set for the membership test.
  struct CollectedIds {
    std::vector<std::string> order;
    std::unordered_set<std::string> seen;
    // The outermost holder of every id met so far, so that a chain of holders is walked once.
    RootDataModel::RootCache roots;
  };
  // The ids InitSavedObjects restores, in order: the page's own records whose outermost holder
  // stands in the page, then its foreign list, each followed depth first by the ids in its saved
  // slots. Records of placed objects the scene no longer holds are reset on the way.
  engine::Routine CollectSavedObjectIds(CollectedIds& ids);
  // The last step of StartGame.
  void CheckShowDiyCloth(std::function<void()> onDone);

  void GetRequiredAssets(std::vector<std::string>& assets) override;
  std::string GetSceneName() override { return kSceneName; }

  // Designer commands, run from the editor's tools while the game runs in designer edit mode.
  void CopyObjectSerializeDatasToProject();
  void UpdateHumanAndPetListPriority();

  template <class V>
  void VisitFields(V& v) {
    v("_currentScene", _currentScene);
  }

 protected:
  void Initialize() override;
  void Deinitialize() override;
  void StartGame() override;
  // The map hub replaces this with its own start sequence.
  engine::Routine Preload() override;
  PageNumber GetPageNumber() const override { return _currentScene; }
  void OnWillQuitApplication() override;

 private:
  // Appends the id and, depth first, the ids in its saved slots; a repeat is logged and kept once.
  void CollectObjectId(const std::string& objId, CollectedIds& ids);
  // Collects the id when its outermost holder stands in this page.
  void CollectIfHeldHere(const std::string& objId, CollectedIds& ids);
  void ShowRatingPrompt();
  bool DesignerCommandRefused() const;

  PageNumber _currentScene = PageNumber::None;
  engine::Ref<engine::GameObject> _gameUIGroup;
  engine::Ref<engine::GameObject> _anchorUIGroup;
  int _willGotoListener = -1;
};
