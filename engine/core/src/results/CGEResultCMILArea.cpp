/*
 * A circular mil result with a single element. Apart from its type, its ID and that element it
 * relies on the base.
 */
#include <gaugeengine/CGEResultCMILArea.h>
#include <gaugeengine/GEResultIDs.h>

CGEResultCMILArea::CGEResultCMILArea() { CGEResultCMILArea::Initialize(); }

CGEResultCMILArea::CGEResultCMILArea(const CLQGUID& id, CGEMeasureBase* measure)
{
    CGEResultCMILArea::Initialize();
    SetResultID(id);
    SetParentMeasure(measure);
}

CGEResultCMILArea::CGEResultCMILArea(const CGEResultCMILArea& other) : CGEResultCMILArea() { *this = other; }

CGEResultCMILArea& CGEResultCMILArea::operator=(const CGEResultCMILArea& other)
{
    CGEResultBase::operator=(other);
    return *this;
}

void CGEResultCMILArea::Initialize()
{
    // Deletes earlier rows first, so a second call still leaves one element and not two.
    CGEResultBase::Initialize();
    m_resultType = GERT_CMIL_AREA;
    m_resultId = GEID_RESULT_CIRCULAR_MIL;
    AddElement(m_resultId);
}
