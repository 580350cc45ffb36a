/*
 * Types coordinates into the key input's window and checks the machine points that come out, with
 * and without an active part system. Values set in the window are processed into the key at once,
 * and reading the result array processes them again. The remaining cases cover the limits of the
 * fields, storage, and the selector, an input that refuses points. The alignment manager is
 * global, so the fixture empties it around each test.
 */
#include <gaugeengine/CGEInputObjectKey.h>

#include "GEInputTestView.h"

#include <gaugeengine/CGEInputObjectSelecter.h>

#include <gaugeengine/CGEAlignManager.h>
#include <gaugeengine/CGEAlignObjectKey.h>
#include <gaugeengine/CGEAlignObjectManager.h>
#include <gaugeengine/CGEInputKeyWnd.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqmath/CLQGeometryDatum.h>

#include <lqdata/CLQArchiveManager.h>

namespace {

struct KeyInput : public GEInputTestView
{
    // A system left active by another test would transform the typed points, so each test starts
    // with none.
    KeyInput() { GetGEAlignManager().RemoveAll(); }
    ~KeyInput() override { GetGEAlignManager().RemoveAll(); }

    CGEInputObjectKey* create()
    {
        // The key needs no click and is finished as soon as it is created, so it is fetched from
        // the manager's list and not from the return value.
        inputs.SetCreatingGraphicObjectShape(CLQGUID(GEID_INPUT_KEY));
        return inputs.GetObjectCount(0) ? dynamic_cast<CGEInputObjectKey*>(inputs.GetObject(0)) : nullptr;
    }
};

TEST_F(KeyInput, TypedPointsAreMachinePointsOfTheActiveSystem)
{
    // Before any system exists the typed point is taken as it is.
    CGEInputObjectKey* key = create();
    ASSERT_NE(key, nullptr);
    ASSERT_NE(key->GetInputKeyWnd(), nullptr);
    EXPECT_TRUE(key->GetInputKeyWnd()->isVisible());
    key->GetInputKeyWnd()->SetDevicePoint(LQPoint3D(1.5, -2.0, 0.25));
    ASSERT_EQ(key->GetResultPointCount(0), 1); // the committed values processed already
    EXPECT_EQ(key->GetResultPoint(0).GetPoint(), LQPoint3D(1.5, -2.0, 0.25));

    CGEAlignManager& systems = GetGEAlignManager();
    systems.Initialize();
    EXPECT_EQ(key->GetResultPointArray()[0].GetPoint(), LQPoint3D(1.5, -2.0, 0.25));

    // A part system at (5, 6) turned by 30 degrees: its origin typed gives the machine origin.
    auto* part = new CGEAlignObjectKey(&GetGEAlignObjectManager());
    ASSERT_GT(part->GetGeometryDatum().AlignKey(LQPoint3D(5.0, 6.0, 0.0), 30.0, nullptr), 0);
    part->GetGraphicObject()->SetExternalDelete(1);
    GetGEAlignObjectManager().AddObject(part->GetGraphicObject());
    systems.AddAlign(part);
    systems.SetActiveAlign(part);
    // Turning leaves a system's own origin in place, so zero typed here must give (5, 6) whatever
    // the angle.
    key->GetInputKeyWnd()->SetDevicePoint(LQPoint3D(0.0, 0.0, 0.0));
    const LQPoint3D origin = key->GetResultPointArray()[0].GetPoint();
    EXPECT_NEAR(origin.X, 5.0, 1e-9);
    EXPECT_NEAR(origin.Y, 6.0, 1e-9);

    // Taking the points processes first: a field changed without a commit still counts.
    key->GetInputKeyWnd()->SetInput(nullptr);
    key->GetInputKeyWnd()->SetDevicePoint(LQPoint3D(0.0, 0.0, 0.0));
    key->CGEInputBase::Process(); // clear without the typed point
    EXPECT_EQ(key->CGEInputBase::GetResultPointCount(0), 0);
    // The base class holds no point at this stage; the key's own accessor runs its Process first
    // and so picks up the typed values.
    EXPECT_EQ(key->GetResultPointArray().GetCount(), 1);
}

TEST_F(KeyInput, TheFieldsAreBoundedAndTheKeyStoresNoValues)
{
    CGEInputObjectKey* key = create();
    ASSERT_NE(key, nullptr);
    key->GetInputKeyWnd()->SetDevicePoint(LQPoint3D(1e9, -1e9, 3.0));
    // Each coordinate is limited separately to 10000 either way, and the 3.0 within the range
    // passes unchanged.
    EXPECT_EQ(key->GetInputKeyWnd()->GetDevicePoint(), LQPoint3D(10000.0, -10000.0, 3.0));

    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("Input");
    ASSERT_EQ(key->Write(e), 1);
    ASSERT_NE(e->GetChild("Input Object Key"), nullptr);
    CGEInputObjectKey back(&inputs);
    EXPECT_EQ(back.Read(e), 1);
    // Reading restores the object without opening an entry window.
    EXPECT_EQ(back.GetInputKeyWnd(), nullptr);
    CGEInputObjectSelecter selecter(&inputs);
    // Each kind looks for a child element under its own name, and this one holds just the key's.
    EXPECT_EQ(selecter.Read(e), 0); // another kind's element
}

TEST_F(KeyInput, TheSelectorNeverHoldsAPoint)
{
    CGEInputObjectSelecter selecter(&inputs);
    selecter.AddResultPoint(LQPoint3D(1, 2, 3));
    // The added point is dropped silently, so code that collects points from all inputs gets
    // nothing from a selector.
    EXPECT_EQ(selecter.GetResultPointArray().GetCount(), 0);
    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("Input");
    ASSERT_EQ(selecter.Write(e), 1);
    EXPECT_NE(e->GetChild("Input Object Selecter"), nullptr);
    std::unique_ptr<CLQGraphicObjectBase> clone(selecter.GetClone());
    EXPECT_EQ(clone->GetShape(), CLQGUID(GEID_INPUT_SELECTER));
}

} // namespace
