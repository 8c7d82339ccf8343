/*
 * Builds, lists and unpacks skin packages from the command line. Run takes the command from the
 * first argument, ParseArguments sorts the rest into positional words and options, and the chosen
 * command checks those before it touches a file. The result is kOk, kUsage for a wrong call, or
 * kBadInput when a file or folder cannot be read, used or written. Results go to stdout, errors
 * and warnings to stderr; a warning leaves the result unchanged.
 */
#include "tools/skinpack/commands.h"

#include <cstdio>
#include <optional>
#include <string_view>

#include "core/io/file_store.h"
#include "core/skins/skin_files.h"
#include "core/skins/skin_format.h"
#include "core/skins/skin_package.h"
#include "core/skins/skin_package_writer.h"
#include "core/skins/windows_1252.h"

namespace qv::skinpack {
namespace {

namespace format = skin_format;

constexpr std::string_view kUsageText =
    "usage:\n"
    "  skinpack build <folder> <out.kdsk> --name \"Display Name\" [--layout stretch|tile]\n"
    "      packs <folder>/<Element>.png for all sixteen elements\n"
    "  skinpack list <package.kdsk>\n"
    "  skinpack extract <package.kdsk> <folder>\n";

void Out(const std::string& text) {
  std::fputs(text.c_str(), stdout);
}
void Err(const std::string& text) {
  std::fputs(("skinpack: " + text + "\n").c_str(), stderr);
}

int UsageError(const std::string& text) {
  Err(text);
  // fputs needs a terminated string; data() gives one here because the view covers a whole
  // literal.
  std::fputs(kUsageText.data(), stderr);
  return kUsage;
}

// The optionals tell an option that was left out from one given an empty value: --name "" still
// counts as a name.
struct Arguments {
  std::vector<std::string> Positional;
  std::optional<std::string> Name;
  std::optional<std::string> Layout;
};

// Options may stand anywhere after the command and each takes one value.
std::optional<Arguments> ParseArguments(const std::vector<std::string>& args, std::string& error) {
  Arguments parsed;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    bool isName = arg == "--name", isLayout = arg == "--layout";
    if (!isName && !isLayout) {
      // Only two dashes mark an option, so "-x" is a positional word, while a bare "--" is refused
      // as unknown.
      if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
        error = "unknown option " + arg;
        return std::nullopt;
      }
      parsed.Positional.push_back(arg);
      continue;
    }
    // The next word becomes the value whatever it looks like: "--name --layout" sets the name to
    // "--layout". When an option is repeated, the last value wins.
    if (i + 1 == args.size()) {
      error = arg + " needs a value";
      return std::nullopt;
    }
    (isName ? parsed.Name : parsed.Layout) = args[++i];
  }
  return parsed;
}

std::string_view Describe(HeaderCheck check) {
  switch (check) {
    case HeaderCheck::Ok:
      return "ok";
    case HeaderCheck::TooShort:
      return "shorter than the 39-byte header";
    case HeaderCheck::BadSignature:
      return "wrong signature";
    case HeaderCheck::BadVersion:
      return "wrong format version";
    case HeaderCheck::SizeMismatch:
      return "size field differs from the file size";
  }
  // Reached only by a value outside the enumerators. With no default case, compilers can warn when
  // a new one is not handled.
  return "unknown";
}

// Prints the reason for a failure itself, so callers only have to return kBadInput.
std::optional<std::string> ReadInput(const std::string& path) {
  io::ReadResult read = io::ReadWholeFile(path);
  if (read.status == io::ReadStatus::Ok)
    return std::move(read.bytes);
  Err((read.status == io::ReadStatus::Missing ? "no such file: " : "cannot read ") + path);
  return std::nullopt;
}

// An absent option means stretch. Null is returned only for a word that was given and not
// recognised, which is why Build can put *args.Layout in its error message.
std::optional<SkinLayout> ParseLayout(const std::optional<std::string>& text) {
  if (!text || *text == "stretch")
    return SkinLayout::Stretch;
  if (*text == "tile")
    return SkinLayout::Tile;
  return std::nullopt;
}

