// resources.h: finding the program's own resources by type and name.
#pragma once

#include "platform/win.h"

namespace platform {

// The entry of programResources with this type and name, names compared without regard to case;
// a name given as MAKEINTRESOURCE(n) matches "#n". nullptr when there is none.
const RESOURCEENTRY* FindProgramResource(WORD type, LPCSTR name);

// Case-insensitive comparison of two resource or class names.
bool NamesEqual(LPCSTR a, LPCSTR b);

}  // namespace platform
