// seeded_deal.cpp: the shuffle reads the calendar clock, so the headless host's clock is set to the
// seed first; the deal itself is the model's.
#include "tools/solver/seeded_deal.h"

#include "model/deal.h"
#include "platform/host/headless/headless.h"

namespace solver {

TableState DealSeed(uint16_t seed) {
    host::headless::SetCalendarSeconds(seed);
    DealGame(true);
    return tableState;
}

}  // namespace solver
