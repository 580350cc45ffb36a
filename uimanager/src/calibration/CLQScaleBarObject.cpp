/*
 * Maintains a scale bar: a text box whose width stands for a physical length under the active
 * calibration. Changing the unit or length goes through RecalBound, which converts the length to
 * pixels, writes the label, rebuilds the four corners and then the draw path. Restore takes saved
 * geometry as it is and skips that conversion. PrepareDrawPath moves the label above the bar when
 * it is too wide, and HitTest therefore checks the label as well as the frame.
 */
#include <lquimanager/CLQScaleBarObject.h>

#include <lquimanager/CLQCalibrationManagerUI.h>
#include <lquimanager/CLQScaleBarPropertyDlg.h>
#include <lquimanager/LQCalibrationObjectKinds.h>

#include "CalibrationObjectSupport.h"
#include "CalibrationWizardSupport.h"

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <lqdisplay/CLQDisplayWnd.h>
#include <lqdisplay/CLQGraphicObjectDrawUtil.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/CLQGraphicObjectTextBoxProperty.h>

#include <lqmath/CLQGeometryHitTest.h>

#include <lqui/LQUiColorRef.h>

#include <cmath>

CLQScaleBarObject::CLQScaleBarObject() { CLQScaleBarObject::Initialize(); }

CLQScaleBarObject::CLQScaleBarObject(CLQGraphicObjectManager* manager) : CLQGraphicObjectTextBox(manager)
{
    CLQScaleBarObject::Initialize();
}

CLQScaleBarObject::CLQScaleBarObject(CLQScaleBarObject& other) : CLQGraphicObjectTextBox(other.m_manager)
{
    // Defaults go in first, then the assignment overwrites them with the other bar's values.
    CLQScaleBarObject::Initialize();
    *this = other;
}

CLQScaleBarObject& CLQScaleBarObject::operator=(CLQScaleBarObject& other)
{
    operator=(static_cast<CLQGraphicObjectBase&>(other));
    return *this;
}

CLQGraphicObjectBase& CLQScaleBarObject::operator=(CLQGraphicObjectBase& other)
{
    if (this == &other)
        return *this;
    CLQGraphicObjectTextBox::operator=(other);
    // Assigning from another kind of object copies just the text box part; unit, length and layout
    // state keep their present values.
    if (auto* bar = dynamic_cast<CLQScaleBarObject*>(&other)) {
        m_nUnit = bar->m_nUnit;
        m_dLength = bar->m_dLength;
        m_textSize = bar->m_textSize;
        m_nLaidOut = bar->m_nLaidOut;
    }
    return *this;
}

int CLQScaleBarObject::Initialize()
{
    SetShape(CLQGUID(LQGUID_SCALEBAR));
    m_nUnit = LQCU_MM;
    m_dLength = 1.0;
    m_textSize = LQSizeF();
    m_nLaidOut = 0;
    lqcal::QuietStyleChange(*this, [](CLQGraphicObjectBaseProperty& style) {
        style.SetLineColor(DWORD(LQUiColorRef::BLACK));
        if (auto* fill = dynamic_cast<CLQGraphicObjectFillProperty*>(&style))
            fill->SetFillColor(DWORD(LQUiColorRef::WHITE));
    });
    return 1;
}

void CLQScaleBarObject::SetUnit(LQCalibrationUnit unit)
{
    // A value that is not a calibration unit is ignored, and the bar keeps its unit and layout.
    if (!LQF_IsCalibrationUnit(unit))
        return;
    m_nUnit = unit;
    RecalBound();
}

void CLQScaleBarObject::SetLength(double length)
{
    // NaN and infinity become 0, which lays out as a bar of zero width.
    m_dLength = std::isfinite(length) ? length : 0.0;
    RecalBound();
}

// Puts back a saved bar without needing an active calibration. The values are stored unchecked,
// and the text is measured only after it has been set, because PrepareDrawPath compares that size
// with the bar.
void CLQScaleBarObject::Restore(LQCalibrationUnit unit, double length, const LQPointFArray& points,
                                const CString& text)
{
    m_nUnit = unit;
    m_dLength = length;
    m_points.Copy(points);
    CString copy = text;
    SetText(copy);
    m_textSize = GetTextBound();
    PrepareDrawPath();
}

CString CLQScaleBarObject::FormatLabel(double length, LQCalibrationUnit unit)
{
    return lqcalwiz::ShortNumber(length) + " " + CLQCalibrationManagerUI::GetUnitMark(unit);
}

