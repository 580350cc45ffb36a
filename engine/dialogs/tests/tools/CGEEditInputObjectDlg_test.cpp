/*
 * Drives the outlier dialog over a line tool input and checks what reaches the input and when.
 * Edits, sliders and tool commands change the dialog's own point edits and its own best-fit
 * record; OK then carries the include flags and settings to the input and has it refit, while
 * Cancel leaves the input's flags alone and makes neither call. The input notes the two refit
 * calls, so a test can tell both that they came and in which order. The zoom scale takes another
 * path, from the registry into the constructor and back when the dialog closes.
 */
#include <gaugeengine/CGEEditInputObjectDlg.h>

#include "../options/GEOptionDialogFixture.h"

#include <gaugeengine/CGEBestFitInfo.h>
#include <gaugeengine/CGEDevicePointRefArray.h>
#include <gaugeengine/CGEEditBase.h>
#include <gaugeengine/CGEInputObjectBoxProfile.h>

#include <lquiex/CLQBitmapSlider.h>

#include <lqdata/CLQGUIDArray.h>

#include <mfcwnd/WindowFunctions.h>

#include <lqui/LQUiControl.h>

#include <QCoreApplication>
#include <QMouseEvent>

#include <string>
#include <vector>

namespace {

// A line tool input that notes the calls the dialog makes on OK.
class NotedBox : public CGEInputObjectBoxProfile
{
public:
    using CGEInputObjectBoxProfile::OutlierRemove;
    // The call is noted before the base runs, so the list holds the order of entry. The argument
    // is part of the text, which lets one comparison check order and values together.
    int UpdateBestFit(int includedOnly) override
    {
        calls.push_back("UpdateBestFit(" + std::to_string(includedOnly) + ")");
        return CGEInputObjectBoxProfile::UpdateBestFit(includedOnly);
    }
    // Overriding one overload hides any others of the same name in the base; the using-declaration
    // above keeps them callable through this class.
    int OutlierRemove(int includedOnly) override
    {
        calls.push_back("OutlierRemove(" + std::to_string(includedOnly) + ")");
        return CGEInputObjectBoxProfile::OutlierRemove(includedOnly);
    }
    std::vector<std::string> calls;
};

// The test framework builds a new fixture for each test, so every test starts with an input that
// has no points and an empty call list. Tests that need points call fill() before they construct
// the dialog.
struct OutlierRemoval : public OptionDialogBench
{
    NotedBox input;

    // Ten points on y = 0, one of them 8 off; a line record over them.
    void fill()
    {
        // The points lie at x = 0, 10, ... 90, and only index 5 leaves the line, with y = 8.
        for (int i = 0; i < 10; ++i) {
            CGEDevicePoint p(LQPoint3D(10.0 * i, i == 5 ? 8.0 : 0.0, 0.0), 1);
            input.AddResultPoint(p);
        }
        // The record has to exist before its settings can be written through the pointer fetched
        // next.
        input.CreateBestFitInfo();
        CGEBestFitInfo* record = input.GetBestFitInfo();
        record->SetFound(1);
        record->SetPoint(LQPoint3D(0, 0, 0), 0);
        record->SetPoint(LQPoint3D(90, 0, 0), 1);
        record->SetDistanceMax(8.0);
        // 2.4 fits the points: the mean of the y values is 0.8, their variance 64 / 10 - 0.64 =
        // 5.76, and its root 2.4. A change to the points in the loop needs new values here and for
        // the maximum of 8.
        record->SetDistanceSigma(2.4);
        record->SetSigmaFactor(3);
        record->SetPercent(50);
        record->SetUseSigma(1);
    }
    std::vector<int> flags()
    {
        std::vector<int> out;
        for (int i = 0; i < input.GetResultPointArray().GetCount(); ++i)
            out.push_back(input.GetResultPointArray()[i].IsInclude());
        return out;
    }
    // Types as a user would who then leaves the field: the text is set, then the dialog gets the
    // focus-loss notification with the control's ID in the low word. SendMessage returns after the
    // handler has run, so the caller can check the result at once.
    static void type(CGEEditInputObjectDlg& d, CWnd& edit, const char* text, UINT id)
    {
        ::SetWindowTextA(edit.GetSafeHwnd(), text);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), EN_KILLFOCUS),
                      reinterpret_cast<LPARAM>(edit.GetSafeHwnd()));
    }
    // Selection goes by the ID of the graphic object that stands for the point, so the index is
    // first turned into that ID.
    static void select(CGEEditInputObjectDlg& d, int point)
    {
        CLQGUIDArray ids;
        ids.Add(d.GetPointEdit(point)->GetGraphicObject()->GetID());
        d.GetEditManager().SelectObjects(ids);
    }
};

