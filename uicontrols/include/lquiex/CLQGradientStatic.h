#pragma once
// A caption bar: a horizontal colour gradient with a text and a frame.

#include <lquiex/lquiex_export.h>

#include <mfcwnd/CStatic.h>

#include <mfc/CString.h>

#include <QFont>

class LQUIEX_EXPORT CLQGradientStatic : public CStatic
{
public:
    CLQGradientStatic();

    // The text lives here, not in the window's caption.
    void SetWindowText(const char* text);
    CString GetWindowText() const { return m_text; }
    // None of these repaints.
    void SetColor(COLORREF start) { m_start = start; }
    void SetGradientColor(COLORREF end) { m_end = end; }
    void SetTextColor(COLORREF colour) { m_textColour = colour; }
    void SetBorderColor(COLORREF colour) { m_frame = colour; }
    void SetLeftSpacing(int spacing) { m_leftSpacing = spacing; }
    void SetCenterText(BOOL centre) { m_centre = centre; }
    // Null: the control's own font.
    void SetFont(const QFont* font, BOOL = TRUE) { m_font = font; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int m_leftSpacing = 10;
    CString m_text;
    const QFont* m_font = nullptr;
    COLORREF m_start;
    COLORREF m_end;
    COLORREF m_textColour;
    COLORREF m_frame;
    BOOL m_centre = FALSE;
};
