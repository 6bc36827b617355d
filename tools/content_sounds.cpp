#include "tools/content_sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <numbers>

#include "engine/audio/wav_writer.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "sound/bgm_container.h"
#include "sound/container_tree_element.h"
#include "sound/event_list_asset.h"
#include "sound/mixer_container.h"
#include "sound/mixer_list_asset.h"
#include "sound/mixer_tree_element.h"
#include "sound/qv_sound_resources.h"
#include "sound/sound_event.h"
#include "sound/sound_sfx_container.h"
#include "sound/tree_asset.h"

namespace {

constexpr const char* kTag = "ContentSounds";
// A few milliseconds of rise so that no sound starts with a click.
constexpr float kAttackSeconds = 0.004f;

// Content paths below "content/": the packaged resources hold the sound library's folder.
std::string InResources(const std::string& path) { return "Resources/" + path; }
std::string ContainerFolder() { return std::string(ContentSounds::kSoundRoot) + "QVSound/Containers/"; }
std::string EventFolder() { return std::string(ContentSounds::kSoundRoot) + "QVSound/Events/"; }

// "Resources/Sound/Clips/Common_Drag_01.wav" -> "Common_Drag_01".
std::string SoundName(const ContentSounds::Sound& sound) {
  return std::filesystem::path(sound.contentPath).stem().string();
}

std::string Text(const engine::Json& json) { return json.dump(2) + "\n"; }

// The colours of the tunes: a music box, plucked and round, and a small bell with bright partials.
const ContentSounds::Tone kMusicBox{440.0f, 440.0f, 0.5f, {0.18f, 0.0f, 0.06f}, 0.0f};
const ContentSounds::Tone kBell{440.0f, 440.0f, 0.2f, {0.0f, 0.3f, 0.0f, 0.1f}, 0.0f};

// A bell note of the loading curtain's rising row: C, D, E, G, A, C (a pentatonic scale that
// sounds pleasant in any order).
ContentSounds::Sound CurtainNote(int number, float hz) {
  char name[64];
  std::snprintf(name, sizeof name, "Resources/Sound/Clips/Loading_Note_%02d.wav", number);
  ContentSounds::Tone bell = kBell;
  bell.startHz = bell.endHz = hz;
  return {name, 0.6f, 0.3f, bell};
}

}  // namespace

