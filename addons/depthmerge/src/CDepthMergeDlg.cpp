/*
 * Shows the records of a depth merge as thumbnails and lets the user drop some, choose the merge
 * settings, and then run the merge or leave. On opening, each record's image is converted to a
 * 32-bit DIB and added under the record's label, and that label leads from a removed thumbnail
 * back to its record. Toolbar actions carry their command id and lead to the handlers, while idle
 * messages keep the delete actions in step with the selection. Executing writes the choices back
 * through references before the merge starts; leaving, once confirmed, empties the record list.
 */
#include "CDepthMergeDlg.h"

#include <depthmerge/CDepthMerge.h>

#include <lquiex/CLQThumbnailWnd.h>

#include <lqip/CLQIPColorConversion.h>

#include <lqbase/CLQDIBHelper.h>
#include <lqbase/CLQMessageBoxEx.h>
#include <lqbase/CLQRegistry.h>

#include <lqdata/CLQImage.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/MessageBox.h>

#include <QAction>
#include <QToolBar>

#include <cstring>

namespace {

constexpr UINT IDS_SURE_TO_CANCEL = 41501;
constexpr int kEdge = 5;
constexpr const char* kRegistryKey = "Software\\Torvik\\DepthMerge";

CString text(UINT id)
{
    CString s;
    s.LoadString(id);
    return s;
}

// The image as a packed 32-bit DIB; empty when it cannot be converted.
std::vector<BYTE> thumbnailDib(CLQImage* image)
{
    CLQImage rgba;
    CLQIPColorConversion conversion;
    // The conversion writes into rgba, so its size and pixels mean something only after both calls
    // have succeeded.
    if (!image || !conversion.SetImage(&rgba, image, nullptr, nullptr) || !conversion.CONVERTtoRGBA8())
        return {};
    BITMAPINFOHEADER* header = CLQDIBHelper::GetBitmapInfoMem(rgba.Width(), rgba.Height(), 32, nullptr);
    if (!header)
        return {};
    // Header and pixel room are one block; it is copied into the vector and freed here, so callers
    // have nothing to release.
    const auto bytes = static_cast<std::size_t>(CLQDIBHelper::PackedDibBytes(header));
    std::vector<BYTE> dib(reinterpret_cast<BYTE*>(header), reinterpret_cast<BYTE*>(header) + bytes);
    delete[] reinterpret_cast<BYTE*>(header);
    auto* h = reinterpret_cast<BITMAPINFOHEADER*>(dib.data());
    // Both are bottom-up with rows of four bytes per pixel.
    std::memcpy(CLQDIBHelper::DibPtr(h), rgba.GetData(), std::min(rgba.GetDataSize(), bytes - h->biSize));
    return dib;
}

} // namespace

// Each removed thumbnail takes its record with it: the first record of its label.
class CDepthMergeDlg::Thumbnails : public CLQThumbnailWnd
{
public:
    explicit Thumbnails(CDepthMerge& merge) : m_merge(merge) {}
    ~Thumbnails() override
    {
        // The control may be missing or have no window, for instance when the dialog was never
        // initialised.
        if (GetThumbnailCtrl() && GetThumbnailCtrl()->GetSafeHwnd())
            GetThumbnailCtrl()->DestroyWindow();
    }
    void OnRemoveItem(LQTHUMBITEM* record) override { m_merge.DeleteImageInfo(record->strPath); }

private:
    CDepthMerge& m_merge;
};

// align and imageStatus are kept as references and written by OnExecute, so the caller's variables
// must outlive the dialog; alignEnable is copied.
CDepthMergeDlg::CDepthMergeDlg(CDepthMerge& merge, int alignEnable, int& align, int& imageStatus,
                               CWnd* parent)
    : CLQDialog(IDD, parent), m_merge(merge), m_alignEnable(alignEnable), m_align(align),
      m_imageStatus(imageStatus), m_thumbnails(std::make_unique<Thumbnails>(merge))
{
}

