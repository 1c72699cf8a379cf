// A function of a system library looked up by name, for what only some
// versions of Windows have: the caller asks for it when needed and does
// without it when it is missing, so the program still starts everywhere.
#pragma once

#include <windows.h>

namespace quill::win32 {

// The function `name` of `module` as `Function` (a pointer to the function's
// own type), or null when the module or the function is missing.
// GetProcAddress answers a pointer to a function of no arguments, which is
// cast to the function's type through that pointer type.
template <typename Function>
Function ProcAddress(HMODULE module, const char* name) {
    if (module == nullptr) return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

}  // namespace quill::win32
