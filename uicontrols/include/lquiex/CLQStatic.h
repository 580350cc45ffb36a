#pragma once
// A static control with an optional solid background colour and an optional tooltip.

#include <lquiex/lquiex_export.h>

#include <mfcwnd/CStatic.h>
#include <mfcwnd/CToolTipCtrl.h>

#include <gdi/GdiObjects.h>

#include <memory>

class StaticDecoration;

class LQUIEX_EXPORT CLQStatic : public CStatic
{
    DECLARE_DYNAMIC(CLQStatic)

public:
    CLQStatic();
    ~CLQStatic() override;

    // Sets the window text and repaints.
    void SetText(const char* text);
    // 0xFFFFFFFF: no background of its own.
    void SetBKColor(COLORREF colour, BOOL redraw = TRUE);
    COLORREF GetBKColor() const { return m_background; }
    void SetTipText(UINT id);
    void SetTipText(const char* text);
    void EnableToolTips(BOOL enable);
    CToolTipCtrl* GetToolTipCtrl();
    // The background brush last handed out (null before the first coloured paint).
    HBRUSH GetBackgroundBrush() const;

    BOOL CtlColor(CtlColors& colors) override;

protected:
    // The brush of the background colour, made again only when the colour changes.
    HBRUSH BackgroundBrush();

private:
    std::unique_ptr<StaticDecoration> m_decoration;
    COLORREF m_background = 0xFFFFFFFF;
};
