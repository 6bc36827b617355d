#include "panels/tmp_info.h"

#include "foundation/i18n.h"

void TMPInfoExtensions::Set(engine::Text* element, const TMPInfo& info) {
  if (!element) return;
  element->text = info.i18NKey.empty() ? info.text : I18N::Get(info.i18NKey);
  // The UI text draws with its font's own material, so a given material only keeps the colour.
  if (info.material) return;
  const engine::Color& c = info.color;
  if (c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a >= 1e-10f) element->color = c;
}
