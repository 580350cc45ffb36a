/*
 * Holds fixed COLORREF values as compile-time constants, usable without an instance.
 */
#pragma once
// Named colours of the kit.

#include <win32/Types.h>

struct LQUiColorRef
{
    static constexpr COLORREF BLACK = RGB(0, 0, 0);
    static constexpr COLORREF WHITE = RGB(255, 255, 255);
    static constexpr COLORREF LIGHTGREEN = RGB(0, 255, 0);
    // The number is the share of black: a quarter of 255 is about 64, so this is darker than
    // GRAY_50.
    static constexpr COLORREF GRAY_75 = RGB(64, 64, 64);
    static constexpr COLORREF LIGHTBLUE = RGB(0, 0, 255);
    static constexpr COLORREF LIGHTRED = RGB(255, 0, 0);
    static constexpr COLORREF GRAY_50 = RGB(128, 128, 128);
};
