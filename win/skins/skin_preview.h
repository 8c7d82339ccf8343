#pragma once

#include <string>

namespace qv {

// Draws the strip that shows a skin at a glance: the panel pieces, the
// separator, the special icons, the stack overlays and the running
// indicator, 80 pixels high. The package is unpacked into `workFolder`
// (emptied first). Writes a PNG; false when the package does not load or the
// picture cannot be written.
bool BuildSkinPreview(const std::string& package, const std::string& workFolder,
                      const std::string& pngPath);

}  // namespace qv