// Sigma factors are held to 1..10 and percentages to 1..100, and slider, edit and record must
// agree after each entry.
TEST_F(OutlierRemoval, TypedThresholdsAreClampedToTheirRange)
{
    fill();
    CGEEditInputObjectDlg d(&input);
    ASSERT_TRUE(Open(d, CGEEditObjectDialog::kTemplate));
    ASSERT_TRUE(d.IsLoaded());
    ASSERT_EQ(d.GetPointCount(), 10);
    // The record's settings are shown, sigma chosen.
    EXPECT_EQ(d.GetSigmaSlider().GetPos(), 3);
    EXPECT_EQ(d.GetDistanceSlider().GetPos(), 50);
    EXPECT_EQ(d.GetSigmaBox().GetCheck(), BST_CHECKED);
    EXPECT_FALSE(d.GetDistanceEdit().isEnabled());
    struct Case
    {
        bool sigma;
        const char* typed;
        int shown;
    };
    // The order matters, because text without a number keeps the value of the case before it: "4
    // X" is read as 4, and "junk" then still shows 4. Numbers out of range are moved to the nearer
    // end, so "11" gives 10 and "150" gives 100.
    const Case cases[] = {{true, "0", 1},      {true, "11", 10}, {true, "4 X", 4}, {true, "junk", 4},
                          {false, "150", 100}, {false, "0", 1},  {false, "40", 40}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        // The method is chosen before typing, since the edit of the method not in use is disabled.
        d.OnMethod(k.sigma);
        if (k.sigma)
            type(d, d.GetSigmaEdit(), k.typed, CGEEditObjectDialog::IDC_SIGMA_EDIT);
        else
            type(d, d.GetDistanceEdit(), k.typed, CGEEditObjectDialog::IDC_DISTANCE_EDIT);
        CLQBitmapSlider& slider = k.sigma ? d.GetSigmaSlider() : d.GetDistanceSlider();
        EXPECT_EQ(slider.GetPos(), k.shown);
        CLQUnitEdit& edit = k.sigma ? d.GetSigmaEdit() : d.GetDistanceEdit();
        EXPECT_DOUBLE_EQ(edit.GetNumber(), k.shown);
        // This is the record behind the dialog's element edit, not the input's. It has to follow
        // each entry without waiting for OK.
        const CGEBestFitInfo* record = d.GetElementEdit()->GetBestFitInfo();
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->IsUseSigma(), k.sigma ? 1 : 0);
        EXPECT_EQ(k.sigma ? record->GetSigmaFactor() : record->GetPercent(), k.shown);
    }
}

