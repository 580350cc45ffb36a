/*
 * Rings the Qt bell for both beep calls and keeps a separate atomic count of each, which goes up
 * even when no QApplication exists to make a sound.
 */
#include <mfcwnd/MessageBeep.h>

#include <QApplication>

#include <atomic>

namespace {
std::atomic<unsigned> s_beeps{0};
std::atomic<unsigned> s_tones{0};

void ringBell()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep();
}
} // namespace

BOOL MessageBeep(UINT)
{
    ++s_beeps;
    ringBell();
    return TRUE;
}

unsigned MessageBeepCount() { return s_beeps.load(); }

BOOL Beep(DWORD, DWORD)
{
    ++s_tones;
    ringBell();
    return TRUE;
}

unsigned BeepCount() { return s_tones.load(); }
