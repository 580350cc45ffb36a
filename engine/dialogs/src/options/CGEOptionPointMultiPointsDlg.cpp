/*
 * Derives one point from several: their mean, or the one with the largest or smallest X, Y, radius
 * or angle. A list offers the three choices, and the radio buttons pick the coordinate for the
 * last two. Points collects the input in the active alignment, Candidates computes all nine
 * possible results, and BuildPictures draws one picture for each, so the order of the candidates
 * is also the image numbering used by the list. OnOK packs the choice into m_option, which is
 * saved in the registry and handed out by GetOptionData.
 */
#include <gaugeengine/CGEOptionPointMultiPointsDlg.h>

#include "facade/CGEManageState.h"

#include <gaugeengine/CGEAlignBase.h>
#include <gaugeengine/CGEAlignManager.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEOptionDataBase.h>
#include <gaugeengine/GEResources.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>
#include <lqbase/CLQRegistry.h>
#include <lqbase/CLQWindowPos.h>
#include <lqdata/LQPoint3DArray.h>
#include <lqmath/CLQGeometryDatum.h>
#include <lqmath/GeometryConstruct.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CDataExchange.h>

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kKey = "ConstructOption\\PointMultiPoints Dialog";
constexpr UINT kRowTexts[3] = {18813, 18814, 18815};
constexpr unsigned long kMean = 0x1, kLargest = 0x10, kSmallest = 0x100;
// Indexed by the radio button, in the same order as kRadios.
constexpr unsigned long kCoordinates[4] = {0x10000, 0x100000, 0x1000000, 0x10000000};
// Works out as 0x11110111; a stored option with another bit set is rejected on loading.
constexpr unsigned long kValid = kMean | kLargest | kSmallest | 0x11110000;
constexpr UINT kRadios[4] = {CGEOptionPointMultiPointsDlg::IDC_X, CGEOptionPointMultiPointsDlg::IDC_Y,
                             CGEOptionPointMultiPointsDlg::IDC_RADIAL,
                             CGEOptionPointMultiPointsDlg::IDC_ANGULAR};
const QColor kLightRed(255, 128, 128);

CString keyPath() { return LQF_GetGlobalAppInfo().GetRegistryTotalRootKey() + "\\" + kKey; }

// The smallest and largest point by a key: points 0 and 1 first (a tie makes point 1 the smallest),
// then only a strictly smaller or larger key replaces them.
template <class Key> void Extremes(const std::vector<LQPoint3D>& p, Key key, LQPoint3D& low, LQPoint3D& high)
{
    // Needs at least two points, which Candidates checks beforehand. With keys 5, 2, 7 the start
    // is low 2 and high 5, and then 7 replaces the high.
    low = p[1];
    high = p[0];
    if (key(p[0]) < key(p[1])) {
        low = p[0];
        high = p[1];
    }
    for (std::size_t i = 2; i < p.size(); ++i) {
        if (key(p[i]) < key(low))
            low = p[i];
        if (key(p[i]) > key(high))
            high = p[i];
    }
}

} // namespace

CGEOptionPointMultiPointsDlg::CGEOptionPointMultiPointsDlg(CGEMeasurePtrArray* measures, CWnd* parent)
    : CLQResizeDialog(kTemplate, parent, 0), m_measures(measures)
{
    SetSection(kKey);
    CLQRegistry reg;
    if (reg.OpenKey(CLQRegistry::HKeyCurrentUser, keyPath())) {
        DWORD option = 0;
        // A stored value is taken only if it is not zero and has no unknown bits, so 0x100010
        // passes and 0x2 does not. Otherwise m_option keeps the value it had.
        if (reg.GetValue("Point Option", option) && (option & kValid) == option && option != 0)
            m_option = option;
        reg.CloseKey();
    }
    for (UINT id : kRadios)
        OnCommand(id, BN_CLICKED, [this] {
            // Brings the clicked button into m_radio first, since ShowMaxMinImages picks the
            // pictures by it.
            UpdateData(TRUE);
            ShowMaxMinImages();
        });
    OnNotify(IDC_LIST, LVN_ITEMCHANGED, [this](NMHDR* header, LRESULT* result) {
        auto* change = reinterpret_cast<NMLISTVIEW*>(header);
        // The notification also arrives for the row that loses its selection; only the newly
        // selected one counts. Row 0 is the mean, which needs no coordinate, so the radios are
        // disabled for it.
        if (change->uNewState & LVIS_SELECTED)
            EnableRadios(change->iItem != 0);
        if (result)
            *result = 0;
    });
}

CGEOptionPointMultiPointsDlg::~CGEOptionPointMultiPointsDlg()
{
    CLQRegistry reg;
    if (reg.CreateKey(CLQRegistry::HKeyCurrentUser, keyPath())) {
        reg.SetValue("Point Option", static_cast<DWORD>(m_option));
        reg.CloseKey();
    }
}

