// dialog_mnemonic.h: the mnemonic character of a control's text.
#pragma once

namespace user {

// The character after the first '&' that is not doubled ("&&" shows a '&'), past any spaces,
// lower-cased (Windows-1252 letters); 0 when the text has none.
char MnemonicOf(const char* text);

// The same lower-casing for a typed character, so the two compare.
char FoldMnemonic(char c);

}  // namespace user
