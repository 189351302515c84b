// keyboard_script.cpp: from pointer commands to keys. The pile under a point is read from the large
// cards' layout (the window the scenarios run in), and the focus is followed row by row as the keys
// move it: after a change of row only the row is known, and Home or End finds the place again.
#include "tests/e2e/keyboard_script.h"

#include <sstream>
#include <vector>

namespace {

// The large cards: 71 pixels wide, a column pitch of 75 from x = 4, the second row from y = 108,
// the tableau from y = 210.
constexpr int CARD_W = 71, LEFT = 4, PITCH = 75;
constexpr int SECOND_ROW_Y = 108, TABLEAU_TOP = 210;

enum Row { FOUNDATIONS, STOCK_AND_WASTE, COLUMNS };
constexpr int ROW_LENGTH[] = {8, 2, 10};

struct Place {
    Row row;
    int index;  // a foundation 0..7, the stock 0 or the waste 1, a column 0..9
};

// The pile a point of the table lies on. A click in the scenarios is always on a card, so only the
// row and the slot are needed.
Place PlaceAt(int x, int y) {
    if (y >= TABLEAU_TOP) return Place{COLUMNS, (x - LEFT) / PITCH};
    if (y >= SECOND_ROW_Y) return Place{STOCK_AND_WASTE, x < LEFT + CARD_W ? 0 : 1};
    return Place{FOUNDATIONS, (x - LEFT) / PITCH - 1};
}

class Player {
  public:
    std::vector<std::string> keys;

    void MoveTo(Place to) {
        for (; row_ < to.row; ++row_)
            Press("Down");
        for (; row_ > to.row; --row_)
            Press("Up");
        if (index_ < 0) {
            bool nearStart = to.index < ROW_LENGTH[to.row] / 2;
            Press(nearStart ? "Home" : "End");
            index_ = nearStart ? 0 : ROW_LENGTH[to.row] - 1;
        }
        for (; index_ < to.index; ++index_)
            Press("Right");
        for (; index_ > to.index; --index_)
            Press("Left");
    }
    void Press(const char* key) {
        keys.push_back(std::string("key ") + key);
        if (std::string(key) == "Up" || std::string(key) == "Down") index_ = -1;
    }

  private:
    // The focus starts on the stock.
    int row_ = STOCK_AND_WASTE;
    int index_ = 0;  // -1 after a change of row: somewhere in it
};

bool IsStock(Place p) {
    return p.row == STOCK_AND_WASTE && p.index == 0;
}

}  // namespace

std::string KeysForPointerScript(const std::string& pointerScript) {
    std::istringstream in(pointerScript);
    std::ostringstream out;
    Player player;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string command;
        words >> command;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (command == "click" && words >> x1 >> y1) {
            Place p = PlaceAt(x1, y1);
            player.MoveTo(p);
            player.Press(IsStock(p) ? "space" : "Return");
        } else if (command == "drag" && words >> x1 >> y1 >> x2 >> y2) {
            player.MoveTo(PlaceAt(x1, y1));
            player.Press("space");
            player.MoveTo(PlaceAt(x2, y2));
            player.Press("space");
        } else if (command == "scroll") {
            continue;
        } else {
            out << line << "\n";
            continue;
        }
        for (const std::string& key : player.keys)
            out << key << "\n";
        player.keys.clear();
    }
    return out.str();
}
