#pragma once
// The DRO pane: the stage position as three digit displays (X, Y, Z) and the planar distance from the
// origin, the axis reset buttons, the coordinate system the read-out is given in (machine or one of the
// part systems) and the unit. The stage monitor formats each position and hands the texts over; the
// pane never reads the stage for them itself. Made from dialog template 800 with tool bar 130 on top,
// whose PCS selector (1421) and unit label (1422) the pane makes when the bar asks for them.

#include <quendalservices/CGVLStageMonitor.h>

#include <lquiex/CLQButton.h>
#include <lquiex/CLQDigiStatic.h>
#include <lquiex/CLQDockingDialog.h>
#include <lquiex/CLQResizeStatic.h>

#include <lqui/LQUiCommandBars.h>

#include <lqcalibrationmanager/LQCalibrationUnit.h>

#include <mfc/CString.h>

#include <memory>

class CLQControlStatic;
class CLQToolBarEx;
class LQUiControlComboBox;
struct LQUICONTROLCREATE;

class CGVLDROWnd : public CLQDockingDialog, public IGVLStageMonitorDRO
{
    DECLARE_DYNCREATE(CGVLDROWnd)

public:
    static constexpr UINT IDD = 800;
    static constexpr UINT kPaneId = 130;
    static constexpr UINT kToolBarId = 130;
    static constexpr UINT kAcceleratorTable = 110;
    static constexpr UINT kResetAllId = 801;
    static constexpr UINT kResetXId = 802;
    static constexpr UINT kResetYId = 803;
    static constexpr UINT kResetZId = 804;
    static constexpr UINT kCoordinatesId = 805;
    static constexpr UINT kXValueId = 806;
    static constexpr UINT kYValueId = 807;
    static constexpr UINT kZValueId = 808;
    static constexpr UINT kSystemId = 809;
    static constexpr UINT kDistanceId = 810;
    static constexpr UINT kDistanceValueId = 811;
    static constexpr UINT kPCSSettingCommand = 1420;
    static constexpr UINT kPCSSelectorCommand = 1421;
    static constexpr UINT kUnitCommand = 1422;
    // The administrator lock of the coordinate-system settings ("PCS Setting Lock").
    static constexpr int kPCSSettingLock = 2;

    CGVLDROWnd();
    ~CGVLDROWnd() override;

    using CLQDockingDialog::Create;
    // The pane's window as a child of the parent; null when it cannot be made or exists already.
    CWnd* Create(CWnd* parent);

    // The stage monitor's side: digit counts of the X, Y and Z displays, and a position's texts (the
    // distance display shows sqrt(X^2 + Y^2) of the X and Y texts). Nothing without the window.
    bool HasDROWindow() const override { return GetSafeHwnd() != nullptr; }
    void SetDecimalPoint(int integerDigits, int decimals) override;
    void SetPositionText(const CString& x, const CString& y, const CString& z) override;

    // Rebuilds the PCS selector from the engine's coordinate systems and selects the active one (entry 0
    // is the machine system); "None" alone, the DRO settings untouched, without any. Nothing while the
    // selector does not exist.
    void FillPCSList();
    // The unit the read-out is in: the program's current output unit while a stage is active or a
    // calibration is, else pixels.
    static LQCalibrationUnit GetReadoutUnit();
    // The unit label becomes "Unit : " and the mark of the read-out's unit; the label's update rule
    // keeps it so when a stage or calibration comes or goes.
    void UpdateUnitCaption();
    // The same for the given unit; the caption is kept for the label made later.
    void UpdateUnit(LQCalibrationUnit unit);
    CString GetUnitCaption() const { return m_strUnitCaption; }
    // "PCS" in light green or "MCS" in light red, as the DRO settings say.
    void UpdatePCSIndicator();
    void LayoutToolBar(int width);

    // The administrator lock's rule for command 1420: TRUE enabled, FALSE disabled. A missing lock
    // entry counts as a lock in use.
    static BOOL IsPCSSettingAllowed();

    // Null until the window and its tool bar exist.
    CLQToolBarEx* GetToolBar() const { return m_pToolBar.get(); }
    LQUiControlComboBox* GetPCSSelector() const { return m_pPCSSelector; }
    CLQControlStatic* GetUnitLabel() const { return m_pUnitLabel; }
    CLQDigiStatic& GetValueDisplay(int axis)
    {
        return axis == 0 ? m_xValue : axis == 1 ? m_yValue : m_zValue;
    }
    CLQDigiStatic& GetDistanceDisplay() { return m_distanceValue; }
    CLQResizeStatic& GetSystemIndicator() { return m_systemIndicator; }
    CLQResizeStatic& GetCoordinatesLabel() { return m_coordinatesLabel; }
    // Runs the update rules of the tool bar's controls.
    void UpdateToolBar();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    int OnCreate(CREATESTRUCT* createStruct) override;
    BOOL OnInitDialog() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;
    void UpdatePaneBars() override { UpdateToolBar(); }

private:
    LRESULT OnCreateControl(LQUICONTROLCREATE* request);
    void ResetAxis(int command);
    void OnSelectPCS();
    void OnPCSSetting();
    void RegisterCommands();

    CLQButton m_resetAll;
    CLQButton m_resetX;
    CLQButton m_resetY;
    CLQButton m_resetZ;
    CLQButton m_distance;
    CLQResizeStatic m_coordinatesLabel;
    CLQDigiStatic m_xValue;
    CLQDigiStatic m_yValue;
    CLQDigiStatic m_zValue;
    CLQDigiStatic m_distanceValue;
    CLQResizeStatic m_systemIndicator;
    std::unique_ptr<CLQToolBarEx> m_pToolBar;
    // The tool bar's site: control requests, commands and update rules come to this pane.
    LQUiCommandBars m_commandBars;
    // Owned by the tool bar once handed over.
    LQUiControlComboBox* m_pPCSSelector = nullptr;
    CLQControlStatic* m_pUnitLabel = nullptr;
    CString m_strUnitCaption;
};
