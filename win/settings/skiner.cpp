/*
 * Keeps the single theme table, created on first use.
 */
#include "win/settings/skiner.h"

namespace qv::win {

TXSkiner& Skiner() {
  static TXSkiner table;
  return table;
}

}  // namespace qv::win
