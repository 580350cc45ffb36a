/*
 * Records whether a step runs by hand, automatically or both, with a list of steps for each mode.
 * The two flags are independent, so code that wants one mode only must set both, as
 * ShowProgramPropertyWnd does for part programs.
 */
#include <gaugeengine/CGEExecutionProperty.h>

#include <gaugeengine/GEArchive.h>

void CGEExecutionProperty::Initialize()
{
    // A fresh record runs automatically and not by hand.
    m_manual = 0;
    m_auto = 1;
    RemoveAll();
}

void CGEExecutionProperty::RemoveAll()
{
    m_manualSteps.RemoveAll();
    m_autoSteps.RemoveAll();
}

int CGEExecutionProperty::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    // Empties only the two lists. The flags are not set back to their defaults here, unlike in
    // Initialize.
    RemoveAll();
    ReadArchiveAttribute(element, "Manual Execution", m_manual);
    ReadArchiveChild(element, "Manual Executions", m_manualSteps);
    ReadArchiveAttribute(element, "Auto Execution", m_auto);
    ReadArchiveChild(element, "Auto Executions", m_autoSteps);
    return 1;
}

int CGEExecutionProperty::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    WriteArchiveAttribute(element, "Manual Execution", m_manual);
    WriteArchiveChild(element, "Manual Executions", m_manualSteps);
    WriteArchiveAttribute(element, "Auto Execution", m_auto);
    WriteArchiveChild(element, "Auto Executions", m_autoSteps);
    return 1;
}

CGEExecutionProperty& CGEExecutionProperty::operator=(const CGEExecutionProperty& other)
{
    m_manual = other.m_manual;
    m_manualSteps = other.m_manualSteps;
    m_auto = other.m_auto;
    m_autoSteps = other.m_autoSteps;
    return *this;
}

int CGEExecutionProperty::operator==(const CGEExecutionProperty& other) const
{
    // Flags and lists must all agree, matching what assignment copies.
    return m_manual == other.m_manual && m_auto == other.m_auto && m_manualSteps == other.m_manualSteps &&
           m_autoSteps == other.m_autoSteps;
}
