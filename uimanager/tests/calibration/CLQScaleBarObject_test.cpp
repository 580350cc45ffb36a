/*
 * Checks the scale bar, whose width in pixels follows from a length, a unit and the units per
 * pixel of the active calibration. Most tests set up a lens, draw a box and let a callback answer
 * the modal dialog, then compare the bar's bounds and label with worked-out sizes. The calibration
 * store is shared and only read by the bar, so several tests also check that its unit stays as it
 * was. Without a usable calibration the drawn box is kept.
 */
#include <lquimanager/CLQScaleBarObject.h>

#include <lquimanager/CLQScaleBarPropertyDlg.h>

#include "CalibrationTestSupport.h"

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lqdata/CLQArchiveManager.h>

#include <gdi/GdiplusGraphicsPath.h>

#include <mfcwnd/CComboBox.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// The image window's manager, as far as the bar needs one.
struct ImageObjects : CLQGraphicObjectManager
{
    using CLQGraphicObjectManager::Initialize;
};

// The store is set up before the object manager, and the bars are deleted before the base TearDown
// empties that store.
class ScaleBar : public uimtest::CalibrationStore
{
protected:
    void SetUp() override
    {
        CalibrationStore::SetUp();
        StartStore();
        m_manager.Initialize();
    }
    void TearDown() override
    {
        m_manager.DeleteAllObjects();
        CalibrationStore::TearDown();
    }
    // A camera whose lens has that pixel size.
    static void Lens(double upp, LQCalibrationUnit unit)
    {
        // The pixel size goes to whichever calibration is active, so this relies on the camera
        // just added becoming the active one. X and Y get the same value.
        AddCamera("Cam A", {"x5"});
        CLQUPP value(upp, upp);
        LQF_GetCalibrationManager().GetActiveCalibration().SetUPP(unit, value);
    }
    // A bar drawn as a box from a to b; the dialog that opens gets the length (null: Cancel).
    CLQScaleBarObject* Draw(LQPointF a, LQPointF b, const char* length, int* unitShown = nullptr)
    {
        // Ownership passes to m_manager with AddObject, and DeleteAllObjects frees the bar.
        // Callers must not delete the returned pointer.
        auto* bar = new CLQScaleBarObject(&m_manager);
        // The answer has to be registered before the points are added: a modal dialog holds up the
        // calling code, so nothing after the call that opens it could answer it.
        uimtest::WhenModal([length, unitShown] {
            CDialog* d = uimtest::ModalDialog();
            // The selected index is compared directly with LQCalibrationUnit values, so the order
            // of the combo entries has to match the enum.
            auto* combo = dynamic_cast<CComboBox*>(d->GetDlgItem(static_cast<int>(IDC_LQ_SCALEBAR_UNIT)));
            if (unitShown && combo)
                *unitShown = combo->GetCurSel();
            if (!length) {
                uimtest::Click(d, IDCANCEL);
                return;
            }
            uimtest::Type(d, IDC_LQ_SCALEBAR_LENGTH, length);
            uimtest::Click(d, IDOK);
        });
        bar->AddPoint(a);
        bar->AddPoint(b);
        m_manager.AddObject(bar);
        return bar;
    }
    static LQRectF Bound(CLQScaleBarObject* bar)
    {
        LQRectF r;
        bar->GetBoundRect(r, 0);
        return r;
    }
    static LQRectF LabelBound(CLQScaleBarObject* bar)
    {
        // Without a label path the rectangle stays at zero, so a missing label shows up as an
        // empty bound.
        Gdiplus::RectF r;
        if (bar->GetLabelPath())
            bar->GetLabelPath()->GetBounds(&r);
        return LQRectF(r.X, r.Y, r.Width, r.Height);
    }

    ImageObjects m_manager;
};

} // namespace

