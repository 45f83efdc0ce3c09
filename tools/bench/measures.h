#pragma once

#include "bench/report.h"

namespace bench {

// Each of these needs a process of its own, so that nothing is cached or resident from another.
void MeasureBoard(Report& report);
void MeasureBattle(Report& report);
void MeasureScreens(Report& report);
void MeasureWindow(Report& report);
void MeasureHeldScreens(Report& report);
void MeasureBackend(Report& report);

}  // namespace bench
