// notice.h: the ten lines of the notice shown at every start, kept scrambled in the program's data.
#pragma once

constexpr int NOTICE_LINE_COUNT = 10;

// Rebuilds line `index` (0..9) into `out`, a buffer of at least 82 characters.
void RebuildNoticeLine(int index, char* out);
