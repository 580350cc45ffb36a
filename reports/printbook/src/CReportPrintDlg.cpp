/*
 * Connects the controls of the print dialog to m_page, which holds the layout and does the
 * printing. OnInitDialog places the page window and loads the saved settings into the members,
 * then into the page and the controls; after that the handlers pass each change on to the page. A
 * thumbnail dropped on the page reaches AddPrintItem through m_onDrop with an index into m_items,
 * so that vector has to be filled before OnInitDialog and keep its order. OnCancel saves the
 * settings, while printing leaves the dialog open.
 */
#include "CReportPrintDlg.h"

#include "CTableGridPicker.h"
#include "ReportBookProfile.h"

#include <mfcwnd/AfxModuleState.h>
#include <mfcwnd/CButton.h>
#include <mfcwnd/CEdit.h>
#include <mfcwnd/CSpinButtonCtrl.h>
#include <mfcwnd/MessageBox.h>
#include <mfcwnd/WindowFunctions.h>

#include <win32/Resource.h>

#include <QIcon>
#include <QPrinter>

#include <algorithm>
#include <cstdlib>

CString CReportPrintDlg::LoadText(UINT id, const char* fallback)
{
    CString text;
    return text.LoadString(id) ? text : CString(fallback);
}

QPixmap CReportPrintDlg::LoadIcon(UINT id)
{
    QPixmap icon;
    const HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCE(id), MAKEINTRESOURCE(RT_ICON));
    if (HRSRC found = FindResourceA(module, MAKEINTRESOURCE(id), MAKEINTRESOURCE(RT_ICON)))
        icon.loadFromData(static_cast<const uchar*>(LockResource(found)), SizeofResource(module, found));
    return icon;
}

CReportPrintDlg::CReportPrintDlg(CWnd* parent) : CDialog(IDD, parent)
{
    OnCommand(IDC_PRINT, BN_CLICKED, [this] { OnPrint(); });
    OnCommand(IDC_EXIT, BN_CLICKED, [this] { OnCancel(); });
    OnCommand(IDC_PROPERTIES, BN_CLICKED, [this] { OnProperties(); });
    OnCommand(IDC_TABLE, BN_CLICKED, [this] { ToggleTablePicker(); });
    OnCommand(IDC_SHOW_NAME, BN_CLICKED, [this] { OnShowName(); });
    OnCommand(IDC_SHOW_SIZE, BN_CLICKED, [this] { OnShowSize(); });
    OnCommand(IDC_OVERLAY, BN_CLICKED, [this] { OnOverlay(); });
    const std::pair<UINT, int*> spins[] = {{IDC_SPIN_TOP, &m_marginTop},
                                           {IDC_SPIN_LEFT, &m_marginLeft},
                                           {IDC_SPIN_RIGHT, &m_marginRight},
                                           {IDC_SPIN_BOTTOM, &m_marginBottom}};
    for (const auto& spin : spins) {
        // The lambda outlives this loop, so it keeps the address of the member and no reference to
        // the local array.
        int* margin = spin.second;
        OnNotify(spin.first, UDN_DELTAPOS,
                 [this, margin](NMHDR* header, LRESULT* result) { OnMarginSpin(header, result, margin); });
    }
    for (UINT id : {IDC_MARGIN_TOP, IDC_MARGIN_LEFT, IDC_MARGIN_RIGHT, IDC_MARGIN_BOTTOM})
        OnCommand(id, EN_CHANGE, [this] { ApplyMargins(); });
    m_page.m_onOverlayState = [this](int) { UpdateOverlayBox(); };
    m_thumbnails.m_onDrop = [this](int index, CPrintWnd* page, QPoint client) {
        if (page == &m_page)
            AddPrintItem(index, client);
    };
}

CReportPrintDlg::~CReportPrintDlg()
{
    // The picker is a window without a parent whose callback points at this dialog, so it must not
    // outlive it. m_picker is a QPointer and turns null once the picker has deleted itself, which
    // prevents a second delete.
    if (m_picker)
        delete m_picker.data();
    // The page is a member that OnInitDialog made a Qt child; detaching it keeps it out of the
    // parent's deletion of children.
    m_page.setParent(nullptr);
}

