// host_hooks.h: what the stand-in tells a host that asks for it, beyond what every host must do: a
// text for a screen reader to say, and the edit control that has the keyboard, for a host whose
// keyboard appears on the screen only while there is something to type into. A host sets the calls
// it wants before the program starts; the stand-in makes none that is not set.
#pragma once

#include <cstddef>
#include <string>

#include "platform/win.h"

namespace host {

// An edit control with the keyboard focus: its text (Windows-1252), its selection, and where it
// lies on the screen. `active` false: no edit control has the focus any more.
struct TextEntry {
    bool active = false;
    std::string text;
    size_t selectionStart = 0, selectionEnd = 0;
    RECT screen{};
};

using AnnounceCall = void (*)(const std::string& text);
using TextEntryCall = void (*)(const TextEntry& entry);

void SetAnnounceCall(AnnounceCall call);
void SetTextEntryCall(TextEntryCall call);

}  // namespace host

namespace user {

// The stand-in's side: each tells the host, when it asked to be told.
void Announce(const std::string& text);
void TellTextEntry(const host::TextEntry& entry);
// The host's own text field changed: the focused edit control takes its text and selection, as if
// typed; nothing when no edit control has the focus.
void ReplaceFocusedEditText(const std::string& text, size_t start, size_t end);

}  // namespace user
