/*
 * Builds the caption, path and picture of a special dock item from a fixed table, then moves them
 * into an item that the caller supplies.
 */
#include "win/launch/shell_place_maker.h"

#include <cstddef>
#include <string_view>
#include <utility>

#include "core/dock/shell_place_paths.h"
#include "win/skins/skin_loader.h"
#include "win/graphics/bitmap_copy.h"

namespace qv::win {
namespace {

struct Recipe {
  std::string_view caption;
  SkinElement picture;
  AfterAdding followUp;
};

// In the order of SpecialItem and of the shell paths.
constexpr Recipe kRecipes[] = {
    {"My computer", SkinElement::MyComputer, AfterAdding::RefreshTaskMarks},
    {"Trash", SkinElement::Recycler, AfterAdding::ForgetTrashContents},
    {"Control panel", SkinElement::ControlPanel, AfterAdding::Nothing},
};

}  // namespace

SpecialItemFields MakeSpecialItem(SpecialItem which, const TSkinLoader& skins) {
  const auto index = static_cast<std::size_t>(which);
  // The same index serves both tables: Trash is 1 and takes the second recipe and the second path,
  // so a new item needs its entry at the same place in each.
  const Recipe& recipe = kRecipes[index];
  return {std::string(recipe.caption), std::string(kSpecialItemPaths[index]),
          CopyOfBitmap(skins.GetImage(recipe.picture)), recipe.followUp};
}

// FollowUp is not stored in the item; acting on it is left to the caller.
void FillSpecialItem(TDock& item, SpecialItemFields fields) {
  item.Caption = std::move(fields.Caption);
  item.Cmd = std::move(fields.Cmd);
  item.Image = std::move(fields.Image);
}

}  // namespace qv::win
