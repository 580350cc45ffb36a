#pragma once
// The DRO pane: the stage position read-out.

#include <quendalpanes/CGVLPaneWnd.h>

#include <lqcalibrationmanager/LQCalibrationUnit.h>

#include <mfc/CString.h>

class CGVLDROWnd : public CGVLPaneWnd
{
    DECLARE_DYNCREATE(CGVLDROWnd)

public:
    CGVLDROWnd();
    ~CGVLDROWnd() override;

    // The caption becomes "Unit : " and the unit's mark.
    void UpdateUnit(LQCalibrationUnit unit);
    CString GetUnitCaption() const { return m_strUnitCaption; }

private:
    CString m_strUnitCaption;
};
