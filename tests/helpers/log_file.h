#pragma once

#include <windows.h>

#include <cstdio>

// Appends one line to the helper's log and closes the file again, so a test
// polling the file from outside always sees whole lines.
inline void AppendLine(const wchar_t* path, const char* line) {
  FILE* f = _wfopen(path, L"ab");
  if (!f)
    return;
  fputs(line, f);
  fputc('\n', f);
  fclose(f);
}
