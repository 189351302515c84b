// no_resources.cpp: the model's tests supply no resources of their own.
#include "platform/win.h"

const RESOURCETABLE programResources = {nullptr, 0};
