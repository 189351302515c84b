// atlas_refused.cpp: the atlas on Windows. It is built by a worker process for each chunk, forked
// from the solver, which Windows cannot do; a Windows build says so rather than solve for hours in
// one process. Merging parts built elsewhere (--merge) works as everywhere.
#include <cstdio>

#include "tools/solver/atlas.h"

namespace solver {

int BuildAtlas(const AtlasSettings&) {
    std::fprintf(stderr,
                 "atlas: the atlas is built by worker processes that this Windows build cannot "
                 "start; build it on Linux, or merge parts built there with --merge\n");
    return 1;
}

}  // namespace solver
