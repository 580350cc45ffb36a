#pragma once
// The window system's rectangle functions on RECT (left, top, right, bottom; right and bottom exclusive).
// A rectangle is empty when right <= left or bottom <= top. Results are nonzero on success.

#include <win32/win32layer_export.h>

#include <win32/Types.h>

WIN32LAYER_EXPORT BOOL SetRect(LPRECT rc, int left, int top, int right, int bottom);
WIN32LAYER_EXPORT BOOL SetRectEmpty(LPRECT rc);
WIN32LAYER_EXPORT BOOL CopyRect(LPRECT dst, const RECT* src);
WIN32LAYER_EXPORT BOOL IsRectEmpty(const RECT* rc);
WIN32LAYER_EXPORT BOOL EqualRect(const RECT* a, const RECT* b);
WIN32LAYER_EXPORT BOOL PtInRect(const RECT* rc, POINT pt);
WIN32LAYER_EXPORT BOOL OffsetRect(LPRECT rc, int dx, int dy);
// Negative amounts shrink; the result is not normalised.
WIN32LAYER_EXPORT BOOL InflateRect(LPRECT rc, int dx, int dy);
// 0 and an empty dst when the rectangles do not overlap.
WIN32LAYER_EXPORT BOOL IntersectRect(LPRECT dst, const RECT* a, const RECT* b);
// Empty operands are ignored; 0 and an empty dst when both are empty.
WIN32LAYER_EXPORT BOOL UnionRect(LPRECT dst, const RECT* a, const RECT* b);
// dst = a minus b when the difference is a rectangle, else a. 0 when the result is empty.
WIN32LAYER_EXPORT BOOL SubtractRect(LPRECT dst, const RECT* a, const RECT* b);
