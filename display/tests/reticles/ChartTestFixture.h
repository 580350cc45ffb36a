#pragma once
// A reticle manager on a shown display window with a 400 x 300 canvas at a known scale, and the shared
// reticle styles it initializes; the segments of a reticle's figure path and the boxes of its labels.

#include <lqdisplay/CLQChartAngleData.h>
#include <lqdisplay/CLQChartIntervalData.h>
#include <lqdisplay/CLQChartIntervalsData.h>
#include <lqdisplay/CLQChartObjectBase.h>
#include <lqdisplay/CLQChartObjectManager.h>
#include <lqdisplay/CLQDisplayWnd.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <testsupport/TestApp.h>

#include <gdi/GdiplusGraphicsPath.h>

#include <gtest/gtest.h>

#include <QPainterPath>

#include <cmath>
#include <vector>

namespace charttest {

struct Segment
{
    float x0, y0, x1, y1;
};

// The paths the figure building leaves, reached through the members' own class.
struct Peek : CLQGraphicObjectBase
{
    using CLQGraphicObjectBase::m_figurePath;
    using CLQGraphicObjectBase::m_textPath;
};

inline Gdiplus::GraphicsPath* Figure(CLQGraphicObjectBase* o) { return o->*(&Peek::m_figurePath); }
inline Gdiplus::GraphicsPath* Text(CLQGraphicObjectBase* o) { return o->*(&Peek::m_textPath); }

// The two-point figures of the path, as GetLinePath adds them.
inline std::vector<Segment> Segments(CLQGraphicObjectBase* o)
{
    std::vector<Segment> out;
    Gdiplus::GraphicsPath* path = Figure(o);
    for (int i = 0; path && i < path->FigureCount(); ++i) {
        const QPainterPath& f = path->FigurePath(i);
        if (f.elementCount() == 2)
            out.push_back({static_cast<float>(f.elementAt(0).x), static_cast<float>(f.elementAt(0).y),
                           static_cast<float>(f.elementAt(1).x), static_cast<float>(f.elementAt(1).y)});
    }
    return out;
}

inline bool Vertical(const Segment& s) { return s.x0 == s.x1 && s.y0 != s.y1; }
inline bool Horizontal(const Segment& s) { return s.y0 == s.y1 && s.x0 != s.x1; }

struct AppFirst
{
    AppFirst() { lqtest::TestApp(); }
};

struct ChartOnDisplay : public ::testing::Test, AppFirst
{
    static constexpr int kW = 400;
    static constexpr int kH = 300;
    CWnd parent;
    CLQDisplayWnd wnd;
    CLQChartObjectManager m;

    explicit ChartOnDisplay(float scale = 1.0f)
    {
        parent.Create(nullptr, "", WS_VISIBLE, RECT{0, 0, 800, 600}, nullptr, 0);
        wnd.Create(&parent);
        wnd.MoveWindow(0, 0, 800, 600, FALSE);
        wnd.SetCanvasSize(LQSize(kW, kH));
        wnd.SetScale(scale);
        wnd.AddGraphicManager(&m);
        m.SetDisplayWnd(&wnd);
        m.SetSelectionAfterCreating(1);
    }
    ~ChartOnDisplay() override
    {
        wnd.RemoveGraphicManager(&m);
        m.RemoveAll();
    }
    static CLQChartObjectPropertyManager& Styles() { return *LQF_GetChartObjectPropertyManager(); }
    static CLQChartObjectBaseProperty* Style(const GUID& kind)
    {
        return Styles().GetDefaultProperty(CLQGUID(kind));
    }
    template <class R> static R* Record(const GUID& kind, LQChartType type)
    {
        return dynamic_cast<R*>(Style(kind)->GetChartData(type));
    }
    CLQChartObjectBase* Create(const GUID& kind)
    {
        CLQGUID id(kind);
        const int before = m.GetObjectCount(1);
        m.SetCreatingGraphicObjectShape(id);
        EXPECT_EQ(m.GetObjectCount(1), before + 1);
        return dynamic_cast<CLQChartObjectBase*>(m.GetObject(m.GetObjectCount(1) - 1));
    }
};

} // namespace charttest
