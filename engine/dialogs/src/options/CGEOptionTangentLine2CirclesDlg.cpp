/*
 * Lets the user pick which internal and exterior tangent lines of two circles or arcs to
 * construct, with a preview. The shared state is m_optionFlags: read under the registry key at
 * construction, rebuilt from the two boxes on each change, trimmed by CreatePreview and written by
 * the destructor. GetOptionDatas turns the flags into one record per line and relies on the count
 * of internal lines that CreatePreview stored, so the preview has to be made first.
 */
#include <gaugeengine/CGEOptionTangentLine2CirclesDlg.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEOptionDataPtrArray.h>
#include <gaugeengine/CGEOptionDataTangentLine.h>
#include <gaugeengine/CGEOptionObjectTangentLine2Circles.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqdata/CLQDataCell.h>
#include <lqmath/CLQGeometryDatum.h>

namespace {
constexpr const char* kKey = "ConstructOption\\TangentLine2Circles Dialog";
constexpr const char* kValue = "TangentLine Option";
constexpr UINT kGroup = 19304, kInternalBox = 19305, kExteriorBox = 19306;
constexpr unsigned long kShown =
    CGEOptionTangentLine2CirclesDlg::kInternal | CGEOptionTangentLine2CirclesDlg::kExterior;

bool IsRound(GEObjectType t) { return t == GEOBJECT_CIRCLE || t == GEOBJECT_ARC; }

} // namespace

CGEOptionTangentLine2CirclesDlg::CGEOptionTangentLine2CirclesDlg(CGEMeasurePtrArray* measures,
                                                                 CGEOptionDataTangentLine* record,
                                                                 CWnd* parent)
    : CGEOptionDisplayDialog(kTemplate, measures, parent), m_record(record)
{
    // The exterior lines by default: a bit no box shows would enable OK and yield nothing.
    InitFlagsKey(kTemplate, kKey, kValue, kExterior, kShown);
    BindCheckBoxes({{kInternalBox, kInternal}, {kExteriorBox, kExterior}});
}

CGEOptionTangentLine2CirclesDlg::~CGEOptionTangentLine2CirclesDlg() { WriteFlags(kValue); }

int CGEOptionTangentLine2CirclesDlg::QueryCanConstruct()
{
    // The kinds come from the record, not from the measures; without a record the answer is 0.
    return m_record && IsRound(m_record->GetObjectType(0)) && IsRound(m_record->GetObjectType(1));
}

void CGEOptionTangentLine2CirclesDlg::OnCheckChanged()
{
    UpdateData(TRUE);
    // The flags are built anew from both boxes, so a bit that belongs to neither box does not
    // survive a change.
    ApplyFlags((IsChecked(kInternalBox) ? kInternal : 0) | (IsChecked(kExteriorBox) ? kExterior : 0));
}

BOOL CGEOptionTangentLine2CirclesDlg::OnInitDialog()
{
    CGEOptionDisplayDialog::OnInitDialog();
    SetResizeAnchors({kGroup, kInternalBox, kExteriorBox});
    RestorePlacement();
    SetChecked(kInternalBox, (m_optionFlags & kInternal) != 0);
    SetChecked(kExteriorBox, (m_optionFlags & kExterior) != 0);
    UpdateData(FALSE);
    const int made = CreatePreview();
    // CreatePreview may have cleared the bits of a kind that has no line, so the boxes are set a
    // second time; otherwise a disabled box could still show a tick.
    SetChecked(kInternalBox, (m_optionFlags & kInternal) != 0);
    SetChecked(kExteriorBox, (m_optionFlags & kExterior) != 0);
    return made;
}

