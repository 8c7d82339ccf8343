/*
 * Unpacks a skin package into a folder, loads the element pictures from there, and picks the skin
 * to start with. ChooseStartupSkin tries the package the settings name, then the first one listed,
 * both through Load. The program folder must end in a backslash, as names are joined straight onto
 * it.
 */
#include "win/config/skin_loader.h"

#include "core/config/settings_store.h"
#include "core/io/file_store.h"
#include "core/skins/skin_files.h"

namespace qv {
namespace {

// Option values are relative to the program folder ("Skins\Default.kdsk");
// full paths are taken as they are.
std::string Resolve(const std::string& programFolder, const std::string& path) {
  // "C:\a.kdsk" has its colon at index 1 and a network path starts with two backslashes; other
  // values get the folder in front.
  bool absolute = (path.size() > 1 && path[1] == ':') || path.starts_with("\\\\");
  return absolute ? path : programFolder + path;
}

}  // namespace

void TSkinLoader::Clear() {
  for (TGdipBitmap& image : Images) image = TGdipBitmap();
  Loaded = false;
}

bool TSkinLoader::Load(const std::string& package, const std::string& destination) {
  FileName = package;
  // Cleared before unpacking, so a failed unpack leaves no old pictures behind and Loaded false.
  Clear();
  auto unpacked = UnpackSkin(package, destination);
  if (!unpacked) return false;
  TileMiddle = unpacked->TileMiddle;
  for (size_t i = 0; i < kSkinElementCount; ++i) Images[i].CreateFromFile(unpacked->Files[i]);
  Loaded = true;
  return true;
}

bool ChooseStartupSkin(TSkinLoader& skins, TSettings& settings, const std::string& programFolder) {
  std::string current = programFolder + "Skins\\Current\\";
  std::string chosen = settings.ReadString("skin", "");
  if (!chosen.empty() && skins.Load(Resolve(programFolder, chosen), current)) return true;
  auto packages = io::ListFiles(programFolder + "Skins", ".kdsk");
  if (packages.empty()) return false;
  std::string first = "Skins\\" + packages.front();
  settings.WriteString("skin", first);
  return skins.Load(programFolder + first, current);
}

}  // namespace qv
