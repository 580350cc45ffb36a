/*
 * Replays a part program, in which measures outlive the step that made them. Device input goes
 * through the base Feed, and Complete then reports the measure and moves to the next step.
 * ReceiveAction works on clones of recorded measures and called programs, and HandOver gives each
 * measure a small program of its own that owns it. Kinds not treated here go to the base class.
 */
#include <gaugeengine/CGEPartProgram.h>

#include <gaugeengine/CGEActionConstruct.h>
#include <gaugeengine/CGEActionDelete.h>
#include <gaugeengine/CGEActionMeasure.h>
#include <gaugeengine/CGEActionProgram.h>
#include <gaugeengine/CGEProgramLogicManager.h>
#include <gaugeengine/GEActionKinds.h>
#include <gaugeengine/GEMessages.h>

#include "GEProgramSupport.h"

#include <gaugeengine/CGEMeasureBase.h>

#include <lqdata/CLQGUIDArray.h>

#include <mfc/CImageList.h>

CGEPartProgram::CGEPartProgram() : CGEProgramBase(GETOOL_PART_PROGRAM) {}

CGEPartProgram::~CGEPartProgram()
{
    m_deleteShapes = 0;
    CGEPartProgram::RemoveAll();
}

void CGEPartProgram::RemoveAll()
{
    // Execute sets this flag. It is cleared so that the base leaves the shapes on the display:
    // their measures now belong to the programs made in HandOver.
    m_deleteShapes = 0;
    CGEProgramBase::RemoveAll();
}

int CGEPartProgram::GetImageList(int large, CImageList& list)
{
    // The picture follows the measure being taken and falls back to the program's own tool.
    CGETool* tool = GetCurrentMeasure() ? GetCurrentMeasure()->GetMeasureTool() : nullptr;
    return tool ? tool->GetImageList(list, large) : m_tool.GetImageList(list, large);
}

CGEMeasureBase* CGEPartProgram::GetMeasure(int index) { return CGEProgramBase::GetMeasure(index); }

GEMeasureRet CGEPartProgram::Complete(GEMeasureRet fed)
{
    // Any other result means the measure is not done, so the program stays on this step.
    if (fed != GEMEASURE_RET_ADDED)
        return fed;
    // Sent first, so the receiver hears of the finished measure before the next step starts.
    Send(GEMSG_BUILTIN_MEASURE_DONE, 0);
    GoNextAction();
    return GEMEASURE_RET_ADDED;
}

GEMeasureRet CGEPartProgram::AddDevicePoints(LQPoint3DArray& points)
{
    return Complete(Feed(FEED_POINTS, &points, nullptr));
}

GEMeasureRet CGEPartProgram::AddDevicePoint(LQPoint3D& point)
{
    return Complete(Feed(FEED_POINT, nullptr, &point));
}

GEMeasureRet CGEPartProgram::FinishMultiMode() { return Complete(Feed(FEED_FINISH_MULTI, nullptr, nullptr)); }

CGEProgramBase* CGEPartProgram::GetClone()
{
    auto* clone = new CGEPartProgram;
    // The base reference selects the assignment of CGEProgramBase, which copies the steps and
    // collects the measures anew.
    static_cast<CGEProgramBase&>(*clone) = *this;
    return clone;
}

void CGEPartProgram::HandOver(CGEMeasureBase* measure)
{
    Stamp(measure);
    CGEProgramBase* single = CreateMeasureProgramBase(measure);
    single->SetDeleteGraphicObject(1);
    // Puts the measure among those the single program frees; being listed and current there would
    // not be enough.
    single->TakeMeasure(measure);
    GetGEProgramLogicManager().AddProgram(single);
    AddShape(measure);
}

int CGEPartProgram::ReceiveAction(CLQAction* action)
{
    const CLQGUID kind = action ? action->GetActionID() : CLQGUID();
    if (kind == GEACTION_MEASURE) {
        CGEMeasureBase* clone = geprogram::CloneMeasure(static_cast<CGEActionMeasure*>(action)->GetMeasure());
        if (!clone) {
            ReplaySkipped(action);
            return 1;
        }
        HandOver(clone);
        SetCurrentMeasure(clone);
        clone->Reset(GEMR_ALL);
        ++m_currentIndex;
        Send(GEMSG_MEASURE_ACTION);
    } else if (kind == GEACTION_CONSTRUCT || kind == GEACTION_RELATION) {
        CGEMeasurePtrArray made;
        if (ReplayMake(static_cast<CGEActionConstruct*>(action), made)) {
            for (INT_PTR k = 0; k < made.GetSize(); ++k)
                HandOver(made[k]);
            // Told once all of them are shown.
            for (INT_PTR k = 0; k < made.GetSize(); ++k)
                Send(GEMSG_REPLAY_MEASURE_CREATED, reinterpret_cast<WPARAM>(made[k]));
        }
        // Runs after a failed construction too, so one bad step does not stop the program.
        GoNextAction();
    } else if (kind == GEACTION_PROGRAM) {
        CGEProgramBase* called = static_cast<CGEActionProgram*>(action)->GetProgram();
        if (!called) {
            ReplaySkipped(action);
            return 1;
        }
        // A clone is played, so the recorded program stays unplayed and can be called again by a
        // later step.
        CGEProgramBase* clone = called->GetClone();
        clone->SetMSGReceiveHWND(m_receiver);
        // Suspended here; the logic resumes this program when the called one completes.
        GetGEProgramLogicManager().SetActiveProgram(clone, 1);
    } else if (kind == GEACTION_DELETE) {
        CLQGUIDArray ids;
        static_cast<CGEActionDelete*>(action)->GetDeleteMeasures().GetObjectIDs(ids);
        // SendMessage returns after the receiver has dealt with it, so the address of a local list
        // holds for the call. The receiver must not keep it.
        Send(GEMSG_DELETE_OBJECTS, reinterpret_cast<WPARAM>(&ids));
        GoNextAction();
    } else {
        return CGEProgramBase::ReceiveAction(action);
    }
    return 1;
}
