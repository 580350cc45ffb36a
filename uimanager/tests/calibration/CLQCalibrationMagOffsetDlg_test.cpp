#include <lquimanager/CLQCalibrationMagOffsetDlg.h>

#include "CalibrationWizardTestSupport.h"

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <mfcwnd/CComboBox.h>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace {

using Scene = lqtest::CalibrationScene;

class OffsetWizard : public uimtest::WizardScene
{
protected:
    // Lenses A (base, 0.5 um pixels, on the axis), B (2 um, shifted) and C (1 um, shifted otherwise),
    // in mm, under a camera turned by 10 degrees; the stage stays where it is.
    void Open(std::initializer_list<const char*> lenses, LQCalibrationMethod method = LQCM_LINE,
              LQCalibrationCircleMethod circles = LQCCM_THREE_POINTS)
    {
        OpenWindow(method, circles, lenses);
        CLQCalibrationManager& store = LQF_GetCalibrationManager();
        CLQCalibrationGroup& group = store.GetActiveCalibrationGroup();
        for (int i = 0; i < group.GetCount(); ++i) {
            CLQUPP upp(ScenePixel(group.GetCalibration(i).GetMagnification()),
                       ScenePixel(group.GetCalibration(i).GetMagnification()));
            group.GetCalibration(i).SetUPP(LQCU_MM, upp);
        }
        group.SetOrientationRAD(10 * 3.14159265358979323846 / 180);
        const LQPointD c = SceneOf("A").Centre();
        store.SetBasePoints(LQPoint3D(c.X, c.Y, 0.0), LQPoint3D());
    }
    static double ScenePixel(const CString& label)
    {
        return label == "A" ? 0.0005 : label == "B" ? 0.002 : 0.001;
    }
    static Scene SceneOf(const CString& label)
    {
        Scene s;
        s.uppX = s.uppY = ScenePixel(label);
        s.degrees = 10;
        s.stage = LQPointD(5, 5);
        s.lensShift = label == "A"   ? LQPointD()
                      : label == "B" ? LQPointD(0.03, -0.02)
                                     : LQPointD(-0.015, 0.025);
        return s;
    }
    static CLQCalibrationGroup& Group() { return LQF_GetCalibrationManager().GetActiveCalibrationGroup(); }
    static CLQCalibration& Lens(const char* label)
    {
        return Group().GetCalibration(Group().FindCalibrationIndex(label));
    }
    static void MakeActive(const char* label)
    {
        Group().SetActiveCalibration(Group().FindCalibrationIndex(label));
    }
    // The workpiece point under the lens' crosshair: canvas centre plus the lens' pixel offset.
    static LQPointD UnderCrosshair(const char* label)
    {
        const Scene scene = SceneOf(label);
        const LQPointD offset = Lens(label).GetPixelOffset();
        return scene.WorkpieceOf(LQPointD(scene.Centre().X + offset.X, scene.Centre().Y + offset.Y));
    }
    // The feature marked with the reference lens, then with the active lens; Finish.
    void Calibrate(const char* reference)
    {
        auto* w =
            dynamic_cast<CLQCalibrationMagOffsetDlg*>(Wizard(CLQCalibrationManagerDlg::LQCAL_ACTION_OFFSET));
        ASSERT_NE(w, nullptr);
        CLQCalibrationMagOffsetPage& first = w->GetFirstPage();
        if (auto* list =
                dynamic_cast<CComboBox*>(first.GetDlgItem(static_cast<int>(IDC_LQCAL_OFFSET_POINT_LENSES))))
            for (int i = 0; i < list->GetCount(); ++i) {
                CString entry;
                list->GetLBText(i, entry);
                if (entry == reference) {
                    list->SetCurSel(i);
                    first.OnReferenceChanged();
                }
            }
        ASSERT_EQ(first.GetReferenceLens(), reference);
        DrawPoint(SceneOf(reference).PixelOf(m_feature));
        uimtest::Click(w, LQ_ID_WIZNEXT);
        ASSERT_EQ(w->GetActiveIndex(), 1);
        DrawPoint(SceneOf(Group().GetActiveCalibration().GetMagnification()).PixelOf(m_feature));
        ASSERT_TRUE(uimtest::IsEnabled(w, LQ_ID_WIZFINISH));
        uimtest::Click(w, LQ_ID_WIZFINISH);
    }
    static std::string Offered(CLQCalibrationMagOffsetDlg* w)
    {
        std::string text;
        auto* list = dynamic_cast<CComboBox*>(
            w->GetFirstPage().GetDlgItem(static_cast<int>(IDC_LQCAL_OFFSET_POINT_LENSES)));
        for (int i = 0; list && i < list->GetCount(); ++i) {
            CString entry;
            list->GetLBText(i, entry);
            text += std::string(entry.GetString()) + (i == list->GetCurSel() ? "*" : "") + ";";
        }
        return text;
    }

    LQPointD m_feature{5.012, 4.993};
};

} // namespace

