/*
 * A wizard page that edits a tool's name, description and two icons. Typed text and loaded
 * pictures go straight into the tool, so its state changes before the wizard is finished; Show
 * copies the tool back into the controls. BrowseIcon asks for a file, LoadIcon checks and stores
 * it, and Show then redraws. OnWizardFinish refuses an empty name or description. Show and the
 * edit handlers do nothing without a tool.
 */
#include <gaugeengine/CGEProgramPropertySaveDlg.h>

#include <gaugeengine/CGETool.h>

#include <gaugeengine/CGECodecManager.h>
#include <gaugeengine/GEResources.h>

#include <lqbase/CLQMessageBoxEx.h>

#include <gdi/BitmapFile.h>
#include <mfc/CImageList.h>
#include <gdi/GdiObject.h>
#include <mfcwnd/CEdit.h>
#include <mfcwnd/CFileDialog.h>
#include <mfcwnd/CStatic.h>
#include <mfcwnd/MessageBox.h>

#include <QFile>
#include <QImage>
#include <QPixmap>

namespace {

enum : int
{
    kIconGroup = 19191,
    kDescriptionGroup = 19192,
    kLargeIcon = 19193,
    kSmallIcon = 19194,
    kBrowseLarge = 19195,
    kBrowseSmall = 19196,
    kName = 19197,
    kDescription = 19198,
};
constexpr UINT kNoName = 18872;
constexpr UINT kNoDescription = 18871;

void plainBox(const char* text) { MessageBox(nullptr, text, "", MB_OK); }

} // namespace

CGEProgramPropertySaveDlg::CGEProgramPropertySaveDlg() : CLQWizardPage(kTemplate)
{
    OnCommand(kBrowseLarge, BN_CLICKED, [this] { BrowseIcon(1); });
    OnCommand(kBrowseSmall, BN_CLICKED, [this] { BrowseIcon(0); });
    // Writes each edit through to the tool. The m_showing test drops the EN_CHANGE notices that
    // Show itself causes with SetWindowText.
    OnCommand(kName, EN_CHANGE, [this] {
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(kName)); edit && m_tool && !m_showing)
            m_tool->SetName(edit->GetWindowText());
    });
    OnCommand(kDescription, EN_CHANGE, [this] {
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(kDescription)); edit && m_tool && !m_showing)
            m_tool->SetDescription(edit->GetWindowText());
    });
}

BOOL CGEProgramPropertySaveDlg::OnCreatePage()
{
    m_iconGroup.SubclassDlgItem(kIconGroup, this);
    m_descriptionGroup.SubclassDlgItem(kDescriptionGroup, this);
    m_iconGroup.SetBKColor(RGB(255, 255, 255));
    m_descriptionGroup.SetBKColor(RGB(255, 255, 255));
    SetResize(kDescriptionGroup, 0, 0, 1, 0);
    SetResize(kDescription, 0, 0, 1, 0);
    Show();
    return TRUE;
}

// Returns 1 when a picture passed the checks, 0 on cancel or a rejected file; large is 1 for the
// 32x32 icon and 0 for the 16x16 one.
int CGEProgramPropertySaveDlg::BrowseIcon(int large)
{
    CLQCodecLibrary* codecs = GetGECodecManager()->GetCodecLibrary();
    const CString filter = codecs->GetOpenFilter();
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, filter.GetString(),
                       this);
    // The dialog structure keeps a bare pointer to this text, so the string must stay alive until
    // DoModal returns.
    const CString title = codecs->GetOpenTitle();
    if (!title.IsEmpty())
        dialog.m_ofn.lpstrTitle = title.GetString();
    if (dialog.DoModal() != IDOK)
        return 0;
    if (!LoadIcon(dialog.GetPathName(), large))
        return 0;
    Show();
    return 1;
}

BOOL CGEProgramPropertySaveDlg::OnSetActive()
{
    Show();
    return TRUE;
}

void CGEProgramPropertySaveDlg::Show()
{
    if (!m_tool)
        return;
    // Filling the edits is no change by the user.
    m_showing = true;
    // Through the tool's image list, which makes its pictures' mask colour transparent.
    for (int large : {1, 0}) {
        // A fresh list for each pass, so the large picture can't show up in the small control.
        CImageList icons;
        auto* picture = dynamic_cast<CStatic*>(GetDlgItem(large ? kLargeIcon : kSmallIcon));
        // Leaves the old picture in place when the tool yields no image for this size.
        if (picture && m_tool->GetImageList(icons, large) && icons.Image(0))
            picture->SetIcon(QPixmap::fromImage(*icons.Image(0)));
    }
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(kName)))
        edit->SetWindowText(m_tool->GetName());
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(kDescription)))
        edit->SetWindowText(m_tool->GetDescription());
    m_showing = false;
}

BOOL CGEProgramPropertySaveDlg::OnWizardFinish()
{
    if (!m_tool)
        return TRUE;
    // A missing control reads as empty text and so blocks the finish like an empty field.
    auto text = [this](int id) {
        auto* edit = dynamic_cast<CEdit*>(GetDlgItem(id));
        return edit ? edit->GetWindowText() : CString();
    };
    const CString name = text(kName);
    const CString description = text(kDescription);
    if (name.IsEmpty()) {
        CLQMessageBoxEx::Show(GELoadString(kNoName), "", MB_OK | MB_ICONWARNING);
        return FALSE;
    }
    if (description.IsEmpty()) {
        CLQMessageBoxEx::Show(GELoadString(kNoDescription), "", MB_OK | MB_ICONWARNING);
        return FALSE;
    }
    m_tool->SetName(name);
    m_tool->SetDescription(description);
    return TRUE;
}

int CGEProgramPropertySaveDlg::LoadIcon(const CString& path, int large)
{
    QFile file(QString::fromUtf8(path.GetString()));
    QByteArray bytes;
    // A file over the limit is not opened: bytes stays empty and the test below rejects it with
    // the same message as a broken picture.
    if (file.size() <= kMaxIconFileBytes && file.open(QIODevice::ReadOnly))
        bytes = file.read(kMaxIconFileBytes);
    QImage image;
    if (bytes.isEmpty() || !image.loadFromData(bytes)) {
        plainBox("bmp file is error file \nPlease other file select");
        return 0;
    }
    // Qt widens 24-bit files; the file's own header tells the stored depth.
    int bits = image.depth();
    // A 24-bit bitmap that Qt decodes to a 32-bit format has depth 32, but its header's biBitCount
    // of 24 replaces that and passes the test below.
    BITMAPINFOHEADER header{};
    if (CheckBitmapBytes(bytes.constData(), static_cast<std::size_t>(bytes.size()), &header))
        bits = header.biBitCount;
    else if (image.format() == QImage::Format_RGB888 || image.format() == QImage::Format_BGR888)
        bits = 24;
    if (bits != 24) {
        plainBox("bmp file bit count is must 24 bit\nPlease reload");
        return 0;
    }
    // The size must match exactly, for example 32x32 when large is 1; nothing is scaled.
    const int side = large ? 32 : 16;
    if (image.width() != side || image.height() != side) {
        plainBox(large ? "bmp file x,y size is must 32x32\nPlease reload"
                       : "bmp file x,y size is must 16x16\nPlease reload");
        return 0;
    }
    if (m_tool) {
        // This method owns the bitmap handle and deletes it once SetBitmap has returned.
        HBITMAP bitmap = CreateBitmapFromImage(image);
        m_tool->SetBitmap(bitmap, large);
        ::DeleteObject(bitmap);
    }
    return 1;
}
