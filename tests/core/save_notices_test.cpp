#include "core/io/save_notices.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace qv::io {
namespace {

// One run of the dock: each step is a save and what the user is told.
TEST(SaveNotices, AFailedSaveIsToldOncePerFileWithTheSystemsReason) {
  const std::string pattern = "\"%s\" was not saved.";
  const std::string denied = SystemErrorText(EACCES);
  const struct {
    const char* path;
    WriteResult result;
    std::string told;
  } steps[] = {
      {"/dock/DockItems.xml", {true, 0}, ""},
      {"/dock/DockItems.xml",
       {false, EACCES},
       "\"/dock/DockItems.xml\" was not saved.\n\n" + denied},
      {"/dock/DockItems.xml", {false, EACCES}, ""},
      {"/dock/DockItems.xml", {false, ENOSPC}, ""},
      {"/dock/Settings.xml", {false, EACCES}, "\"/dock/Settings.xml\" was not saved.\n\n" + denied},
      // Not written at all: an unreadable file the caller keeps as it is.
      {"/dock/Kept.xml", {false, 0}, ""},
  };
  TSaveNotices notices;
  for (const auto& step : steps)
    EXPECT_EQ(notices.NoticeFor(step.path, step.result, pattern), step.told) << step.path;
}

TEST(SaveNotices, ALanguageWithoutTheTextStillNamesTheFile) {
  TSaveNotices notices;
  EXPECT_EQ(notices.NoticeFor("/dock/Settings.xml", {false, EROFS}, ""),
            "/dock/Settings.xml\n\n" + SystemErrorText(EROFS));
  EXPECT_FALSE(SystemErrorText(EROFS).empty());
}

}  // namespace
}  // namespace qv::io