TEST_F(OffsetWizard, TheOffsetsPutEveryCrosshairOnOneWorkpiecePoint)
{
    Open({"A", "B", "C"});
    MakeActive("B");
    auto* w =
        dynamic_cast<CLQCalibrationMagOffsetDlg*>(Wizard(CLQCalibrationManagerDlg::LQCAL_ACTION_OFFSET));
    ASSERT_NE(w, nullptr);
    // No offset anywhere: every other lens offered, the base first choice.
    EXPECT_EQ(Offered(w), "A*;C;");
    Calibrate("A");
    EXPECT_EQ(Lens("B").CheckOffset(), 1);
    const LQPointD base = UnderCrosshair("A");
    LQPointD b = UnderCrosshair("B");
    EXPECT_NEAR(b.X, base.X, 1e-6);
    EXPECT_NEAR(b.Y, base.Y, 1e-6);

    // C against B: offered are the base and the lenses with an offset; the offsets chain to the base.
    MakeActive("C");
    w = dynamic_cast<CLQCalibrationMagOffsetDlg*>(Wizard(CLQCalibrationManagerDlg::LQCAL_ACTION_OFFSET));
    EXPECT_EQ(Offered(w), "A*;B;");
    Calibrate("B");
    const LQPointD c = UnderCrosshair("C");
    EXPECT_NEAR(c.X, base.X, 1e-6);
    EXPECT_NEAR(c.Y, base.Y, 1e-6);

    // The base lens against B: B's offset is measured anew, the base keeps its own.
    Lens("B").SetOffset(LQPointD(0.5, 0.5));
    MakeActive("A");
    Calibrate("B");
    EXPECT_EQ(Lens("A").CheckOffset(), 0);
    b = UnderCrosshair("B");
    EXPECT_NEAR(b.X, base.X, 1e-6);
    EXPECT_NEAR(b.Y, base.Y, 1e-6);
}

TEST_F(OffsetWizard, AFailedFitDisablesNextAndCancelKeepsTheStore)
{
    Open({"A", "B"}, LQCM_CIRCLE, LQCCM_PROFILE);
    auto* w =
        dynamic_cast<CLQCalibrationMagOffsetDlg*>(Wizard(CLQCalibrationManagerDlg::LQCAL_ACTION_OFFSET));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetPage(0)->GetCaption(), "Reference Lens");
    // A disc for the first mark.
    const Scene scene = SceneOf("A");
    Show(scene.Disc(m_feature, 0.05));
    DrawRing(scene.PixelOf(m_feature), 0.025 / scene.uppX, -10);
    ASSERT_EQ(w->GetFirstPage().CheckAcquired(), 1);
    EXPECT_TRUE(uimtest::IsEnabled(w, LQ_ID_WIZNEXT));
    // A ring where there is no edge: no result, Next and Finish off.
    DrawRing({100, 100}, 40, -10);
    EXPECT_FALSE(uimtest::IsEnabled(w, LQ_ID_WIZNEXT));
    EXPECT_FALSE(uimtest::IsEnabled(w, LQ_ID_WIZFINISH));
    uimtest::Click(w, IDCANCEL);
    EXPECT_EQ(Lens("B").CheckOffset(), 0);
    EXPECT_EQ(m_objects.GetObjectCount(1), 0);
}
