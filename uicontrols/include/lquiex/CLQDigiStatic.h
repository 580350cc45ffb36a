#pragma once
// A static that shows a short text as an LED segment display: digits, minus and blank in seven (or
// fourteen) segments, letters and a few signs in fourteen, colon and point as dots. Lit segments take
// the on colour, unlit ones the off colour, on the background colour. The segment outlines scaled to
// the control, curves fitted, are kept for the text, size and style last painted.

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQDigiChar.h>
#include <lquiex/CLQResizeStatic.h>

#include <mfc/CCriticalSection.h>

#include <QPainterPath>

#include <memory>
#include <vector>

class QPainter;

class LQUIEX_EXPORT CLQDigiStatic : public CLQResizeStatic
{
public:
    CLQDigiStatic();
    ~CLQDigiStatic() override;

    // "?" shows the window text.
    void SetText(const CString& text);
    CString GetText() const { return m_text; }
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // The format from the string table of the current resource module.
    void Format(UINT formatId, ...);
    // A text with a point gets at least `integer` places before it (blanks) and exactly `decimals`
    // after it, when both are above 0. Takes effect at the next paint.
    void SetDecimalPoint(int integer, int decimals);
    int GetIntegerPoint() const { return m_integer; }
    int GetDecimalPoint() const { return m_decimals; }
    void SetColor(COLORREF off, COLORREF on);
    // The border colour outlines the segments with LQDIGI_BORDER when not blended (the blend is 3/4
    // fill, 1/4 background).
    void SetOnColor(COLORREF colour, BOOL blended = TRUE, COLORREF border = 0);
    void SetOffColor(COLORREF colour, BOOL blended = TRUE, COLORREF border = 0);
    COLORREF GetOnColor() const { return m_on; }
    COLORREF GetOffColor() const { return m_off; }
    // The previous colour.
    COLORREF SetBkColor(COLORREF colour);
    // FALSE (nothing changes) when the two sets overlap.
    BOOL ModifyDigiStyle(DWORD remove, DWORD add);
    DWORD GetDigiStyle() const { return m_style; }
    // A transparent display is clipped to its segments.
    void SetTransparent(BOOL transparent);
    void SetDrawImmediately(BOOL immediately) { m_drawNow = immediately; }
    // The outline colours the current colours and style give.
    COLORREF GetOnPenColor() const;
    COLORREF GetOffPenColor() const;

    // Keeping the fitted outlines between paints (on by default).
    void SetOutlineCache(BOOL keep) { m_keepOutlines = keep; }
    // Paints the display into the rectangle (what WM_PAINT does).
    void Paint(QPainter& painter, const QRect& client);
    // The characters of the current text, rebuilt when needed.
    const std::vector<CLQDigiChar>& GetChars();
    // The sum of the characters' widths in design units.
    int GetTextWidth();
    // Scale and text offset for a client size: s_x, s_y, x, y.
    struct Scale
    {
        double sx, sy, x, y;
    };
    Scale GetScale(int width, int height);

protected:
    void DoInvalidate();
    void BuildString();
    void MakeDecimalPoint(CString& text) const;
    std::unique_ptr<CLQDigiChar> DefineChar(char ch) const;

    void paintEvent(QPaintEvent* e) override;

private:
    struct Outline
    {
        QPainterPath path;
        bool lit;
        bool hidden; // unlit with the hide-off flag
    };
    std::vector<Outline> Trace(const QRect& client);

    int m_integer = 0;
    int m_decimals = 0;
    CString m_text = "?";
    BOOL m_rebuild = TRUE;
    std::vector<CLQDigiChar> m_chars;
    COLORREF m_off;
    COLORREF m_offBorder = 0;
    COLORREF m_on;
    COLORREF m_onBorder = 0;
    COLORREF m_background;
    BOOL m_onBlended = TRUE;
    BOOL m_offBlended = TRUE;
    DWORD m_style = LQDIGI_KEEP_ASPECT | LQDIGI_BORDER;
    BOOL m_drawNow = FALSE;
    BOOL m_transparent = FALSE;
    CCriticalSection m_paintLock;

    BOOL m_keepOutlines = TRUE;
    struct Cache
    {
        bool valid = false;
        CString text;
        QRect client;
        DWORD style = 0;
        std::vector<Outline> outlines;
    } m_cache;
};
