// in_process.cpp: input for the program run in the test's own process.
#include "tests/e2e/in_process.h"

#include "platform/host/headless/headless.h"
#include "platform/win.h"

namespace e2e {

void QueueReturnForTopWindow() {
    host::Event key;
    key.surface = host::headless::Surfaces().back().id;
    key.vk = VK_RETURN;
    key.kind = host::EventKind::KeyDown;
    host::headless::QueueEvent(key);
    key.kind = host::EventKind::KeyUp;
    host::headless::QueueEvent(key);
}

}  // namespace e2e