BOOL CReportPrintDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The page window takes the place of its static.
    if (CWnd* frame = GetDlgItem(IDC_PAGE)) {
        m_page.setParent(this);
        m_page.setGeometry(frame->geometry());
        frame->ShowWindow(SW_HIDE);
        m_page.show();
    }
    m_page.SetUp();

    reportbook::PrintSettings settings;
    settings.Read();
    m_marginTop = settings.marginTop;
    m_marginLeft = settings.marginLeft;
    m_marginRight = settings.marginRight;
    m_marginBottom = settings.marginBottom;
    m_showName = settings.showName;
    m_showSize = settings.showSize;
    m_paperDirection = settings.portrait;
    m_page.SetTable(settings.columns, settings.rows);
    // The members have to hold the saved values by now, since ApplyMargins reads them and not the
    // controls.
    ApplyMargins();
    m_page.SetOrientation(m_paperDirection);

    const std::pair<UINT, UINT> buddies[] = {{IDC_SPIN_TOP, IDC_MARGIN_TOP},
                                             {IDC_SPIN_LEFT, IDC_MARGIN_LEFT},
                                             {IDC_SPIN_RIGHT, IDC_MARGIN_RIGHT},
                                             {IDC_SPIN_BOTTOM, IDC_MARGIN_BOTTOM}};
    const int margins[] = {m_marginTop, m_marginLeft, m_marginRight, m_marginBottom};
    for (int i = 0; i < 4; ++i)
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(static_cast<int>(buddies[i].first)))) {
            spin->SetBuddy(GetDlgItem(static_cast<int>(buddies[i].second)));
            spin->SetRange32(0, 100);
            spin->SetPos(margins[i]);
        }
    // Writing the text can raise EN_CHANGE and so call ApplyMargins; the margins are already
    // loaded, so the same values are applied again.
    for (int i = 0; i < 4; ++i)
        if (CWnd* edit = GetDlgItem(static_cast<int>(buddies[i].second)))
            SetWindowTextA(edit->GetSafeHwnd(), CString(std::to_string(margins[i]).c_str()));

    setWindowIcon(QIcon(LoadIcon(5006)));

    if (CWnd* placeholder = GetDlgItem(IDC_THUMBNAILS)) {
        placeholder->ShowWindow(SW_HIDE);
        const QRect r = placeholder->geometry();
        // The right and bottom of a RECT are exclusive, while QRect::right() is the last pixel
        // inside: left 10 and width 100 need 110 here, not 109.
        m_thumbnails.Create(WS_VISIBLE | WS_CHILD | WS_HSCROLL | WS_VSCROLL,
                            RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}, this,
                            CThumbnailListCtrl::kId);
        m_thumbnails.setFont(font());
        m_thumbnails.m_dragIcon = LoadIcon(5009);
    }
    // The position in m_items is passed along, not a count of thumbnails: if item 1 of three is
    // refused, the others are still added as 0 and 2.
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i) {
        // A bitmap that is not a matching DIB section gets no thumbnail.
        CPageImageObject probe;
        if (probe.SetBitmaps(m_items[static_cast<std::size_t>(i)].image, nullptr))
            m_thumbnails.AddThumbnail(m_items[static_cast<std::size_t>(i)].name, probe.ToImage(false),
                                      probe.m_header.biBitCount, i);
    }

    if (auto* name = dynamic_cast<CButton*>(GetDlgItem(IDC_SHOW_NAME)))
        name->SetCheck(m_showName ? BST_CHECKED : BST_UNCHECKED);
    if (auto* size = dynamic_cast<CButton*>(GetDlgItem(IDC_SHOW_SIZE)))
        size->SetCheck(m_showSize ? BST_CHECKED : BST_UNCHECKED);
    // Each handler reads its box back and passes the state to the page; if the template lacks the
    // box, the saved value stays in force.
    OnShowName();
    OnShowSize();
    UpdateOverlayBox();
    return TRUE;
}

void CReportPrintDlg::ApplyMargins()
{
    // The page takes left before top, unlike the member order, and thousandths of the dialog's
    // unit: a margin of 10 goes over as 10000.
    m_page.SetMarginsMM(m_marginLeft * 1000, m_marginTop * 1000, m_marginRight * 1000, m_marginBottom * 1000);
    m_page.update();
}

void CReportPrintDlg::OnMarginSpin(NMHDR* header, LRESULT* result, int* margin)
{
    // UDN_DELTAPOS comes before the spin moves, so the new margin is the current position plus the
    // requested step, held to 0 to 100: position 100 with a step of 1 stays 100. The zero result
    // lets the spin make its move.
    const auto* change = reinterpret_cast<NMUPDOWN*>(header);
    *margin = std::clamp(change->iPos + change->iDelta, 0, 100);
    ApplyMargins();
    *result = 0;
}

void CReportPrintDlg::OnShowName()
{
    if (auto* box = dynamic_cast<CButton*>(GetDlgItem(IDC_SHOW_NAME)))
        m_showName = box->GetCheck() == BST_CHECKED;
    m_page.ShowNames(m_showName);
}

void CReportPrintDlg::OnShowSize()
{
    if (auto* box = dynamic_cast<CButton*>(GetDlgItem(IDC_SHOW_SIZE)))
        m_showSize = box->GetCheck() == BST_CHECKED;
    m_page.ShowSizes(m_showSize);
}

void CReportPrintDlg::OnOverlay()
{
    if (auto* box = dynamic_cast<CButton*>(GetDlgItem(IDC_OVERLAY)))
        m_page.UseOverlay(box->GetCheck() == BST_CHECKED);
}

