// peak_memory.h: the most memory the solver's process has held, for its figures.
#pragma once

// The process's peak resident memory so far, in MiB.
long PeakMemoryMiB();
