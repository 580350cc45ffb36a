#pragma once
// One report setting: the form results are sent to Excel through, named for the user.

#include <lqreportmanager/lqreportmanager_export.h>

#include <lqdata/CLQGUID.h>

#include <mfc/CString.h>

class LQREPORTMANAGER_EXPORT CLQReportSettingProperty
{
public:
    CLQReportSettingProperty() = default;
    CLQReportSettingProperty(const CLQGUID& id, const CString& name) : m_id(id), m_name(name) {}

    const CLQGUID& GetID() const { return m_id; }
    void SetID(const CLQGUID& id) { m_id = id; }
    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }

private:
    CLQGUID m_id;
    CString m_name;
};