TEST_F(ScaleBar, TheBarHasTheWidthOfItsLengthAndTwiceTheLabelsHeight)
{
    // At 0.5 um per pixel a length of 100 um gives 100 / 0.5 = 200 pixels. The box from (100, 100)
    // to (150, 130) only fixes the centre, (125, 115); its own width of 50 is dropped.
    Lens(0.5, LQCU_UM);
    int shown = -1;
    CLQScaleBarObject* bar = Draw({100, 100}, {150, 130}, "100", &shown);
    EXPECT_EQ(shown, LQCU_UM) << "a new bar starts in the calibration's unit";
    EXPECT_EQ(bar->GetShape(), CLQGUID(LQGUID_SCALEBAR));
    EXPECT_EQ(bar->GetText(), "100 um");
    ASSERT_EQ(bar->GetPointCount(), 4);
    const LQRectF r = Bound(bar);
    EXPECT_NEAR(r.Width, 200.0, 1e-3);
    EXPECT_GT(bar->GetTextSize().Height, 0.0f);
    EXPECT_NEAR(r.Height, 2 * bar->GetTextSize().Height, 1e-3);
    EXPECT_NEAR(r.X + r.Width / 2, 125.0, 1e-3) << "centred where the box was";
    EXPECT_NEAR(r.Y + r.Height / 2, 115.0, 1e-3);
    // The narrow label lies inside the bar.
    const LQRectF label = LabelBound(bar);
    EXPECT_GE(label.Y, r.Y - 0.5f);
    EXPECT_LE(label.Y + label.Height, r.Y + r.Height + 0.5f);

    // A label wider than the bar stands in the band above it.
    bar->SetLength(1);
    EXPECT_EQ(bar->GetText(), "1 um");
    const LQRectF narrow = Bound(bar);
    // 1 um / 0.5 = 2 pixels, far too narrow for the text.
    EXPECT_NEAR(narrow.Width, 2.0, 1e-3);
    const LQRectF above = LabelBound(bar);
    EXPECT_GT(above.Width, narrow.Width);
    EXPECT_LE(above.Y + above.Height, narrow.Y + 0.5f);
    EXPECT_GE(above.Y, narrow.Y - 2 * bar->GetTextSize().Height - 0.5f);
    EXPECT_EQ(LQF_GetCalibrationManager().GetActiveCalibration().GetCalUnit(), LQCU_UM);
}

TEST_F(ScaleBar, TheUnitIsConvertedNotSwitchedAndDecimalsStay)
{
    Lens(0.5, LQCU_UM);
    CLQScaleBarObject* bar = Draw({100, 100}, {150, 130}, "0.5");
    // Widths are the length in um divided by 0.5: 0.5 mm is 500 um, so 1000; 1500 nm is 1.5 um, so
    // 3. A length in pixels is the width itself, with no calibration applied.
    const struct
    {
        LQCalibrationUnit unit;
        double length;
        const char* label;
        double width;
    } cases[] = {{LQCU_MM, 0.5, "0.5 mm", 1000},
                 {LQCU_MM, 0.4, "0.4 mm", 800},
                 {LQCU_UM, 12.25, "12.25 um", 24.5},
                 {LQCU_NM, 1500, "1500 nm", 3},
                 {LQCU_PIXEL, 40, "40 pixel", 40}};
    for (const auto& c : cases) {
        bar->SetUnit(c.unit);
        bar->SetLength(c.length);
        EXPECT_EQ(bar->GetText(), c.label);
        EXPECT_NEAR(Bound(bar).Width, c.width, 1e-3) << c.label;
        EXPECT_EQ(LQF_GetCalibrationManager().GetActiveCalibration().GetCalUnit(), LQCU_UM) << c.label;
        EXPECT_NEAR(LQF_GetCalibrationManager().GetActiveCalibration().GetUPP().X, 0.5, 1e-12);
    }
    // Reopened, the dialog shows the bar's own unit and length with its decimals.
    bar->SetUnit(LQCU_MM);
    bar->SetLength(0.4);
    int shown = -1;
    uimtest::WhenModal([&shown] {
        CDialog* d = uimtest::ModalDialog();
        shown = dynamic_cast<CComboBox*>(d->GetDlgItem(static_cast<int>(IDC_LQ_SCALEBAR_UNIT)))->GetCurSel();
        EXPECT_EQ(uimtest::ItemText(d, IDC_LQ_SCALEBAR_LENGTH), "0.4");
        uimtest::Click(d, IDOK);
    });
    // Answers 1 when the dialog ends with OK and 0 on Cancel.
    EXPECT_EQ(bar->ShowInputTextControl(), 1);
    EXPECT_EQ(shown, LQCU_MM);
    EXPECT_DOUBLE_EQ(bar->GetLength(), 0.4);
    EXPECT_EQ(bar->GetText(), "0.4 mm");
}

TEST_F(ScaleBar, CancelPutsTheBarBack)
{
    Lens(0.5, LQCU_UM);
    CLQScaleBarObject* bar = Draw({100, 100}, {150, 130}, "100");
    const LQRectF before = Bound(bar);
    uimtest::WhenModal([] {
        CDialog* d = uimtest::ModalDialog();
        uimtest::Type(d, IDC_LQ_SCALEBAR_LENGTH, "300");
        auto* combo = dynamic_cast<CComboBox*>(d->GetDlgItem(static_cast<int>(IDC_LQ_SCALEBAR_UNIT)));
        combo->SetCurSel(LQCU_MM);
        // Under Win32 rules a selection set by code sends no change notification, so the handler
        // is called by hand to make the dialog react as it would to a user.
        dynamic_cast<CLQScaleBarPropertyDlg*>(d)->OnUnitChanged();
        uimtest::Click(d, IDCANCEL);
    });
    EXPECT_EQ(bar->ShowInputTextControl(), 0);
    EXPECT_EQ(bar->GetUnit(), LQCU_UM);
    EXPECT_DOUBLE_EQ(bar->GetLength(), 100);
    EXPECT_EQ(bar->GetText(), "100 um");
    const LQRectF after = Bound(bar);
    EXPECT_FLOAT_EQ(after.X, before.X);
    EXPECT_FLOAT_EQ(after.Width, before.Width);
    EXPECT_FLOAT_EQ(after.Height, before.Height);
}

