/*
 * Edits the angles of a chart style: either one uniform angle or a list of custom ones. Changes go
 * into the angle data of both the default and the local style and are then reported through
 * Changed(). The angle mode decides in SetupAngles whether values are entered in numeric edits
 * with spins or in degree-minute-second controls laid over them. FillAngles loads the controls
 * from the data and ends in EnableAngleUse, which opens the half that matches the chosen use.
 */
#include <lquimanager/CLQChartAnglePropertyWnd.h>

#include <lquimanager/CLQChartIntervalPropertyWnd.h>

#include "acquisition/LQAcquisitionPageTools.h"
#include "LQPaneSupport.h"
#include "common/UIResources.h"

#include <lqdisplay/CLQChartAngleData.h>
#include <lqdisplay/CLQChartObjectBaseProperty.h>

#include <lqbase/CLQString.h>

#include <mfcwnd/CEdit.h>
#include <mfcwnd/CSpinButtonCtrl.h>

#include <win32/Resource.h>

#include <QAbstractButton>
#include <QBitmap>
#include <QItemSelectionModel>
#include <QListView>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

const LQChartPageIds kIds{7621, 7623, 7624, 7625, 7628, 7631,
                          7535, 7538, 7641, 0,    0,    IDC_LQCHART_DISPLAY_TEXT};

// Null both without a property and when its angle record has another type, so users of the result
// have to test it.
CLQChartAngleData* AnglesOf(CLQChartObjectBaseProperty* property)
{
    return property ? dynamic_cast<CLQChartAngleData*>(property->GetChartData(LQCT_ANGLE)) : nullptr;
}

QIcon MaskedIcon(UINT bitmap)
{
    QPixmap pixmap = UILoadImage(bitmap, RT_BITMAP);
    if (pixmap.isNull())
        return {};
    // Pure green marks the pixels that become transparent.
    pixmap.setMask(pixmap.createMaskFromColor(QColor(0, 255, 0)));
    return QIcon(pixmap);
}

} // namespace

CLQChartAnglePropertyWnd::CLQChartAnglePropertyWnd(int angleMode, CWnd* parent)
    : CLQChartAnglePropertyWnd(IDD_LQCHART_ANGLE, kIds, LQCHART_ANGLE_IDS, angleMode, false, parent)
{
}

// For pages with a template of their own: the two id sets name its controls, and radioFromLocal
// makes the opening radio follow the shown style instead of the default one.
CLQChartAnglePropertyWnd::CLQChartAnglePropertyWnd(UINT templateId, const LQChartPageIds& ids,
                                                   const LQChartAngleIds& angleIds, int angleMode,
                                                   bool radioFromLocal, CWnd* parent)
    : CLQChartBasePropertyWnd(templateId, ids, parent), m_angleIds(angleIds), m_nAngleMode(angleMode),
      m_bRadioFromLocal(radioFromLocal)
{
    OnCommand(angleIds.uniformRadio, BN_CLICKED, [this] { OnAngleUse(0); });
    OnCommand(angleIds.customRadio, BN_CLICKED, [this] { OnAngleUse(1); });
    OnCommand(angleIds.uniformEdit, EN_CHANGE, [this] { OnUniformAngle(); });
    // The numeric edit and the degree-minute-second control share one handler, which picks the
    // input to read by the angle mode.
    OnNotify(angleIds.uniformDMS, LQUXM_DMSEDIT_CHANGED, [this](NMHDR*, LRESULT*) { OnUniformAngle(); });
    OnCommand(angleIds.add, BN_CLICKED, [this] { OnAdd(); });
    OnCommand(angleIds.remove, BN_CLICKED, [this] { OnDelete(); });
    OnCommand(angleIds.removeAll, BN_CLICKED, [this] { OnDeleteAll(); });
}

// The cached pointers lead into data owned by the styles. Assigning a style clones its data
// records, so the base class calls this again after apply, reset and cancel; otherwise the
// pointers would go stale.
void CLQChartAnglePropertyWnd::TakeChartData()
{
    m_pDefaultAngles = AnglesOf(m_pDefaultProperty);
    m_pLocalAngles = AnglesOf(m_pLocalProperty);
    m_pSnapshotAngles = AnglesOf(GetSnapshot());
}

