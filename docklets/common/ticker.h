/* A docklet's timer thread: it calls Tick after each wait that NextWait
 * gives, until TickerStop. Only Redraw may be called from Tick; everything
 * else a docklet does with the host belongs on the dock's main thread. */
#ifndef QVD_TICKER_H
#define QVD_TICKER_H

#include <windows.h>

typedef DWORD (*TickerWait)(void); /* milliseconds until the next tick */
typedef void (*TickerTick)(void);

typedef struct Ticker {
  HANDLE Thread;
  HANDLE Stop;
  TickerWait NextWait;
  TickerTick Tick;
} Ticker;

/* Starts the thread unless it runs already; FALSE when it could not start. */
BOOL TickerStart(Ticker* ticker, TickerWait nextWait, TickerTick tick);
/* Wakes the thread and waits until it has ended. Never call it from Tick. */
void TickerStop(Ticker* ticker);

/* The interval in the environment variable `name` (milliseconds, at least
 * 10), else `fallback`. Lets tests run a docklet's timer fast. */
DWORD TickerIntervalFromEnvironment(const char* name, DWORD fallback);

#endif
