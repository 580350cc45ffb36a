#pragma once
// The library's colour popup: its default-colour button (cell 0) follows the mode (1 the kit's own
// entry, 2 "Default", 4 "Transparent"), and in mode 2 a palette cell of the default colour counts as the
// default entry (LQUI_CPN_SELNOFILL).

#include <lquiex/lquiex_export.h>

#include <lqui/LQUiColorPopup.h>

constexpr UINT IDS_LQCOLOR_DEFAULT = 17600;
constexpr UINT IDS_LQCOLOR_DEFAULT_TIP = 17601;
constexpr UINT IDS_LQCOLOR_TRANSPARENT = 17602;
constexpr UINT IDS_LQCOLOR_TRANSPARENT_TIP = 17603;

class LQUIEX_EXPORT CLQColorPopup : public LQUiColorPopup
{
    DECLARE_DYNAMIC(CLQColorPopup)

public:
    CLQColorPopup(BOOL autoDelete = TRUE, LPARAM callerParam = 0);
    ~CLQColorPopup() override;
    using LQUiColorPopup::Create;

    // The kit popup with the style's bit 0x1 cleared and the user-colour bits 0x20 and 0x40 set.
    virtual BOOL Create(const RECT& buttonRect, CWnd* parent, DWORD popupStyle, DWORD mode, COLORREF current,
                        COLORREF defaultColour);
    DWORD GetMode() const { return m_dwMode; }

protected:
    void _EndSelection(int selected, LPARAM callerParam) override;
    void DrawColorCell(Cell* cell, QPainter& painter, BOOL hot, BOOL pressed) override;

private:
    void SetUpCells();

    DWORD m_dwMode = 1;
};