// Reads every element image, naming all the missing ones at once so the
// author can fix the folder in one go.
std::optional<std::array<std::string, kSkinElementCount>> ReadElementImages(
    const std::string& folder) {
  std::array<std::string, kSkinElementCount> images;
  std::string missing;
  // A missing file lets the loop go on, but one that cannot be read ends it at once. An empty file
  // only brings a warning and is passed on with no bytes.
  for (size_t i = 0; i < images.size(); ++i) {
    std::string path = SkinElementPath(folder, i);
    io::ReadResult read = io::ReadWholeFile(path);
    if (read.status == io::ReadStatus::Missing) {
      missing += (missing.empty() ? "" : ", ") + SkinElementFileName(i);
    } else if (read.status == io::ReadStatus::Failed) {
      Err("cannot read " + path);
      return std::nullopt;
    } else if (read.bytes.empty()) {
      Err("warning: " + path + " is empty; the dock will draw nothing for it");
    }
    images[i] = std::move(read.bytes);
  }
  if (missing.empty())
    return images;
  Err("missing in " + folder + ": " + missing);
  return std::nullopt;
}

// The output's folder is made when missing, so a build can write straight
// into a fresh program folder.
bool WriteOutput(const std::string& path, std::string_view bytes) {
  // Either kind of slash ends the folder part: "a/b/out.kdsk" gives "a/b". A bare file name has no
  // folder to make, and a slash at position 0 is the root, which would leave an empty parent.
  size_t slash = path.find_last_of("/\\");
  if (slash != std::string::npos && slash > 0) {
    std::string parent = path.substr(0, slash);
    if (!io::DirectoryExists(parent) && !io::CreateDirectories(parent))
      return false;
  }
  return io::WriteFileAtomically(path, bytes).Ok;
}

int Build(const Arguments& args) {
  if (args.Positional.size() != 2)
    return UsageError("build takes a folder and an output file");
  if (!args.Name)
    return UsageError("build needs --name");
  std::optional<SkinLayout> layout = ParseLayout(args.Layout);
  if (!layout)
    return UsageError("--layout is stretch or tile, not " + *args.Layout);
  const std::string& folder = args.Positional[0];
  const std::string& output = args.Positional[1];
  if (!io::DirectoryExists(folder)) {
    Err("no such folder: " + folder);
    return kBadInput;
  }
  auto images = ReadElementImages(folder);
  if (!images)
    return kBadInput;
  std::string package = BuildSkinPackage(*images, *args.Name, *layout);
  // An empty string is how BuildSkinPackage reports failure.
  if (package.empty()) {
    Err("the images are too large for a skin package (2 GiB at most)");
    return kBadInput;
  }
  // The name is converted to Windows-1252 and back; if it returns changed, some character had no
  // place there. The package is still written.
  if (Windows1252ToUtf8(Utf8ToWindows1252(*args.Name)) != *args.Name) {
    Err("warning: the display name has characters outside Windows-1252; they are stored as '?'");
  }
  if (!WriteOutput(output, package)) {
    Err("cannot write " + output);
    return kBadInput;
  }
  Out("wrote " + output + " (" + std::to_string(package.size()) + " bytes)\n");
  return kOk;
}

std::string LayoutText(uint16_t layout) {
  // Any value other than kTileLayout reads as stretch, so the number is shown too: 7 prints as
  // "stretch (7)".
  return (layout == format::kTileLayout ? "tile (" : "stretch (") + std::to_string(layout) + ")";
}

std::string HexVersion(uint16_t version) {
  // Two characters for "0x", four digits and the terminator make 7 bytes. A 16-bit value never
  // needs more digits: 258 prints as 0x0102.
  char text[8];
  std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(version));
  return text;
}

// Shows wrong fields next to the expected values instead of stopping, so a damaged package can
// still be inspected. List gives the verdict afterwards.
void ListHeader(const PackageHeader& header, std::string_view bytes) {
  std::string name = DisplayNameOf(bytes, header);
  Out("name:      " + (name.empty() ? std::string("(none)") : name) + "\n");
  Out("layout:    " + LayoutText(header.Layout) + "\n");
  Out("version:   " + HexVersion(header.Version) +
      (header.Version == format::kVersion ? " ok"
                                          : " wrong, expected " + HexVersion(format::kVersion)) +
      "\n");
  Out("size:      " + std::to_string(header.TotalSize) + " bytes" +
      (header.TotalSize == bytes.size() ? " ok"
                                        : ", but the file has " + std::to_string(bytes.size())) +
      "\n");
}

