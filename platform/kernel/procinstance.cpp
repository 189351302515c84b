// procinstance.cpp: procedure instances, which are the procedures themselves.
#include "platform/win.h"

// MakeProcInstance: the procedure itself; there is one data segment, so no thunk is needed.
FARPROC MakeProcInstance(FARPROC proc, HINSTANCE) {
    return proc;
}

// FreeProcInstance: nothing to free, as MakeProcInstance made nothing.
void FreeProcInstance(FARPROC) {}
