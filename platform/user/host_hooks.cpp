// host_hooks.cpp: the calls a host asked to be made (host_hooks.h), and AnnounceText, through which
// the program has something said to a screen reader.
#include "platform/host/host_hooks.h"
#include "platform/inspect.h"

namespace {

host::AnnounceCall announceCall = nullptr;
host::TextEntryCall textEntryCall = nullptr;

}  // namespace

namespace host {

void SetAnnounceCall(AnnounceCall call) {
    announceCall = call;
}

void SetTextEntryCall(TextEntryCall call) {
    textEntryCall = call;
}

}  // namespace host

namespace user {

void Announce(const std::string& text) {
    if (announceCall != nullptr && !text.empty()) announceCall(text);
}

void TellTextEntry(const host::TextEntry& entry) {
    if (textEntryCall != nullptr) textEntryCall(entry);
}

}  // namespace user

void inspect::HearAnnouncements(void (*call)(const std::string& text)) {
    host::SetAnnounceCall(call);
}

void inspect::WatchTextEntry(void (*call)(const host::TextEntry& entry)) {
    host::SetTextEntryCall(call);
}

void AnnounceText(LPCSTR text) {
    user::Announce(text != nullptr ? text : "");
}
