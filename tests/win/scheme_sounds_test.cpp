/*
 * Writes sound schemes to a temporary folder and records which files the scheme player asks for,
 * so no sound is heard. The recording callback replaces the real player, while schemes are still
 * found through the Windows file access. A scheme must be chosen before events are played.
 */
#include "win/sound/scheme_sounds.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "core/io/file_store.h"
#include "test_folder.h"

namespace qv::win {
namespace {

// Every event reaches the player with its own file, from a scheme in a
// folder below Sounds; a disabled event and an unknown one play nothing.
TEST(SchemeSoundsTest, EachEnabledEventPlaysItsSchemesFile) {
  test::TempFolder folder(L"sounds");
  const std::string schemeFolder = folder.Utf8() + "Sounds\\Quiet\\";
  ASSERT_TRUE(io::CreateDirectories(schemeFolder));
  std::string ini = "[Main]\r\nDescription=Quiet\r\n";
  for (std::string_view event : kSoundEvents) {
    const std::string name(event);
    io::WriteWholeFile(schemeFolder + name + ".wav", "RIFF");
    ini += name + "=" + name + ".wav\r\nEnable" + name + "=" +
           (event == "OnStackHide" ? "0" : "1") + "\r\n";
  }
  io::WriteWholeFile(schemeFolder + "Quiet.ini", ini);
  // The length is given because the text holds a NUL, where a plain literal would end. This
  // unreadable scheme must not keep Quiet from being found.
  io::WriteWholeFile(folder.Utf8() + "Sounds\\Broken.ini", std::string("\xff\0[Main", 7));

  std::vector<std::string> played;
  auto files = MakeWindowsSoundFiles();
  TSchemeSounds sounds([&](const std::string& file) { played.push_back(file); }, *files);
  sounds.ChooseScheme(folder.Utf8() + "Sounds", "no such scheme");
  ASSERT_EQ(sounds.Schemes().GetDescription(), "Quiet") << "the first scheme stands in";

  for (std::string_view event : kSoundEvents)
    sounds.Play(event);
  sounds.Play("OnNothing");
  std::vector<std::string> expected;
  for (std::string_view event : kSoundEvents) {
    // Order counts too: played must match kSoundEvents with the disabled event left out and
    // nothing added for "OnNothing".
    if (event != "OnStackHide")
      expected.push_back(schemeFolder + std::string(event) + ".wav");
  }
  EXPECT_EQ(played, expected);
}

TEST(SchemeSoundsTest, WithoutSchemesEverythingIsSilent) {
  test::TempFolder folder(L"nosounds");
  std::vector<std::string> played;
  auto files = MakeWindowsSoundFiles();
  TSchemeSounds sounds([&](const std::string& file) { played.push_back(file); }, *files);
  sounds.ChooseScheme(folder.Utf8() + "Sounds", "Default");
  for (std::string_view event : kSoundEvents)
    sounds.Play(event);
  EXPECT_TRUE(played.empty());
  // No scheme was found, so no index is current, and playing must cope with that.
  EXPECT_EQ(sounds.Schemes().CurrentIndex(), -1);
}

}  // namespace
}  // namespace qv::win
