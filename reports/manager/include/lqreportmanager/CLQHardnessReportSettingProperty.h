/*
 * Specialises the general report setting by its starting style sheet and leaves storage,
 * assignment and comparison to the base class. The constructor sets the style sheet, and a later
 * Read or assignment works on the same base members.
 */
#pragma once
// The report setting of the hardness tester: a plain setting whose style sheet starts as "GVLHT_Form1".
// Same file layout; comparisons see the base members only.

#include <lqreportmanager/lqreportmanager_export.h>

#include <lqreportmanager/CLQReportSettingProperty.h>

class LQREPORTMANAGER_EXPORT CLQHardnessReportSettingProperty : public CLQReportSettingProperty
{
public:
    static constexpr const char* kStyleSheet = "GVLHT_Form1";

    CLQHardnessReportSettingProperty() { SetXSLFileName(kStyleSheet); }
    // Sets no style sheet of its own: the copy keeps what the base copy gives it, even if the
    // source was changed from the default.
    CLQHardnessReportSettingProperty(const CLQHardnessReportSettingProperty& other)
        : CLQReportSettingProperty(other)
    {
    }

    using CLQReportSettingProperty::operator=;
    using CLQReportSettingProperty::operator==;
    using CLQReportSettingProperty::operator!=;
    CLQReportSettingProperty* GetClone() const override;
    // The base is named explicitly because an unqualified call would come back to this override
    // and recurse without end.
    int Read(const CLQArchiveElement* parent) override { return CLQReportSettingProperty::Read(parent); }
    int Read(const CString& path) override { return ReadFile(path) ? 1 : 0; }
    int Write(CLQArchiveElement* parent) const override { return CLQReportSettingProperty::Write(parent); }
    int Write(const CString& path) const override { return CLQReportSettingProperty::Write(path); }

    virtual CLQHardnessReportSettingProperty& operator=(const CLQHardnessReportSettingProperty& other)
    {
        CLQReportSettingProperty::operator=(other);
        return *this;
    }
    virtual bool operator==(const CLQHardnessReportSettingProperty& other) const
    {
        return CLQReportSettingProperty::operator==(other);
    }
    // Defined through operator==, so the two cannot disagree.
    virtual bool operator!=(const CLQHardnessReportSettingProperty& other) const { return !(*this == other); }

    // Style sheet "GVLHT_Form1" and workbook-name suffix mode 1.
    void Initialize()
    {
        SetXSLFileName(kStyleSheet);
        // The constructor does not set the suffix mode, so a new object has mode 1 only after
        // Initialize.
        SetExcelSuffixMode(1);
    }
};
