// profile_text.h: reading and editing the text of a profile (.INI) file, without touching any file.
//
// The text is lines of "[section]" headers and "key=value" entries. A line whose first character
// other than a space or tab is ';' is a comment; section and key names compare without regard to
// ASCII case; a key ends at its line's first '='; names and values are trimmed of spaces and tabs.
// Lines end in CR LF or LF; a last line may have no ending, or a lone CR, which is taken as its
// ending.
// A UTF-8 byte-order mark at the start of the text belongs to no line: it is passed over when
// reading and kept when editing.
#pragma once

#include <string>

#include "platform/win.h"

namespace kernel {

// The trimmed value of `key` in the first `section` that holds it; false when there is none.
bool FindProfileValue(const std::string& text, LPCSTR section, LPCSTR key, std::string* value);

// A value read as a number: an optional '-' and the leading digits, wrapped to 16 bits; 0 when no
// digit leads ("40two" is 40, "-1" is 65535, "x1", "+1" and "" are 0). Quotes are not removed.
UINT ProfileValueToUint(const std::string& value);

// Whether section, key and value can be written without changing the file's structure: no line
// break anywhere, no ']' in the section, no '=' in the key and no key that would read as a header
// or a comment. key and value may be nullptr.
bool ProfileEntryWritable(LPCSTR section, LPCSTR key, LPCSTR value);

// The text after writing: key's value replaced in place (keeping the file's spelling of the key) or
// a new entry after the section's last entry, or a new section at the end; value nullptr deletes
// the key, key nullptr deletes the section's header and entries. Trailing spaces of the value are
// cut. Every other byte of the text is kept.
std::string EditProfileText(const std::string& text, LPCSTR section, LPCSTR key, LPCSTR value);

}  // namespace kernel