INT_PTR CGEOptionPointMultiPointsDlg::DoModal()
{
    CGEManageState state;
    return CLQResizeDialog::DoModal();
}

void CGEOptionPointMultiPointsDlg::DoDataExchange(CDataExchange* dx)
{
    CLQResizeDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_LIST, m_list);
    // Treats the radios as one group starting at IDC_X and stores the index of the checked one, or
    // -1 if none is. That is why m_radio is clamped before it is used as an index.
    DDX_Radio(dx, IDC_X, m_radio);
}

BOOL CGEOptionPointMultiPointsDlg::OnInitDialog()
{
    CLQResizeDialog::OnInitDialog();
    SetResize(18931, 0, 0, 1, 0);
    SetResize(18932, 0, 0, 1, 1);
    SetResize(IDC_LIST, 0, 0, 1, 1);
    for (UINT id : {18934u, kRadios[0], kRadios[1], kRadios[2], kRadios[3]})
        SetResize(id, 1, 0, 1, 0);
    SetResize(IDOK, 1, 1, 1, 1);
    SetResize(IDCANCEL, 1, 1, 1, 1);
    CLQWindowPos placement(this);
    placement.LoadWindowPos(kKey);
    // The reverse of the packing in OnOK: 0x100100 gives radio 1. The mean has no coordinate bit
    // and falls to radio 0. It must be set before UpdateData(FALSE) carries it to the buttons.
    m_radio = (m_option & 0x100000) ? 1 : (m_option & 0x1000000) ? 2 : (m_option & 0x10000000) ? 3 : 0;
    UpdateData(FALSE);
    m_list.InsertColumn(0, "");
    m_list.InsertColumn(1, "");
    for (int row = 0; row < 3; ++row) {
        m_list.InsertItem(row, GELoadString(kRowTexts[row]));
        // Image 0 is the mean and belongs to row 0 for good; the other two rows get theirs from
        // ShowMaxMinImages, as their images depend on the radio.
        m_list.SetItemImages(row, {-1, row == 0 ? 0 : -1});
    }
    m_list.AutoSizeColumn(0);
    const int selected = (m_option & kLargest) ? 1 : (m_option & kSmallest) ? 2 : 0;
    m_list.SelectRow(selected);
    EnableRadios(selected != 0);
    ShowMaxMinImages();
    return BuildPictures();
}

void CGEOptionPointMultiPointsDlg::EnableRadios(bool enable)
{
    for (UINT id : kRadios)
        if (CWnd* radio = GetDlgItem(static_cast<int>(id)))
            radio->setEnabled(enable);
}

void CGEOptionPointMultiPointsDlg::ShowMaxMinImages()
{
    const int radio = std::clamp(m_radio, 0, 3);
    // The pictures are numbered as in Candidates: 0 is the mean, 1 to 4 the largest and 5 to 8 the
    // smallest by X, Y, radius and angle. Radio 2 therefore shows image 3 in row 1 and image 7 in
    // row 2.
    m_list.SetItemImages(1, {-1, radio + 1});
    m_list.SetItemImages(2, {-1, radio + 5});
}

std::vector<LQPoint3D> CGEOptionPointMultiPointsDlg::Points() const
{
    std::vector<LQPoint3D> points;
    const int count = m_measures ? static_cast<int>(m_measures->GetSize()) : 0;
    // A single measure supplies its polygon vertices as the points; with two or more, each
    // supplies one point. A measure that is null or yields no point is skipped, so the result can
    // be shorter than the selection.
    if (count < 2) {
        LQPoint3DArray vertices;
        if (count == 1 && m_measures->GetAt(0) && m_measures->GetAt(0)->GetConstructPolyPoints(&vertices))
            for (INT_PTR i = 0; i < vertices.GetSize(); ++i)
                points.push_back(vertices[i]);
    } else {
        for (int i = 0; i < count; ++i) {
            LQPoint3D p;
            if (CGEMeasureBase* m = m_measures->GetAt(i); m && m->GetConstructPoint(&p))
                points.push_back(p);
        }
    }
    // The extremes depend on the axes, so the points are taken through the active alignment before
    // they are compared. With no active alignment they stay as measured.
    const CGEAlignBase* active = GetGEAlignManager().GetActiveAlign();
    if (active)
        for (LQPoint3D& p : points)
            active->GetGeometryDatum().TransformPoint(p);
    return points;
}

