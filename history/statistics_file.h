// statistics_file.h: the statistics file of extras mode, its one writer and its one reader.
#pragma once

#include "model/statistics.h"

// The file's bare name in the data folder.
constexpr const char* STATISTICS_FILE = "statistics";
// Room for the longest text FormatStatistics writes.
constexpr int STATISTICS_TEXT_SIZE = 512;

// The file is text, lines ended by LF: "Morvaine statistics 1", then one line for each variation
// setting 0..3 in order: "SETTING PLAYED WON WON_WITH_HINTS GIVEN_UP STREAK LONGEST BEST", single
// spaces, every count a decimal number up to STATISTICS_COUNT_LIMIT, BEST -9999..9999 or "-" for
// none. Writes it into `out` (room for `size` bytes) and answers its length; -1 when it does not
// fit.
int FormatStatistics(const Statistics& statistics, char* out, int size);

// Reads the file's text into `statistics`. False, with `statistics` empty, for any text that is
// not exactly such a file or whose figures cannot belong together (won, won with hints and given
// up not adding up to played, a streak longer than the longest or than the wins).
bool ParseStatistics(const char* text, int length, Statistics* statistics);
