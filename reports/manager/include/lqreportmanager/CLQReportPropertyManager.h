#pragma once
// The report settings of the process, one of them current. Empty until the report settings are loaded.

#include <lqreportmanager/lqreportmanager_export.h>

#include <lqreportmanager/CLQReportSettingProperty.h>

#include <memory>
#include <vector>

class LQREPORTMANAGER_EXPORT CLQReportPropertyManager
{
public:
    int GetPropertyCount() const { return static_cast<int>(m_settings.size()); }
    // Null outside 0 .. count - 1.
    CLQReportSettingProperty* GetReportProperty(int index) const
    {
        return index >= 0 && index < GetPropertyCount() ? m_settings[static_cast<size_t>(index)].get() : nullptr;
    }
    // Null while there is none.
    CLQReportSettingProperty* GetCurrentProperty() const { return GetReportProperty(m_current); }
    // Appends a copy; the first one becomes current.
    void AddProperty(const CLQReportSettingProperty& setting)
    {
        m_settings.push_back(std::make_unique<CLQReportSettingProperty>(setting));
        if (m_current < 0)
            m_current = 0;
    }
    void RemoveAll()
    {
        m_settings.clear();
        m_current = -1;
    }

private:
    std::vector<std::unique_ptr<CLQReportSettingProperty>> m_settings;
    int m_current = -1;
};

// The process-wide report settings; callers never free them.
LQREPORTMANAGER_EXPORT CLQReportPropertyManager& LQF_GetReportPropertyManager();
