// Quill's entry point: the real desktop, the real window, the real files, one random
// generator and the program, then the message loop until the window closes.
#include <windows.h>

#include "app/main_window.h"
#include "platform/random.h"
#include "win32/file_store.h"
#include "win32/win32_desktop.h"
#include "win32/win32_shell.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    // DPI awareness (per monitor) comes from the manifest, before any window exists.
    quill::win32::Win32Desktop desktop;
    quill::win32::Win32Shell shell(instance);
    if (!shell.Created()) {
        MessageBoxW(nullptr, L"Quill could not create its window.", L"Quill", MB_OK | MB_ICONERROR);
        return 1;
    }
    quill::win32::FileStore files;
    quill::Mt19937Random random;
    quill::Main program(desktop, shell, files, random);
    shell.Attach(program);
    shell.ShowFirst(showCommand);
    return shell.Run();
}