void CLQScaleBarObject::RecalBound()
{
    CLQCalibrationManager& store = LQF_GetCalibrationManager();
    // Each early return in this method leaves the corners, label and path as they were, although
    // the setter has already stored the new unit or length.
    if (!store.CheckActiveCalibration())
        return;
    const CLQCalibration& calibration = store.GetActiveCalibration();
    double pixels = m_dLength;
    if (m_nUnit != LQCU_PIXEL) {
        // The bar's length in the calibration's unit; the calibration itself keeps its unit.
        if (calibration.GetCalUnit() == LQCU_PIXEL ||
            !CLQCalibrationManager::ChangeUnit(pixels, m_nUnit, calibration.GetCalUnit()))
            return;
        const double upp = calibration.GetUPP().X;
        if (upp == 0 || !std::isfinite(upp))
            return;
        // UPP is units per pixel as used here: if 1 mm converts to 1000 calibration units and
        // UPP.X is 2, the bar is 500 pixels long. A unit of LQCU_PIXEL skips the conversion and
        // uses the length directly.
        pixels /= upp;
    }
    if (!std::isfinite(pixels))
        return;
    LQRectF bound;
    LQPointF centre;
    // The old centre is read before the points are removed below, so a bar that has been placed
    // grows or shrinks about its middle.
    if (GetPointCount() > 0 && GetBoundRect(bound, 0))
        centre = LQPointF(bound.X + bound.Width / 2, bound.Y + bound.Height / 2);
    CString label = FormatLabel(m_dLength, m_nUnit);
    SetText(label);
    m_textSize = GetTextBound();
    const float hw = static_cast<float>(pixels * 0.5);
    const float th = m_textSize.Height;
    m_points.RemoveAll();
    // Corners run top left, top right, bottom right, bottom left, and PrepareDrawPath relies on
    // the first two for the width. With centre (300, 200), hw 250 and text height 20 they span
    // (50, 180) to (550, 220), twice the text height.
    m_points.Add(LQPointF(centre.X - hw, centre.Y - th));
    m_points.Add(LQPointF(centre.X + hw, centre.Y - th));
    m_points.Add(LQPointF(centre.X + hw, centre.Y + th));
    m_points.Add(LQPointF(centre.X - hw, centre.Y + th));
    m_nLaidOut = 1;
    PrepareDrawPath();
}

void CLQScaleBarObject::PrepareDrawPath()
{
    // The frame and a label inside it, as the text box lays them out.
    CLQGraphicObjectTextBox::PrepareDrawPath();
    auto* style = dynamic_cast<CLQGraphicObjectTextBoxProperty*>(m_property);
    LQPointFArray corners;
    // Scale 1 keeps the corners in the same measure as m_textSize, which is compared with them
    // next.
    if (!style || !m_textPath || PrepareDrawPoints(corners, 1.0f) < 4)
        return;
    // How much wider the label is than the bar. Negative means it fits and the base layout stays;
    // an exact fit of 0 already goes above the bar.
    const float d = m_textSize.Width - std::fabs(corners[1].X - corners[0].X);
    LQRectF bound;
    if (d < 0 || !GetBoundRect(bound, 0))
        return;
    // The label does not fit: the band right above the bar, widened to the label.
    m_textPath->Reset();
    // A label 80 wide and 10 high over a bound 50 wide and 20 high gives d 30: the band starts 30
    // further left, is 110 wide, and runs from 20 above the bound down to its top edge.
    const LQRectF rect(bound.X - d, bound.Y - 2 * m_textSize.Height, bound.Width + 2 * d, bound.Height);
    CLQGraphicObjectDrawUtil::GetStringPath(*m_textPath, m_text, rect, style, GetDisplayScale(), 0.0f,
                                            LQPointF(rect.X, rect.Y));
}

void CLQScaleBarObject::MoveControlHandleOffset(int index, LQPointF offset)
{
    // Handles act only while the bar is being created; once it is finished, dragging them cannot
    // make its width disagree with its length.
    if (!IsFinished())
        CLQGraphicObjectTextBox::MoveControlHandleOffset(index, offset);
}

int CLQScaleBarObject::HitTest(LQRectF rect)
{
    if (CLQGraphicObjectBox::HitTest(rect))
        return 1;
    // The label may lie outside the frame, so its own path is tested too.
    const float tolerance = m_property ? m_property->GetLineWeight() : 1.0f;
    return m_textPath && CLQGeometryHitTest::HitTest(rect, *m_textPath, tolerance) ? 1 : 0;
}

CLQGraphicObjectBase* CLQScaleBarObject::GetClone()
{
    auto* clone = new CLQScaleBarObject(m_manager);
    // The qualified assignment copies just the text box part; the scale bar's own fields follow
    // one by one.
    clone->CLQGraphicObjectTextBox::operator=(static_cast<CLQGraphicObjectBase&>(*this));
    clone->m_nLaidOut = m_nLaidOut;
    clone->m_textSize = m_textSize;
    // Both setters lay the clone out again from the active calibration, and SetLength, coming
    // last, decides the final size. Without an active calibration the copied corners, text size
    // and layout flag remain in use.
    clone->SetUnit(m_nUnit);
    clone->SetLength(m_dLength);
    return clone;
}

int CLQScaleBarObject::OnSetCursor(const LQPointF& point)
{
    if (IsFinished())
        return SetSelectMoveCursor(point);
    lqcal::SetCreationCursor(GetGraphicManager(), IDC_LQCAL_CREATE_ELLIPSE);
    return 1;
}

int CLQScaleBarObject::ShowInputTextControl()
{
    CWnd* window = nullptr;
    // Without a manager the window stays null and the dialog is opened with no parent window.
    if (CLQGraphicObjectManager* manager = GetGraphicManager())
        window = manager->GetDisplayWnd();
    CLQScaleBarPropertyDlg dialog(this, &LQF_GetCalibrationManager(), window);
    return dialog.DoModal() == IDOK ? 1 : 0;
}
