// pictures_test.cpp: pictures of a dialog and of a message box as the headless host shows them,
// pinned by a hash of their pixels and written as PNG files (to $MORVAINE_PICTURES when set, else
// beside the test) for a person to look at.
#include "tests/platform/controls/controls_fixture.h"
#include "tests/platform/controls/test_resources.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

namespace controls_test {
namespace {

using PicturesTest = ControlsTest;

std::string PicturePath(const char* name) {
    const char* dir = std::getenv("MORVAINE_PICTURES");
    return std::string(dir && *dir ? dir : CONTROLS_PICTURES_DEFAULT_DIR) + "/" + name;
}

// FNV-1a over the size and every pixel, row by row: any pixel that changes changes the hash.
uint64_t PixelHash(const gdi::Surface& pixels) {
    uint64_t hash = 0xcbf29ce484222325ull;
    auto add = [&hash](uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            hash ^= (value >> (8 * i)) & 0xFF;
            hash *= 0x100000001b3ull;
        }
    };
    add(static_cast<uint32_t>(pixels.width));
    add(static_cast<uint32_t>(pixels.height));
    for (uint32_t p : pixels.pixels)
        add(p & 0xFFFFFF);
    return hash;
}

// Writes the window as the screen shows it and answers the hash of those pixels.
uint64_t Shoot(HWND window, const char* name) {
    std::string error;
    const user::Window* w = user::WindowFromHandle(window);
    const gdi::Surface* shown = w ? host::headless::OnScreen(w->surface) : nullptr;
    EXPECT_NE(shown, nullptr);
    if (!shown) return 0;
    EXPECT_TRUE(host::headless::WritePng(w->surface, nullptr, PicturePath(name), &error)) << error;
    return PixelHash(*shown);
}

std::string Hex(uint64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%016" PRIx64, value);
    return text;
}

// The pictures as drawn when they were last looked at and found right. A change to the drawing of
// dialogs, controls, message boxes or the fonts changes them: look at the new PNG, then pin its
// hash.
constexpr uint64_t DIALOG_HASH = 0x65a5f619d2de80f8;
constexpr uint64_t MESSAGEBOX_HASH = 0xa7fa30d5638f2d71;

TEST_F(PicturesTest, ADialogWithCheckBoxesPushButtonsAndAnEditBox) {
    RecordingDialog::react = [](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> BOOL {
        if (message == WM_INITDIALOG) {
            SendDlgItemMessage(dialog, ID_REUSE, BM_SETCHECK, 1, 0);
            return TRUE;
        }
        if (message == WM_COMMAND && wParam == IDCANCEL) EndDialog(dialog, 0);
        return FALSE;
    };
    uint64_t hash = 0;
    Script script;
    script.then([&hash] {
        hash = Shoot(TopWindow(), "dialog.png");
        Key(VK_ESCAPE);
    });
    DialogBox(0, "FORMDLG", MakeOwner(), RecordingDialog::Proc);
    EXPECT_EQ(Hex(hash), Hex(DIALOG_HASH)) << "see " << PicturePath("dialog.png");
}

TEST_F(PicturesTest, AMessageBox) {
    uint64_t hash = 0;
    Script script;
    script.then([&hash] {
        hash = Shoot(TopWindow(), "messagebox.png");
        Key(VK_RETURN);
    });
    MessageBox(MakeOwner(), "Error writing file! Game NOT saved.", "morvsave.000", MB_OK);
    EXPECT_EQ(Hex(hash), Hex(MESSAGEBOX_HASH)) << "see " << PicturePath("messagebox.png");
}

}  // namespace
}  // namespace controls_test
