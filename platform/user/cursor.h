// cursor.h: the cursor as the inspection reports it.
#pragma once

namespace user {

// "wait" while the hourglass is set, else "arrow".
const char* CursorName();

}  // namespace user
