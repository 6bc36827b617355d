#pragma once
// The three savers of a doll's look in its saved record: the mermaid form; the hair style, its
// special-hair variant and its dye; the lipstick, skin colour, expression and adult form. Each
// writes typed extra entries keyed "<main slot name>_<saver class>_<suffix>" and restores them
// through the deployers' own setters (saving off) from a routine on the doll manager, once the
// doll's deployers have finished their start-up. An entry not written keeps what the record held.
//
//   Main_MermaidSerialization_IsMermaid        bool   always
//   Main_ClothSerialization_Hairr              int    hair style, when not 0
//   Main_ClothSerialization_HairSp             int    special-hair variant, when the style is special
//   Main_ClothSerialization_HairMatt           int    hair dye, always
//   Main_AnimatorSerialization_Lipstickk       int    lipstick (-1 none), always
//   Main_AnimatorSerialization_SkinParmm       float  skin saturation, always
//   Main_AnimatorSerialization_SkinColorr      text   "RGBA(1.000, 0.800, 0.600, 1.000)", when coloured
//   Main_AnimatorSerialization_FxKeyy          text   the expression to keep, when there is one
//   Main_AnimatorSerialization_IsAultt         bool   adult form, always

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "engine/math/color.h"

class NpcManager;
class DeployersGenerator;
class SpineAttachmentSwitchEx;
class ClothDeployer;
class AnimatorDeployer;
namespace Sandbox {
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

// What the savers share: the manager's parts and the entry keys.
class DollLookSaver {
 public:
  explicit DollLookSaver(NpcManager* manager, std::string_view className) : manager(manager), className_(className) {}

  NpcManager* manager = nullptr;

  DeployersGenerator* generator() const;
  Sandbox::SandboxSlot* slot() const;
  Sandbox::SandboxObject* sandboxObject() const;
  // "<main slot object name>_<class name><suffix>".
  std::string Key(std::string_view suffix) const;

 protected:
  // Writes into and reads from the doll's record; nothing without a sandbox object.
  template <class T>
  void Write(std::string_view suffix, const T& value) const;
  template <class T>
  bool Read(std::string_view suffix, T& value) const;
  // The waits of the restore routines (no time limit).
  bool ClothReady() const;
  bool AnimatorReady() const;

 private:
  std::string_view className_;
};

class MermaidSerialization : public DollLookSaver {
 public:
  explicit MermaidSerialization(NpcManager* manager) : DollLookSaver(manager, "MermaidSerialization") {}
  void Serialize();
  // Starts the restore routine on the manager; its handle.
  engine::RoutineHandle Deserialize();

 private:
  engine::Routine Restore();
};

class ClothSerialization : public DollLookSaver {
 public:
  explicit ClothSerialization(NpcManager* manager) : DollLookSaver(manager, "ClothSerialization") {}
  void Serialize();
  // Starts the restore routine on the manager; its handle.
  engine::RoutineHandle Deserialize();

 private:
  engine::Routine Restore();
};

class AnimatorSerialization : public DollLookSaver {
 public:
  explicit AnimatorSerialization(NpcManager* manager) : DollLookSaver(manager, "AnimatorSerialization") {}
  void Serialize();
  // Starts the restore routine on the manager; its handle.
  engine::RoutineHandle Deserialize();

  // The skin colour text: "RGBA(r, g, b, a)", each with three decimals whatever the locale.
  static std::string SkinColorText(const engine::Color& color);
  // The colour of such a text; none (logged) when it is malformed.
  static std::optional<engine::Color> ParseSkinColor(std::string_view text);
  // The animator deployer's colour before any colouring, within 1e-10 of (0.1, 0, 0, 0).
  static bool IsUnsetSkinColor(const engine::Color& color);

 private:
  engine::Routine Restore();
};