CDepthMergeDlg::~CDepthMergeDlg()
{
    // This runs before the members are destroyed, so the window closes while m_thumbnails still
    // exists.
    if (GetSafeHwnd())
        DestroyWindow();
}

BOOL CDepthMergeDlg::OnInitDialog()
{
    CLQDialog::OnInitDialog();

    m_toolbar = new QToolBar(this);
    // A 0 stands for a separator.
    const UINT ids[] = {ID_DELETE, ID_DELETE_ALL, 0, ID_EXECUTE, 0, ID_EXIT};
    for (UINT id : ids) {
        if (!id) {
            m_toolbar->addSeparator();
            continue;
        }
        const CString prompt = text(id);
        // The prompt holds the status text, a newline, then the button text: "Remove the
        // image\nDelete" shows "Delete" with "Remove the image" as its tip. Without a newline the
        // whole string serves as both.
        const int split = prompt.Find('\n');
        QAction* action = m_toolbar->addAction(
            QString::fromUtf8(split >= 0 ? prompt.Mid(split + 1).GetString() : prompt.GetString()));
        action->setData(id);
        action->setStatusTip(
            QString::fromUtf8(split >= 0 ? prompt.Left(split).GetString() : prompt.GetString()));
        action->setToolTip(action->statusTip());
        connect(action, &QAction::triggered, this, [this, id] {
            switch (id) {
            case ID_DELETE:
                OnDelete();
                break;
            case ID_DELETE_ALL:
                OnDeleteAll();
                break;
            case ID_EXECUTE:
                OnExecute();
                break;
            default:
                OnExit();
                break;
            }
        });
    }
    // The controls move down by the toolbar's height and the dialog grows by it.
    const int bar = m_toolbar->sizeHint().height();
    // The thumbnail window does not exist yet, so only the controls already in the dialog are
    // shifted.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != m_toolbar)
            child->move(child->x(), child->y() + bar);
    CRect client;
    GetClientRect(&client);
    resize(width(), height() + bar);
    m_toolbar->setGeometry(0, 0, client.Width(), bar);

    // The thumbnails fill the dialog below the "Align Images" group.
    const QWidget* group = GetDlgItem(static_cast<int>(IDC_ALIGN_GROUP));
    // Qt's bottom() is the last row inside the group, hence the + 1. A group at y = 40 with height
    // 60 has bottom 99, so the thumbnails start at 105.
    const int top = (group ? group->geometry().bottom() + 1 : bar) + kEdge;
    const RECT area{kEdge, top, width() - kEdge, height() - kEdge};
    m_thumbnails->Create("", WS_CHILD | WS_VISIBLE, area, this, LQTHUMB_THEME0, nullptr, IDC_THUMBNAILS);
    CArray<CDMClientImageInfo>& records = m_merge.GetImageInfo();
    for (INT_PTR i = 0; i < records.GetSize(); ++i) {
        const std::vector<BYTE> dib = thumbnailDib(records[i].m_pImage);
        // A record skipped here stays in the merge, so a thumbnail's index need not equal its
        // record's index.
        if (dib.empty())
            continue;
        LQTHUMBITEM* item = m_thumbnails->AddImage(records[i].m_strLabel,
                                                   reinterpret_cast<const BITMAPINFOHEADER*>(dib.data()), 32,
                                                   1, 0, "", 1, CSize(0, 0));
        if (item)
            item->strName = records[i].m_strLabel;
    }

    // Only the value 1 selects aligning, and a disabled alignment shows "not align" whatever
    // m_align holds.
    const bool align = m_alignEnable && m_align == 1;
    static_cast<CButton*>(GetDlgItem(static_cast<int>(IDC_ALIGN)))->SetCheck(align ? 1 : 0);
    static_cast<CButton*>(GetDlgItem(static_cast<int>(IDC_NOT_ALIGN)))->SetCheck(align ? 0 : 1);
    static_cast<CButton*>(GetDlgItem(static_cast<int>(IDC_SOFT)))->SetCheck(m_imageStatus == 1 ? 0 : 1);
    static_cast<CButton*>(GetDlgItem(static_cast<int>(IDC_COARSE)))->SetCheck(m_imageStatus == 1 ? 1 : 0);
    if (!m_alignEnable) {
        GetDlgItem(static_cast<int>(IDC_ALIGN))->setEnabled(false);
        GetDlgItem(static_cast<int>(IDC_NOT_ALIGN))->setEnabled(false);
    }
    UpdateToolBar();
    return TRUE;
}

