#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

class TSettings;

// What kind of file a path names, as the pictures of items and stack
// entries and the preview window tell them apart. The values are stored
// with thumbnail requests, so they keep their numbers.
enum class FileClass : uint8_t {
  Picture = 0,
  Video = 1,
  Audio = 2,
  Text = 3,
  Other = 4,
  Folder = 5
};

// The extension lists of the options "Video", "Audio", "Picture" and
// "Text": extensions with their leading dot, separated by ";".
struct ExtensionLists {
  std::string video;
  std::string audio;
  std::string picture;
  std::string text;
};

inline constexpr std::string_view kDefaultVideoList = ".avi;.mpg;.m2v;.mp4;.mov;.flv;";
inline constexpr std::string_view kDefaultAudioList = ".mp1;.mp2;.mp3;.wav;.mid;.ogg;.aac;";
inline constexpr std::string_view kDefaultPictureList = ".bmp;.jpg;.jpeg;.png;.gif;";
inline constexpr std::string_view kDefaultTextList = ".txt;.doc;";

// The four lists as the options hold them now, each with its default when
// the option is empty or missing. Read at every use: the settings dialog may
// have changed them since.
ExtensionLists ReadExtensionLists(TSettings& settings);

// The extension of the last component of `path` (after the last "\", "/"
// or ":"), from its last "." on, dot included; empty when it has no dot.
// "a.tar.gz" has ".gz".
std::string_view PathExtension(std::string_view path);

// True when one of the ";"-separated pieces of `list` equals `ext`,
// ignoring ASCII letter case. Empty pieces never match, so the trailing ";"
// of a list does not make an extension-less file a member.
bool InExtList(std::string_view ext, std::string_view list);

// Folder when `isFolder` (the caller asked the file system); else the
// first of Video, Audio, Picture, Text whose list holds the extension;
// else Other, also for a path without an extension.
FileClass ClassifyPath(std::string_view path, bool isFolder, const ExtensionLists& lists);

}  // namespace qv