// Returns either nine points in a fixed order or none when there are fewer than two inputs. A
// change in the order must be matched in ShowMaxMinImages.
std::vector<LQPoint3D> CGEOptionPointMultiPointsDlg::Candidates(const std::vector<LQPoint3D>& p)
{
    if (p.size() < 2)
        return {};
    LQPoint3D mean(0.0, 0.0, 0.0);
    for (const LQPoint3D& q : p) {
        mean.X += q.X;
        mean.Y += q.Y;
        mean.Z += q.Z;
    }
    // At least two points are present here, so the division is defined: (0, 0, 0) and (4, 2, 0)
    // give (2, 1, 0).
    const double n = static_cast<double>(p.size());
    mean = LQPoint3D(mean.X / n, mean.Y / n, mean.Z / n);
    LQPoint3D low[4], high[4];
    Extremes(
        p, [](const LQPoint3D& q) { return q.X; }, low[0], high[0]);
    Extremes(
        p, [](const LQPoint3D& q) { return q.Y; }, low[1], high[1]);
    // Slots 2 and 3 compare polar coordinates, X for the radius and Y for the angle, to match the
    // third and fourth radio buttons.
    Extremes(
        p, [](const LQPoint3D& q) { return GetPolarCoordinate(q).X; }, low[2], high[2]);
    Extremes(
        p, [](const LQPoint3D& q) { return GetPolarCoordinate(q).Y; }, low[3], high[3]);
    return {mean, high[0], high[1], high[2], high[3], low[0], low[1], low[2], low[3]};
}

int CGEOptionPointMultiPointsDlg::BuildPictures()
{
    m_pictures.clear();
    m_pictured = 0;
    const std::vector<LQPoint3D> points = Points();
    const std::vector<LQPoint3D> candidates = Candidates(points);
    // Candidates exist only for two or more points, which also makes the access to points[0] below
    // valid.
    if (candidates.empty())
        return 0;
    double minX = points[0].X, maxX = points[0].X, minY = points[0].Y, maxY = points[0].Y;
    for (const LQPoint3D& q : points) {
        minX = std::min(minX, q.X);
        maxX = std::max(maxX, q.X);
        minY = std::min(minY, q.Y);
        maxY = std::max(maxY, q.Y);
    }
    const double w = maxX - minX, h = maxY - minY;
    // Coincident points have no size to draw: the list shows its texts only.
    if (!(w > 0.0 || h > 0.0) || !std::isfinite(w) || !std::isfinite(h))
        return 0;
    double s = 0.0;
    int width = 0, height = 0;
    // The longer extent is scaled to 130 pixels in a 150 pixel picture, leaving 20 for the dots at
    // the edges. It is above zero after the check, so it can be the divisor. For w = 10 and h = 5,
    // s is 13 and the picture is 150 by 95.
    if (w > h) {
        s = 130.0 / w;
        width = 150;
        height = 20 + static_cast<int>(std::floor(150.0 * h / w));
    } else {
        s = 130.0 / h;
        height = 150;
        width = 20 + static_cast<int>(std::floor(150.0 * w / h));
    }
    auto pixel = [&](const LQPoint3D& q) {
        // Image rows count downwards, so Y is flipped to put the largest Y at the top. With w = 10
        // and h = 5 the lower left point maps to (0, 65) and the upper right one to (130, 0).
        return QPoint(static_cast<int>((q.X - minX) * s), static_cast<int>((h - (q.Y - minY)) * s));
    };
    QImage base(width, height, QImage::Format_RGB32);
    base.fill(Qt::white);
    {
        // The inner block ends the painter before base is copied for the candidates.
        QPainter painter(&base);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        for (const LQPoint3D& q : points) {
            const QPoint p = pixel(q);
            // A QRect made from two corners includes both, so the dot is 7 pixels wide and centred
            // 10 pixels in from the mapped point, half of the 20 pixel margin.
            painter.drawEllipse(QRect(QPoint(p.x() + 7, p.y() + 7), QPoint(p.x() + 13, p.y() + 13)));
        }
    }
    for (const LQPoint3D& c : candidates) {
        // Each candidate gets its own copy of the black dots, so that only one mark is highlighted
        // in each picture.
        QImage picture = base.copy();
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kLightRed);
        const QPoint p = pixel(c);
        // Has the same centre as the black dots but is 9 pixels wide, so it covers the dot of a
        // chosen point completely.
        painter.drawEllipse(QRect(QPoint(p.x() + 6, p.y() + 6), QPoint(p.x() + 14, p.y() + 14)));
        m_pictures.push_back(picture);
    }
    m_list.SetImages(m_pictures);
    m_list.SetRowHeight(height + 20);
    m_pictured = 1;
    return 1;
}

// m_option changes only here after loading, so cancelling keeps the earlier choice, and that is
// what the destructor saves.
void CGEOptionPointMultiPointsDlg::OnOK()
{
    UpdateData(TRUE);
    const int row = m_list.GetSelectedRow();
    // Row 2 with the second radio gives 0x100 | 0x100000 = 0x100100. The mean is stored without a
    // coordinate bit.
    const unsigned long coordinate = kCoordinates[std::clamp(m_radio, 0, 3)];
    // Without a selected row the mean, as the first row offers.
    if (row == 1)
        m_option = kLargest | coordinate;
    else if (row == 2)
        m_option = kSmallest | coordinate;
    else
        m_option = kMean;
    CLQResizeDialog::OnOK();
}

void CGEOptionPointMultiPointsDlg::GetOptionData(CGEOptionDataBase& record)
{
    record.SetOption(m_option);
    record.SetMultiModes(1);
}
