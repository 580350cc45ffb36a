/*
 * Carries the settings of a recorded measure over to a newly made one, then assigns the new
 * measure's base part back into the record.
 */
#include <gaugeengine/CGEConstructManager.h>

#include <gaugeengine/CGEMeasureBase.h>

#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectBaseProperty.h>

void CGEConstructManager::CopyProperties(CGEMeasureBase* made, CGEMeasureBase* recorded)
{
    // Passing the same object twice counts as nothing to do.
    if (!made || !recorded || made == recorded)
        return;
    made->CopyResultProperty(recorded);
    CLQGraphicObjectBase* madeShape = made->GetGraphicObject();
    CLQGraphicObjectBase* recordedShape = recorded->GetGraphicObject();
    if (madeShape && recordedShape && recordedShape->GetObjectProperty()) {
        if (madeShape->GetObjectProperty())
            *madeShape->GetObjectProperty() = *recordedShape->GetObjectProperty();
        else
            madeShape->SetObjectProperty(recordedShape->GetObjectProperty());
    }
    // Done before the assignment below, which reads from made.
    made->SetID(recorded->GetID());
    made->SetMeasureTool(recorded->GetMeasureTool());
    // The direction turns here: made is now the source. The qualified call assigns the
    // CGEMeasureBase part alone.
    recorded->CGEMeasureBase::operator=(*made);
}
