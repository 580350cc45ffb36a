/*
 * Reports the logical DPI: a positive test value wins, then the primary screen's rounded vertical
 * DPI, and 96 serves when there is no GUI application, screen or plausible value.
 */
#include <gdi/LogicalDpi.h>

#include <QGuiApplication>
#include <QScreen>

#include <atomic>
#include <cmath>

namespace {

std::atomic<int> g_testDpi{0};

} // namespace

int GdiLogicalDpi()
{
    if (const int t = g_testDpi.load(); t > 0)
        return t;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (const QScreen* s = QGuiApplication::primaryScreen()) {
            const long dpi = std::lround(s->logicalDotsPerInchY());
            if (dpi > 0 && dpi < 10000)
                return static_cast<int>(dpi);
        }
    return 96;
}

void GdiSetLogicalDpiForTest(int dpi) { g_testDpi = dpi > 0 ? dpi : 0; }