BOOL CDepthMergeDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // MFC's modal loop sends this when idle, so a changed selection reaches the toolbar without a
    // notification of its own. The message still goes on to the base class.
    if (message == WM_KICKIDLE)
        UpdateToolBar();
    return CLQDialog::OnWndMsg(message, wParam, lParam, result);
}

// Null before OnInitDialog has built the toolbar, and for an id without an action.
QAction* CDepthMergeDlg::GetAction(UINT id) const
{
    if (m_toolbar)
        for (QAction* action : m_toolbar->actions())
            if (action->data().toUInt() == id)
                return action;
    return nullptr;
}

int CDepthMergeDlg::GetThumbnailCount() const
{
    return m_thumbnails->GetThumbnailCtrl() ? m_thumbnails->GetThumbnailCtrl()->GetItemCount() : 0;
}

void CDepthMergeDlg::SelectThumbnail(int index) { m_thumbnails->SelectItem(index); }

void CDepthMergeDlg::UpdateToolBar()
{
    const CLQThumbnailCtrl* ctrl = m_thumbnails->GetThumbnailCtrl();
    if (QAction* a = GetAction(ID_DELETE))
        a->setEnabled(ctrl && ctrl->GetSelectedCount() > 0);
    if (QAction* a = GetAction(ID_DELETE_ALL))
        a->setEnabled(ctrl && ctrl->GetItemCount() > 0);
}

void CDepthMergeDlg::OnDelete()
{
    m_thumbnails->RemoveItem(0);
    UpdateToolBar();
}

void CDepthMergeDlg::OnDeleteAll()
{
    // Thumbnails go first, while the records OnRemoveItem looks up are still in the list.
    m_thumbnails->RemoveAllImages();
    // Records without a thumbnail (an image that could not be shown) go too.
    m_merge.GetImageInfo().RemoveAll();
    UpdateToolBar();
}

void CDepthMergeDlg::OnExecute()
{
    const auto checked = [this](UINT id) {
        return static_cast<CButton*>(GetDlgItem(static_cast<int>(id)))->GetCheck() == 1;
    };
    m_align = m_alignEnable && checked(IDC_ALIGN) ? 1 : 0;
    m_imageStatus = checked(IDC_COARSE) ? 1 : 0;
    CLQRegistry registry;
    // Without the key the choices are just not stored; the merge runs all the same.
    if (registry.CreateKey(CLQRegistry::HKeyCurrentUser, kRegistryKey)) {
        registry.SetValue("Align", m_align);
        registry.SetValue("Image Status", m_imageStatus);
    }
    m_merge.Execute(0);
    EndDialog(IDOK);
}

bool CDepthMergeDlg::ConfirmLeave()
{
    if (CLQMessageBoxEx::Show(text(IDS_SURE_TO_CANCEL), "", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    OnDeleteAll();
    return true;
}

void CDepthMergeDlg::OnExit()
{
    // Ends with IDOK just as OnExecute does, so the return code does not tell leaving from
    // merging.
    if (ConfirmLeave())
        EndDialog(IDOK);
}

// The base handler is not called, so answering No keeps the dialog open with its records
// untouched.
void CDepthMergeDlg::OnCancel()
{
    if (ConfirmLeave())
        EndDialog(IDCANCEL);
}
