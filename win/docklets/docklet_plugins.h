#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "win/common/unique_handle.h"
#include "win/docklets/docklet_host.h"
#include "win/docklets/plugin_strings.h"

namespace qv::win {

// One plug-in file and, while it is loaded, its library and entry points.
struct TPluginInfo {
  std::string FileName;  // full path, UTF-8
  UniqueModule Library;
  // Outlives the host object: a plug-in may hold host strings until its
  // X_Finalization.
  std::unique_ptr<TIssuedStrings> Strings = std::make_unique<TIssuedStrings>();
  std::unique_ptr<TXData> XData;
  void(QVD_CALL* FinalProc)() = nullptr;
};

// The plug-ins in the "Docklets" folder, in the order they were found; a
// plug-in's position here is its index everywhere else.
class TDockPlugins {
 public:
  explicit TDockPlugins(DockletHostServices& services) : services_(services) {}
  // Removes every instance (telling each plug-in), finalises and unloads
  // the libraries, then frees the host objects.
  ~TDockPlugins();
  TDockPlugins(const TDockPlugins&) = delete;
  TDockPlugins& operator=(const TDockPlugins&) = delete;

  // Adds every "*.dll" in `folder` that is a docklet for this program's
  // architecture. The others are skipped, each with its reason in the log.
  void Scan(const std::string& folder);
  // Loads and initialises a found plug-in; false (and a reason in the log)
  // when that fails.
  bool Load(size_t index);

  size_t Count() const { return plugins_.size(); }
  TPluginInfo& At(size_t index) { return plugins_[index]; }
  // The first plug-in of that name, ignoring case; -1 when none.
  int32_t FindByName(const std::string& name) const;

  // One line per file skipped or failed: "<file>: <reason>".
  const std::vector<std::string>& Log() const { return log_; }

 private:
  void Note(const std::string& file, const std::string& reason);

  DockletHostServices& services_;
  std::vector<TPluginInfo> plugins_;
  std::vector<std::string> log_;
};

}  // namespace qv::win
