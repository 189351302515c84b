// pointer_param.cpp: tokens that carry pointers through 32-bit message parameters.
#include <unordered_map>

#include "platform/user/window_internal.h"

namespace user {
namespace {

// Tokens start clear of small numbers and go round the positive range, skipping live ones.
constexpr LPARAM FIRST_TOKEN = 0x00010000;
constexpr LPARAM LAST_TOKEN = 0x7FFFFFFF;

struct Tokens {
    std::unordered_map<LPARAM, const void*> live;
    LPARAM next = FIRST_TOKEN;
};

Tokens& Table() {
    static Tokens tokens;
    return tokens;
}

}  // namespace

PointerParam::PointerParam(const void* pointer) : token_(0) {
    if (!pointer) return;
    Tokens& t = Table();
    while (t.live.count(t.next))
        t.next = t.next == LAST_TOKEN ? FIRST_TOKEN : t.next + 1;
    token_ = t.next;
    t.next = t.next == LAST_TOKEN ? FIRST_TOKEN : t.next + 1;
    t.live.emplace(token_, pointer);
}

PointerParam::~PointerParam() {
    if (token_) Table().live.erase(token_);
}

void* PointerFromParam(LPARAM token) {
    if (!token) return nullptr;
    auto it = Table().live.find(token);
    return it == Table().live.end() ? nullptr : const_cast<void*>(it->second);
}

}  // namespace user
