// pictures_test.cpp: pictures of a dialog and of a message box as the headless host shows them,
// written as PNG files (to $MORVAINE_PICTURES when set, else beside the test).
#include "tests/platform/controls/controls_fixture.h"
#include "tests/platform/controls/test_resources.h"

#include <cstdlib>

namespace controls_test {
namespace {

using PicturesTest = ControlsTest;

std::string PicturePath(const char* name) {
    const char* dir = std::getenv("MORVAINE_PICTURES");
    return std::string(dir && *dir ? dir : CONTROLS_PICTURES_DEFAULT_DIR) + "/" + name;
}

void Shoot(HWND window, const char* name) {
    std::string error;
    const user::Window* w = user::WindowFromHandle(window);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(host::headless::WritePng(w->surface, nullptr, PicturePath(name), &error)) << error;
}

TEST_F(PicturesTest, ADialogWithCheckBoxesPushButtonsAndAnEditBox) {
    RecordingDialog::react = [](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> BOOL {
        if (message == WM_INITDIALOG) {
            SendDlgItemMessage(dialog, ID_REUSE, BM_SETCHECK, 1, 0);
            return TRUE;
        }
        if (message == WM_COMMAND && wParam == IDCANCEL) EndDialog(dialog, 0);
        return FALSE;
    };
    Script script;
    script.then([] {
        Shoot(TopWindow(), "dialog.png");
        Key(VK_ESCAPE);
    });
    DialogBox(0, "FORMDLG", MakeOwner(), RecordingDialog::Proc);
}

TEST_F(PicturesTest, AMessageBox) {
    Script script;
    script.then([] {
        Shoot(TopWindow(), "messagebox.png");
        Key(VK_RETURN);
    });
    MessageBox(MakeOwner(), "Error writing file! Game NOT saved.", "morvsave.000", MB_OK);
}

}  // namespace
}  // namespace controls_test
