#pragma once
// The kit's colour popup: a window below a button with a default-colour button (cell 0), a palette of
// colour cells, the shared user-defined colours and a "More Colors..." button that opens the colour
// dialog. A choice ends the popup through _EndSelection, which tells the windows of the notify list
// (SendMessage(code, colour, caller parameter)); a popup made with auto-delete frees itself then.

#include <lqui/lquilayer_export.h>

#include <mfcwnd/CWnd.h>

#include <mfc/CString.h>

#include <QRect>

#include <functional>
#include <vector>

class QPainter;

// Popup styles.
constexpr DWORD LQUI_CPS_NOFILL = 0x0001;       // the kit's own default button
constexpr DWORD LQUI_CPS_MORECOLORS = 0x0004;   // the "More Colors..." button
constexpr DWORD LQUI_CPS_USERCOLORS = 0x0020;   // cells of the shared user-defined colours
constexpr DWORD LQUI_CPS_DIALOGCUSTOM = 0x0040; // the colour dialog offers custom colours
// Notifications of the popup (message numbers).
constexpr UINT LQUI_CPN_SELCHANGE = 3524; // the current colour chosen again
constexpr UINT LQUI_CPN_CLOSEUP = 3526;
constexpr UINT LQUI_CPN_SELENDOK = 3527;     // another colour chosen
constexpr UINT LQUI_CPN_SELENDCANCEL = 3528; // closed without a choice
constexpr UINT LQUI_CPN_SELNOFILL = 3529;    // the default entry chosen
// Cell styles.
constexpr DWORD LQUI_CELL_NOSWATCH = 0x0001;
constexpr DWORD LQUI_CELL_FILL = 0x0008;
constexpr DWORD LQUI_CELL_CHECKSWATCH = 0x0010;

class LQUILAYER_EXPORT LQUiColorPopup : public CWnd
{
    DECLARE_DYNAMIC(LQUiColorPopup)

public:
    struct Cell
    {
        int index = 0;
        COLORREF colour = 0;
        CString text;
        CString tip;
        DWORD style = 0;
        QRect rect;
        bool checked = false;
    };
    // The index _EndSelection gets for the "More Colors..." button.
    static constexpr int MORE_COLORS = -2;
    static constexpr int MAX_USER_COLORS = 16;

    LQUiColorPopup(BOOL autoDelete = TRUE, LPARAM callerParam = 0);
    ~LQUiColorPopup() override;
    using CWnd::Create;

    // buttonRect in screen coordinates: the popup opens below it. The parent joins the notify list.
    virtual BOOL Create(const RECT& buttonRect, CWnd* parent, DWORD popupStyle, COLORREF current,
                        COLORREF defaultColour);
    void AddListener(HWND window);
    const std::vector<HWND>& GetListeners() const { return m_listeners; }

    Cell* GetCell(int index);
    int GetCellCount() const { return static_cast<int>(m_cells.size()); }
    DWORD GetPopupStyle() const { return m_popupStyle; }
    COLORREF GetColor() const { return m_current; }
    COLORREF GetDefaultColor() const { return m_default; }
    CWnd* GetParentWnd() const { return m_pParent; }
    LPARAM GetCallerParam() const { return m_callerParam; }

    // Carries out a choice as a click would: a cell index, MORE_COLORS, or -1 to close without one.
    void Select(int index);

    // The shared user-defined colours, oldest first.
    static std::vector<COLORREF>& UserColors();
    // Adds a colour once; when the list is full its oldest entry goes first.
    static void AddUserColor(COLORREF colour, int maximum = MAX_USER_COLORS);
    // Answers the colour dialog in place of a person: gets the colour it opens with and the dialog's
    // style, returns TRUE with the chosen colour or FALSE for cancel. Returns the previous hook.
    using ColorDialogHook = std::function<BOOL(COLORREF current, DWORD style, COLORREF* chosen)>;
    static ColorDialogHook SetColorDialogHook(ColorDialogHook hook);
    // The colour dialog (or the hook); FALSE on cancel.
    static BOOL RunColorDialog(COLORREF current, DWORD style, CWnd* parent, COLORREF* chosen);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Ends the popup with a choice: tells the notify list and closes.
    virtual void _EndSelection(int selected, LPARAM callerParam);
    virtual void DrawColorCell(Cell* cell, QPainter& painter, BOOL hot, BOOL pressed);
    // Tells every listener that still exists, from a copy of the list.
    void Notify(UINT message, COLORREF colour);
    void Close();

    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

    std::vector<Cell> m_cells;
    QRect m_moreRect;
    DWORD m_popupStyle = 0;
    COLORREF m_current = 0;
    COLORREF m_default = 0;

private:
    int CellAt(const QPoint& at) const;
    void Layout();

    BOOL m_autoDelete;
    LPARAM m_callerParam;
    CWnd* m_pParent = nullptr;
    std::vector<HWND> m_listeners;
    int m_hot = -100;
    int m_pressed = -100;
    bool m_ended = false;
};
