// game_players.h: one game's input, given once and played two ways: written as a morvaine-headless
// script, and carried out with xdotool on the real program under Xvfb.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/e2e/e2e_support.h"
#include "tests/sdl/game_session.h"

namespace sdltest {

// A rectangle in a window's client coordinates: [left, top, right, bottom).
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// An item of a pop-up menu of the main window: a point on its bar item (x from the window's left
// edge), the items of its pop-up from the top ("-" a separator), and which of them is chosen.
struct MenuChoice {
    std::string path;  // as the runner names it: "Game/Undo"
    int barX = 0;
    std::vector<std::string> popupItems;
    int item = 0;
};

// What a person does. Points are client coordinates of the main window.
class Player {
  public:
    virtual ~Player() = default;
    // Presses Return on the notice shown at start, then waits for the first deal on the table.
    virtual void dismissNoticeAndWaitForDeal() = 0;
    virtual void click(int x, int y) = 0;
    virtual void press(int x, int y) = 0;
    virtual void move(int x, int y) = 0;
    virtual void release(int x, int y) = 0;
    // Clicks the bar item, then the pop-up item.
    virtual void menu(const MenuChoice& choice) = 0;
    // Presses keys ("alt+g", "Up", "d") on the window on top.
    virtual void key(const std::string& keys) = 0;
    // Clicks the centre of control `id`, at `where` in the client area of the window on top.
    virtual void button(int id, const Box& where) = 0;
    // Keeps the main window's client area as shown now, as picture `name`.
    virtual void shot(const std::string& name) = 0;
    // Writes the state of the windows (headless only: the real program has no such view).
    virtual void dump(const std::string& name) = 0;
};

// Writes the input as a script for morvaine-headless; shots and dumps go to NAME.png, NAME.json.
class ScriptPlayer : public Player {
  public:
    void dismissNoticeAndWaitForDeal() override { line("key Return"); }
    void click(int x, int y) override { point("click", x, y); }
    void press(int x, int y) override { point("press", x, y); }
    void move(int x, int y) override { point("move", x, y); }
    void release(int x, int y) override { point("release", x, y); }
    void menu(const MenuChoice& choice) override { line("menu " + choice.path); }
    void key(const std::string& keys) override { line("key " + keys); }
    void button(int id, const Box&) override { line("button " + std::to_string(id)); }
    void shot(const std::string& name) override { line("shot " + name + ".png"); }
    void dump(const std::string& name) override { line("dump " + name + ".json"); }
    const std::string& script() const { return script_; }

  private:
    void line(const std::string& text) { script_ += text + "\n"; }
    void point(const char* command, int x, int y) {
        line(std::string(command) + " " + std::to_string(x) + " " + std::to_string(y));
    }
    std::string script_;
};

// Carries the input out on the real program with xdotool, and watches what it shows. After a
// step fails, the remaining steps do nothing; failed() tells it and why.
class RealPlayer : public Player {
  public:
    // `deal` is the table as dealt (its upper rows, which every deal shows alike, tell that the
    // deal is on the screen).
    RealPlayer(GameSession& session, const e2e::Picture& deal, int upperRows)
        : session_(session), deal_(deal), upperRows_(upperRows) {}

    void dismissNoticeAndWaitForDeal() override;
    void click(int x, int y) override;
    void press(int x, int y) override;
    void move(int x, int y) override;
    void release(int x, int y) override;
    void menu(const MenuChoice& choice) override;
    void key(const std::string& keys) override;
    void button(int id, const Box& where) override;
    void shot(const std::string& name) override;
    void dump(const std::string&) override {}

    bool failed() const { return !failure_.empty(); }
    // The main window (0 before the deal) and the height of its menu bar.
    unsigned long mainWindow() const { return main_; }
    int menuBand() const { return menuBand_; }
    // The program's window on top, the main window or the last one that opened over it.
    unsigned long topWindow() const { return top(); }
    // Whether the program ended on the last step.
    bool ended() const { return ended_; }
    const std::string& failure() const { return failure_; }
    // The names of the program's windows in the order they appeared (a pop-up menu's is empty).
    const std::vector<std::string>& titlesSeen() const { return titles_; }
    // The size of the window of each name when it appeared.
    const std::map<std::string, XProbe::Geometry>& sizes() const { return sizes_; }
    const std::map<std::string, e2e::Picture>& shots() const { return shots_; }
    // Milliseconds from the Return on the notice to the deal on the screen.
    long long splashMs() const { return splashMs_; }

  private:
    bool fail(const std::string& why);
    // The client area of the main window as the X server shows it.
    e2e::Picture clientArea();
    // xdotool with `arguments`, then waits until the program has taken the input and notes the
    // windows that came or went.
    bool act(const std::string& arguments);
    // Notes windows that appeared (with their names and sizes) or went away.
    void lookAtWindows();
    // An xdotool pointer target for client point x, y of the main window.
    std::string clientPoint(int x, int y) const;
    unsigned long top() const { return open_.empty() ? 0 : open_.back(); }

    GameSession& session_;
    e2e::Picture deal_;
    int upperRows_;
    unsigned long main_ = 0;
    int menuBand_ = 0;
    int clientWidth_ = 0, clientHeight_ = 0;
    std::vector<unsigned long> open_;  // the program's windows, the latest last
    std::vector<std::string> titles_;
    std::map<std::string, XProbe::Geometry> sizes_;
    std::map<std::string, e2e::Picture> shots_;
    long long splashMs_ = 0;
    bool ended_ = false;
    std::string failure_;
};

}  // namespace sdltest