void CReportPrintDlg::UpdateOverlayBox()
{
    // Checked when a selected image uses its overlay; there is nothing to switch without one to use.
    if (auto* box = dynamic_cast<CButton*>(GetDlgItem(IDC_OVERLAY))) {
        box->SetCheck(m_page.AnySelectedUsesOverlay() ? BST_CHECKED : BST_UNCHECKED);
        EnableWindow(box->GetSafeHwnd(), m_page.AnySelectedHasOverlay());
    }
}

void CReportPrintDlg::OnPrint()
{
    const QString documentName = QString::fromUtf8(LoadText(101, "Report Print").GetString());
    const CString failed = LoadText(102, "The page could not be printed.");
    // Without a printer the page goes to a new PDF file, and the user is told where.
    const bool standIn = m_page.PrinterSetup().IsPdfStandIn();
    std::unique_ptr<QPrinter> chosen = standIn ? m_page.PrinterSetup().NewPdfJob(documentName)
                                               : m_page.PrinterSetup().RunPrintDialog(nullptr);
    // Null has two meanings: the user cancelled the print dialog, which needs no message, or the
    // PDF job could not be set up, which does.
    if (!chosen) {
        if (standIn)
            AfxMessageBox(failed, MB_OK | MB_ICONEXCLAMATION, 0);
        return;
    }
    // Read now, because the printer is moved into PrintOn and chosen is empty afterwards.
    const CString file(chosen->outputFileName().toUtf8().constData());
    // A job that could not start or lost a page is said so, not taken for printed.
    if (!m_page.PrintOn(std::move(chosen), documentName)) {
        AfxMessageBox(failed, MB_OK | MB_ICONEXCLAMATION, 0);
        return;
    }
    if (standIn) {
        CString saved = LoadText(103, "No printer is installed: the page was saved as a PDF file.\n%s");
        // Put in as text: a "%" in the path formats nothing.
        saved.Replace("%s", file.GetString());
        AfxMessageBox(saved, MB_OK | MB_ICONINFORMATION, 0);
    }
}

void CReportPrintDlg::OnProperties()
{
    // m_paperDirection is 1 for portrait and 0 for landscape, the form SaveSettings stores; a
    // cancelled dialog leaves it alone.
    if (m_page.PrinterSetupDialog())
        m_paperDirection = m_page.PrinterSetup().GetOrientation() == DMORIENT_PORTRAIT ? 1 : 0;
}

void CReportPrintDlg::AddPrintItem(int index, QPoint client)
{
    if (index < 0 || index >= static_cast<int>(m_items.size()))
        return;
    const LQPrintItem& item = m_items[static_cast<std::size_t>(index)];
    auto object = std::make_unique<CPageImageObject>();
    // On refusal the unique_ptr frees the object and the page stays as it was. This check includes
    // the overlay image, which the thumbnail probe passed as null, so having a thumbnail does not
    // settle that an item can be placed.
    if (!object->SetBitmaps(item.image, item.imageWithOverlay))
        return;
    object->m_name = item.name;
    CPageImageObject* placed = object.release();
    m_page.AddObject(placed, CPoint(client.x(), client.y()));
    placed->SetCaptions(m_showName, m_showSize);
    UpdateOverlayBox();
    m_page.update();
}

void CReportPrintDlg::ToggleTablePicker()
{
    // The picker deletes itself on closing and the QPointer follows, so a non-null m_picker stands
    // for an open picker.
    if (m_picker) {
        m_picker->close();
        return;
    }
    CWnd* button = GetDlgItem(IDC_TABLE);
    // This is the button's lower left corner in screen coordinates: a button at 200, 300 with
    // height 24 gives 200, 324. Without the button the dialog's own origin serves.
    const QPoint corner = button ? button->mapToGlobal(QPoint(0, button->height())) : mapToGlobal(QPoint());
    m_picker = new CTableGridPicker([this](int columns, int rows) {
        m_page.SetTable(columns, rows);
        m_page.update();
    });
    m_picker->Open(corner);
}

void CReportPrintDlg::SaveSettings() const
{
    reportbook::PrintSettings settings;
    settings.marginTop = m_marginTop;
    settings.marginLeft = m_marginLeft;
    settings.marginRight = m_marginRight;
    settings.marginBottom = m_marginBottom;
    // The picker changes the table on the page alone, so the current size comes from there and not
    // from a member.
    settings.columns = m_page.Columns();
    settings.rows = m_page.Rows();
    settings.showName = m_showName;
    settings.showSize = m_showSize;
    settings.portrait = m_paperDirection;
    settings.Write();
}

void CReportPrintDlg::OnCancel()
{
    // The picker is a separate top-level window and would stay on screen after the dialog ends.
    if (m_picker)
        m_picker->close();
    SaveSettings();
    CDialog::OnCancel();
}
