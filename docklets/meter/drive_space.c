/*
 * Measures drives and picks among them by letter, building a root path such as "C:\" for each
 * Windows query.
 */
#include "docklets/meter/drive_space.h"

static void RootOf(char letter, char root[4]) {
  root[0] = letter;
  root[1] = ':';
  root[2] = '\\';
  root[3] = '\0';
}

DriveSpace MeasureDrive(char letter) {
  DriveSpace space = {FALSE, 0, 0};
  ULARGE_INTEGER available, total, free;
  char root[4];
  RootOf(letter, root);
  /* A total of 0 counts as unknown, so callers can divide by Total whenever Known is set. */
  if (GetDiskFreeSpaceExA(root, &available, &total, &free) && total.QuadPart > 0) {
    space.Known = TRUE;
    /* This is the space available to the calling user, which a quota can make smaller than the
       drive's free space. */
    space.Free = available.QuadPart;
    space.Total = total.QuadPart;
  }
  return space;
}

char SystemDrive(void) {
  char folder[MAX_PATH];
  const UINT length = GetWindowsDirectoryA(folder, MAX_PATH);
  char letter = length >= 2 && folder[1] == ':' ? folder[0] : 'C';
  if (letter >= 'a' && letter <= 'z')
    letter = (char)(letter - 'a' + 'A');
  return letter;
}

BOOL IsFixedDrive(char letter) {
  char root[4];
  if (letter < 'A' || letter > 'Z')
    return FALSE;
  RootOf(letter, root);
  return GetDriveTypeA(root) == DRIVE_FIXED;
}

char NextFixedDrive(char letter) {
  const DWORD drives = GetLogicalDrives();
  for (int step = 1; step <= 26; ++step) {
    /* Wraps after Z: (25 + 1) % 26 is 0, so A follows. Step 26 returns to the starting letter. */
    const char next = (char)('A' + (letter - 'A' + step) % 26);
    if ((drives & (1u << (next - 'A'))) != 0 && IsFixedDrive(next))
      return next;
  }
  return letter;
}
