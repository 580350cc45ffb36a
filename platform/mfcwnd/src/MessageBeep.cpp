#include <mfcwnd/MessageBeep.h>

#include <QApplication>

#include <atomic>

namespace {
std::atomic<unsigned> s_beeps{0};
}

BOOL MessageBeep(UINT)
{
    ++s_beeps;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep();
    return TRUE;
}

unsigned MessageBeepCount() { return s_beeps.load(); }
