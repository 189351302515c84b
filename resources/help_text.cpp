// help_text.cpp: the text the Help command shows, named after the help file "morvaine.hlp", and
// in extras mode the same with a section on extras mode before the credits ("extras.hlp").
#include <cstring>
#include <string>

#include "resources/program_resources.h"

const char helpText[] =
    "MORVAINE (FORTY THIEVES)\r\n"
    "\r\n"
    "Morvaine is played with two packs of 52 cards. Forty cards are dealt face up into ten "
    "columns of four; the other 64 form the stock at the left of the second row. The eight "
    "places in the top row are the foundations.\r\n"
    "\r\n"
    "THE AIM\r\n"
    "Build all eight foundations up in suit, each from an Ace to its King. Any Ace may start any "
    "empty foundation.\r\n"
    "\r\n"
    "HOW TO PLAY\r\n"
    "Only single cards move: the top card of a column, the top card of the waste, and with a "
    "variation the top card of a foundation.\r\n"
    "- Columns are built down in suit: a card goes on the card of its own suit one rank higher. "
    "An empty column takes any card.\r\n"
    "- Click the stock to turn its top card onto the waste, to the right of the stock.\r\n"
    "- Drag a card with the left mouse button and let go over the pile it should go to. If it "
    "may not go there, it goes back where it came from.\r\n"
    "- Click a card (press and release without moving it) and it goes to the first pile that "
    "takes it: a foundation first, then a column that builds on it, then an empty column.\r\n"
    "- When the columns grow long, use the scroll bar to move them up and down.\r\n"
    "\r\n"
    "PLAYING FROM THE KEYBOARD\r\n"
    "The table can be played without the mouse. An arrow key, Space or Return shows the focus, a "
    "dotted frame, which starts on the stock.\r\n"
    "- Left and Right move the focus along its row: the foundations, the stock and the waste, or "
    "the columns. Up and Down move it to the nearest place of the row above or below, Home and End "
    "to the ends of the row.\r\n"
    "- Space or Return on the stock turns a card.\r\n"
    "- Space on a card lifts it, and it shows inverted. Move the focus to another pile and press "
    "Space again to put the card there; if it may not go there, it goes back. Escape puts a lifted "
    "card back.\r\n"
    "- Return on a card sends it where a click would.\r\n"
    "- The columns scroll by themselves to show the card in focus. A mouse click hides the focus "
    "until the next key. Alt and F10 still open the menus.\r\n"
    "\r\n"
    "THE GAME MENU\r\n"
    "New deals a fresh game. Restart deals the same game again from the start. Undo takes back "
    "the last move, as far back as the deal; Redo makes the move again right after an Undo. Save "
    "writes the game with all its moves to a file (proposed as morvsave.000, morvsave.001 and so "
    "on); Load reads such a file back. Variations switches the variations on or off.\r\n"
    "\r\n"
    "THE VARIATIONS\r\n"
    "Allow deck reuse once: when the stock is empty, one click on it turns the whole waste back "
    "into the stock, once per deal.\r\n"
    "Use from upper deck: the top card of a foundation may be taken back down onto a column.\r\n"
    "The variations are kept for the next time the program starts.\r\n"
    "\r\n"
    "THE SCORE\r\n"
    "A game played straight through from New is scored, shown in the bar at the bottom of the "
    "window. Each card put on a foundation earns 2 points; each card turned from the stock costs "
    "1; turning the waste back costs 10; taking a card down from a foundation costs 2. The score "
    "runs on from game to game, between -9999 and 9999. Restart, Undo and Load end the scoring "
    "of the game in hand until the next New. A won scored game is announced in the bar.\r\n"
    "\r\n"
    "CREDITS\r\n"
    "Morvaine is free software under the GNU General Public License, version 3 or later.\r\n"
    "The card faces of the medium and large sizes are made from the Standard deck of the KDE "
    "games card decks, GPL-2.0-or-later, by John Fitzgibbon, Jochen Tuchbreiter, Markus F.X.J. "
    "Oberhumer, Parker Coates, Gunter Gerhardt, Luciano Montanaro, Dmitry Suzdalev, Matt "
    "Williams, Mauricio Piacentini and Viranch Mehta.\r\n"
    "The system and dialog fonts are made from the Wine project's bitmap fonts, "
    "LGPL-2.1-or-later.\r\n"
    "See the files CREDITS and LICENSE that come with the program.\r\n";

const DWORD helpTextSize = sizeof(helpText) - 1;

namespace {

constexpr const char* CREDITS_HEADING = "CREDITS\r\n";
constexpr const char* EXTRAS_SECTION =
    "EXTRAS MODE\r\n"
    "Started with morvaine --extras, the program adds to the classic game, until Extras, Classic "
    "Mode turns it off. The status bar shows the game's number and whether it is known to be "
    "winnable. The Extras menu deals a game by its number, deals winnable games only and shows "
    "the statistics of each variation setting. F2 is New, Ctrl+Z Undo, Ctrl+Y Redo and F1 Help; "
    "the focus of keyboard play is a solid frame. A "
    "game counts in the statistics once a move is made; leaving it by New, Load, Restart or Exit "
    "before it is won gives it up.\r\n"
    "\r\n";

}  // namespace

const char* ExtrasHelpText(DWORD* size) {
    static const std::string text = [] {
        std::string classic(helpText, helpTextSize);
        return classic.insert(classic.find(CREDITS_HEADING), EXTRAS_SECTION);
    }();
    *size = static_cast<DWORD>(text.size());
    return text.c_str();
}
