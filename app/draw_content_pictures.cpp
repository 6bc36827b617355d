// Draws the pictures of the game's own content into its source tree:
//   draw_content_pictures <content folder>
// Run it after changing a drawing in tools/content_pictures.cpp and commit the pictures.

#include <cstdio>

#include "tools/content_advert.h"
#include "tools/content_doors.h"
#include "tools/content_dolls.h"
#include "tools/content_dressing.h"
#include "tools/content_effects.h"
#include "tools/content_hop_toy.h"
#include "tools/content_magic_mat.h"
#include "tools/content_panels.h"
#include "tools/content_pets.h"
#include "tools/content_pictures.h"
#include "tools/content_promotion.h"
#include "tools/content_scarf_toy.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <content folder>\n", argv[0]);
    return 2;
  }
  const bool pictures = ContentPictures::DrawAll(argv[1]);
  const bool dolls = ContentDolls::DrawAll(argv[1]);
  const bool panels = ContentPanels::DrawAll(argv[1]);
  const bool effects = ContentEffects::DrawAll(argv[1]);
  const bool dressing = ContentDressing::DrawAll(argv[1]);
  const bool advert = ContentAdvert::DrawAll(argv[1]);
  const bool promotion = ContentPromotion::DrawAll(argv[1]);
  const bool hopToy = ContentHopToy::DrawAll(argv[1]);
  const bool pets = ContentPets::DrawAll(argv[1]);
  const bool doors = ContentDoors::DrawAll(argv[1]);
  const bool magicMat = ContentMagicMat::DrawAll(argv[1]);
  const bool scarfToy = ContentScarfToy::DrawAll(argv[1]);
  return pictures && dolls && panels && effects && dressing && advert && promotion && hopToy && pets && doors &&
                 magicMat && scarfToy
             ? 0
             : 1;
}
