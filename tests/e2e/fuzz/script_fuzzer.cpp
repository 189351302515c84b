// script_fuzzer.cpp: arbitrary lines given to the runner's script parser. A line is a command or
// a reason why not; an accepted command holds only what the runner can carry out (coordinates and
// steps within their bounds, a menu path of two items, a key), and typed text comes back the same
// through its UTF-8 form.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/inspect.h"
#include "tools/runner/script.h"

namespace {

void Fail(const char* what, const std::string& line) {
    std::fprintf(stderr, "%s: %s\n", what, line.c_str());
    std::abort();
}

bool IsPointerCommand(runner::CommandKind kind) {
    using K = runner::CommandKind;
    return kind == K::Press || kind == K::Release || kind == K::Move || kind == K::Click ||
           kind == K::DoubleClick || kind == K::Drag;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The runner reads the script a line at a time: no line holds a line feed.
    std::string line(reinterpret_cast<const char*>(data), size);
    line = line.substr(0, line.find('\n'));
    runner::Command command;
    bool isCommand = false;
    std::string error;
    if (!runner::ParseLine(line, 7, &command, &isCommand, &error)) {
        if (error.empty()) Fail("refused without a reason", line);
        return 0;
    }
    if (!isCommand) return 0;
    if (command.line != 7) Fail("the command lost its line number", line);
    if (IsPointerCommand(command.kind)) {
        for (size_t i = 0; i < command.numbers.size() && i < 4; ++i)
            if (command.numbers[i] < -runner::POINTER_COORDINATE_LIMIT ||
                command.numbers[i] > runner::POINTER_COORDINATE_LIMIT)
                Fail("a coordinate beyond the bound", line);
        if (command.kind == runner::CommandKind::Drag && command.numbers.size() == 5 &&
            (command.numbers[4] < 1 || command.numbers[4] > runner::MAX_DRAG_STEPS))
            Fail("drag steps beyond the bound", line);
    }
    if (command.kind == runner::CommandKind::Menu &&
        (command.menuPath.size() != 2 || command.menuPath[0].empty() ||
         command.menuPath[1].empty()))
        Fail("a menu path that is not Title/Item", line);
    if (command.kind == runner::CommandKind::Key && command.vk == 0)
        Fail("a key command without a key", line);
    if (command.kind == runner::CommandKind::Type &&
        (command.text.empty() || command.text.back() != '\r')) {
        runner::Command again;
        bool againIsCommand = false;
        if (!runner::ParseLine("type " + inspect::Utf8FromProgramText(command.text), 7, &again,
                               &againIsCommand, &error) ||
            again.text != command.text)
            Fail("typed text does not come back through UTF-8", line);
    }
    return 0;
}
