#pragma once
// The columns shared by the two pet decoration tables: one placement cell per pet kind.

#include "config/config_text.h"
#include "config/template_byte.h"

#define PET_DECO_INFO_COLUMNS(X) \
  X(std::string, key)            \
  X(std::string, remark)         \
  X(std::string, PetModel)       \
  X(std::string, Dog001)         \
  X(std::string, Dog002)         \
  X(std::string, Dog003)         \
  X(std::string, Dog004)         \
  X(std::string, Dog005)         \
  X(std::string, Cat001)         \
  X(std::string, Cat002)         \
  X(std::string, Cat003)         \
  X(std::string, Cat004)         \
  X(std::string, Catfish001)     \
  X(std::string, Pigfish)        \
  X(std::string, Unicorn)        \
  X(std::string, Rainbow)        \
  X(std::string, Evil)           \
  X(std::string, Elephant)       \
  X(std::string, Cow)            \
  X(std::string, Fox)            \
  X(std::string, Panda)          \
  X(std::string, Rabbit)

template <class Derived>
class PetDecoRow : public TemplateRow<Derived> {
 public:
  // The placement cell of the column named like the pet kind; the empty text for any name that
  // is not a pet kind column ("key" and "remark" are not).
  std::string_view Cell(std::string_view petKind) const {
    std::string_view cell;
    auto find = [&](std::string_view column, const std::string& value) {
      if (column != "key" && column != "remark" && column == petKind) cell = value;
    };
    const_cast<Derived&>(static_cast<const Derived&>(*this)).VisitFields(find);
    return cell;
  }

  // The placement on that pet kind; none for an empty or unreadable cell.
  std::optional<PetDecoPlacement> Placement(std::string_view petKind) const {
    return ConfigText::DecoPlacement(Cell(petKind));
  }
};
