/*
 * Finds docklet libraries in a folder, loads them by index and takes them down again. Scan lists
 * only files whose header suits this build, without running their code; Load then checks the
 * exports, creates the plug-in's TXData and hands its table to X_Initialization. The index in
 * plugins_ is also the number the TXData carries, so entries must keep their place. Files that are
 * turned away leave a line in the log.
 */
#include "win/docklets/docklet_plugins.h"

#include "core/docklets/pe_machine.h"
#include "core/io/file_store.h"
#include "core/text/ascii_case.h"
#include "win/common/utf.h"

namespace qv::win {
namespace {

using MagicProc = uint16_t(QVD_CALL*)();
using InitProc = void(QVD_CALL*)(QvdDocklet*);
using FinalProc = void(QVD_CALL*)();

#if defined(_WIN64)
constexpr uint16_t kOwnMachine = kMachineAmd64;
#else
constexpr uint16_t kOwnMachine = kMachineI386;
#endif

// The PE header is within the first pages of any real library.
constexpr size_t kHeaderBytes = 4096;

template <typename Proc>
Proc Export(HMODULE library, const char* name) {
  return reinterpret_cast<Proc>(reinterpret_cast<void*>(::GetProcAddress(library, name)));
}

// Why the file is no docklet this program can load; empty when it is one.
std::string MachineProblem(const std::string& path) {
  io::ReadResult read = io::ReadWholeFile(path);
  if (read.status != io::ReadStatus::Ok)
    return "the file could not be read";
  // A substr from 0 takes what there is, so a file shorter than kHeaderBytes does not throw.
  const std::optional<uint16_t> machine =
      PeMachine(std::string_view(read.bytes).substr(0, kHeaderBytes));
  if (!machine)
    return "not a library";
  if (*machine != kOwnMachine)
    return kOwnMachine == kMachineAmd64 ? "a 32-bit library; this dock loads 64-bit docklets"
                                        : "a 64-bit library; this dock loads 32-bit docklets";
  return {};
}

UniqueModule LoadByFullPath(const std::string& path) {
  // The plug-in's own folder serves its dependencies; the current folder
  // and PATH never do.
  return UniqueModule(
      ::LoadLibraryExW(Widen(path).c_str(), nullptr,
                       LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS));
}

// Empty when the library is a docklet.
std::string DockletProblem(HMODULE library) {
  const auto magic = Export<MagicProc>(library, "GetMagicID");
  if (magic == nullptr)
    return "no GetMagicID export";
  if ((magic() & 0xFFFF) != QVD_MAGIC_ID)
    return "GetMagicID gave another value";
  if (Export<InitProc>(library, "X_Initialization") == nullptr)
    return "no X_Initialization export";
  return {};
}

}  // namespace

// Each plug-in hears of its instances' end, then is finalised and unloaded;
// its table and the strings it was given stay valid until it is gone.
TDockPlugins::~TDockPlugins() {
  for (TPluginInfo& plugin : plugins_) {
    if (plugin.XData) {
      plugin.XData->RemoveAllInstances();
      // Comes after the instances are removed, so OnDestroyInstance can still reach the dock, and
      // before FinalProc, which no longer can.
      plugin.XData->DetachDock();
    }
    if (plugin.Library && plugin.FinalProc != nullptr)
      plugin.FinalProc();
    // FinalProc points into the library, so it has to run before this. The host object and strings
    // go afterwards, since code that runs while the library unloads may still use them.
    plugin.Library.reset();
    plugin.XData.reset();
    plugin.Strings.reset();
  }
}

void TDockPlugins::Note(const std::string& file, const std::string& reason) {
  log_.push_back(file + ": " + reason);
}

void TDockPlugins::Scan(const std::string& folder) {
  std::string base = folder;
  // "C:\Docklets" gains a trailing backslash; an empty folder stays empty.
  if (!base.empty() && base.back() != '\\' && base.back() != '/')
    base += '\\';
  for (const std::string& name : io::ListFiles(base, ".dll")) {
    const std::string path = base + name;
    if (const std::string problem = MachineProblem(path); !problem.empty()) {
      Note(name, problem);
      continue;
    }
    TPluginInfo plugin;
    plugin.FileName = path;
    plugins_.push_back(std::move(plugin));
  }
}

bool TDockPlugins::Load(size_t index) {
  TPluginInfo& plugin = plugins_.at(index);
  // A loaded plug-in is not initialised twice. After a failed load Library is still empty, so
  // another call tries again.
  if (plugin.Library)
    return true;
  // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole
  // name.
  const std::string name = plugin.FileName.substr(plugin.FileName.find_last_of("\\/") + 1);
  UniqueModule library = LoadByFullPath(plugin.FileName);
  if (!library) {
    Note(name, "the library could not be loaded (error " + std::to_string(::GetLastError()) + ")");
    return false;
  }
  if (const std::string problem = DockletProblem(library.get()); !problem.empty()) {
    Note(name, problem);
    // The local handle unloads the library on return, and the entry is left as it was.
    return false;
  }
  plugin.XData = std::make_unique<TXData>(static_cast<int32_t>(index), services_, *plugin.Strings);
  // This export is optional: a null is kept and the destructor skips the call.
  plugin.FinalProc = Export<FinalProc>(library.get(), "X_Finalization");
  const auto init = Export<InitProc>(library.get(), "X_Initialization");
  // Everything is in place before init runs, because the plug-in may call host functions such as
  // SetName from inside it. The move changes only the owner, so init stays valid.
  plugin.Library = std::move(library);
  init(plugin.XData->Table());
  return true;
}

int32_t TDockPlugins::FindByName(const std::string& name) const {
  for (size_t i = 0; i < plugins_.size(); ++i) {
    const TPluginInfo& plugin = plugins_[i];
    // XData exists only once Load has accepted the library, so entries that were merely scanned
    // are passed over. With equal names the lowest index wins.
    if (plugin.XData && EqualsIgnoringAsciiCase(plugin.XData->Name, name))
      return static_cast<int32_t>(i);
  }
  return -1;
}

}  // namespace qv::win
