// no_resources.cpp: the solver deals and plays through the model and the geometry only, and loads
// no picture, menu or dialog.
#include "platform/win.h"

const RESOURCETABLE programResources = {nullptr, 0};
