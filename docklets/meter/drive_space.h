/* Free space of a drive, and the choice of drives the meter can show. */
#ifndef QVD_DRIVE_SPACE_H
#define QVD_DRIVE_SPACE_H

#include <windows.h>

typedef struct DriveSpace {
  BOOL Known;
  ULONGLONG Free; /* bytes */
  ULONGLONG Total;
} DriveSpace;

DriveSpace MeasureDrive(char letter);
/* TRUE for the letter of a local fixed drive. Only those are shown: asking
 * a network or removable drive for its size can block the dock's main
 * thread for seconds. */
BOOL IsFixedDrive(char letter);
/* The drive the system runs from, C when that is unknown. */
char SystemDrive(void);
/* The next local fixed drive after `letter`, wrapping; `letter` when it is
 * the only one. */
char NextFixedDrive(char letter);

#endif
