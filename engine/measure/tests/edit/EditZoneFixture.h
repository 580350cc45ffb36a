#pragma once
// The scene of an edit view as the edit dialogs build it: an edit-object manager of its own, the zone
// made by CreateEdit as object 0, the element's best-fit record handed over, then Calculate with the
// element's points (image pixels, y down).

#include <gaugeengine/CGEBestFitInfo.h>
#include <gaugeengine/CGEDevicePointRefArray.h>
#include <gaugeengine/CGEEditBase.h>
#include <gaugeengine/CGEEditObjectManager.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

#include <lqdata/CLQGUIDArray.h>

#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

struct EditZoneFixture : public ::testing::Test
{
    int app = (lqtest::TestApp(), 0);
    CGEEditObjectManager manager;
    CGEEditBase* zone = nullptr;

    ~EditZoneFixture() override { manager.DeleteAllObjects(); }

    // The zone of the kind with the record, fed the points (all included); Calculate's answer.
    int build(const GUID& kind, const CGEBestFitInfo& record, const std::vector<LQPoint3D>& points)
    {
        zone = manager.CreateEdit(CLQGUID(kind));
        if (!zone)
            return -1;
        manager.AddObject(zone->GetGraphicObject());
        CGEBestFitInfo copy = record;
        zone->SetBestFitInfo(&copy);
        return calculate(points);
    }
    int calculate(const std::vector<LQPoint3D>& points)
    {
        CGEDevicePointRefArray element;
        for (const LQPoint3D& p : points)
            element.Add(CGEDevicePoint(p, 1));
        return zone->Calculate(element);
    }
    CGEBestFitInfo& record() { return *zone->GetBestFitInfo(); }
    // The input points, objects 1 to n.
    std::vector<CGEEditBase*> inputs()
    {
        std::vector<CGEEditBase*> points;
        for (int i = 1; i < manager.GetObjectCount(1); ++i)
            points.push_back(manager.GetEdit(manager.GetObject(i)));
        return points;
    }
    std::vector<int> flags()
    {
        std::vector<int> out;
        for (CGEEditBase* p : inputs())
            out.push_back(p->IsInclude());
        return out;
    }
    // Selects the input points of the indices (0 = object 1).
    void select(const std::vector<int>& indices)
    {
        CLQGUIDArray ids;
        for (int i : indices)
            ids.Add(manager.GetObject(i + 1)->GetID());
        manager.SelectObjects(ids);
    }

    // A circle (or arc) record: centre point 0, radius value 0, start and sweep values 1 and 2.
    static CGEBestFitInfo roundRecord(LQPoint3D centre, double radius, double start = 0.0, double sweep = 0.0)
    {
        CGEBestFitInfo info;
        info.SetFound(1);
        info.SetPoint(centre, 0);
        info.SetValue(radius, 0);
        info.SetValue(start, 1);
        info.SetValue(sweep, 2);
        return info;
    }
    static CGEBestFitInfo lineRecord(LQPoint3D a, LQPoint3D b, int method = 0)
    {
        CGEBestFitInfo info;
        info.SetFound(1);
        info.SetBestFitMethod(method);
        info.SetPoint(a, 0);
        info.SetPoint(b, 1);
        return info;
    }
    // n points at the angles from `start` over `sweep` degrees (the last included when sweep < 360),
    // radius r0 for even and r1 for odd indices, in the coordinates given (y as given).
    static std::vector<LQPoint3D> ring(LQPoint3D c, double r0, double r1, int n, double start = 0.0,
                                       double sweep = 360.0)
    {
        std::vector<LQPoint3D> points;
        const double step = sweep / (std::fabs(sweep) >= 360.0 ? n : n - 1);
        for (int i = 0; i < n; ++i) {
            const double a = (start + step * i) * 3.141592653589793 / 180.0, r = i % 2 ? r1 : r0;
            points.push_back(LQPoint3D(c.X + r * std::cos(a), c.Y + r * std::sin(a), 0.0));
        }
        return points;
    }
};
