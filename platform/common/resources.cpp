// resources.cpp: look-up in the program's resource table.
#include "platform/common/resources.h"

#include <cctype>
#include <string>

namespace platform {

bool NamesEqual(LPCSTR a, LPCSTR b) {
    if (a == nullptr || b == nullptr) return a == b;
    for (; *a && *b; ++a, ++b)
        if (std::tolower(static_cast<unsigned char>(*a)) !=
            std::tolower(static_cast<unsigned char>(*b)))
            return false;
    return *a == *b;
}

const RESOURCEENTRY* FindProgramResource(WORD type, LPCSTR name) {
    std::string wanted;
    if (name == nullptr) return nullptr;
    if (IS_INTRESOURCE(name))
        wanted = "#" + std::to_string(static_cast<unsigned>(reinterpret_cast<uintptr_t>(name)));
    else
        wanted = name;
    for (int i = 0; i < programResources.count; ++i) {
        const RESOURCEENTRY& e = programResources.entries[i];
        // The first match in table order wins.
        if (e.type == type && NamesEqual(e.name, wanted.c_str())) return &e;
    }
    return nullptr;
}

}  // namespace platform
