#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// The sixteen images of a skin. The index is how the rest of the program
// addresses an image; the name is the file it is unpacked to (plus ".png").
enum class SkinElement : uint8_t {
  LeftBorder = 0,
  MiddleBorder = 1,
  RightBorder = 2,
  Break = 3,
  Close = 4,
  OpenFolder = 5,
  Indicator = 6,
  StackOff = 7,
  StackOn = 8,
  Folder = 9,
  ControlPanel = 10,
  MyComputer = 11,
  Recycler = 12,
  RecyclerFull = 13,
  Unknow = 14,
  Poof = 15,
};

inline constexpr size_t kSkinElementCount = 16;

// Spelled as packages and unpacked folders have always spelled them
// ("Unknow" included), since skin authors name their files after them.
inline constexpr std::array<std::string_view, kSkinElementCount> kSkinElementNames = {
    "LeftBorder", "MiddleBorder", "RightBorder", "Break",  "Close",        "OpenFolder",
    "Indicator",  "StackOff",     "StackOn",     "Folder", "ControlPanel", "MyComputer",
    "Recycler",   "RecyclerFull", "Unknow",      "Poof",
};

constexpr size_t SkinElementIndex(SkinElement element) {
  return static_cast<size_t>(element);
}

constexpr std::string_view SkinElementName(SkinElement element) {
  return kSkinElementNames[SkinElementIndex(element)];
}

static_assert(SkinElementName(SkinElement::LeftBorder) == "LeftBorder");
static_assert(SkinElementName(SkinElement::Folder) == "Folder");
static_assert(SkinElementName(SkinElement::Poof) == "Poof");
static_assert(SkinElementIndex(SkinElement::Poof) + 1 == kSkinElementCount);

// "<name>.png": the file an element is unpacked to.
inline std::string SkinElementFileName(size_t index) {
  return std::string(kSkinElementNames[index]) + ".png";
}

}  // namespace qv