// The position is a percentage from 100 to 1000 that moves in steps of 50, and the scale is a
// hundredth of it, so 550 means 5.5.
TEST_F(OutlierRemoval, ZoomStopsAtItsEnds)
{
    fill();
    CGEEditInputObjectDlg d(&input);
    ASSERT_TRUE(Open(d, CGEEditObjectDialog::kTemplate));
    struct Case
    {
        int start;
        UINT command;
        int end;
    };
    // 980 + 50 would be 1030 and stops at 1000; 120 - 50 would be 70 and stops at 100; 500 has
    // room for the full step.
    const Case cases[] = {{980, CGEEditObjectDialog::ID_ZOOM_IN, 1000},
                          {120, CGEEditObjectDialog::ID_ZOOM_OUT, 100},
                          {500, CGEEditObjectDialog::ID_ZOOM_IN, 550}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.start);
        d.ApplyZoom(k.start);
        d.OnToolCommand(k.command);
        EXPECT_EQ(d.GetZoomPosition(), k.end);
        EXPECT_FLOAT_EQ(d.GetZoomScale(), k.end * 0.01f);
        EXPECT_EQ(GetWindowTextString(d.GetDlgItem(CGEEditObjectDialog::IDC_ZOOM_LABEL)->GetSafeHwnd()),
                  (std::to_string(k.end) + "%").c_str());
    }
    d.ApplyZoom(1000);
    EXPECT_FALSE(d.IsToolEnabled(CGEEditObjectDialog::ID_ZOOM_IN));
    EXPECT_TRUE(d.IsToolEnabled(CGEEditObjectDialog::ID_ZOOM_OUT));
    d.ApplyZoom(100);
    EXPECT_FALSE(d.IsToolEnabled(CGEEditObjectDialog::ID_ZOOM_OUT));
    EXPECT_TRUE(d.IsToolEnabled(CGEEditObjectDialog::ID_ZOOM_IN));
    // ApplyZoom clamps by itself, not only the commands. The position stays at 1000 for the click
    // below, which is why that ends at 950.
    d.ApplyZoom(5000);
    EXPECT_EQ(d.GetZoomPosition(), 1000);

    // A click on the bar's "Zoom Out" entry is its command.
    CLQToolBarEx* bar = d.GetToolBar();
    ASSERT_NE(bar, nullptr);
    LQUiControl* zoomOut = nullptr;
    for (int i = 0; i < bar->GetControlCount(); ++i)
        if (bar->GetControl(i)->GetID() == CGEEditObjectDialog::ID_ZOOM_OUT)
            zoomOut = bar->GetControl(i);
    ASSERT_NE(zoomOut, nullptr);
    EXPECT_EQ(zoomOut->GetTooltip(), "Zoom Out");
    const CRect r = zoomOut->GetRect();
    // An empty rectangle would mean that the bar has not laid out the entry, and its midpoint
    // would be no place to click.
    ASSERT_FALSE(r.IsRectEmpty());
    const QPointF at((r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0);
    // The bar acts on the release alone, so no press is sent. The left button is the one that
    // changed, and no button is still held.
    QMouseEvent release(QEvent::MouseButtonRelease, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &release);
    EXPECT_EQ(d.GetZoomPosition(), 950);
}