int CGEOptionTangentLine2CirclesDlg::CreatePreview()
{
    CGEMeasureBase* m0 = Measure(0);
    CGEMeasureBase* m1 = Measure(1);
    // The kinds are taken from the record but points and radii from the measures, so index 0 and 1
    // must mean the same object in both.
    if (!m_record || !m0 || !m1)
        return 0;
    const GEObjectType t0 = m_record->GetObjectType(0), t1 = m_record->GetObjectType(1);
    CGEOptionBase* option = nullptr;
    if (t0 == GEOBJECT_CIRCLE && t1 == GEOBJECT_CIRCLE) {
        option = CreatePreviewObject(GEID_OPTION_TANGENT_LINE_2CIRCLES);
        if (option) {
            AddResultPoints(*option, m0);
            AddResultPoints(*option, m1);
            SetFloatInfo(*option, 0x1, m0->GetResultRadius());
            SetFloatInfo(*option, 0x10, m1->GetResultRadius());
        }
    } else if ((t0 == GEOBJECT_CIRCLE && t1 == GEOBJECT_ARC) ||
               (t0 == GEOBJECT_ARC && t1 == GEOBJECT_CIRCLE)) {
        // The mixed option expects the circle first, whatever the order of selection. With an arc
        // at 0 and a circle at 1, m1 supplies the radius under 0x1 and m0 the radius under 0x10 as
        // well as the start and sweep.
        CGEMeasureBase* circle = t0 == GEOBJECT_CIRCLE ? m0 : m1;
        CGEMeasureBase* arc = t0 == GEOBJECT_CIRCLE ? m1 : m0;
        option = CreatePreviewObject(GEID_OPTION_TANGENT_LINE_CIRCLE_ARC);
        if (option) {
            AddResultPoints(*option, circle);
            AddResultPoints(*option, arc);
            SetFloatInfo(*option, 0x1, circle->GetResultRadius());
            SetFloatInfo(*option, 0x10, arc->GetResultRadius());
            SetFloatInfo(*option, 0x100, ArcStartInfo(arc, true));
            // The sweep goes in with its sign turned: 1.5 is passed as -1.5.
            SetFloatInfo(*option, 0x10000, -arc->GetResultSweepAngle());
        }
    } else if (t0 == GEOBJECT_ARC && t1 == GEOBJECT_ARC) {
        option = CreatePreviewObject(GEID_OPTION_TANGENT_LINE_2ARCS);
        if (option) {
            AddResultPoints(*option, m0);
            AddResultPoints(*option, m1);
            // The keys run in pairs, first object then second: 0x1 and 0x10 for the radii, 0x100
            // and 0x1000 for the starts, 0x10000 and 0x100000 for the sweeps.
            SetFloatInfo(*option, 0x1, m0->GetResultRadius());
            SetFloatInfo(*option, 0x10, m1->GetResultRadius());
            SetFloatInfo(*option, 0x100, ArcStartInfo(m0, true));
            SetFloatInfo(*option, 0x1000, ArcStartInfo(m1, true));
            SetFloatInfo(*option, 0x10000, -m0->GetResultSweepAngle());
            SetFloatInfo(*option, 0x100000, -m1->GetResultSweepAngle());
        }
    }
    // The cast of a null option is null too, so unsupported kinds, a failed creation and a failed
    // calculation all leave here, before the stored counts and the boxes are touched.
    auto* preview = dynamic_cast<CGEOptionObjectTangentLine2Circles*>(option);
    if (!preview || !preview->Calculate())
        return 0;
    m_internalFound = preview->GetInternal();
    m_exteriorFound = preview->GetExterior();
    CLQDataCell flags(static_cast<int>(m_optionFlags));
    preview->SetOption(0, flags);
    FitPreview();
    ArrangePreview();
    // A kind without a line loses its bits as well as its box, so GetOptionDatas cannot make a
    // record for it from a flag kept in the registry.
    if (m_internalFound <= 0) {
        m_optionFlags &= ~kInternal;
        EnableControl(kInternalBox, FALSE);
    }
    if (m_exteriorFound <= 0) {
        m_optionFlags &= ~kExterior;
        EnableControl(kExteriorBox, FALSE);
    }
    return 1;
}

void CGEOptionTangentLine2CirclesDlg::GetOptionDatas(CGEOptionDataPtrArray& records)
{
    if (!m_record)
        return;
    // Each row ties a flag bit to the index of a line within its kind. Circles that touch from
    // outside have a single internal tangent: with m_internalFound at 1, bit 0x100 still gives a
    // record with index 0 while 0x1000 gives none.
    const struct
    {
        unsigned long bit;
        int index;
        bool found;
    } lines[] = {{0x100, 0, true}, {0x1000, 1, m_internalFound > 1}, {0x10000, 0, true}, {0x100000, 1, true}};
    for (const auto& line : lines)
        if ((m_optionFlags & line.bit) && line.found) {
            // Each line gets its own clone, so m_record stays unchanged and serves as the pattern
            // for the next line.
            auto* record = static_cast<CGEOptionDataTangentLine*>(m_record->GetClone());
            record->SetIndex(line.index);
            record->SetOption(line.bit);
            records.Add(record);
        }
}
