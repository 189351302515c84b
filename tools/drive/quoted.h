// quoted.h: a piece of a script line as the tools' error messages quote it.
#pragma once

#include <cstddef>
#include <string>

namespace drive {

// In single quotes, at most the piece's first QUOTED_CHARACTERS bytes ("..." after them when there
// were more), every byte outside printable ASCII and the backslash written as \xNN, so that no
// line floods or drives the terminal.
constexpr size_t QUOTED_CHARACTERS = 80;
std::string Quoted(const std::string& text);

}  // namespace drive