TEST_F(ScaleBar, AFinishedBarMovesButKeepsItsSize)
{
    Lens(0.5, LQCU_UM);
    CLQScaleBarObject* bar = Draw({100, 100}, {150, 130}, "100");
    const LQRectF before = Bound(bar);
    for (int handle = 0; handle < 8; ++handle)
        bar->MoveControlHandleOffset(handle, LQPointF(30, 20));
    LQRectF r = Bound(bar);
    EXPECT_FLOAT_EQ(r.Width, before.Width);
    EXPECT_FLOAT_EQ(r.Height, before.Height);
    // X is compared with its value from before the handle moves, so the check below also shows
    // that none of the eight handles shifted the bar sideways.
    bar->MoveOffset(LQPointF(30, 20));
    r = Bound(bar);
    EXPECT_FLOAT_EQ(r.X, before.X + 30);
    EXPECT_FLOAT_EQ(r.Width, before.Width);
    EXPECT_TRUE(bar->HitTest(LQRectF(r.X + 5, r.Y + 1, 10.0f, 10.0f)));
}

TEST_F(ScaleBar, AClonedBarIsLaidOutOnItsOwn)
{
    Lens(0.5, LQCU_UM);
    CLQScaleBarObject* bar = Draw({100, 100}, {150, 130}, "100");
    bar->SetLength(40);
    std::unique_ptr<CLQGraphicObjectBase> clone(bar->GetClone());
    auto* copy = dynamic_cast<CLQScaleBarObject*>(clone.get());
    ASSERT_NE(copy, nullptr);
    // This frees the original, and bar must not be used afterwards. The clone was never added to
    // the manager; it belongs to the unique_ptr and has to keep its own text, unit and layout.
    m_manager.DeleteAllObjects();
    EXPECT_EQ(copy->GetText(), "40 um");
    EXPECT_EQ(copy->GetUnit(), LQCU_UM);
    EXPECT_NEAR(Bound(copy).Width, 80.0, 1e-3);
    copy->SetLength(10);
    EXPECT_NEAR(Bound(copy).Width, 20.0, 1e-3);
}

TEST_F(ScaleBar, WithoutACalibrationNothingChanges)
{
    // No camera: the drawn box stays as it was drawn.
    CLQScaleBarObject* bar = Draw({100, 100}, {150, 130}, "100");
    EXPECT_NEAR(Bound(bar).Width, 50.0, 1e-3);
    EXPECT_EQ(bar->GetText(), "");
    // A camera without lenses: the dialog opens on "pixel(pixel)" and still nothing is laid out.
    AddCamera("Cam 0", {});
    // Stays -1 if the dialog never opens, which keeps that case apart from a unit that was really
    // shown.
    int shown = -1;
    CLQScaleBarObject* other = Draw({100, 100}, {150, 130}, "100", &shown);
    EXPECT_EQ(shown, LQCU_PIXEL);
    EXPECT_NEAR(Bound(other).Width, 50.0, 1e-3);
    // Read back from a file a bar keeps its stored points and label.
    CLQScaleBarObject copy;
    CLQArchiveManager archive;
    Lens(0.5, LQCU_UM);
    CLQScaleBarObject* laid = Draw({100, 100}, {150, 130}, "100");
    ASSERT_EQ(laid->Write(archive.AddRootElement("Bar")), 1);
    ASSERT_EQ(copy.Read(archive.GetRootElement("Bar")), 1);
    EXPECT_EQ(copy.GetText(), "100 um");
    // Unit and length do not come back as the um and 100 that were written. The width is therefore
    // that of the stored points: 1.0 mm at 0.5 um per pixel would give 2000, not the 200 checked
    // below.
    EXPECT_EQ(copy.GetUnit(), LQCU_MM);
    EXPECT_DOUBLE_EQ(copy.GetLength(), 1.0);
    LQRectF r;
    copy.GetBoundRect(r, 0);
    EXPECT_NEAR(r.Width, 200.0, 1e-3);
}
