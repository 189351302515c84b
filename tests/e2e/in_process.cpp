// in_process.cpp: the start and the input of the program run in the test's own process.
#include "tests/e2e/in_process.h"

#include "platform/host/headless/headless.h"
#include "platform/inspect.h"
#include "platform/win.h"
#include "tests/e2e/e2e_support.h"

namespace e2e {

std::string StartHeadlessInTempSettings() {
    std::string folder = MakeTempFolder();
    host::headless::Reset();
    host::headless::SetUsableScreen(1024, 768);
    host::headless::SetCalendarSeconds(5);
    inspect::SetProfileDirectory(folder.c_str());
    return folder;
}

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