const std::vector<ContentSounds::Sound>& ContentSounds::All() {
  static const std::vector<Sound> sounds = {
      // A soft pop as a toy is picked up: a short round tone gliding up.
      {"Resources/Sound/Clips/Common_Drag_01.wav", 0.12f, 0.45f, {520.0f, 880.0f, 0.035f, {0.25f}, 0.0f}},
      // A muffled thud as a toy lands: a low tone falling away, with a little noise for the knock.
      {"Resources/Sound/Clips/Common_FallIn_01.wav", 0.25f, 0.6f, {140.0f, 70.0f, 0.06f, {0.3f, 0.1f}, 0.15f}},
      // A gentle chime: a bell-like tone with bright partials that rings out.
      {"Resources/Sound/Clips/Common_Chime_01.wav", 0.8f, 0.35f, {1046.5f, 1046.5f, 0.25f, {0.0f, 0.35f, 0.0f, 0.15f}, 0.0f}},
      // The welcome page's music: a slow lullaby in F major on a music box over a soft bass, four
      // bars of four beats that run on into their start.
      {"Resources/Sound/Clips/BGM_Welcome.wav", 6.4f, 0.22f, kMusicBox,
       {// A4 C5 F5 C5 | D5 C5 A4- | G4 A4 Bb4 D5 | C5 A4 F4-
        {69, 0, 1}, {72, 1, 1}, {77, 2, 1}, {72, 3, 1},
        {74, 4, 1}, {72, 5, 1}, {69, 6, 2},
        {67, 8, 1}, {69, 9, 1}, {70, 10, 1}, {74, 11, 1},
        {72, 12, 1}, {69, 13, 1}, {65, 14, 2},
        // F3 | Bb2 | C3 | F3
        {53, 0, 4, 0.45f}, {46, 4, 4, 0.45f}, {48, 8, 4, 0.45f}, {53, 12, 4, 0.45f}},
       0.4f, Kind::Music},
      // The map's music: a brighter walk in C major, four bars of four beats.
      {"Resources/Sound/Clips/BGM_MainScene.wav", 4.8f, 0.22f, kMusicBox,
       {// C5 E5 G5 E5 | F5 A5 G5- | E5 G5 D5 F5 | E5 D5 C5-
        {72, 0, 1}, {76, 1, 1}, {79, 2, 1}, {76, 3, 1},
        {77, 4, 1}, {81, 5, 1}, {79, 6, 2},
        {76, 8, 1}, {79, 9, 1}, {74, 10, 1}, {77, 11, 1},
        {76, 12, 1}, {74, 13, 1}, {72, 14, 2},
        // C3 G3 | F3 C3 | C3 G2 | G2 C3
        {48, 0, 2, 0.45f}, {55, 2, 2, 0.45f}, {53, 4, 2, 0.45f}, {48, 6, 2, 0.45f},
        {48, 8, 2, 0.45f}, {43, 10, 2, 0.45f}, {43, 12, 2, 0.45f}, {48, 14, 2, 0.45f}},
       0.3f, Kind::Music},
      // The welcome page's letters appear: a quick rising arpeggio of bells that ring together.
      {"Resources/Sound/Clips/P000Welcome_Letter.wav", 0.7f, 0.35f, kBell,
       {{84, 0, 10, 0.8f}, {88, 1, 9, 0.8f}, {91, 2, 8, 0.9f}, {96, 3, 7}}, 0.07f},
      // The start button is tapped: a little "ta-da", a fourth up onto a third.
      {"Resources/Sound/Clips/P000Welcome_Logo.wav", 0.96f, 0.4f, {440.0f, 440.0f, 0.35f, {0.25f, 0.1f}, 0.0f},
       {{79, 0, 2, 0.8f}, {84, 2, 6}, {76, 2, 6, 0.5f}}, 0.12f},
      // A map entrance is tapped: a sparkle of high notes running up, each lifting a little.
      {"Resources/Sound/Clips/Particle_Main.wav", 0.405f, 0.3f, {1000.0f, 1100.0f, 0.12f, {0.0f, 0.2f}, 0.0f},
       {{88, 0, 4}, {91, 1, 4}, {93, 2, 4}, {96, 3, 4}, {98, 4, 4}, {100, 5, 4}}, 0.045f},
      // The common button: a soft, short wooden click.
      {"Resources/Sound/Clips/UI_Button.wav", 0.07f, 0.4f, {900.0f, 600.0f, 0.02f, {0.2f}, 0.05f}},
      // A button or object bounces when tapped: a short springy "boing" going up.
      {"Resources/Sound/Clips/Common_Bounce.wav", 0.2f, 0.4f, {300.0f, 600.0f, 0.08f, {0.3f}, 0.0f}},
      // A popup opens and closes: a round tone sliding up an octave, and down again.
      {"Resources/Sound/Clips/CommonUI_Popup.wav", 0.22f, 0.4f, {440.0f, 880.0f, 0.1f, {0.2f}, 0.0f}},
      {"Resources/Sound/Clips/CommonUI_Close.wav", 0.22f, 0.4f, {880.0f, 440.0f, 0.1f, {0.2f}, 0.0f}},
      {"Resources/Sound/Clips/UI_CloseWindow.wav", 0.25f, 0.4f, {660.0f, 330.0f, 0.12f, {0.2f, 0.05f}, 0.0f}},
      // An icon is tapped: a tiny bright tick.
      {"Resources/Sound/Clips/UI_ClickIcon.wav", 0.06f, 0.4f, {1400.0f, 1100.0f, 0.02f, {0.1f}, 0.0f}},
      // The reset popup's clock runs for two seconds: tick, tock.
      {"Resources/Sound/Clips/P000Welcome_ResetClock.wav", 2.0f, 0.35f, {440.0f, 440.0f, 0.02f, {0.2f}, 0.2f},
       {{96, 0, 0.3f}, {91, 1, 0.3f}, {96, 2, 0.3f}, {91, 3, 0.3f},
        {96, 4, 0.3f}, {91, 5, 0.3f}, {96, 6, 0.3f}, {91, 7, 0.3f}}, 0.25f},
      CurtainNote(1, 1046.50f),
      CurtainNote(2, 1174.66f),
      CurtainNote(3, 1318.51f),
      CurtainNote(4, 1567.98f),
      CurtainNote(5, 1760.00f),
      CurtainNote(6, 2093.00f),
      // The dolls. A magic potion's change: a bell that climbs and rings out over a little sparkle.
      {"Resources/Sound/Clips/P007Magic_magictransform.wav", 0.9f, 0.35f,
       {660.0f, 1760.0f, 0.35f, {0.0f, 0.3f, 0.0f, 0.15f}, 0.08f}},
      // The doll list opening: a short upward blip; the expression strip: a soft rising slide.
      {"Resources/Sound/Clips/UI_ListOpen.wav", 0.14f, 0.35f, {500.0f, 1000.0f, 0.05f, {0.2f}, 0.0f}},
      {"Resources/Sound/Clips/UI_ExpressionList.wav", 0.22f, 0.3f, {400.0f, 900.0f, 0.09f, {0.15f}, 0.05f}},
      // An expression taken by a face: a round pop.
      {"Resources/Sound/Clips/Common_Take.wav", 0.12f, 0.4f, {700.0f, 1050.0f, 0.04f, {0.25f}, 0.0f}},
      // The dolls' voice lines, hummed: a laugh of quick rising notes, an angry grumble, a falling
      // sob, a surprised rise, a wink's two notes, an embarrassed wobble and a calm return.
      {"Resources/Sound/Clips/VO_Laugh.wav", 0.6f, 0.3f, {520.0f, 560.0f, 0.06f, {0.3f, 0.1f}, 0.0f},
       {{74, 0, 0.8f}, {76, 1, 0.8f}, {79, 2, 0.8f}, {76, 3, 0.8f}}, 0.14f},
      {"Resources/Sound/Clips/VO_Angry.wav", 0.45f, 0.3f, {220.0f, 180.0f, 0.2f, {0.4f, 0.2f}, 0.1f}},
      {"Resources/Sound/Clips/VO_Cry.wav", 0.7f, 0.3f, {620.0f, 380.0f, 0.3f, {0.2f}, 0.0f}},
      {"Resources/Sound/Clips/VO_Shock.wav", 0.35f, 0.3f, {400.0f, 900.0f, 0.15f, {0.25f}, 0.0f}},
      {"Resources/Sound/Clips/VO_Wink.wav", 0.4f, 0.3f, {600.0f, 600.0f, 0.08f, {0.2f}, 0.0f},
       {{79, 0, 0.8f}, {84, 1, 1.2f}}, 0.16f},
      {"Resources/Sound/Clips/VO_Embarrassed.wav", 0.5f, 0.3f, {450.0f, 450.0f, 0.1f, {0.2f}, 0.0f},
       {{69, 0, 0.8f}, {67, 1, 0.8f}, {69, 2, 0.8f}}, 0.15f},
      {"Resources/Sound/Clips/VO_Revert.wav", 0.4f, 0.3f, {520.0f, 440.0f, 0.2f, {0.2f}, 0.0f}},
      {"Resources/Sound/Clips/Common_BadFood.wav", 0.4f, 0.3f, {300.0f, 200.0f, 0.15f, {0.3f}, 0.15f}},
      // A horse's neigh: a high wavering call falling away, with breath in it.
      {"Resources/Sound/Clips/P106Horse_Neigh.wav", 0.8f, 0.3f, {900.0f, 450.0f, 0.3f, {0.3f, 0.15f}, 0.2f}},
      // The magic mat and pen: the spell's rising shimmer and its fading end, the light spot's
      // ping as it lands, and the chime of the painted suit going on.
      {"Resources/Sound/Clips/Particle_Magic.wav", 0.9f, 0.3f, {700.0f, 1900.0f, 0.3f, {0.0f, 0.3f, 0.0f, 0.2f}, 0.05f}},
      {"Resources/Sound/Clips/Particle_Magic_Stop.wav", 0.3f, 0.25f, {1400.0f, 700.0f, 0.15f, {0.0f, 0.2f}, 0.0f}},
      {"Resources/Sound/Clips/Particle_Lightspot.wav", 0.35f, 0.3f, {1568.0f, 1568.0f, 0.12f, {0.0f, 0.3f, 0.0f, 0.1f}, 0.0f}},
      {"Resources/Sound/Clips/Particle_DressUp.wav", 0.7f, 0.3f, {880.0f, 1320.0f, 0.25f, {0.0f, 0.35f, 0.0f, 0.15f}, 0.0f}},
      // The suit-painting station: a pen's soft scratch as it writes, and the sweep of a finished
      // suit flying to its mannequin.
      {"Resources/Sound/Clips/P105SnowPark_Write.wav", 0.25f, 0.25f, {2400.0f, 2200.0f, 0.05f, {0.0f, 0.1f}, 0.6f}},
      {"Resources/Sound/Clips/Particle_Fullscreen.wav", 0.8f, 0.3f, {500.0f, 1500.0f, 0.3f, {0.0f, 0.3f, 0.0f, 0.2f}, 0.1f}},
      // The snowball: the soft crunch of snow rolled, and the ice hole's splash and the crack of its cubes.
      {"Resources/Sound/Clips/P102_SnowRoll.wav", 0.25f, 0.25f, {180.0f, 140.0f, 0.1f, {0.2f}, 0.6f}},
      {"Resources/Sound/Clips/P102Ice_Splash.wav", 0.5f, 0.3f, {420.0f, 160.0f, 0.18f, {0.1f}, 0.7f}},
      {"Resources/Sound/Clips/P102Ice_IceCrack.wav", 0.35f, 0.35f, {2200.0f, 900.0f, 0.08f, {0.3f, 0.2f}, 0.5f}},
      // The sweets factory's cream pipe squirts: a soft "fshh" sliding down.
      {"Resources/Sound/Clips/P104Sweets_Cream.wav", 0.3f, 0.3f, {700.0f, 350.0f, 0.1f, {0.2f}, 0.3f}},
      // The snow cannon: its dull "pomf" as it fires, the ball's soft whoosh through the air, the
      // ball bursting into snow on its own, and a balloon popping.
      {"Resources/Sound/Clips/P102_Cannon_Shoot.wav", 0.25f, 0.4f, {160.0f, 70.0f, 0.1f, {0.3f}, 0.35f}},
      {"Resources/Sound/Clips/P102_Cannon_Fly.wav", 0.6f, 0.2f, {700.0f, 500.0f, 0.3f, {0.0f}, 0.8f}},
      {"Resources/Sound/Clips/P102_Cannon_Break.wav", 0.3f, 0.3f, {400.0f, 200.0f, 0.1f, {0.0f}, 0.7f}},
      {"Resources/Sound/Clips/Common_Balloon.wav", 0.12f, 0.4f, {900.0f, 300.0f, 0.04f, {0.2f}, 0.6f}},
      // The snow village's stage: the yeti's roar, a low growl sliding down with a breath of noise,
      // and the music box's tinkling waltz, high bells over three bars that ring out.
      {"Resources/Sound/Clips/P102_Yeti_Roar.wav", 0.9f, 0.45f, {180.0f, 110.0f, 0.5f, {0.5f, 0.3f, 0.2f}, 0.35f}},
      {"Resources/Sound/Clips/P102_MusicBox.wav", 4.2f, 0.3f, kBell,
       {{84, 0, 2}, {88, 1, 1}, {91, 2, 1}, {89, 3, 2}, {88, 4, 1}, {86, 5, 1},
        {84, 6, 2}, {86, 7, 1}, {88, 8, 1}, {91, 9, 3}},
       0.35f},
      // The farm: a scoop of soil and the seeds' patter, three rising chimes for the growth steps,
      // the pop of a picked fruit, an insect's falling buzz, the sprinkler's hiss, and the tools'
      // scrape, splash, snip, puff and their short stop.
      {"Resources/Sound/Clips/P103Planting_Scoop.wav", 0.3f, 0.35f, {180.0f, 110.0f, 0.1f, {0.2f}, 0.6f}},
      {"Resources/Sound/Clips/P103Planting_Seeding.wav", 0.35f, 0.25f, {900.0f, 700.0f, 0.06f, {0.1f}, 0.5f}},
      {"Resources/Sound/Clips/P103Planting_Grow_01.wav", 0.5f, 0.3f, {523.0f, 659.0f, 0.2f, {0.0f, 0.3f}, 0.0f}},
      {"Resources/Sound/Clips/P103Planting_Grow_02.wav", 0.5f, 0.3f, {659.0f, 784.0f, 0.2f, {0.0f, 0.3f}, 0.0f}},
      {"Resources/Sound/Clips/P103Planting_Grow_03.wav", 0.7f, 0.3f, {784.0f, 1047.0f, 0.3f, {0.0f, 0.35f, 0.0f, 0.1f}, 0.0f}},
      {"Resources/Sound/Clips/P103Planting_Pick.wav", 0.15f, 0.4f, {600.0f, 900.0f, 0.05f, {0.25f}, 0.0f}},
      {"Resources/Sound/Clips/P103Planting_InsectDie.wav", 0.4f, 0.25f, {330.0f, 120.0f, 0.2f, {0.4f, 0.3f}, 0.1f}},
      {"Resources/Sound/Clips/P103Planting_Sprinkler.wav", 0.9f, 0.2f, {2000.0f, 1800.0f, 0.6f, {0.0f}, 0.9f}},
      {"Resources/Sound/Clips/P103Planting_Dig.wav", 0.35f, 0.3f, {150.0f, 100.0f, 0.15f, {0.2f}, 0.7f}},
      {"Resources/Sound/Clips/P103Planting_Water.wav", 0.6f, 0.2f, {1500.0f, 1200.0f, 0.4f, {0.0f}, 0.8f}},
      {"Resources/Sound/Clips/P103Planting_Cut.wav", 0.12f, 0.35f, {2200.0f, 1600.0f, 0.03f, {0.2f}, 0.4f}},
      {"Resources/Sound/Clips/P103Planting_Spray.wav", 0.4f, 0.2f, {2500.0f, 2200.0f, 0.2f, {0.0f}, 0.9f}},
      {"Resources/Sound/Clips/P103Planting_ToolStop.wav", 0.12f, 0.25f, {500.0f, 350.0f, 0.05f, {0.2f}, 0.1f}},
      // The snow park's rides: a whirring start and a falling stop, a rising tone per speed step.
      {"Resources/Sound/Clips/P105SnowPark_WheelRun.wav", 0.5f, 0.3f, {220.0f, 440.0f, 0.25f, {0.3f, 0.1f}, 0.1f}},
      {"Resources/Sound/Clips/P105SnowPark_WheelRun_Stop.wav", 0.5f, 0.3f, {440.0f, 200.0f, 0.25f, {0.3f, 0.1f}, 0.1f}},
      {"Resources/Sound/Clips/P105SnowPark_WheelSpeed1.wav", 0.3f, 0.3f, {523.3f, 523.3f, 0.12f, {0.2f}, 0.0f}},
      {"Resources/Sound/Clips/P105SnowPark_WheelSpeed2.wav", 0.3f, 0.3f, {659.3f, 659.3f, 0.12f, {0.2f}, 0.0f}},
      {"Resources/Sound/Clips/P105SnowPark_WheelSpeed3.wav", 0.3f, 0.3f, {784.0f, 784.0f, 0.12f, {0.2f}, 0.0f}},
      {"Resources/Sound/Clips/P105SnowPark_CableRun.wav", 0.5f, 0.3f, {180.0f, 360.0f, 0.25f, {0.2f, 0.2f}, 0.2f}},
      {"Resources/Sound/Clips/P105SnowPark_CableRun_Stop.wav", 0.5f, 0.3f, {360.0f, 160.0f, 0.25f, {0.2f, 0.2f}, 0.2f}},
      {"Resources/Sound/Clips/P105SnowPark_CableStop.wav", 0.25f, 0.3f, {900.0f, 700.0f, 0.08f, {0.3f}, 0.05f}},
      {"Resources/Sound/Clips/P105SnowPark_CableSpeed1.wav", 0.3f, 0.3f, {392.0f, 392.0f, 0.12f, {0.2f, 0.1f}, 0.0f}},
      {"Resources/Sound/Clips/P105SnowPark_CableSpeed2.wav", 0.3f, 0.3f, {493.9f, 493.9f, 0.12f, {0.2f, 0.1f}, 0.0f}},
      {"Resources/Sound/Clips/P105SnowPark_CableSpeed3.wav", 0.3f, 0.3f, {587.3f, 587.3f, 0.12f, {0.2f, 0.1f}, 0.0f}},
      {"Resources/Sound/Clips/P105SnowPark_GrabMachine_Move.wav", 0.3f, 0.25f, {300.0f, 340.0f, 0.2f, {0.2f}, 0.2f}},
      {"Resources/Sound/Clips/P105SnowPark_GrabMachine_Move_Stop.wav", 0.12f, 0.3f, {500.0f, 420.0f, 0.04f, {0.2f}, 0.1f}},
      {"Resources/Sound/Clips/P105SnowPark_GrabMachine_Run.wav", 0.6f, 0.25f, {250.0f, 200.0f, 0.3f, {0.2f}, 0.2f}},
      {"Resources/Sound/Clips/P105SnowPark_GrabMachine_Open.wav", 0.15f, 0.3f, {800.0f, 1000.0f, 0.05f, {0.2f}, 0.0f}},
      {"Resources/Sound/Clips/P105SnowPark_GrabMachine_Get.wav", 0.7f, 0.3f, {784.0f, 1568.0f, 0.25f, {0.0f, 0.35f, 0.0f, 0.15f}, 0.0f}},
      {"Resources/Sound/Clips/P105SnowPark_Camera.wav", 0.18f, 0.35f, {1800.0f, 900.0f, 0.03f, {0.2f}, 0.5f}},
      {"Resources/Sound/Clips/P105SnowPark_SpunRun.wav", 0.6f, 0.2f, {200.0f, 260.0f, 0.3f, {0.2f, 0.1f}, 0.25f}},
      {"Resources/Sound/Clips/P105SnowPark_CandyJar.wav", 0.4f, 0.25f, {1200.0f, 1500.0f, 0.15f, {0.1f}, 0.6f}},
      {"Resources/Sound/Clips/P105SnowPark_CandyJar_Stop.wav", 0.15f, 0.25f, {1500.0f, 1100.0f, 0.05f, {0.1f}, 0.4f}},
      {"Resources/Sound/Clips/P105SnowPark_SwipingCard.wav", 0.25f, 0.3f, {600.0f, 1800.0f, 0.08f, {0.1f}, 0.5f}},
      {"Resources/Sound/Clips/P105SnowPark_Bubble_Get.wav", 0.35f, 0.3f, {660.0f, 1320.0f, 0.12f, {0.0f, 0.3f}, 0.0f}},
      {"Resources/Sound/Clips/P102Ice_Change.wav", 0.2f, 0.3f, {880.0f, 1100.0f, 0.06f, {0.2f}, 0.0f}},
      {"Resources/Sound/Clips/P105SnowPark_FlyingcRun.wav", 0.5f, 0.3f, {260.0f, 520.0f, 0.25f, {0.3f, 0.15f}, 0.1f}},
      {"Resources/Sound/Clips/P105SnowPark_FlyingcRun_01.wav", 0.3f, 0.3f, {587.3f, 587.3f, 0.12f, {0.2f, 0.2f}, 0.0f}},
      {"Resources/Sound/Clips/P105SnowPark_FlyingcRun_02.wav", 0.3f, 0.3f, {740.0f, 740.0f, 0.12f, {0.2f, 0.2f}, 0.0f}},
      {"Resources/Sound/Clips/P105SnowPark_FlyingcRun_03.wav", 0.3f, 0.3f, {880.0f, 880.0f, 0.12f, {0.2f, 0.2f}, 0.0f}},
      {"Resources/Sound/Clips/P105SnowPark_FlyingcRun_Stop.wav", 0.5f, 0.3f, {520.0f, 220.0f, 0.25f, {0.3f, 0.15f}, 0.1f}},
      // Skis hissing over the snow.
      {"Resources/Sound/Clips/P105SnowPark_Skiing.wav", 0.8f, 0.2f, {1800.0f, 1500.0f, 0.5f, {0.0f}, 0.9f}},
      // The horse stable: the tree door creaking open and knocking shut, a horse's dropping landing
      // softly, and a little fanfare on the podium.
      {"Resources/Sound/Clips/P106Horse_DoorOpen.wav", 0.5f, 0.25f, {260.0f, 520.0f, 0.3f, {0.3f, 0.2f}, 0.3f}},
      {"Resources/Sound/Clips/P106Horse_DoorClose.wav", 0.25f, 0.4f, {160.0f, 90.0f, 0.07f, {0.3f, 0.1f}, 0.3f}},
      {"Resources/Sound/Clips/P106Horse_UseToilet.wav", 0.3f, 0.3f, {240.0f, 120.0f, 0.1f, {0.2f}, 0.4f}},
      {"Resources/Sound/Clips/P106Horse_Celebrate.wav", 1.2f, 0.25f, kBell,
       {{72, 0, 1}, {76, 1, 1}, {79, 2, 1}, {84, 3, 3}}, 0.18f},
      // The party: the grill's sizzle, a drink pouring and its last drops, the stand's switch
      // chime, the chocolate's soft plop, the cannon's bang and its fizzling misfire, the ball's
      // whistle up, the firework's crackle, the dolphin's splash and the rocking toy's creak.
      {"Resources/Sound/Clips/Common_Barbecue.wav", 0.8f, 0.2f, {3000.0f, 2600.0f, 0.6f, {0.0f}, 0.9f}},
      {"Resources/Sound/Clips/P005Party_pour.wav", 1.6f, 0.2f, {500.0f, 900.0f, 1.2f, {0.1f}, 0.6f}},
      {"Resources/Sound/Clips/P005Party_pour_Stop.wav", 0.3f, 0.3f, {900.0f, 1200.0f, 0.08f, {0.2f}, 0.2f}},
      {"Resources/Sound/Clips/P007Magic_change.wav", 0.4f, 0.3f, {880.0f, 1320.0f, 0.15f, {0.0f, 0.3f}, 0.05f}},
      {"Resources/Sound/Clips/P005Party_chocolate.wav", 0.3f, 0.35f, {260.0f, 180.0f, 0.12f, {0.3f}, 0.2f}},
      {"Resources/Sound/Clips/P005Party_cannon_success.wav", 0.4f, 0.45f, {140.0f, 60.0f, 0.15f, {0.3f}, 0.5f}},
      {"Resources/Sound/Clips/P005Party_cannon_fail.wav", 0.5f, 0.3f, {300.0f, 120.0f, 0.25f, {0.2f}, 0.6f}},
      {"Resources/Sound/Clips/P005Party_cannonball.wav", 0.6f, 0.25f, {600.0f, 1800.0f, 0.4f, {0.1f}, 0.1f}},
      {"Resources/Sound/Clips/P005Party_firework.wav", 1.0f, 0.3f, {1200.0f, 500.0f, 0.5f, {0.2f}, 0.8f}},
      {"Resources/Sound/Clips/P005Party_dive_dolphin.wav", 0.6f, 0.3f, {500.0f, 200.0f, 0.3f, {0.1f}, 0.7f}},
      {"Resources/Sound/Clips/P005Party_rock.wav", 0.35f, 0.3f, {220.0f, 260.0f, 0.15f, {0.3f, 0.2f}, 0.3f}},
      // The pet-care corner: bubbles rising as something lively falls into the tank, a plain splash
      // for anything else, the shovel's scrape, the shaker's rattle and the fountain's murmur.
      {"Resources/Sound/Clips/P006PetRoom_bubble.wav", 0.4f, 0.3f, {500.0f, 1200.0f, 0.12f, {0.2f}, 0.1f},
       {{72, 0, 0.5f}, {76, 1, 0.5f}, {79, 2, 0.5f}}, 0.1f},
      {"Resources/Sound/Clips/Common_FallInto_Water.wav", 0.35f, 0.3f, {420.0f, 200.0f, 0.12f, {0.2f}, 0.6f}},
      {"Resources/Sound/Clips/P006PetRoom_clear_shit.wav", 0.25f, 0.3f, {300.0f, 180.0f, 0.08f, {0.2f}, 0.7f}},
      {"Resources/Sound/Clips/P006PetRoom_shaker.wav", 0.5f, 0.25f, {200.0f, 220.0f, 0.05f, {0.3f}, 0.5f},
       {{55, 0, 0.5f}, {57, 1, 0.5f}, {55, 2, 0.5f}, {57, 3, 0.5f}}, 0.1f},
      {"Resources/Sound/Clips/P004Garden_sculpture.wav", 0.8f, 0.2f, {900.0f, 700.0f, 0.4f, {0.1f}, 0.8f}},
      {"Resources/Sound/Clips/P004Garden_sculpture_Stop.wav", 0.2f, 0.2f, {600.0f, 300.0f, 0.06f, {0.1f}, 0.5f}},
      // The market's elevator: the doors sliding shut and open with a soft rumble, and the car's hum
      // rising as it rides between the floors with a chime at the end.
      {"Resources/Sound/Clips/P151Market_CloseElevator.wav", 0.45f, 0.25f, {320.0f, 200.0f, 0.3f, {0.3f, 0.1f}, 0.35f}},
      {"Resources/Sound/Clips/P151Market_OpenElevator.wav", 0.45f, 0.25f, {200.0f, 320.0f, 0.3f, {0.3f, 0.1f}, 0.35f}},
      {"Resources/Sound/Clips/P151Market_Elevator.wav", 0.6f, 0.3f, {660.0f, 880.0f, 0.4f, {0.0f, 0.3f, 0.0f, 0.2f}, 0.05f}},
      // The prize wheel: its ratchet clicking as it spins down, a bright fanfare for the first three
      // prizes and a chime for the fourth and fifth.
      {"Resources/Sound/Clips/P151Market_Wheel.wav", 2.6f, 0.2f, {1800.0f, 900.0f, 0.02f, {0.0f, 0.1f}, 0.5f},
       {{96, 0, 0.2f}, {96, 1, 0.2f}, {96, 2, 0.2f}, {96, 3, 0.3f}, {96, 4, 0.4f}, {96, 5, 0.6f}, {96, 7, 0.8f}}, 0.25f},
      {"Resources/Sound/Clips/P151Market_WheelOne.wav", 1.0f, 0.25f, kBell, {{72, 0, 1}, {76, 1, 1}, {79, 2, 1}, {84, 3, 2}}, 0.16f},
      {"Resources/Sound/Clips/P151Market_WheelReward.wav", 0.6f, 0.25f, kBell, {{79, 0, 1}, {84, 1, 2}}, 0.2f},
      // The microwave's low hum while it works and its bell when it is done.
      {"Resources/Sound/Clips/P151Market_MicrowaveWork.wav", 1.4f, 0.2f, {110.0f, 110.0f, 1.2f, {0.4f, 0.2f}, 0.1f}},
      {"Resources/Sound/Clips/P151Market_MicrowaveDone.wav", 0.8f, 0.25f, kBell, {{88, 0, 2}}, 0.2f},
      // The rest of the farm: a mushroom's soft thud, the pot's boiling, fire and flare, its done
      // chime, the scarecrow's rustle and the pencil's scratch.
      {"Resources/Sound/Clips/P103Planting_MushroomFall.wav", 0.2f, 0.3f, {220.0f, 140.0f, 0.08f, {0.2f}, 0.3f}},
      {"Resources/Sound/Clips/P103Planting_Boiling.wav", 0.8f, 0.15f, {300.0f, 340.0f, 0.5f, {0.3f}, 0.6f}},
      {"Resources/Sound/Clips/P103Planting_Boiling_Stop.wav", 0.1f, 0.15f, {340.0f, 300.0f, 0.04f, {0.2f}, 0.4f}},
      {"Resources/Sound/Clips/P103Planting_Fire.wav", 0.8f, 0.15f, {120.0f, 150.0f, 0.5f, {0.2f}, 0.8f}},
      {"Resources/Sound/Clips/P103Planting_Fire_Stop.wav", 0.1f, 0.15f, {150.0f, 120.0f, 0.04f, {0.2f}, 0.6f}},
      {"Resources/Sound/Clips/P103Planting_FireBig.wav", 0.5f, 0.3f, {100.0f, 260.0f, 0.3f, {0.3f}, 0.8f}},
      {"Resources/Sound/Clips/P103Planting_PotDone.wav", 0.4f, 0.3f, {784.0f, 1047.0f, 0.2f, {0.0f, 0.3f}, 0.0f}},
      {"Resources/Sound/Clips/P103Planting_StrawmanShake.wav", 0.4f, 0.25f, {1800.0f, 1400.0f, 0.3f, {0.0f}, 0.85f}},
      {"Resources/Sound/Clips/P103Planting_Pencil.wav", 0.1f, 0.15f, {2600.0f, 2400.0f, 0.05f, {0.0f}, 0.9f}},
      // The things that swing and ride: a whoosh down the slide and a soft bump at its end, and the
      // trampoline's springy boing.
      {"Resources/Sound/Clips/P106Horse_Slide.wav", 0.9f, 0.2f, {900.0f, 300.0f, 0.5f, {0.1f}, 0.6f}},
      {"Resources/Sound/Clips/P106Horse_Slide_Stop.wav", 0.2f, 0.35f, {180.0f, 110.0f, 0.08f, {0.2f}, 0.3f}},
      {"Resources/Sound/Clips/P006PetRoom_jump.wav", 0.35f, 0.3f, {220.0f, 660.0f, 0.2f, {0.3f, 0.2f}, 0.0f}},
      // The market's wash basin: a bath bomb fizzing away, the faucet running and a splash.
      {"Resources/Sound/Clips/P151Market_BathBomb.wav", 1.2f, 0.2f, {2400.0f, 1600.0f, 1.0f, {0.1f}, 0.9f}},
      {"Resources/Sound/Clips/P151Market_Faucet.wav", 0.9f, 0.2f, {700.0f, 600.0f, 0.8f, {0.2f}, 0.85f}},
      {"Resources/Sound/Clips/P151Market_FallInto_Water.wav", 0.35f, 0.3f, {460.0f, 220.0f, 0.12f, {0.2f}, 0.6f}},
      // The farm's fishing rod: the line whizzing out, the bite's nibbling, the pull up (a big catch
      // lower and longer, an empty hook a dull plop), a happy or a dull note on landing the catch.
      {"Resources/Sound/Clips/P103Planting_FishingThrow.wav", 0.45f, 0.25f, {1500.0f, 500.0f, 0.3f, {0.1f}, 0.7f}},
      {"Resources/Sound/Clips/P103Planting_Hint.wav", 0.5f, 0.25f, {520.0f, 600.0f, 0.1f, {0.3f}, 0.3f}},
      {"Resources/Sound/Clips/P103Planting_Hint_Stop.wav", 0.1f, 0.15f, {600.0f, 500.0f, 0.04f, {0.2f}, 0.2f}},
      {"Resources/Sound/Clips/P103Planting_FishingUp_Big.wav", 0.7f, 0.3f, {300.0f, 700.0f, 0.4f, {0.3f, 0.1f}, 0.5f}},
      {"Resources/Sound/Clips/P103Planting_FishingUp_Hooked.wav", 0.45f, 0.3f, {400.0f, 900.0f, 0.25f, {0.3f}, 0.45f}},
      {"Resources/Sound/Clips/P103Planting_FishingUp_Empty.wav", 0.3f, 0.3f, {300.0f, 180.0f, 0.1f, {0.2f}, 0.5f}},
      {"Resources/Sound/Clips/P103Planting_FishingNice.wav", 0.5f, 0.3f, {784.0f, 1175.0f, 0.25f, {0.0f, 0.3f}, 0.0f}},
      {"Resources/Sound/Clips/P103Planting_FishingBad.wav", 0.4f, 0.3f, {330.0f, 220.0f, 0.2f, {0.3f}, 0.1f}},
      // The fish tank's bubbles.
      {"Resources/Sound/Clips/P103Planting_Bubble.wav", 0.4f, 0.25f, {600.0f, 1400.0f, 0.12f, {0.2f}, 0.3f}},
      // The flower pot's soft thud of soil and the vase's glassy ring.
      {"Resources/Sound/Clips/P103Planting_FlowerPot.wav", 0.3f, 0.3f, {220.0f, 160.0f, 0.1f, {0.2f}, 0.6f}},
      {"Resources/Sound/Clips/P103Planting_FlowerVase.wav", 0.6f, 0.25f, {1320.0f, 1320.0f, 0.3f, {0.0f, 0.4f}, 0.0f}},
      // The gophers: a pop out of the hole, a bonk on the head, a wobbly dizzy whistle and a slip
      // back down.
      {"Resources/Sound/Clips/P103Planting_MoleAppear.wav", 0.25f, 0.3f, {300.0f, 800.0f, 0.1f, {0.2f}, 0.2f}},
      {"Resources/Sound/Clips/P103Planting_MoleHit.wav", 0.2f, 0.35f, {500.0f, 200.0f, 0.06f, {0.4f}, 0.5f}},
      {"Resources/Sound/Clips/P103Planting_MoleDizzy.wav", 0.9f, 0.2f, {1200.0f, 900.0f, 0.5f, {0.0f, 0.2f}, 0.0f}},
      {"Resources/Sound/Clips/P103Planting_MoleVanish.wav", 0.3f, 0.3f, {700.0f, 250.0f, 0.12f, {0.2f}, 0.2f}},
      // The market's packing table: the paper's rustle as a gift is wrapped, a bright two-note finish,
      // and the pop of a bag opened.
      {"Resources/Sound/Clips/P151Market_Gift.wav", 0.5f, 0.2f, {3200.0f, 2600.0f, 0.4f, {0.1f, 0.3f}, 0.95f}},
      {"Resources/Sound/Clips/P151Market_Finish.wav", 0.5f, 0.25f, kBell, {{84, 0, 1}, {88, 1, 2}}, 0.15f},
      {"Resources/Sound/Clips/Common_Pop.wav", 0.15f, 0.3f, {500.0f, 900.0f, 0.06f, {0.0f}, 0.3f}},
      // The checkout gate's warning: three quick high beeps.
      {"Resources/Sound/Clips/P151Market_ScannerWarn.wav", 0.9f, 0.25f, {1400.0f, 1400.0f, 0.1f, {0.0f, 0.1f}, 0.0f},
       {{88, 0, 0.5f}, {88, 1, 0.5f}, {88, 2, 0.5f}}, 0.3f},
      // A plastic bag pulled out of its box: a short crinkle.
      {"Resources/Sound/Clips/P151Market_PlasticBag.wav", 0.3f, 0.2f, {3600.0f, 3000.0f, 0.2f, {0.05f, 0.2f}, 0.95f}},
      // The cloth workshop: yarn rubbing the board, the tufting gun's whirr and its stop, a glue
      // squeeze and the bright chime of a finished rug.
      {"Resources/Sound/Clips/P103Planting_Write.wav", 0.12f, 0.12f, {1400.0f, 1200.0f, 0.06f, {0.0f}, 0.85f}},
      {"Resources/Sound/Clips/P152Cloth_GunTuft.wav", 0.6f, 0.18f, {180.0f, 190.0f, 0.5f, {0.3f, 0.2f}, 0.45f}},
      {"Resources/Sound/Clips/P152Cloth_GunTuft_Stop.wav", 0.12f, 0.18f, {190.0f, 120.0f, 0.05f, {0.2f}, 0.3f}},
      {"Resources/Sound/Clips/P152Cloth_Glue.wav", 0.3f, 0.25f, {500.0f, 260.0f, 0.15f, {0.2f}, 0.5f}},
      {"Resources/Sound/Clips/P152Cloth_Finish.wav", 0.6f, 0.3f, {784.0f, 1568.0f, 0.3f, {0.0f, 0.35f, 0.0f, 0.2f}, 0.0f}},
      // The sewing machine's rattle and the chime of a gift it made.
      {"Resources/Sound/Clips/P152Cloth_Sew.wav", 1.2f, 0.18f, {520.0f, 560.0f, 0.05f, {0.3f, 0.0f, 0.3f}, 0.5f}},
      // The party stage: its two tunes (a bouncy walk in G, a skipping one in D), the cheer when
      // the first dancer comes and its fading when the last one goes; the band's instruments join
      // with a phrase of their own (cello low and long, guitar plucked) and leave with one note.
      {"Resources/Sound/Clips/P005Party_music01.wav", 3.2f, 0.22f, kMusicBox,
       {{67, 0, 1}, {71, 1, 1}, {74, 2, 1}, {71, 3, 1}, {72, 4, 1}, {76, 5, 1}, {74, 6, 2},
        {43, 0, 2, 0.45f}, {50, 2, 2, 0.45f}, {48, 4, 2, 0.45f}, {50, 6, 2, 0.45f}},
       0.4f, Kind::Music},
      {"Resources/Sound/Clips/P005Party_music02.wav", 2.4f, 0.22f, kBell,
       {{74, 0, 1}, {78, 1, 1}, {81, 2, 1}, {78, 3, 1}, {79, 4, 1}, {76, 5, 1}, {74, 6, 2},
        {50, 0, 4, 0.45f}, {45, 4, 4, 0.45f}},
       0.3f, Kind::Music},
      {"Resources/Sound/Clips/P005Party_cheer.wav", 0.9f, 0.25f, {600.0f, 900.0f, 0.6f, {0.2f}, 0.7f}},
      {"Resources/Sound/Clips/P005Party_cheer_Stop.wav", 0.5f, 0.2f, {700.0f, 400.0f, 0.3f, {0.2f}, 0.6f}},
      {"Resources/Sound/Clips/P005Party_cello.wav", 0.1f, 0.05f, {98.0f, 98.0f, 0.05f, {0.3f}, 0.0f}},
      {"Resources/Sound/Clips/P005Party_guitar.wav", 0.1f, 0.05f, {196.0f, 196.0f, 0.05f, {0.3f}, 0.0f}},
      {"Resources/Sound/Clips/P005Party_cello_UnMute.wav", 1.6f, 0.3f, {130.8f, 130.8f, 0.5f, {0.4f, 0.2f}, 0.0f},
       {{48, 0, 2}, {52, 2, 2}, {55, 4, 4}}, 0.2f},
      {"Resources/Sound/Clips/P005Party_cello_Mute.wav", 0.4f, 0.25f, {130.8f, 98.0f, 0.3f, {0.4f}, 0.0f}},
      {"Resources/Sound/Clips/P005Party_guitar_UnMute.wav", 1.0f, 0.3f, {196.0f, 196.0f, 0.2f, {0.3f, 0.1f}, 0.0f},
       {{55, 0, 1}, {59, 1, 1}, {62, 2, 1}, {67, 3, 2}}, 0.2f},
      {"Resources/Sound/Clips/P005Party_guitar_Mute.wav", 0.3f, 0.25f, {196.0f, 147.0f, 0.2f, {0.3f}, 0.0f}},
      // The garden: the instant camera's click, the seagull's call and the thud of its ball.
      {"Resources/Sound/Clips/P004Garden_Camera.wav", 0.2f, 0.35f, {2200.0f, 1100.0f, 0.04f, {0.2f}, 0.55f}},
      {"Resources/Sound/Clips/P004Garden_Seagull.wav", 0.45f, 0.3f, {1300.0f, 900.0f, 0.25f, {0.4f, 0.25f}, 0.15f}},
      {"Resources/Sound/Clips/P004Garden_Ball.wav", 0.25f, 0.35f, {240.0f, 140.0f, 0.1f, {0.2f}, 0.3f}},
      // The garden's drink machine: its door shutting, its humming run, the chime of a drink and
      // the low buzz of a failed mix.
      {"Resources/Sound/Clips/P104Sweets_DrinkMachine_Close.wav", 0.2f, 0.35f, {320.0f, 200.0f, 0.08f, {0.2f}, 0.4f}},
      {"Resources/Sound/Clips/P004Garden_DrinkRun.wav", 0.8f, 0.2f, {180.0f, 220.0f, 0.7f, {0.3f, 0.2f}, 0.3f}},
      {"Resources/Sound/Clips/P004Garden_DrinkSuccess.wav", 0.5f, 0.3f, {1320.0f, 1760.0f, 0.3f, {0.0f, 0.3f}, 0.0f}},
      {"Resources/Sound/Clips/P004Garden_DrinkFail.wav", 0.45f, 0.3f, {220.0f, 160.0f, 0.3f, {0.4f}, 0.2f}},
      // The garden's grill: food sizzling on it, a hiss of noise.
      {"Resources/Sound/Clips/P004Garden_Sizzle.wav", 0.6f, 0.2f, {500.0f, 420.0f, 0.4f, {0.2f}, 0.9f}},
      // The magic room's skin-colour pot: a rising shimmer when a mix makes a tube, a fizzle when
      // something else jumps in, and the flutter of an ugly potion.
      {"Resources/Sound/Clips/P007Magic_ColorSuccess.wav", 0.6f, 0.3f, {660.0f, 1980.0f, 0.3f, {0.0f, 0.3f, 0.0f, 0.1f}, 0.05f}},
      {"Resources/Sound/Clips/P007Magic_ColorFail.wav", 0.4f, 0.3f, {300.0f, 150.0f, 0.2f, {0.3f}, 0.6f}},
      {"Resources/Sound/Clips/P007Magic_fly.wav", 0.35f, 0.25f, {900.0f, 500.0f, 0.15f, {0.3f, 0.2f}, 0.3f}},
      // The hair machine: a soft whirr as it comes down over a doll, a shorter one over an empty seat.
      {"Resources/Sound/Clips/P102Ice_Hair.wav", 1.2f, 0.25f, {330.0f, 440.0f, 0.6f, {0.3f, 0.15f}, 0.3f}},
      {"Resources/Sound/Clips/P102Ice_Hair_02.wav", 0.6f, 0.22f, {300.0f, 360.0f, 0.3f, {0.3f}, 0.3f}},
      // The machine's arrow buttons: a small click.
      {"Resources/Sound/Clips/Common_Button.wav", 0.12f, 0.3f, {1200.0f, 900.0f, 0.04f, {0.2f}, 0.1f}},
      // The hair cart and the salon's trolley rolling, and stopping with a bump; the trolley's
      // knock at the end of its rail.
      {"Resources/Sound/Clips/P003BedRoom_move_cart.wav", 0.8f, 0.2f, {110.0f, 120.0f, 0.8f, {0.2f}, 0.7f}},
      {"Resources/Sound/Clips/P003BedRoom_move_cart_Stop.wav", 0.15f, 0.25f, {160.0f, 90.0f, 0.05f, {0.2f}, 0.3f}},
      {"Resources/Sound/Clips/P154Hair_Trolley_Limit.wav", 0.2f, 0.3f, {240.0f, 180.0f, 0.06f, {0.3f, 0.1f}, 0.2f}},
      // The gift shop: a sheet taken from the rack, a present packed, the sparkle of its paper, the
      // ball pool's rustle, the post box's door and its pigeon, the balloon pump and the cup's lid.
      {"Resources/Sound/Clips/P151Market_GetPlastic.wav", 0.2f, 0.3f, {900.0f, 600.0f, 0.1f, {0.2f}, 0.6f}},
      {"Resources/Sound/Clips/P153Gift_PackBox.wav", 0.35f, 0.35f, {300.0f, 180.0f, 0.15f, {0.3f}, 0.5f}},
      {"Resources/Sound/Clips/Particle_MakeUp.wav", 0.6f, 0.3f, {1046.0f, 2093.0f, 0.3f, {0.0f, 0.3f}, 0.0f}},
      {"Resources/Sound/Clips/P153Gift_SeaBall.wav", 0.6f, 0.3f, {500.0f, 300.0f, 0.5f, {0.2f}, 0.7f}},
      {"Resources/Sound/Clips/P153Gift_LetterBox_Open.wav", 0.25f, 0.3f, {400.0f, 600.0f, 0.1f, {0.3f}, 0.3f}},
      {"Resources/Sound/Clips/P153Gift_LetterBox_Close.wav", 0.25f, 0.3f, {500.0f, 300.0f, 0.1f, {0.3f}, 0.3f}},
      {"Resources/Sound/Clips/P102Ice_Mew.wav", 0.3f, 0.3f, {700.0f, 1100.0f, 0.2f, {0.3f, 0.1f}, 0.1f}},
      {"Resources/Sound/Clips/P153Gift_PigeonRace.wav", 0.5f, 0.3f, {1200.0f, 800.0f, 0.3f, {0.3f, 0.2f}, 0.3f}},
      {"Resources/Sound/Clips/P153Gift_InflateBalloon.wav", 0.5f, 0.25f, {200.0f, 500.0f, 0.4f, {0.2f}, 0.6f}},
      {"Resources/Sound/Clips/P153Gift_Finish.wav", 0.5f, 0.3f, {784.0f, 1568.0f, 0.3f, {0.0f, 0.35f}, 0.0f}},
      {"Resources/Sound/Clips/P153Gift_CupClose.wav", 0.15f, 0.35f, {600.0f, 400.0f, 0.05f, {0.2f}, 0.4f}},
      // The magic room: the telescope's meteor swishing down the sky and its fading, the special
      // pen's scribble and the wiping, and an elf's flight up.
      {"Resources/Sound/Clips/P007Magic_meteor.wav", 1.2f, 0.2f, {2600.0f, 900.0f, 0.9f, {0.0f, 0.3f}, 0.5f}},
      {"Resources/Sound/Clips/P007Magic_meteor_Stop.wav", 0.4f, 0.15f, {1200.0f, 1500.0f, 0.3f, {0.0f}, 0.2f}},
      {"Resources/Sound/Clips/P007Magic_write.wav", 0.5f, 0.2f, {3200.0f, 2800.0f, 0.4f, {0.1f}, 0.9f}},
      {"Resources/Sound/Clips/P007Magic_erase.wav", 0.5f, 0.2f, {1800.0f, 1500.0f, 0.4f, {0.1f}, 0.95f}},
      {"Resources/Sound/Clips/P007Magic_write_Stop.wav", 0.15f, 0.15f, {2400.0f, 2000.0f, 0.05f, {0.1f}, 0.5f}},
      {"Resources/Sound/Clips/P007Magic_ElfFly.wav", 0.8f, 0.2f, {700.0f, 1600.0f, 0.6f, {0.0f, 0.2f}, 0.1f}},
      {"Resources/Sound/Clips/P007Magic_ElfFly_Stop.wav", 0.2f, 0.2f, {1600.0f, 1800.0f, 0.1f, {0.0f}, 0.0f}},
      // The bedroom's wall clock starts again: two quick ticks and a little bell.
      {"Resources/Sound/Clips/P003BedRoom_clock.wav", 0.6f, 0.3f, {1760.0f, 1760.0f, 0.12f, {0.0f, 0.3f, 0.0f, 0.1f}, 0.1f}},
      // A tissue slides into its box: a soft falling rustle.
      {"Resources/Sound/Clips/P003BedRoom_tissueIn.wav", 0.25f, 0.2f, {900.0f, 500.0f, 0.12f, {0.1f}, 0.85f}},
      // A tissue is pulled out of its box: a soft rising rustle.
      {"Resources/Sound/Clips/P003BedRoom_tissueOut.wav", 0.25f, 0.2f, {500.0f, 1000.0f, 0.12f, {0.1f}, 0.85f}},
      // The rocking horse creaks to and fro.
      {"Resources/Sound/Clips/P003BedRoom_horse.wav", 1.2f, 0.25f, {220.0f, 180.0f, 0.5f, {0.3f, 0.1f}, 0.35f}},
      // The gift shop's jack-in-the-box: the boing of its bear springing out.
      {"Resources/Sound/Clips/P153Gift_SpineToy.wav", 0.5f, 0.3f, {220.0f, 660.0f, 0.25f, {0.3f, 0.1f}, 0.05f}},
      // The salon's hair work: the scissors' snip, the dryer's whoosh, the styler's hum, the towel's
      // soft rub, and the shampoo chair's running tap and its last drip.
      {"Resources/Sound/Clips/P154Hair_Scissors.wav", 0.3f, 0.3f, {2600.0f, 2200.0f, 0.03f, {0.3f}, 0.5f},
       {{93, 0, 1}, {96, 2, 1}}, 0.1f},
      {"Resources/Sound/Clips/P154Hair_Dryer.wav", 0.8f, 0.18f, {180.0f, 200.0f, 0.7f, {0.2f, 0.1f}, 0.9f}},
      {"Resources/Sound/Clips/P154Hair_Styler.wav", 0.6f, 0.2f, {260.0f, 300.0f, 0.5f, {0.4f, 0.2f}, 0.2f}},
      {"Resources/Sound/Clips/P154Hair_Towel.wav", 0.4f, 0.2f, {400.0f, 300.0f, 0.3f, {0.1f}, 0.95f}},
      {"Resources/Sound/Clips/P154Hair_Water.wav", 1.2f, 0.2f, {900.0f, 800.0f, 1.0f, {0.1f}, 0.95f}},
      {"Resources/Sound/Clips/P154Hair_Water_Stop.wav", 0.25f, 0.25f, {1400.0f, 700.0f, 0.08f, {0.2f}, 0.1f}},
      // The salon's photo booth: a picture sliding in, the frame's cord pulled down and let up, the
      // camera's click and whirr, and the buzz of a sticker too many.
      {"Resources/Sound/Clips/P154Hair_ContextSwitch.wav", 0.18f, 0.3f, {700.0f, 1100.0f, 0.08f, {0.2f}, 0.3f}},
      {"Resources/Sound/Clips/P154Hair_FrameDown.wav", 0.25f, 0.3f, {600.0f, 300.0f, 0.1f, {0.3f}, 0.2f}},
      {"Resources/Sound/Clips/P154Hair_FrameUp.wav", 0.25f, 0.3f, {300.0f, 650.0f, 0.1f, {0.3f}, 0.2f}},
      {"Resources/Sound/Clips/P154Hair_CameraPhotography.wav", 0.45f, 0.35f, {2400.0f, 1200.0f, 0.06f, {0.1f}, 0.8f}},
      {"Resources/Sound/Clips/P154Hair_Wrong.wav", 0.3f, 0.3f, {180.0f, 160.0f, 0.2f, {0.5f, 0.3f}, 0.1f}},
      // The dog's shower head pulled out on its hose and sliding home, and the dog's droppings.
      {"Resources/Sound/Clips/P154Hair_ShowerOut.wav", 0.35f, 0.25f, {400.0f, 800.0f, 0.2f, {0.2f}, 0.5f}},
      {"Resources/Sound/Clips/P154Hair_ShowerIn.wav", 0.25f, 0.25f, {800.0f, 400.0f, 0.12f, {0.2f}, 0.5f}},
      {"Resources/Sound/Clips/P154Hair_DogPoop.wav", 0.3f, 0.3f, {220.0f, 110.0f, 0.1f, {0.3f}, 0.4f}},
  };
  return sounds;
}