TEST_F(OutlierRemoval, CancelKeepsTheFlagsAndOkWritesThemAndRefits)
{
    fill();
    // Taken before any dialog exists, as the reference for what Cancel must leave in place.
    const std::vector<int> before = flags();
    {
        CGEEditInputObjectDlg d(&input);
        ASSERT_TRUE(Open(d, CGEEditObjectDialog::kTemplate));
        select(d, 2);
        EXPECT_TRUE(d.IsToolEnabled(CGEEditObjectDialog::ID_EXCLUDE_SELECTION));
        EXPECT_FALSE(d.IsToolEnabled(CGEEditObjectDialog::ID_INCLUDE_SELECTION));
        d.OnToolCommand(CGEEditObjectDialog::ID_EXCLUDE_SELECTION);
        EXPECT_EQ(d.GetPointEdit(2)->IsInclude(), 0);
        EXPECT_TRUE(d.IsToolEnabled(CGEEditObjectDialog::ID_INCLUDE_ALL));
        d.OnCancel();
    }
    // The exclusion was made on the dialog's point edit, so the input still has its old flags and
    // was never asked to refit.
    EXPECT_EQ(flags(), before);
    EXPECT_TRUE(input.calls.empty());

    // A copy by value, because OK writes to the input's record and a pointer would show the new
    // settings on both sides of the comparison.
    const CGEBestFitInfo own = *input.GetBestFitInfo();
    CGEEditInputObjectDlg d(&input);
    ASSERT_TRUE(Open(d, CGEEditObjectDialog::kTemplate));
    // A threshold judges every point again; a hand-made exclusion comes after it.
    d.OnMethod(false);
    type(d, d.GetDistanceEdit(), "60", CGEEditObjectDialog::IDC_DISTANCE_EDIT);
    select(d, 2);
    d.OnToolCommand(CGEEditObjectDialog::ID_EXCLUDE_SELECTION);
    std::vector<int> shown;
    for (int i = 0; i < d.GetPointCount(); ++i)
        shown.push_back(d.GetPointEdit(i)->IsInclude());
    // Makes sure that at least one flag is 0 before OK, so that the comparison below covers an
    // excluded point.
    ASSERT_EQ(shown[2], 0);
    d.OnOK();
    EXPECT_EQ(flags(), shown);
    // The fit is updated before outliers are removed, each exactly once and with 1 as argument.
    EXPECT_EQ(input.calls, (std::vector<std::string>{"UpdateBestFit(1)", "OutlierRemove(1)"}));
    // The chosen settings reach the input's record; its lengths stay in device units.
    EXPECT_EQ(input.GetBestFitInfo()->IsUseSigma(), 0);
    EXPECT_EQ(input.GetBestFitInfo()->GetPercent(), 60);
    // Only the distance method was edited, so the sigma factor has to come through OK unchanged.
    EXPECT_EQ(own.GetSigmaFactor(), input.GetBestFitInfo()->GetSigmaFactor());
}

TEST_F(OutlierRemoval, AnotherKindOrNoPointsShowsNothingAndOkChangesNothing)
{
    // A box without points, then an input of no listed kind with points.
    {
        // fill() is not called here, so the input has neither points nor a record. The dialog
        // still opens, but loads nothing.
        CGEEditInputObjectDlg d(&input);
        ASSERT_TRUE(Open(d, CGEEditObjectDialog::kTemplate));
        EXPECT_FALSE(d.IsLoaded());
        EXPECT_EQ(d.GetEditManager().GetObjectCount(1), 0);
        d.OnOK();
        EXPECT_TRUE(input.calls.empty());
    }
    CGEInputBase plain;
    // The flag argument is 0, and the include flag must still read 0 after OK.
    CGEDevicePoint p(LQPoint3D(1, 2, 0), 0);
    plain.AddResultPoint(p);
    CGEEditInputObjectDlg d(&plain);
    ASSERT_TRUE(Open(d, CGEEditObjectDialog::kTemplate));
    EXPECT_FALSE(d.IsLoaded());
    EXPECT_FALSE(d.IsToolEnabled(CGEEditObjectDialog::ID_ZOOM_IN));
    d.OnOK();
    EXPECT_EQ(plain.GetResultPoint(0).IsInclude(), 0);
}

// The usable range is 1 to 10, and a value that cannot be read gives 1.
TEST_F(OutlierRemoval, TheStoredZoomScaleIsClamped)
{
    struct Case
    {
        const char* stored;
        float scale;
    };
    // "55" is a valid number and is cut to 10, but "1e999" overflows and counts as unreadable, so
    // it gives 1 and not the upper end.
    const Case cases[] = {{nullptr, 1.0f}, {"2.5", 2.5f}, {"55", 10.0f},
                          {"-3", 1.0f},    {"abc", 1.0f}, {"1e999", 1.0f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.stored ? k.stored : "missing");
        CLQRegistry reg;
        // Each round removes the whole key, otherwise the missing-value case or a failed write
        // could read what an earlier round or dialog left there.
        reg.DeleteKey(CLQRegistry::HKeyCurrentUser, KeyPath(CGEEditInputObjectDlg::SectionName()));
        if (k.stored)
            StoreText(CGEEditInputObjectDlg::SectionName(), "Zoom Scale", k.stored);
        // The scale is loaded by the constructor, so the dialog need not be opened to check it.
        CGEEditInputObjectDlg d(&input);
        EXPECT_FLOAT_EQ(d.GetZoomScale(), k.scale);
    }
    // Closing stores the view's scale.
    fill();
    {
        // The inner scope ends this dialog before the next one is constructed and reads the stored
        // value. Position 250 is stored as scale 2.5.
        CGEEditInputObjectDlg d(&input);
        ASSERT_TRUE(Open(d, CGEEditObjectDialog::kTemplate));
        d.ApplyZoom(250);
    }
    CGEEditInputObjectDlg next(&input);
    EXPECT_FLOAT_EQ(next.GetZoomScale(), 2.5f);
}

} // namespace