void ListElement(size_t index, const DirectoryEntry& entry, std::string_view bytes) {
  char line[96];
  // The name is a view, which need not be terminated, so it is copied into a string for %s. That
  // temporary lives until the call ends.
  std::snprintf(line, sizeof line, "%3u  %-13s %10ld bytes", static_cast<unsigned>(index),
                std::string(kSkinElementNames[index]).c_str(), static_cast<long>(entry.Size));
  std::string text = line;
  // The size already printed is the directory's claim; this checks whether the file really holds
  // those bytes.
  if (!SliceOf(bytes, entry.Offset, entry.Size)) {
    text += "  empty (reaches outside the file)";
  } else if (entry.Size == 0) {
    text += "  empty";
  }
  Out(text + "\n");
}

int List(const Arguments& args) {
  if (args.Positional.size() != 1 || args.Name || args.Layout) {
    return UsageError("list takes one package");
  }
  const std::string& path = args.Positional[0];
  std::optional<std::string> bytes = ReadInput(path);
  if (!bytes)
    return kBadInput;
  std::optional<PackageHeader> header = ReadPackageHeader(*bytes);
  if (!header) {
    Err(path + ": not a skin package: " + std::string(Describe(HeaderCheck::TooShort)));
    return kBadInput;
  }
  Out("package:   " + path + "\n");
  ListHeader(*header, *bytes);
  // The verdict is kept until the directory has been printed too, so a package with a wrong
  // version is listed in full and still returns kBadInput.
  HeaderCheck check = CheckPackageHeader(*bytes, bytes->size());
  Out("signature: " + std::string(check == HeaderCheck::BadSignature ? "wrong" : "ok") + "\n");
  std::optional<PackageDirectory> directory = ReadPackageDirectory(*bytes);
  if (directory) {
    for (size_t i = 0; i < directory->size(); ++i)
      ListElement(i, (*directory)[i], *bytes);
  }
  if (check != HeaderCheck::Ok) {
    Err(path + ": not a valid skin package: " + std::string(Describe(check)));
    return kBadInput;
  }
  if (!directory) {
    Err(path + ": the directory is cut short");
    return kBadInput;
  }
  return kOk;
}

int Extract(const Arguments& args) {
  if (args.Positional.size() != 2 || args.Name || args.Layout) {
    return UsageError("extract takes a package and a folder");
  }
  const std::string& path = args.Positional[0];
  const std::string& folder = args.Positional[1];
  std::optional<std::string> bytes = ReadInput(path);
  if (!bytes)
    return kBadInput;
  std::optional<SkinPackage> package = ReadSkinPackage(*bytes);
  if (!package) {
    // ReadSkinPackage gives no reason for a failure, so the header is checked again. If that
    // passes, the directory is what remains to blame.
    HeaderCheck check = CheckPackageHeader(*bytes, bytes->size());
    Err(path + ": not a valid skin package: " +
        std::string(check == HeaderCheck::Ok ? "the directory is cut short" : Describe(check)));
    return kBadInput;
  }
  // Unlike the dock's own unpacking, the folder is not emptied first: it is
  // the author's, and may hold other files.
  if (!WriteSkinElements(*package, folder)) {
    Err("cannot write the images into " + folder);
    return kBadInput;
  }
  Out("wrote " + std::to_string(kSkinElementCount) + " images to " + folder + "\n");
  return kOk;
}

}  // namespace

int Run(const std::vector<std::string>& args) {
  if (args.empty())
    return UsageError("no command given");
  const std::string& command = args[0];
  // Help is answered before the options are parsed, so extra words after it cannot cause an error.
  if (command == "help" || command == "--help" || command == "-h") {
    Out(std::string(kUsageText));
    return kOk;
  }
  std::string error;
  // Options are parsed before the command name is checked: "foo --bar" complains about the option,
  // not about foo.
  std::optional<Arguments> parsed = ParseArguments(args, error);
  if (!parsed)
    return UsageError(error);
  if (command == "build")
    return Build(*parsed);
  if (command == "list")
    return List(*parsed);
  if (command == "extract")
    return Extract(*parsed);
  return UsageError("unknown command " + command);
}

}  // namespace qv::skinpack