CLQChartAngleData* CLQChartAnglePropertyWnd::ShownAngles() const
{
    return m_pLocalAngles ? m_pLocalAngles : m_pDefaultAngles;
}

BOOL CLQChartAnglePropertyWnd::OnInitDialog()
{
    CLQChartBasePropertyWnd::OnInitDialog();
    SetupAngles();
    CLQChartAngleData* opening = m_bRadioFromLocal ? ShownAngles() : m_pDefaultAngles;
    // Only a stored LQCU_CUSTOM opens the custom half; missing data or another use falls back to
    // uniform.
    m_nAngleUse = opening && opening->GetChartUse() == LQCU_CUSTOM ? 1 : 0;
    FillAngles();
    // Set last, because OnShowChart and the base class's decimal spin handler test it and must not
    // act while the controls are still being set up.
    m_bInitialized = 1;
    return TRUE;
}

void CLQChartAnglePropertyWnd::SetupAngles()
{
    const LQChartAngleIds& a = m_angleIds;
    m_lstAngles.SubclassDlgItem(a.list, this);
    if (QListView* view = m_lstAngles.GetListWidget()) {
        // Several angles can be marked and deleted together; OnDelete relies on this being a row
        // selection it can walk through.
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        if (QItemSelectionModel* selection = view->selectionModel())
            QObject::connect(selection, &QItemSelectionModel::selectionChanged, this,
                             [this] { UpdateDeleteButton(); });
    }
    m_btnAdd.SubclassDlgItem(a.add, this);
    m_btnAdd.SetDrawType(CLQDrawButton::LQDT_DOWN_MEDIUM);
    for (const auto& [id, bitmap] :
         {std::pair{a.remove, IDB_LQCHART_DELETE}, std::pair{a.removeAll, IDB_LQCHART_DELETE_ALL}})
        if (auto* button = dynamic_cast<CButton*>(GetDlgItem(static_cast<int>(id))))
            button->GetButtonWidget()->setIcon(MaskedIcon(bitmap));
    if (!m_nAngleMode) {
        // Without a style, or with a negative decimal count, the edits take whole numbers.
        const int decimals = std::max(0, Edited() ? Edited()->GetDecimalSize() : 0);
        for (const auto& [edit, spin, editId, spinId] :
             {std::tuple{&m_edtUniform, &m_spnUniform, a.uniformEdit, a.uniformSpin},
              std::tuple{&m_edtCustom, &m_spnCustom, a.customEdit, a.customSpin}}) {
            edit->SubclassDlgItem(editId, this);
            spin->SubclassDlgItem(spinId, this);
            // The handlers read the angle from the spin, not from the edit, so the buddy link is
            // what connects typed text with the value.
            spin->SetBuddy(edit);
            edit->SetMaxDecimalPoint(decimals);
            spin->SetRange(0.0f, LQCHART_MAX_NUMERIC_ANGLE);
            spin->SetDelta(1.0f);
        }
        return;
    }
    for (const auto& [dms, editId, spinId, dmsId] :
         {std::tuple{&m_dmsUniform, a.uniformEdit, a.uniformSpin, a.uniformDMS},
          std::tuple{&m_dmsCustom, a.customEdit, a.customSpin, a.customDMS}}) {
        CWnd* edit = GetDlgItem(static_cast<int>(editId));
        CWnd* spin = GetDlgItem(static_cast<int>(spinId));
        if (!edit)
            continue;
        // The degree-minute-second control takes the combined area of edit and spin. RECT ends one
        // past the last pixel while QRect::right() names the last one, hence left + width: an edit
        // at 10 with width 40 and a spin at 50 with width 12 give 10 to 62, where right() would
        // say 61.
        QRect area = edit->geometry();
        if (spin)
            area = area.united(spin->geometry());
        edit->ShowWindow(SW_HIDE);
        if (spin)
            spin->ShowWindow(SW_HIDE);
        dms->Create(RECT{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()},
                    this, dmsId);
        dms->SetRange(CLQDMS(0, 0, 0), CLQDMS(180, 0, 0));
    }
}

