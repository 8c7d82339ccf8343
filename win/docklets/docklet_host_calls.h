#pragma once

#include "sdk/qvdocklet.h"

namespace qv::win {

class TXData;

// Points each host function slot of the table at the host's function, with
// `host` as the self word.
void FillHostFunctions(QvdDocklet& table, TXData* host);

}  // namespace qv::win
