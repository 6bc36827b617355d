/*
 * Gathers the config tables into one compile-time list of types, so that code handling every table
 * can walk them without naming each one. AllConfigTables fixes the order of that walk, and a new
 * table needs both its include and its entry there.
 */
#pragma once
// Every config table of the game, in the order the start-up load reads them.

#include <type_traits>

#include "config/body_config_template.h"
#include "config/common_template.h"
#include "config/doodling_template.h"
#include "config/dress_nowear_for_mermaids_template.h"
#include "config/dress_outfit_template.h"
#include "config/hairstyle_template.h"
#include "config/hidden_slots_template.h"
#include "config/loading_template.h"
#include "config/npc_emoji_template.h"
#include "config/p004_drink_mix_template.h"
#include "config/p007_color_mix_template.h"
#include "config/pen_template.h"
#include "config/pen_type_template.h"
#include "config/pet_grown_deco_info_template.h"
#include "config/pet_info_template.h"
#include "config/pet_kid_deco_info_template.h"
#include "config/sound_template.h"
#include "config/strings_template.h"

// Holds types and no table objects. The comma fold in ForEach calls `f` strictly from left to
// right, and the callback gets its table as the `type` member of the tag it receives.
template <class... Tables>
struct ConfigTableList {
  // Follows from the list itself, 18 for AllConfigTables, so it needs no upkeep.
  static constexpr size_t kCount = sizeof...(Tables);
  // Calls f(std::type_identity<Table>{}) for each table in order.
  template <class F>
  static void ForEach(F&& f) {
    (f(std::type_identity<Tables>{}), ...);
  }
};

using AllConfigTables =
    ConfigTableList<BodyConfigTemplateByte, CommonTemplateByte, DoodlingTemplateByte,
                    DressNowearForMermaidsTemplateByte, DressOutfitTemplateByte, HairstyleTemplateByte,
                    HiddenSlotsTemplateByte, LoadingTemplateByte, NpcEmojiTemplateByte,
                    P004DrinkMixTemplateByte, P007ColorMixTemplateByte, PenTemplateByte, PenTypeTemplateByte,
                    PetGrownDecoInfoTemplateByte, PetInfoTemplateByte, PetKidDecoInfoTemplateByte,
                    SoundTemplateByte, StringsTemplateByte>;
