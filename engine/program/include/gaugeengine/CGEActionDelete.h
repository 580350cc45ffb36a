#pragma once
// A recorded deletion: copies of the deleted measures. Stored: child "Delete Measures".

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEBitmapData.h>
#include <gaugeengine/CGEMeasurePtrArray.h>

#include <lqframework/CLQAction.h>

#include <win32/Types.h>

#include <memory>

namespace geprogram {
class MeasureRecords;
}

class GAUGEENGINE_EXPORT CGEActionDelete : public CLQAction
{
public:
    CGEActionDelete();
    ~CGEActionDelete() override;
    void RemoveAll() override;
    CLQAction& operator=(CLQAction& other) override;
    CLQAction* GetClone() override;
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;

    // Copies of the measures.
    void SetDeleteMeasures(const CGEMeasurePtrArray& measures);
    CGEMeasurePtrArray& GetDeleteMeasures() { return m_measures; }
    int DeleteMeasure(int index);
    CString GetDeleteName() const { return GetActionTitle(); }
    // A new bitmap of the icon (the caller frees it); null when the resources have none.
    HBITMAP GetDeleteBitmap() const { return m_icon.GetBitmap(); }

private:
    CGEBitmapData m_icon;
    CGEMeasurePtrArray m_measures;
    // Deleted measures of kinds without class here, kept as read.
    std::unique_ptr<geprogram::MeasureRecords> m_records;
};
