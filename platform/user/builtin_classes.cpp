// builtin_classes.cpp: the list of the stand-in's own window classes, registered before the
// program's first RegisterClass or CreateWindow.
#include "platform/user/window_internal.h"

namespace user {

void RegisterBuiltinClasses() {
    RegisterStaticClass();
    RegisterPopupMenuClass();
    RegisterButtonClass();
    RegisterEditClass();
    RegisterDialogClasses();
    RegisterHelpClass();
}

}  // namespace user