namespace {

TEST_F(OutlierRemoval, SlidersToolbarAndResetDriveTheSameChoice)
{
    fill();
    CGEEditInputObjectDlg d(&input);
    ASSERT_TRUE(Open(d, CGEEditObjectDialog::kTemplate));
    // A slider's move message, as the slider posts it.
    d.SendMessage(LQUXM_SLIDER_MOVING, CGEEditObjectDialog::IDC_SIGMA_SLIDER, 6);
    // The message carried the slider's ID and the position 6; the edit and the working record must
    // both take it over.
    EXPECT_DOUBLE_EQ(d.GetSigmaEdit().GetNumber(), 6.0);
    EXPECT_EQ(d.GetElementEdit()->GetBestFitInfo()->GetSigmaFactor(), 6);
    EXPECT_EQ(d.GetElementEdit()->GetBestFitInfo()->IsUseSigma(), 1);

    // Two points out by hand, then all back in.
    for (int i : {1, 3}) {
        select(d, i);
        d.OnToolCommand(CGEEditObjectDialog::ID_EXCLUDE_SELECTION);
    }
    // Each flag is 0 or 1, so the sum is 0 only when both points are out.
    EXPECT_EQ(d.GetPointEdit(1)->IsInclude() + d.GetPointEdit(3)->IsInclude(), 0);
    d.OnToolCommand(CGEEditObjectDialog::ID_CLEAR_SELECTION);
    EXPECT_FALSE(d.IsToolEnabled(CGEEditObjectDialog::ID_CLEAR_SELECTION));
    d.OnToolCommand(CGEEditObjectDialog::ID_INCLUDE_ALL);
    for (int i = 0; i < d.GetPointCount(); ++i)
        EXPECT_EQ(d.GetPointEdit(i)->IsInclude(), 1) << i;
    // With every point included the command has nothing left to do and is disabled.
    EXPECT_FALSE(d.IsToolEnabled(CGEEditObjectDialog::ID_INCLUDE_ALL));

    // The hand tool toggles panning.
    EXPECT_FALSE(d.IsToolChecked(CGEEditObjectDialog::ID_HAND_TOOL));
    d.OnToolCommand(CGEEditObjectDialog::ID_HAND_TOOL);
    EXPECT_TRUE(d.IsToolChecked(CGEEditObjectDialog::ID_HAND_TOOL));
    d.OnToolCommand(CGEEditObjectDialog::ID_HAND_TOOL);
    EXPECT_FALSE(d.GetView().IsPanning());

    // Reset: the distance method at 100 %.
    d.OnReset();
    EXPECT_EQ(d.GetDistanceBox().GetCheck(), BST_CHECKED);
    EXPECT_EQ(d.GetSigmaBox().GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(d.GetDistanceSlider().GetPos(), 100);
    EXPECT_DOUBLE_EQ(d.GetDistanceEdit().GetNumber(), 100.0);
    EXPECT_TRUE(d.GetDistanceEdit().isEnabled());
    EXPECT_FALSE(d.GetSigmaEdit().isEnabled());
}

} // namespace