void CLQChartAnglePropertyWnd::FillAngles()
{
    m_bFilling = true;
    const LQChartAngleIds& a = m_angleIds;
    CLQChartAngleData* shown = ShownAngles();
    if (shown) {
        float degrees = 0;
        shown->GetAngle().GetAngle(degrees);
        if (m_nAngleMode) {
            // A control whose edit was missing from the template was never created, so its window
            // is tested first.
            if (m_dmsUniform.m_hWnd)
                m_dmsUniform.SetValue(shown->GetAngle());
            if (m_dmsCustom.m_hWnd)
                m_dmsCustom.SetValue(CLQDMS(0, 0, 0));
        } else {
            // A stored angle above the numeric limit is shown at the limit.
            m_spnUniform.SetPos(std::min(degrees, LQCHART_MAX_NUMERIC_ANGLE));
            m_spnCustom.SetPos(0.0f);
        }
    }
    m_lstAngles.ResetContent();
    // The rows come from the default style's array even when a local style is shown. OnDelete uses
    // row numbers as indices into that same array, so the list must keep the array's order and
    // must not be sorted.
    if (m_pDefaultAngles) {
        CLQDMSArray& angles = m_pDefaultAngles->GetAngleArray();
        for (INT_PTR i = 0; i < angles.GetSize(); ++i)
            m_lstAngles.AddString(angles[i].GetDMS(0));
    }
    // Each radio is treated as a range of one button, with 0 as the choice when the other half is
    // active.
    LQF_CheckRadio(this, a.uniformRadio, a.uniformRadio, m_nAngleUse == 0 ? a.uniformRadio : 0);
    LQF_CheckRadio(this, a.customRadio, a.customRadio, m_nAngleUse == 1 ? a.customRadio : 0);
    m_bFilling = false;
    EnableAngleUse();
}

void CLQChartAnglePropertyWnd::EnableAngleUse()
{
    // Inside a hidden chart's group everything stays disabled.
    if (m_grpShow.m_hWnd && m_grpShow.GetCheck() != 1)
        return;
    const LQChartAngleIds& a = m_angleIds;
    const bool uniform = m_nAngleUse == 0;
    // Degree-minute-second inputs also need the default style to be shown; numeric ones depend on
    // the chosen use alone.
    const bool dmsAllowed = !m_nAngleMode || (m_pDefaultProperty && m_pDefaultProperty->IsShow());
    for (UINT id : {a.uniformEdit, a.uniformSpin, a.uniformDMS})
        LQF_EnableItem(this, id, uniform && dmsAllowed);
    for (UINT id : {a.customEdit, a.customSpin, a.customDMS})
        LQF_EnableItem(this, id, !uniform && dmsAllowed);
    for (UINT id : {a.add, a.list, a.removeAll})
        LQF_EnableItem(this, id, !uniform);
    // The delete button is left to its own method because it depends on the list's selection as
    // well.
    UpdateDeleteButton();
}

void CLQChartAnglePropertyWnd::UpdateDeleteButton()
{
    QListView* view = m_lstAngles.GetListWidget();
    const bool selected = view && view->selectionModel() && view->selectionModel()->hasSelection();
    // Where the page has no show group, the chart counts as shown.
    const bool custom = m_nAngleUse == 1 && (!m_grpShow.m_hWnd || m_grpShow.GetCheck() == 1);
    LQF_EnableItem(this, m_angleIds.remove, selected && custom);
}

void CLQChartAnglePropertyWnd::OnShowChart()
{
    // The base call goes first because it stores the new show flag, which EnableAngleUse reads in
    // degree-minute-second mode.
    CLQChartBasePropertyWnd::OnShowChart();
    if (m_bInitialized && m_grpShow.m_hWnd && m_grpShow.GetCheck() == 1)
        EnableAngleUse();
}

