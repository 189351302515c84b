// hand.cpp: the queue of input steps, and the steps a hand gives.
#include "tools/drive/hand.h"

#include "platform/inspect.h"
#include "tools/drive/describe.h"
#include "tools/drive/targets.h"

namespace drive {

// Turns gestures such as clicks, drags and menu choices into a queue of steps, which Next runs one
// after another to fill in input events. The Add functions deliver nothing themselves: places and
// windows are looked up when a step runs, so they match the program's state at that moment. Steps
// share the pointer position and button state kept in the Hand, and many capture its address, so
// it must stay in place while they are queued.
Where AtScreen(POINT screen) {
    return [screen](POINT* p, std::string*) {
        *p = screen;
        return true;
    };
}

// The conversion to screen coordinates waits until the step runs, so a window moved after queuing
// is still hit.
Where AtClient(POINT client) {
    return [client](POINT* p, std::string*) {
        *p = ClientToScreen(client.x, client.y);
        return true;
    };
}

// Runs steps until one yields an event or fails. Steps that return Nothing are passed over within
// the same call, so Nothing from here means the queue is empty. A failed step has already been
// removed, and the steps after it stay queued.
Outcome Hand::Next(Delivery* delivery) {
    while (!steps_.empty()) {
        // The step is taken off the queue before it runs, because it may itself call AddFirst and
        // change the queue.
        Step step = std::move(steps_.front());
        steps_.pop_front();
        *delivery = Delivery{};
        Outcome outcome = step(delivery);
        if (outcome != Outcome::Nothing) return outcome;
    }
    return Outcome::Nothing;
}

void Hand::AddFirst(std::vector<Step> steps) {
    for (auto it = steps.rbegin(); it != steps.rend(); ++it)
        steps_.push_front(std::move(*it));
}

Step Hand::PointerStep(host::EventKind kind, Where where, std::string label, SameSpot same,
                       uint32_t extraDelayMs) {
    return [this, kind, where = std::move(where), label = std::move(label), same,
            extraDelayMs](Delivery* d) {
        POINT p;
        if (!where(&p, &d->error)) return Outcome::Failed;
        if (kind == host::EventKind::MouseMove && same == SameSpot::Skip && p.x == pointer_.x &&
            p.y == pointer_.y)
            return Outcome::Nothing;
        pointer_ = p;
        if (kind == host::EventKind::ButtonDown) {
            buttonDown_ = true;
            lastPress_ = p;
        }
        if (kind == host::EventKind::ButtonUp) buttonDown_ = false;
        Target t = WindowAtScreenPoint(p);
        d->event.kind = kind;
        d->event.surface = t.surface;
        d->event.x = t.x;
        d->event.y = t.y;
        d->event.buttons = buttonDown_ ? MK_LBUTTON : 0;
        d->extraDelayMs = extraDelayMs;
        d->what = std::string(KindName(kind)) + (label.empty() ? "" : " " + label) + " " +
                  DescribePoint(p);
        return Outcome::Event;
    };
}

void Hand::AddPointer(host::EventKind kind, Where where, std::string label, SameSpot same,
                      uint32_t extraDelayMs) {
    steps_.push_back(PointerStep(kind, std::move(where), std::move(label), same, extraDelayMs));
}

std::vector<Step> Hand::ClickSteps(const Where& where, const std::string& label) {
    return {PointerStep(host::EventKind::MouseMove, where, label),
            PointerStep(host::EventKind::ButtonDown, where, label),
            PointerStep(host::EventKind::ButtonUp, where, label)};
}

void Hand::AddClick(const Where& where, const std::string& label) {
    for (Step& step : ClickSteps(where, label))
        steps_.push_back(std::move(step));
}

void Hand::AddDrag(POINT from, POINT to, int steps, SameSpot same, const std::string& fromLabel,
                   const std::string& toLabel, const ClientPlace& place) {
    Where at = place(from);
    AddPointer(host::EventKind::MouseMove, at, fromLabel);
    AddPointer(host::EventKind::ButtonDown, at, fromLabel);
    // In 64 bits: the distance times the step number does not fit an int for long drags.
    auto along = [steps](int64_t a, int64_t b, int64_t i) {
        return static_cast<int>(a + (b - a) * i / steps);
    };
    for (int i = 1; i <= steps; ++i) {
        POINT p{along(from.x, to.x, i), along(from.y, to.y, i)};
        AddPointer(host::EventKind::MouseMove, place(p), "towards " + toLabel, same);
    }
    AddPointer(host::EventKind::ButtonUp, place(to), toLabel);
}

void Hand::AddThumbDrag(int position) {
    Where thumb = [](POINT* p, std::string* error) {
        return ScrollPoint(inspect::ScrollPart::Thumb, p, error);
    };
    Where target = [position](POINT* p, std::string* error) {
        return ThumbPointFor(position, p, error);
    };
    std::string place = "thumb place " + std::to_string(position);
    AddPointer(host::EventKind::MouseMove, thumb, "scroll thumb");
    AddPointer(host::EventKind::ButtonDown, thumb, "scroll thumb");
    AddPointer(host::EventKind::MouseMove, target, place);
    AddPointer(host::EventKind::ButtonUp, target, place);
}

void Hand::AddMenuByMouse(const std::string& title, const std::string& item, LeftOpen leftOpen) {
    AddClick([title](POINT* p, std::string* error) { return MenuBarItemPoint(title, p, error); },
             "menu " + title);
    AddClick([item](POINT* p, std::string* error) { return MenuPopupItemPoint(item, p, error); },
             "menu item " + title + "/" + item);
    if (leftOpen == LeftOpen::Stay) return;
    // A greyed item does nothing and leaves the menu open; Escape twice leaves it, so the program
    // is as it was before.
    Add([this](Delivery*) {
        if (inspect::MenuLoopActive())
            AddFirst({KeyStep(host::EventKind::KeyDown, VK_ESCAPE, 0),
                      KeyStep(host::EventKind::KeyUp, VK_ESCAPE, 0),
                      KeyStep(host::EventKind::KeyDown, VK_ESCAPE, 0),
                      KeyStep(host::EventKind::KeyUp, VK_ESCAPE, 0)});
        return Outcome::Nothing;
    });
}

void Hand::AddControlClick(int id) {
    AddClick([id](POINT* p, std::string* error) { return ControlCentre(id, p, error); },
             "control " + std::to_string(id));
}

// The key goes to whichever window is on top when the step runs. The held button is reported too,
// so a key pressed in mid-drag does not look like a release.
Step Hand::KeyStep(host::EventKind kind, int vk, unsigned modifiers) {
    return [this, kind, vk, modifiers](Delivery* d) {
        d->event.kind = kind;
        d->event.surface = TopSurface();
        d->event.vk = vk;
        d->event.modifiers = modifiers;
        d->event.buttons = buttonDown_ ? MK_LBUTTON : 0;
        d->what = std::string(KindName(kind)) + " " + KeyName(vk, modifiers);
        return Outcome::Event;
    };
}

void Hand::AddKey(int vk, unsigned modifiers) {
    steps_.push_back(KeyStep(host::EventKind::KeyDown, vk, modifiers));
    steps_.push_back(KeyStep(host::EventKind::KeyUp, vk, modifiers));
}

void Hand::AddHeldKey(int vk, unsigned modifiers, uint32_t holdMs, uint32_t stepMs) {
    steps_.push_back(KeyStep(host::EventKind::KeyDown, vk, modifiers));
    // Each step after the press waits a step's time and whatever more puts it at its time.
    auto later = [stepMs](uint32_t from, uint32_t to) {
        return to - from > stepMs ? to - from - stepMs : 0;
    };
    uint32_t last = 0;
    for (uint32_t at = FIRST_REPEAT_MS; at < holdMs; at += stepMs) {
        uint32_t extra = later(last, at);
        steps_.push_back([this, vk, modifiers, extra](Delivery* d) {
            Outcome made = KeyStep(host::EventKind::KeyDown, vk, modifiers)(d);
            d->event.repeat = true;
            d->extraDelayMs = extra;
            d->what += " (repeat)";
            return made;
        });
        last = at;
    }
    uint32_t extra = later(last, holdMs);
    steps_.push_back([this, vk, modifiers, extra](Delivery* d) {
        Outcome made = KeyStep(host::EventKind::KeyUp, vk, modifiers)(d);
        d->extraDelayMs = extra;
        return made;
    });
}

// Each char becomes a Text event of its own, without key down or key up events around it.
void Hand::AddText(const std::string& text) {
    for (char ch : text)
        steps_.push_back([ch](Delivery* d) {
            d->event.kind = host::EventKind::Text;
            d->event.surface = TopSurface();
            d->event.ch = ch;
            d->what = std::string("type '") + ch + "'";
            return Outcome::Event;
        });
}

void Hand::AddWindowEvent(host::EventKind kind, Surface surface) {
    steps_.push_back([kind, surface](Delivery* d) {
        d->event.kind = kind;
        d->event.surface = surface == Surface::Main ? MainSurface() : TopSurface();
        if (d->event.surface == 0) {
            d->error = surface == Surface::Main ? "there is no main window"
                                                : "there is no window to close";
            return Outcome::Failed;
        }
        std::optional<inspect::WindowInfo> top = TopWindow();
        std::string target = surface == Surface::Main ? "the main window"
                             : top                    ? "'" + top->title + "'"
                                                      : "the top window";
        d->what = std::string(KindName(kind)) + " " + target;
        return Outcome::Event;
    });
}

void Hand::AddResize(int width, int height) {
    steps_.push_back([width, height](Delivery* d) {
        d->event.kind = host::EventKind::Resized;
        d->event.surface = MainSurface();
        if (d->event.surface == 0) {
            d->error = "there is no main window";
            return Outcome::Failed;
        }
        FrameSizeForClient(width, height, &d->event.width, &d->event.height);
        d->what = "resize the main window's client area to " + std::to_string(width) + "x" +
                  std::to_string(height);
        return Outcome::Event;
    });
}

void Hand::AddReleaseOutside() {
    steps_.push_back([this](Delivery* d) {
        // Later events then report no button held. The remembered pointer position stays as it
        // was, and a skippable move is still compared with it.
        buttonDown_ = false;
        d->event.kind = host::EventKind::ButtonUp;
        d->event.surface = 0;  // outside every window of the program: no message reaches it
        d->what = "release outside every window";
        return Outcome::Event;
    });
}

}  // namespace drive
