// Asks a running dock to keep a path, as another program would: writes the
// request block into the named mapping "DATAKelvMessages", sends the dock
// window message 0x0F00 with the size in WParam and prints the answer and
// the Mode found in the block afterwards:
//   answer N mode M        (mode none: the helper made no mapping)
//
//   addtostack.exe MODE PATH [OPTION...]
//     MODE      the signed 32-bit Mode written at offset 0
//     PATH      the path (UTF-8 here), written in the ANSI code page
//   addtostack.exe --file BLOCK [OPTION...]
//     BLOCK     a file whose bytes are the whole block
// Options, for blocks the dock must refuse:
//   --size N      the WParam sent (default: the block's size)
//   --map N       the size of the mapping (default: the WParam, at least
//                 the block's size)
//   --no-zero     the path without its terminating zero byte
//   --no-mapping  send without making any mapping
//   --repeat N    send the same request N times (for soak runs); the last
//                 answer is printed
// Exit 0 once the message was answered, 1 without a dock window, 2 when
// the send failed or timed out, 3 on a bad command line.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr UINT kAddStackMessage = 0x0F00;
constexpr UINT kSendTimeoutMs = 20000;

struct Request {
  std::string block;
  bool sizeGiven = false;
  uint64_t size = 0;
  bool mapGiven = false;
  uint64_t mapSize = 0;
  bool mapping = true;
  unsigned long repeat = 1;
};

std::string Ansi(const wchar_t* text) {
  int n = ::WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n > 0 ? n - 1 : 0), '\0');
  ::WideCharToMultiByte(CP_ACP, 0, text, -1, out.data(), n, nullptr, nullptr);
  return out;
}

std::string ModeBytes(int32_t mode) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i)
    bytes[static_cast<size_t>(i)] =
        static_cast<char>(static_cast<uint32_t>(mode) >> (8 * i) & 0xFF);
  return bytes;
}

bool ReadBlockFile(const wchar_t* name, std::string& block) {
  std::ifstream in(name, std::ios::binary);
  if (!in)
    return false;
  block.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

bool ParseCommandLine(int argc, wchar_t** argv, Request& request) {
  if (argc < 3)
    return false;
  int next = 3;
  bool zero = true;
  if (wcscmp(argv[1], L"--file") == 0) {
    if (!ReadBlockFile(argv[2], request.block))
      return false;
    zero = false;
  } else {
    request.block = ModeBytes(static_cast<int32_t>(wcstol(argv[1], nullptr, 10))) + Ansi(argv[2]);
  }
  for (; next < argc; ++next) {
    if (wcscmp(argv[next], L"--no-zero") == 0) {
      zero = false;
    } else if (wcscmp(argv[next], L"--no-mapping") == 0) {
      request.mapping = false;
    } else if (wcscmp(argv[next], L"--size") == 0 && next + 1 < argc) {
      request.sizeGiven = true;
      request.size = wcstoull(argv[++next], nullptr, 10);
    } else if (wcscmp(argv[next], L"--repeat") == 0 && next + 1 < argc) {
      request.repeat = wcstoul(argv[++next], nullptr, 10);
    } else if (wcscmp(argv[next], L"--map") == 0 && next + 1 < argc) {
      request.mapGiven = true;
      request.mapSize = wcstoull(argv[++next], nullptr, 10);
    } else {
      return false;
    }
  }
  if (zero)
    request.block += '\0';
  if (!request.sizeGiven)
    request.size = request.block.size();
  if (!request.mapGiven)
    request.mapSize = request.size > request.block.size() ? request.size : request.block.size();
  return request.mapSize > 0 || !request.mapping;
}

// The mapping lives until the answer came and Mode was read back.
struct Mapping {
  HANDLE handle = nullptr;
  char* view = nullptr;
  ~Mapping() {
    if (view != nullptr)
      ::UnmapViewOfFile(view);
    if (handle != nullptr)
      ::CloseHandle(handle);
  }
};

bool MakeMapping(const Request& request, Mapping& mapping) {
  mapping.handle = ::CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE,
                                        static_cast<DWORD>(request.mapSize >> 32),
                                        static_cast<DWORD>(request.mapSize), L"DATAKelvMessages");
  if (mapping.handle == nullptr)
    return false;
  mapping.view = static_cast<char*>(::MapViewOfFile(mapping.handle, FILE_MAP_ALL_ACCESS, 0, 0, 0));
  if (mapping.view == nullptr)
    return false;
  const size_t room = static_cast<size_t>(request.mapSize);
  std::memcpy(mapping.view, request.block.data(),
              request.block.size() < room ? request.block.size() : room);
  return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  Request request;
  if (!ParseCommandLine(argc, argv, request)) {
    fprintf(stderr,
            "usage: addtostack MODE PATH | --file BLOCK [--size N] [--map N] "
            "[--no-zero] [--no-mapping] [--repeat N]\n");
    return 3;
  }
  const HWND dock = ::FindWindowW(L"TfrmKelvDock", L"Quorvane Dock");
  if (dock == nullptr) {
    fprintf(stderr, "no dock window\n");
    return 1;
  }
  Mapping mapping;
  if (request.mapping && !MakeMapping(request, mapping)) {
    fprintf(stderr, "the mapping could not be made (%lu)\n", ::GetLastError());
    return 2;
  }
  DWORD_PTR answer = 0;
  for (unsigned long i = 0; i < request.repeat; ++i) {
    // The dock may have written Mode back: each send starts from the block.
    if (i > 0 && mapping.view != nullptr)
      std::memcpy(mapping.view, request.block.data(),
                  request.block.size() < request.mapSize ? request.block.size()
                                                         : static_cast<size_t>(request.mapSize));
    if (::SendMessageTimeoutW(dock, kAddStackMessage, static_cast<WPARAM>(request.size), 0,
                              SMTO_ABORTIFHUNG, kSendTimeoutMs, &answer) == 0) {
      fprintf(stderr, "the dock did not answer\n");
      return 2;
    }
  }
  if (mapping.view != nullptr && request.mapSize >= 4) {
    int32_t mode = 0;
    std::memcpy(&mode, mapping.view, sizeof mode);
    printf("answer %llu mode %ld\n", static_cast<unsigned long long>(answer),
           static_cast<long>(mode));
  } else {
    printf("answer %llu mode none\n", static_cast<unsigned long long>(answer));
  }
  return 0;
}
