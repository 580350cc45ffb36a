#pragma once
// Drives construction previews the way their dialogs do: create through the manager, feed points, hand
// over values, calculate, set the ticks, fit the view and prepare the paths; plus small probes of the
// drawn paths and pixels.

#include <gaugeengine/CGEOptionBase.h>
#include <gaugeengine/CGEOptionObjectManager.h>
#include <gaugeengine/CGEOptionObjectShape.h>

#include <lqdata/CLQDataCell.h>
#include <lqdata/LQPointF.h>
#include <lqdata/LQRectF.h>

#include <gdi/GdiplusGraphics.h>
#include <gdi/GdiplusGraphicsPath.h>

#include <testsupport/MemoryDc.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

// Opens the protected drawing steps of a preview class to the tests.
template <class T> class Probe : public T
{
public:
    using T::_Draw;
    using T::_PrepareDrawPath;
    using T::T;
};

class GEOptionPreview : public ::testing::Test
{
public:
    CGEOptionObjectManager manager;

    // The manager lists the previews it makes; their owner frees them.
    ~GEOptionPreview() override { manager.DeleteAllObjects(); }

    // A preview of the class made by the manager for its kind, or null.
    template <class T> T* Create(const CLQGUID& kind) { return dynamic_cast<T*>(manager.CreateOption(kind)); }

    static void Feed(CGEOptionBase& option, std::initializer_list<LQPointF> points)
    {
        for (const LQPointF& p : points)
            option.AddDevicePoint(p);
    }
    static void SetBits(CGEOptionBase& option, unsigned long bits, unsigned long id = 0)
    {
        CLQDataCell cell(static_cast<int>(bits));
        option.SetOption(id, cell);
    }
    static void SetFloat(CGEOptionBase& option, unsigned long id, float value, int info)
    {
        CLQDataCell cell(value);
        if (info)
            option.SetInfo(id, cell);
        else
            option.SetOption(id, cell);
    }

    // The dialog's view fit: every point times 100 over the shorter side of all objects' bounds, Y turned
    // upside down, the radius scaled the same way; then the paths are prepared. The factor, or 0.
    float FitView(CGEOptionBase& option)
    {
        LQRectF bound;
        if (!manager.GetBoundOfAllObject(bound) || std::min(bound.Width, bound.Height) <= 0.0f)
            return 0.0f;
        const float f = 100.0f / std::min(bound.Width, bound.Height);
        auto fit = [f](LQPointF p) { return LQPointF(p.X * f, -p.Y * f); };
        for (int g = 0; g < option.GetInputIndex(); ++g)
            for (int i = 0; i < option.GetInputPointCount(g); ++i)
                option.SetInputPoint(fit(option.GetInputPoint(g, i)), g, i);
        for (int g = 0; g < option.GetResultIndex(); ++g)
            for (int i = 0; i < option.GetResultPointCount(g); ++i)
                option.SetResultPoint(fit(option.GetResultPoint(g, i)), g, i);
        for (int i = 0; i < option.GetGuidePointCount(); ++i)
            option.SetGuidePoint(fit(option.GetGuidePoint(i)), i);
        for (int i = 0; i < option.GetSelectedPointCount(); ++i)
            option.SetSelectedPoint(fit(option.GetSelectedPoint(i)), i);
        float r = 0.0f;
        if (option.GetRadius(r))
            option.SetRadius(r * f);
        if (CLQGraphicObjectBase* shape = option.GetGraphicObject())
            shape->PrepareDrawPath();
        return f;
    }

    // Points in the path (0 for a missing one) and its bounds.
    static int PathPoints(const Gdiplus::GraphicsPath* path) { return path ? path->GetPointCount() : 0; }
    static Gdiplus::RectF Bounds(const Gdiplus::GraphicsPath* path)
    {
        Gdiplus::RectF bounds;
        if (path)
            path->GetBounds(&bounds);
        return bounds;
    }
    static int CountPoints(const CGEOptionBase& option, int (CGEOptionBase::*count)() const,
                           const Gdiplus::GraphicsPath* (CGEOptionBase::*path)(int) const)
    {
        int total = 0;
        for (int i = 0; i < (option.*count)(); ++i)
            total += PathPoints((option.*path)(i));
        return total;
    }
    static int GuidePoints(const CGEOptionBase& o)
    {
        return CountPoints(o, &CGEOptionBase::GetGuidePathCount, &CGEOptionBase::GetGuidePath);
    }
    static int ResultPoints(const CGEOptionBase& o)
    {
        return CountPoints(o, &CGEOptionBase::GetResultPathCount, &CGEOptionBase::GetResultPath);
    }
    static int InputPoints(const CGEOptionBase& o)
    {
        return CountPoints(o, &CGEOptionBase::GetInputPathCount, &CGEOptionBase::GetInputPath);
    }

    // Draws the shape into a fresh w x h memory DC and answers the DC for pixel checks.
    static void Render(CLQGraphicObjectBase& shape, MemoryDc& dc)
    {
        Gdiplus::Graphics graphics(dc.dc);
        shape.Draw(graphics, 1.0f);
    }
};

inline float Dist(const LQPointF& a, const LQPointF& b) { return std::hypot(a.X - b.X, a.Y - b.Y); }
