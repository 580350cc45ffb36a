#pragma once
// A named configuration of a stage: its five axes, the active axis, the unit the device reports in
// (input format), the unit positions are shown in (output format) and the shown decimals (LQAxisConfig).

#include <lqstagemanager/CLQStageAxis.h>
#include <lqstagemanager/LQStageTypes.h>
#include <lqstagemanager/lqstagemanager_export.h>

#include <lqdevicecommon/LQAxisConfig.h>

#include <mfc/CString.h>

class CLQArchiveElement;

class LQSTAGEMANAGER_EXPORT CLQStageConfig : public LQAxisConfig<CLQStageAxis, LQSAxisType, LQSAXIS_ACTIVE>
{
public:
    // Three output decimals.
    CLQStageConfig();

    CString GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }

    // Missing attributes and a missing "Axises" keep the current values; units outside the unit table
    // and an active axis outside 0..4 are not taken. 0 for a null element.
    int Read(const CLQArchiveElement* element);
    int Write(CLQArchiveElement* element) const;

private:
    CString m_strName;
};
