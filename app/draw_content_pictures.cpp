// Draws the pictures of the game's own content into its source tree:
//   draw_content_pictures <content folder>
// Run it after changing a drawing in tools/content_pictures.cpp and commit the pictures.

#include <cstdio>
#include <filesystem>

#include "tools/content_advert.h"
#include "tools/content_common_popups.h"
#include "tools/content_doors.h"
#include "tools/content_dolls.h"
#include "tools/content_dressing.h"
#include "tools/content_effects.h"
#include "tools/content_farm.h"
#include "tools/content_hop_toy.h"
#include "tools/content_horse_stable.h"
#include "tools/content_cloth.h"
#include "tools/content_salon.h"
#include "tools/content_gift.h"
#include "tools/content_market.h"
#include "tools/content_magic_mat.h"
#include "tools/content_magic_skin.h"
#include "tools/content_park_machines.h"
#include "tools/content_panels.h"
#include "tools/content_party.h"
#include "tools/content_party_stage.h"
#include "tools/content_bedroom.h"
#include "tools/content_garden.h"
#include "tools/content_pet_care.h"
#include "tools/content_pets.h"
#include "tools/content_pictures.h"
#include "tools/content_promotion.h"
#include "tools/content_reactions.h"
#include "tools/content_scarf_toy.h"
#include "tools/content_snow_park.h"
#include "tools/content_snow_screens.h"
#include "tools/content_snow_stage.h"
#include "tools/content_snow_toys.h"
#include "tools/content_snowballs.h"
#include "tools/content_suit_station.h"
#include "tools/content_sweets.h"
#include "tools/content_swing.h"
#include "tools/content_magic_toys.h"
#include "tools/content_bedroom_toys.h"
#include "tools/content_gift_small.h"

// Exits with 2 when the argument count is wrong, 1 when at least one drawing tool answered false
// and 0 when all of them answered true. The folder is handed on as typed, without a check here
// that it exists, so what happens with a wrong one is up to the tools.
int main(int argc, char** argv) {
  // The program's own name is counted too, so 2 means exactly one folder was given.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <content folder>\n", argv[0]);
    return 2;
  }
  // Every drawing tool runs, also after one failed, so that one run reports all that failed. One
  // tool a line.
  bool allDrawn = true;
  // The tools run one after another in the order listed. The list holds plain function pointers,
  // so a new tool needs its header above, a line here and a DrawAll that takes a const path
  // reference and returns bool. In the loop's body the call stands left of the &&, because the
  // other way round the first failure would short-circuit the tools after it. With answers true,
  // false, true, allDrawn goes true, false, false: once false it stays so.
  for (bool (*draw)(const std::filesystem::path&) :
       {ContentPictures::DrawAll,
        ContentDolls::DrawAll,
        ContentPanels::DrawAll,
        ContentEffects::DrawAll,
        ContentDressing::DrawAll,
        ContentAdvert::DrawAll,
        ContentPromotion::DrawAll,
        ContentHopToy::DrawAll,
        ContentPets::DrawAll,
        ContentDoors::DrawAll,
        ContentMagicMat::DrawAll,
        ContentMagicSkin::DrawAll,
        ContentScarfToy::DrawAll,
        ContentSuitStation::DrawAll,
        ContentReactions::DrawAll,
        ContentSnowScreens::DrawAll,
        ContentSnowballs::DrawAll,
        ContentSweets::DrawAll,
        ContentSnowToys::DrawAll,
        ContentSnowStage::DrawAll,
        ContentFarm::DrawAll,
        ContentSnowPark::DrawAll,
        ContentParkMachines::DrawAll,
        ContentHorseStable::DrawAll,
        ContentParty::DrawAll,
        ContentPartyStage::DrawAll,
        ContentPetCare::DrawAll,
        ContentBedroom::DrawAll,
        ContentGarden::DrawAll,
        ContentMarket::DrawAll,
        ContentSwing::DrawAll,
        ContentMagicToys::DrawAll,
        ContentCommonPopups::DrawAll,
        ContentCloth::DrawAll,
        ContentSalon::DrawAll,
        ContentGift::DrawAll,
        ContentBedroomToys::DrawAll,
        ContentGiftSmall::DrawAll})
    allDrawn = draw(argv[1]) && allDrawn;
  return allDrawn ? 0 : 1;
}