void CLQChartAnglePropertyWnd::OnAngleUse(int use)
{
    if (!Ready())
        return;
    m_nAngleUse = use;
    const LQChartUse chartUse = use ? LQCU_CUSTOM : LQCU_UNIFORM;
    // If both pointers name one record, it is just given the same value twice; OnAdd cannot allow
    // that and compares them.
    for (CLQChartAngleData* data : {m_pDefaultAngles, m_pLocalAngles})
        if (data)
            data->SetChartUse(chartUse);
    LQF_CheckRadio(this, m_angleIds.uniformRadio, m_angleIds.uniformRadio, use ? 0 : m_angleIds.uniformRadio);
    LQF_CheckRadio(this, m_angleIds.customRadio, m_angleIds.customRadio, use ? m_angleIds.customRadio : 0);
    EnableAngleUse();
    Changed();
}

void CLQChartAnglePropertyWnd::OnUniformAngle()
{
    if (!Ready())
        return;
    // The numeric position is converted, so the styles receive the same angle type in both modes.
    const CLQDMS angle = m_nAngleMode ? m_dmsUniform.GetValue() : CLQDMS(m_spnUniform.GetPos());
    for (CLQChartAngleData* data : {m_pDefaultAngles, m_pLocalAngles})
        if (data)
            data->SetAngle(angle);
    Changed();
}

void CLQChartAnglePropertyWnd::OnAdd()
{
    if (!Ready())
        return;
    const float degrees = m_nAngleMode ? 0.0f : m_spnCustom.GetPos();
    const CLQDMS angle = m_nAngleMode ? m_dmsCustom.GetValue() : CLQDMS(degrees);
    if (m_pDefaultAngles)
        m_pDefaultAngles->AddAngle(angle);
    // Adding is not repeatable: if both pointers named one record, the angle would end up in it
    // twice.
    if (m_pLocalAngles && m_pLocalAngles != m_pDefaultAngles)
        m_pLocalAngles->AddAngle(angle);
    const int decimals = std::max(0, Edited() ? Edited()->GetDecimalSize() : 0);
    m_lstAngles.AddString(m_nAngleMode ? angle.GetDMS(0) : CLQString::DataToString(degrees, decimals));
    UpdateDeleteButton();
    Changed();
}

void CLQChartAnglePropertyWnd::OnDelete()
{
    if (!Ready())
        return;
    QListView* view = m_lstAngles.GetListWidget();
    if (!view || !view->selectionModel())
        return;
    std::vector<int> rows;
    for (const QModelIndex& index : view->selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    // From the last to the first, so the indices of the rest stay valid.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    // An index list can name a row more than once. Equal rows are neighbours after sorting, so
    // rows 1, 3, 3 become 3, 1 and each is deleted once; a repeated 3 would remove the angle that
    // moved up into its place.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (int row : rows) {
        m_lstAngles.DeleteString(static_cast<UINT>(row));
        if (m_pDefaultAngles)
            m_pDefaultAngles->RemoveAngle(row);
    }
    // The local style takes over the whole remaining array instead of deleting by row, since the
    // rows are indices into the default style's array and need not fit its own.
    if (m_pLocalAngles && m_pDefaultAngles && m_pLocalAngles != m_pDefaultAngles)
        m_pLocalAngles->SetAngleArray(m_pDefaultAngles->GetAngleArray());
    UpdateDeleteButton();
    Changed();
}

void CLQChartAnglePropertyWnd::OnDeleteAll()
{
    if (!Ready())
        return;
    CLQDMSArray none;
    for (CLQChartAngleData* data : {m_pDefaultAngles, m_pLocalAngles})
        if (data)
            data->SetAngleArray(none);
    m_lstAngles.ResetContent();
    UpdateDeleteButton();
    Changed();
}

void CLQChartAnglePropertyWnd::OnPreferenceReset()
{
    // The base call restores the styles and refreshes the cached angle pointers, so the use can
    // only be read after it. A page without a window updates just its state.
    CLQChartBasePropertyWnd::OnPreferenceReset();
    CLQChartAngleData* shown = ShownAngles();
    m_nAngleUse = shown && shown->GetChartUse() == LQCU_CUSTOM ? 1 : 0;
    if (m_hWnd)
        FillAngles();
}
