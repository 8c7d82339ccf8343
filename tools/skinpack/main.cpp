// skinpack: builds, lists and unpacks skin packages for skin authors.
#include <string>
#include <vector>

#include "tools/skinpack/commands.h"

#ifdef _WIN32
#include <windows.h>

#include "tools/skinpack/preview.h"
#include "win/common/utf.h"

namespace {

// Reports are UTF-8; the console shows them as such while the tool runs and
// gets its own code page back afterwards.
class Utf8Console {
 public:
  Utf8Console() : previous_(::GetConsoleOutputCP()) { ::SetConsoleOutputCP(CP_UTF8); }
  Utf8Console(const Utf8Console&) = delete;
  Utf8Console& operator=(const Utf8Console&) = delete;
  ~Utf8Console() {
    if (previous_ != 0)
      ::SetConsoleOutputCP(previous_);
  }

 private:
  UINT previous_;
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
  Utf8Console console;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i)
    args.push_back(qv::win::Narrow(argv[i]));
  if (!args.empty() && args[0] == "preview")
    return qv::skinpack::RunPreview(args);
  return qv::skinpack::Run(args);
}

#else

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return qv::skinpack::Run(args);
}

#endif
