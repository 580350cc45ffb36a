#pragma once
// The record list's header: a column that allows neither reordering nor removal ignores caption clicks
// (no sorting, no dragging); a dragged column marks no divider where it may not be reordered, shows the
// removal cursor outside the header only when it may be removed, and stays when released outside
// without that right; resting on a cut caption shows the whole caption as a tooltip.

#include <lquiex/lquiex_export.h>

#include <lqui/LQUiReportHeader.h>

#include <win32/WindowInput.h>

class LQUIEX_EXPORT CLQReportHeader : public LQUiReportHeader
{
public:
    CLQReportHeader(LQUiReportControl* control, LQUiReportColumns* columns);

    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;

    void SetCursor(HCURSOR cursor);
};
