/*
 * Templates that get, set, replace and fill pixels of type T in the rows returned by GetLine.
 * Single-pixel access checks neither coordinates nor data, so the caller must; the whole-image
 * loops return early when there is no data.
 */
#pragma once
// Shared pixel loops of the typed gray images.

#include <lqdata/CLQImageBase.h>

#include <cstring>

namespace lqdata {

template <class T> T typedGet(const CLQImageBase& img, int x, int y)
{
    T v;
    // x counts pixels: with a 2-byte T, x = 3 lies at byte 6. memcpy needs no alignment.
    std::memcpy(&v, img.GetLine(y) + static_cast<std::size_t>(x) * sizeof(T), sizeof(T));
    return v;
}

template <class T> void typedSet(CLQImageBase& img, int x, int y, T v)
{
    std::memcpy(img.GetLine(y) + static_cast<std::size_t>(x) * sizeof(T), &v, sizeof(T));
}

template <class T> void typedChange(CLQImageBase& img, T oldValue, T newValue)
{
    if (!img.GetData())
        return;
    for (int y = 0; y < img.Height(); ++y) {
        // Unlike typedGet, this accesses the row as T directly, so rows must be aligned for T.
        T* row = reinterpret_cast<T*>(img.GetLine(y));
        for (int x = 0; x < img.Width(); ++x)
            if (row[x] == oldValue)
                row[x] = newValue;
    }
}

template <class T> void typedFill(CLQImageBase& img, T value)
{
    if (!img.GetData())
        return;
    for (int y = 0; y < img.Height(); ++y) {
        T* row = reinterpret_cast<T*>(img.GetLine(y));
        for (int x = 0; x < img.Width(); ++x)
            row[x] = value;
    }
}

} // namespace lqdata
