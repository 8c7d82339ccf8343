/*
 * Runs one callback repeatedly on its own thread, using a wait on the stop event as both timer and
 * exit signal. A timeout means tick; a set event ends the loop.
 */
#include "docklets/common/ticker.h"

#include <stdlib.h>

static DWORD WINAPI TickerMain(LPVOID parameter) {
  Ticker* ticker = (Ticker*)parameter;
  /* NextWait is asked again before each wait, which begins only after the previous Tick has
     returned. */
  while (WaitForSingleObject(ticker->Stop, ticker->NextWait()) == WAIT_TIMEOUT)
    ticker->Tick();
  return 0;
}

BOOL TickerStart(Ticker* ticker, TickerWait nextWait, TickerTick tick) {
  if (ticker->Thread != NULL)
    return TRUE;
  /* The new thread reads these fields at once, so they must be set before CreateThread. */
  ticker->NextWait = nextWait;
  ticker->Tick = tick;
  ticker->Stop = CreateEventW(NULL, TRUE, FALSE, NULL);
  if (ticker->Stop == NULL)
    return FALSE;
  ticker->Thread = CreateThread(NULL, 0, TickerMain, ticker, 0, NULL);
  if (ticker->Thread == NULL) {
    CloseHandle(ticker->Stop);
    ticker->Stop = NULL;
    return FALSE;
  }
  return TRUE;
}

void TickerStop(Ticker* ticker) {
  if (ticker->Thread == NULL)
    return;
  SetEvent(ticker->Stop);
  /* The thread may be inside Redraw. The docklets hold no lock of their
   * own around it, so it returns and the thread sees the event. */
  WaitForSingleObject(ticker->Thread, INFINITE);
  CloseHandle(ticker->Thread);
  CloseHandle(ticker->Stop);
  ticker->Thread = NULL;
  ticker->Stop = NULL;
}

DWORD TickerIntervalFromEnvironment(const char* name, DWORD fallback) {
  char text[16];
  char* end;
  unsigned long value;
  DWORD length = GetEnvironmentVariableA(name, text, sizeof text);
  /* 0 means unset or empty; a length of 16 or more means the value didn't fit. */
  if (length == 0 || length >= sizeof text)
    return fallback;
  value = strtoul(text, &end, 10);
  /* "500" gives 500, while "500ms" and "5" give the fallback. */
  return *end == '\0' && value >= 10 && value <= 3600000 ? (DWORD)value : fallback;
}
