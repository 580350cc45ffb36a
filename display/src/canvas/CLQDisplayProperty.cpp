/*
 * Holds the display settings of a window and copies, compares and archives them. The same sixteen
 * fields pass through Initialize, CopyFrom, operator==, Write and Read, so a new field has to be
 * added to each of these or it is lost on that path. The archive keeps them in two child elements,
 * one for the image window and one for the video window, whose names and field names must be the
 * same in Write and Read.
 */
#include <lqdisplay/CLQDisplayProperty.h>

#include "support/LQArchiveFields.h"

CLQDisplayProperty::CLQDisplayProperty() { Initialize(); }

// CopyFrom sets each field, so no defaults are needed first.
CLQDisplayProperty::CLQDisplayProperty(const CLQDisplayProperty& other) { CopyFrom(other); }

CLQDisplayProperty::~CLQDisplayProperty() = default;

void CLQDisplayProperty::Initialize()
{
    m_zoomScale = 1.0f;
    m_zoomMax = 16.0f;
    // The limits mirror each other: 16 times larger and 1/16 of the size.
    m_zoomMin = 0.0625f;
    m_zoomStep = 0.1f;
    m_windowFit = 0;
    m_canvasSize = LQSize(0, 0);
    m_bkTransparent = 0;
    m_bkColor = RGB(255, 255, 255);
    m_bkOutsideColor = RGB(128, 128, 128);
    m_bkDefaultOutside = 1;
    m_bkDefaultOutsideColor = RGB(128, 128, 128);
    m_graphicWndOnly = 0;
    m_autoSelectGraphicManager = 1;
    m_dockingSite = VIDEO_DOCKING_NONE;
    m_focusImage = 1;
    m_autoSave = 0;
}

void CLQDisplayProperty::SetBKOutsideColor(COLORREF v)
{
    m_bkOutsideColor = v;
    // The flag is derived from the colour, so the two stay in step when the colour is set here.
    // With the initial default of RGB(128, 128, 128), setting white gives 0 and setting that grey
    // again gives 1.
    m_bkDefaultOutside = v == m_bkDefaultOutsideColor ? 1 : 0;
}

void CLQDisplayProperty::CopyFrom(const CLQDisplayProperty& o)
{
    m_zoomScale = o.m_zoomScale;
    m_zoomMax = o.m_zoomMax;
    m_zoomMin = o.m_zoomMin;
    m_zoomStep = o.m_zoomStep;
    m_windowFit = o.m_windowFit;
    m_canvasSize = o.m_canvasSize;
    m_bkTransparent = o.m_bkTransparent;
    m_bkColor = o.m_bkColor;
    m_bkOutsideColor = o.m_bkOutsideColor;
    m_bkDefaultOutside = o.m_bkDefaultOutside;
    m_bkDefaultOutsideColor = o.m_bkDefaultOutsideColor;
    m_graphicWndOnly = o.m_graphicWndOnly;
    m_autoSelectGraphicManager = o.m_autoSelectGraphicManager;
    m_dockingSite = o.m_dockingSite;
    m_focusImage = o.m_focusImage;
    m_autoSave = o.m_autoSave;
}

const CLQDisplayProperty& CLQDisplayProperty::operator=(const CLQDisplayProperty& other)
{
    // Without this test an assignment to itself would run RemoveAll on the very object it is about
    // to copy from.
    if (this != &other) {
        RemoveAll();
        CopyFrom(other);
    }
    return *this;
}

// The zoom values are compared exactly, with no tolerance, so two scales that differ by a rounding
// error count as different.
int CLQDisplayProperty::operator==(const CLQDisplayProperty& o) const
{
    return m_zoomScale == o.m_zoomScale && m_zoomMax == o.m_zoomMax && m_zoomMin == o.m_zoomMin &&
           m_zoomStep == o.m_zoomStep && m_windowFit == o.m_windowFit &&
           m_canvasSize.Width == o.m_canvasSize.Width && m_canvasSize.Height == o.m_canvasSize.Height &&
           m_bkTransparent == o.m_bkTransparent && m_bkColor == o.m_bkColor &&
           m_bkOutsideColor == o.m_bkOutsideColor && m_bkDefaultOutside == o.m_bkDefaultOutside &&
           m_bkDefaultOutsideColor == o.m_bkDefaultOutsideColor && m_graphicWndOnly == o.m_graphicWndOnly &&
           m_autoSelectGraphicManager == o.m_autoSelectGraphicManager && m_dockingSite == o.m_dockingSite &&
           m_focusImage == o.m_focusImage && m_autoSave == o.m_autoSave;
}