namespace {

// One tone sounding in a stretch of the sound: from its first sample for `count` samples, gliding
// from startHz by the factor `glide` under its own envelope.
struct Voice {
  int first = 0;
  int count = 0;
  double startHz = 440.0;
  double glide = 1.0;
  double loudness = 1.0;
};

std::vector<Voice> VoicesOf(const ContentSounds::Sound& sound, int count) {
  const float glide = sound.tone.endHz / sound.tone.startHz;
  if (sound.notes.empty()) return {{0, count, sound.tone.startHz, glide, 1.0}};
  std::vector<Voice> voices;
  for (const ContentSounds::Note& note : sound.notes) {
    Voice voice;
    voice.first = static_cast<int>(std::lround(note.beat * sound.beatSeconds * ContentSounds::kSampleRate));
    voice.count = std::min(static_cast<int>(std::lround(note.beats * sound.beatSeconds * ContentSounds::kSampleRate)),
                           count - voice.first);
    voice.startHz = 440.0 * std::pow(2.0, (note.key - 69) / 12.0);
    voice.glide = glide;
    voice.loudness = note.loudness;
    if (voice.count > 0) voices.push_back(voice);
  }
  return voices;
}

// Adds one voice in the tone's colour into the mix.
void AddVoice(const ContentSounds::Tone& tone, const Voice& voice, std::vector<double>& mix) {
  const double dt = 1.0 / ContentSounds::kSampleRate;
  const int count = voice.count;
  double phase = 0.0;  // in cycles of the fundamental
  uint32_t noiseState = 0x2545F491u;
  double noiseLow = 0.0;
  for (int i = 0; i < count; ++i) {
    const double t = i * dt;
    const double along = count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
    // The pitch glides exponentially, as the ear hears a steady slide.
    const double hz = voice.startHz * std::pow(voice.glide, along);
    phase += hz * dt;
    double value = std::sin(2.0 * std::numbers::pi * phase);
    for (size_t k = 0; k < tone.overtones.size(); ++k)
      value += tone.overtones[k] * std::sin(2.0 * std::numbers::pi * phase * static_cast<double>(k + 2));
    if (tone.noise > 0.0f) {
      // A fixed noise sequence (xorshift), smoothed into a soft rumble.
      noiseState ^= noiseState << 13;
      noiseState ^= noiseState >> 17;
      noiseState ^= noiseState << 5;
      const double white = static_cast<double>(noiseState) / 4294967295.0 * 2.0 - 1.0;
      noiseLow += (white - noiseLow) * 0.08;
      value += tone.noise * noiseLow * 4.0;
    }
    const double attack = t < kAttackSeconds ? t / kAttackSeconds : 1.0;
    // The last tenth fades to silence so that no tone ends with a click, and a tune that ends
    // with its last note runs on seamlessly into its start when it loops.
    const double tail = along > 0.9 ? (1.0 - along) / 0.1 : 1.0;
    const double envelope = attack * tail * std::exp(-t / tone.decaySeconds);
    mix[static_cast<size_t>(voice.first + i)] += value * envelope * voice.loudness;
  }
}

}  // namespace

