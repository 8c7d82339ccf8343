// The items a dock starts with when it has no usable item file.
#include "core/dock/item_file.h"
#include "core/dock/shell_place_paths.h"

namespace qv {
namespace {

// Skin element indices of the special items' pictures.
constexpr int kSkinControlPanel = 10;
constexpr int kSkinMyComputer = 11;
constexpr int kSkinRecycler = 12;

struct DefaultItem {
  const char* caption;  // null for the separator
  std::string_view cmd;
  int skinElement;
};

constexpr DefaultItem kDefaultItems[] = {
    {"My computer", kMyComputerPath, kSkinMyComputer},
    {"Control panel", kControlPanelPath, kSkinControlPanel},
    {nullptr, {}, 0},
    {"Trash", kTrashPath, kSkinRecycler},
};

}  // namespace

void MakeDefaultItems(TDockList& list, ItemFileEnvironment& env) {
  for (const DefaultItem& entry : kDefaultItems) {
    if (entry.caption == nullptr) {
      list.AppendItem(ItemKind::Break);
      continue;
    }
    TDock* item = list.AppendItem(ItemKind::Normal);
    item->Caption = entry.caption;
    item->Cmd = std::string(entry.cmd);
    item->Image = env.SkinImageCopy(entry.skinElement);
  }
}

}  // namespace qv
