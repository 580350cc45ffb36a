#pragma once
// A graph of focus values over stage heights: the height axis is vertical (highest at the top), the
// value axis horizontal (smallest at the left). Each z keeps one sample; the best height (where the
// value last rose above the maximum) and the current height are marked by horizontal lines. Owners
// hold it as a member: the object outlives its window.

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQFocusUnit.h>

#include <mfcwnd/CScrollView.h>

#include <mfc/CArray.h>
#include <mfc/CPoint.h>
#include <mfc/CRect.h>

class LQUIEX_EXPORT CLQFocusWnd : public CScrollView
{
public:
    CLQFocusWnd();
    ~CLQFocusWnd() override;

    // Adds the sample, or replaces the one at the same z; a sample at the current z is ignored, and so
    // is one whose value or z is not finite. Repaints at once with redraw when the window is visible.
    void SetFocusValue(const LQPoint3D& position, double value, BOOL redraw = TRUE);
    void Clear(BOOL redraw = TRUE);
    int GetCount() const { return static_cast<int>(m_units.GetSize()); }
    const LQPoint3D& GetPosStart() const { return m_posStart; }
    const LQPoint3D& GetPosFVMax() const { return m_posFVMax; }
    const LQPoint3D& GetPosCur() const { return m_posCur; }
    // TRUE when there is a sample and the position is the current one.
    BOOL CheckLastPos(const LQPoint3D& position) const;
    // Margins 5 and the standard colours.
    void LoadDefault();

    // The pixel point of sample i (client coordinates) and the graph's rectangle.
    CPoint GetPlotPoint(int index) const { return m_points[index]; }
    CRect GetGraphRect() const { return m_rcGraph; }

    void OnInitialUpdate() override;
    void OnDraw(QPainter& painter) override;

protected:
    int F2G(double value) const;
    int P2G(double z) const;
    void RecalcFV();
    void RecalcPos();
    void RecalcLayout();
    void DrawBackground(HDC dc);
    void DrawGraph(HDC dc);
    void DrawPosition(HDC dc);

    int OnCreate(CREATESTRUCT* createStruct) override;
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnEraseBkgnd(CDC* dc) override;

private:
    void Repaint();
    // The scales of the current ranges in the current graph rectangle (after a resize).
    void RecalcScales();

    double m_fvMin = 0.0;
    double m_fvMax = 0.0;
    double m_fvScale = 0.0;
    double m_posMin = 0.0;
    double m_posMax = 0.0;
    double m_posScale = 0.0;
    LQPoint3D m_posStart;
    LQPoint3D m_posFVMax;
    LQPoint3D m_posCur;
    CArray<CLQFocusUnit, const CLQFocusUnit&> m_units;
    CArray<CPoint, CPoint> m_points;
    CRect m_rcClient;
    CRect m_rcGraph;
    int m_marginLeft = 5;
    int m_marginTop = 5;
    int m_marginRight = 5;
    int m_marginBottom = 5;
    COLORREF m_clrBackground = 0;
    COLORREF m_clrGraphBackground = 0;
    COLORREF m_clrCurve = 0;
    COLORREF m_clrBar = 0;
    COLORREF m_clrBest = 0;
    COLORREF m_clrCurrent = 0;
};