std::vector<float> ContentSounds::Synthesise(const Sound& sound) {
  const int count = std::max(0, static_cast<int>(std::lround(sound.seconds * kSampleRate)));
  std::vector<double> mix(static_cast<size_t>(count), 0.0);
  for (const Voice& voice : VoicesOf(sound, count)) AddVoice(sound.tone, voice, mix);
  std::vector<float> samples(mix.size());
  float peak = 0.0f;
  for (size_t i = 0; i < mix.size(); ++i) {
    samples[i] = static_cast<float>(mix[i]);
    peak = std::max(peak, std::abs(samples[i]));
  }
  if (peak > 0.0f)
    for (float& s : samples) s *= sound.volume / peak;
  return samples;
}

std::string ContentSounds::Encode(const Sound& sound) {
  return engine::WavWriter::Encode(Synthesise(sound), 1, kSampleRate);
}

std::vector<ContentSounds::Document> ContentSounds::Documents() {
  using namespace QVLibraryUnitySound;
  std::vector<Document> documents;
  QVSoundResources resources;
  resources.mTreeAsset = std::make_shared<TreeAsset>();
  auto& rows = resources.mTreeAsset->treeElements;
  auto events = std::make_shared<EventListAsset>();
  events->Init();
  int id = 10;
  int eventId = 1;
  auto addRow = [&rows](const std::string& name, int depth, int rowId, ContainerType type) {
    auto element = std::make_shared<ContainerTreeElement>(name, depth, rowId, type);
    element->audioTreeType = AudioTreeType::Containers;
    rows.push_back(element);
  };
  auto addContainer = [&documents](const std::string& name, const ContainerBase& container) {
    documents.push_back({InResources(ContainerFolder() + name + ".asset"), Text(container.WriteJson())});
  };
  auto addEvent = [&](const std::string& name, SubSoundEvent action) {
    SoundEvent event;
    event.elementList.push_back(std::make_shared<SubSoundEvent>(std::move(action)));
    documents.push_back({InResources(EventFolder() + name + ".asset"), Text(event.WriteJson())});
    events->soundEventList.push_back(
        std::make_shared<EventElement>(nullptr, SoundEventType::SoundEvent, name, 0, eventId++));
  };
  auto target = [](ExecuteSoundType type, int targetId, const std::string& name, ContainerType containerType) {
    SubSoundEvent action;
    action.executeSoundType = type;
    action.referenceContainerBox.referenceID = targetId;
    action.referenceContainerBox.referenceName = name;
    action.referenceContainerBox.containerType = containerType;
    return action;
  };
  // A container that plays the sound's clip, found by the clip's path below the packaged resources.
  auto withClip = [](SoundSfxContainer& container, const Sound& sound) {
    container.AddEmptyAudioClip();
    container.mReferenceAudioClipBox.clipInfoList.back().nameStr = SoundName(sound);
    container.mReferenceAudioClipBox.clipInfoList.back().audioClipFullPath =
        sound.contentPath.substr(std::string("Resources/").size());
  };

  // The tree: the effects below the root, then the mixer container "Music" with the music below
  // it, so that one stop of "Music" ends whichever tune plays.
  addRow(TreeAsset::kRootName, 0, 1, ContainerType::Root);
  std::map<std::string, int> ids;
  for (const Sound& sound : All()) {
    if (sound.kind != Kind::Effect) continue;
    SoundSfxContainer container;
    container.Init(ContainerType::SoundSFX);
    withClip(container, sound);
    addContainer(SoundName(sound), container);
    addRow(SoundName(sound), 1, id, ContainerType::SoundSFX);
    ids[SoundName(sound)] = id++;
  }
  const std::string music = "Music";
  const int musicId = id++;
  MixerContainer mixer;
  mixer.Init(ContainerType::ActorMixer);
  addContainer(music, mixer);
  addRow(music, 1, musicId, ContainerType::ActorMixer);
  for (const Sound& sound : All()) {
    if (sound.kind != Kind::Music) continue;
    // Looping for ever, one at a time, in the mixer's music group.
    BGMContainer container;
    container.Init(ContainerType::BGM);
    container.mSoundSourceConfig.mAudioMixerGroupBox.audioGroupName = "BGM";
    withClip(container, sound);
    addContainer(SoundName(sound), container);
    addRow(SoundName(sound), 2, id, ContainerType::BGM);
    ids[SoundName(sound)] = id++;
  }

  // One event per sound that plays it, in the list's order, then the one that stops the music.
  for (const Sound& sound : All()) {
    const std::string name = SoundName(sound);
    addEvent(name, target(ExecuteSoundType::Play, ids.at(name), name,
                          sound.kind == Kind::Music ? ContainerType::BGM : ContainerType::SoundSFX));
  }
  SubSoundEvent stop = target(ExecuteSoundType::Stop, musicId, music, ContainerType::ActorMixer);
  stop.mFade = kStopMusicFadeSeconds;
  SubSoundEvent stageStop = stop;
  addEvent(kStopMusicEvent, std::move(stop));
  // The party stage's music stops as every tune does.
  addEvent("P005Party_music_Stop", std::move(stageStop));

  auto mixers = std::make_shared<MixerListAsset>();
  mixers->mixerList.push_back(std::make_shared<MixerTreeElement>("Mixer", 0, 900, AudioMixerType::Root));
  mixers->mixerList.push_back(std::make_shared<MixerTreeElement>("Master", 1, 901, AudioMixerType::GroupMaster));
  mixers->mixerList.push_back(std::make_shared<MixerTreeElement>("BGM", 2, 902, AudioMixerType::Group));
  mixers->mixerList.push_back(std::make_shared<MixerTreeElement>("SFX", 2, 903, AudioMixerType::Group));
  resources.mMixerListAsset = mixers;
  resources.mEventListAsset = events;
  resources.soundAddID = id;
  documents.push_back({InResources(ContainerFolder() + "QVSoundResources.asset"), Text(resources.WriteJson())});
  return documents;
}

bool ContentSounds::WriteAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  auto write = [&](const std::string& contentPath, const std::string& bytes) {
    const std::filesystem::path file = contentFolder / contentPath;
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (bytes.empty() || !engine::WriteFileAtomic(file, bytes)) {
      engine::Log::Error(engine::Tagged(kTag, "cannot write " + file.string()));
      ok = false;
    }
  };
  for (const Sound& sound : All()) write(sound.contentPath, Encode(sound));
  for (const Document& document : Documents()) write(document.contentPath, document.text);
  return ok;
}
