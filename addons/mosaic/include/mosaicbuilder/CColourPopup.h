#pragma once
// The background-colour popup of the tiling dialog: "Automatic" at the top, the 40 named colours in 8
// columns of 18-pixel boxes with their names as tooltips, and "More Colors..." at the bottom. Arrow keys
// move the selection (through the two text entries as well), Enter or Space choose, Esc cancels; the
// mouse selects the box under it, a release inside chooses and outside cancels; losing activation
// cancels. It reports each change of selection, then the choice or the cancel, and closes itself.

#include <mosaicbuilder/mosaicbuilder_export.h>

#include <win32/Types.h>

#include <QWidget>

#include <functional>

class MOSAICBUILDER_EXPORT CColourPopup : public QWidget
{
public:
    // Report codes (wParam of the button's messages): selection changed, chosen, cancelled.
    static constexpr UINT kSelChange = 2025;
    static constexpr UINT kChosen = 2028;
    static constexpr UINT kCancelled = 2029;
    static constexpr COLORREF kAutomatic = 0xFF000000;
    static constexpr int kColourCount = 40;
    static constexpr int kColumns = 8;
    static constexpr int kBox = 18;
    // Entries: -1 "Automatic", 0 to 39 the colours, kColourCount "More Colors...".
    static constexpr int kAutomaticEntry = -1;
    static constexpr int kMoreColoursEntry = kColourCount;

    using Report = std::function<void(UINT code, COLORREF colour)>;

    // current: the colour shown as selected (kAutomatic for "Automatic").
    CColourPopup(COLORREF current, Report report, QWidget* parent = nullptr);

    static COLORREF Colour(int index);
    static const char* Name(int index);

    // Opens below the rectangle (global coordinates), kept on its screen.
    void ShowBelow(const QRect& button);
    int GetSelection() const { return m_selected; }
    // Chooses the entry as Enter would: a colour or "Automatic" reports it, "More Colors..." runs the
    // colour dialog (its Cancel cancels).
    void Choose(int entry);
    void Cancel();
    QRect EntryRect(int entry) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;

private:
    int EntryAt(const QPoint& at) const;
    void Select(int entry);
    void End(UINT code, COLORREF colour);

    COLORREF m_current;
    Report m_report;
    int m_selected = kAutomaticEntry;
    bool m_ended = false;
};