// The clone is allocated with new and handed to the caller.
CLQDisplayProperty* CLQDisplayProperty::GetClone()
{
    auto* clone = new CLQDisplayProperty;
    *clone = *this;
    return clone;
}

// A child element that cannot be added is skipped and the result is still 1; 0 stands for a null
// element alone.
int CLQDisplayProperty::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    if (CLQArchiveElement* e = element->AddChild("Image Window Property")) {
        e->AddAttribute(CLQDataCell(m_zoomScale), "Zoom Scale");
        e->AddAttribute(CLQDataCell(m_zoomMax), "Zoom Max");
        e->AddAttribute(CLQDataCell(m_zoomMin), "Zoom Min");
        e->AddAttribute(CLQDataCell(m_zoomStep), "Zoom Step");
        e->AddAttribute(CLQDataCell(m_windowFit), "Window Fit");
        e->AddAttribute(CLQDataCell(m_canvasSize), "Canvas Size");
        e->AddAttribute(CLQDataCell(m_bkTransparent), "Background Transparent");
        LQF_WriteColorField(e, "Background Color", m_bkColor);
        LQF_WriteColorField(e, "Background Out Color", m_bkOutsideColor);
        e->AddAttribute(CLQDataCell(m_bkDefaultOutside), "Background Out Default");
        LQF_WriteColorField(e, "Background Out Default Color", m_bkDefaultOutsideColor);
        e->AddAttribute(CLQDataCell(m_graphicWndOnly), "Graphic Window Only");
        e->AddAttribute(CLQDataCell(m_autoSelectGraphicManager), "AutoSelectGraphicManager");
    }
    if (CLQArchiveElement* e = element->AddChild("Video Window Property")) {
        // Stored as an int, which is why Read takes it through an int as well.
        e->AddAttribute(CLQDataCell(static_cast<int>(m_dockingSite)), "Docking Site");
        e->AddAttribute(CLQDataCell(m_focusImage), "Focus Image");
        e->AddAttribute(CLQDataCell(m_autoSave), "Auto Save");
    }
    return 1;
}

// A missing child element is not a failure: its fields keep the values they had, so an object with
// defaults can be read over.
int CLQDisplayProperty::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    if (const CLQArchiveElement* e = element->GetChild("Image Window Property")) {
        LQF_ReadField(e, "Zoom Scale", m_zoomScale);
        LQF_ReadField(e, "Zoom Max", m_zoomMax);
        LQF_ReadField(e, "Zoom Min", m_zoomMin);
        LQF_ReadField(e, "Zoom Step", m_zoomStep);
        LQF_ReadField(e, "Window Fit", m_windowFit);
        LQF_ReadTypedAttribute(e, "Canvas Size", LQDT_LQSIZE, m_canvasSize);
        LQF_ReadField(e, "Background Transparent", m_bkTransparent);
        LQF_ReadColorField(e, "Background Color", m_bkColor);
        LQF_ReadColorField(e, "Background Out Color", m_bkOutsideColor);
        // Taken as stored, not worked out again from the two colours as SetBKOutsideColor does.
        LQF_ReadField(e, "Background Out Default", m_bkDefaultOutside);
        LQF_ReadColorField(e, "Background Out Default Color", m_bkDefaultOutsideColor);
        LQF_ReadField(e, "Graphic Window Only", m_graphicWndOnly);
        LQF_ReadField(e, "AutoSelectGraphicManager", m_autoSelectGraphicManager);
    }
    if (const CLQArchiveElement* e = element->GetChild("Video Window Property")) {
        // Starts from the present value, so that the assignment below has a defined value to go by
        // before the field is read.
        int site = m_dockingSite;
        LQF_ReadField(e, "Docking Site", site);
        m_dockingSite = static_cast<VIDEO_DOCKING_SITE>(site);
        LQF_ReadField(e, "Focus Image", m_focusImage);
        LQF_ReadField(e, "Auto Save", m_autoSave);
    }
    return 1;
}
