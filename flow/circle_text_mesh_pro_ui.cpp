/*
 * Lays the text out afresh on each pass and then moves the vertices of its visible characters onto
 * the arc. The fresh layout has to come first, because bending overwrites the positions it reads.
 */
#include "flow/circle_text_mesh_pro_ui.h"

#include <cmath>
#include <numbers>

#include "engine/math/vector3.h"
#include "engine/ui/text.h"

void CircleTextMeshProUI::Awake() { tmpText = GetComponent<engine::Text>(); }

void CircleTextMeshProUI::LateUpdate() { Bend(); }

void CircleTextMeshProUI::Bend() {
  engine::Text* text = tmpText.Get();
  if (!text || radius == 0 || text->text.empty()) return;
  text->ForceMeshUpdate();
  float r = static_cast<float>(radius);
  for (engine::TextCharacterInfo& character : text->textInfo.characterInfo) {
    if (!character.isVisible) continue;
    engine::Vector3 center = (character.vertices[0] + character.vertices[2]) * 0.5f;
    // The centre's x is used as arc length: x = 50 with a radius of 100 and a factor of 1 lies 0.5
    // radians right of the top, turned clockwise by as much.
    float theta = std::numbers::pi_v<float> * 0.5f - center.x * spaceCoff / r;
    // Turned by theta - 90 degrees about the centre, then moved onto the circle.
    float turn = theta - std::numbers::pi_v<float> * 0.5f;
    float cosTurn = std::cos(turn);
    float sinTurn = std::sin(turn);
    engine::Vector3 onCircle(std::cos(theta) * r, std::sin(theta) * r, 0.0f);
    for (engine::Vector3& vertex : character.vertices) {
      engine::Vector3 local = vertex - center;
      engine::Vector3 moved(local.x * cosTurn - local.y * sinTurn + onCircle.x,
                            local.x * sinTurn + local.y * cosTurn + onCircle.y, local.z + onCircle.z);
      // Subtracting r puts the circle's top at the centre height; that same character ends about
      // 12.2 lower, at x = 47.9.
      vertex = engine::Vector3(moved.x, center.y + moved.y - r, moved.z);
    }
    text->UpdateVertexData();
  }
}
