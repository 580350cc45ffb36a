/*
 * Supplies measures whose construction points are plain fields set by the test, and a fixture that
 * places them in the global measure manager. A helper adds a measure, selects it together with
 * those before it by way of the growing id list, and fills in its geometry last, so the code under
 * test has to run after the helper returns. The managers are shared by the whole process, which is
 * why the fixture empties them both before and after a test.
 */
#pragma once
// Small measures offering points, centres and lines to the coordinate-system tests, selected in the
// global measure view: a 400 x 300 pixel canvas, one device unit per pixel, the device origin at the
// canvas centre (canvas = (x + 200, 150 - y)).

#include "../../../core/tests/bases/GETestMeasure.h"

#include <gaugeengine/CGEAlignManager.h>
#include <gaugeengine/CGEMeasureObjectManager.h>

#include <gaugeengine/GEKindIDs.h>

#include <lqdisplay/CLQDisplayWnd.h>
#include <lqdata/CLQGUIDArray.h>

#include <mfcwnd/CWnd.h>

#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

class AlignTestMeasure : public GETestMeasure
{
public:
    explicit AlignTestMeasure(const GUID& kind) : GETestMeasure(CLQGUID(kind), 1, 1)
    {
        CLQGUID id;
        id.Create();
        // Selection goes by id, so two measures of the same kind need different ids to be told
        // apart.
        CLQGraphicObjectBase::SetID(id);
    }

    std::optional<LQPoint3D> point, centre, segment;
    std::vector<LQPoint3D> line;

    int GetConstructPoint(LQPoint3D* out) override { return offer(point, out); }
    int GetConstructCenterPoint(LQPoint3D* out) override { return offer(centre, out); }
    int GetConstructSegmentPoint(LQPoint3D* out, double) override { return offer(segment, out); }
    int GetConstructLine(LQPoint3DArray* out) override
    {
        if (line.size() < 2)
            return 0;
        // A null out turns the call into a plain query of whether there is a line; otherwise the
        // points are appended, so whatever the caller's array already holds stays in front.
        if (out)
            for (const LQPoint3D& p : line)
                out->Add(p);
        return 1;
    }

private:
    static int offer(const std::optional<LQPoint3D>& p, LQPoint3D* out)
    {
        if (!p)
            return 0;
        if (out)
            *out = *p;
        return 1;
    }
};

struct AlignView : public ::testing::Test
{
    // The application comes before the windows.
    int app = (lqtest::TestApp(), 0);
    CWnd parent;
    CLQDisplayWnd wnd;

    AlignView()
    {
        parent.Create(nullptr, "", WS_VISIBLE, RECT{0, 0, 400, 300}, nullptr, 0);
        wnd.Create(&parent);
        wnd.SetCanvasSize(LQSize(400, 300));
        CGEMeasureObjectManager& view = GetGEMeasureObjectManager();
        view.SetDisplayWnd(&wnd);
        view.SetMeasuresMBR(LQRectF(-1.0f, -1.0f, 2.0f, 2.0f));
        view.SetUPP(1.0);
        GetGEAlignManager().RemoveAll();
    }
    ~AlignView() override
    {
        GetGEAlignManager().RemoveAll();
        CGEMeasureObjectManager& view = GetGEMeasureObjectManager();
        view.UnSelectObjects();
        view.DeleteAllObjects();
        // The managers outlive the fixture, while wnd is destroyed right after this body, so the
        // pointer to it is withdrawn here.
        view.SetDisplayWnd(nullptr);
    }

    // A measure of the kind added to the view and selected after those selected before.
    AlignTestMeasure* add(const GUID& kind, int select = 1)
    {
        auto* m = new AlignTestMeasure(kind);
        CGEMeasureObjectManager& view = GetGEMeasureObjectManager();
        view.AddObject(m);
        if (select) {
            selected.Add(m->CLQGraphicObjectBase::GetID());
            view.SelectObjects(selected);
        }
        return m;
    }
    AlignTestMeasure* addPoint(double x, double y, double z = 0.0)
    {
        AlignTestMeasure* m = add(GEID_MEASURE_POINT);
        m->point = LQPoint3D(x, y, z);
        return m;
    }
    AlignTestMeasure* addCircle(double x, double y)
    {
        AlignTestMeasure* m = add(GEID_MEASURE_CIRCLE);
        m->centre = LQPoint3D(x, y, 0.0);
        return m;
    }
    AlignTestMeasure* addLine(const GUID& kind, LQPoint3D a, LQPoint3D b)
    {
        AlignTestMeasure* m = add(kind);
        m->line = {a, b};
        return m;
    }

    // Ids in selection order, handed over whole on every selecting add. A test that deletes its
    // measures half-way has to clear this list too, or the next add selects ids that no longer
    // exist.
    CLQGUIDArray selected;
};
