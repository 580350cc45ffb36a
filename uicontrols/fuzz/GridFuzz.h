#pragma once
// The start of the grid targets: a headless application, and message boxes answered at once (nobody is
// there to close them).

#include <mfcwnd/MessageBox.h>

#include <QApplication>

#include <cstdlib>

namespace lqfuzz {

inline int StartGridFuzz(int* argc, char*** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication app(*argc, *argv);
    SetMessageBoxHook([](const MessageBoxRequest&) { return IDOK; });
    return 0;
}

} // namespace lqfuzz
