/*
 * Both bodies are empty, so at this level neither call changes its arguments.
 */
#include <gaugeengine/CGEMeasureBase.h>

void CGEMeasureBase::AddDIMObject(CLQGUIDArray&, const CLQGUID&, CLQDIMBaseData&, CLQGraphicObjectBase*,
                                  CString)
{
}

void CGEMeasureBase::ResetDIMObject(CLQGUIDArray&, CLQDIMObjectBase*) {}
