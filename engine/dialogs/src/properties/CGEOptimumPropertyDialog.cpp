/*
 * Carries the shared behaviour of the best-fit preview dialogs: method radios, display check
 * boxes, and saving and printing of the drawn preview. OnInitDialog sets up the controls and ends
 * with CreatePreview, which the derived dialog implements by adding points, calculating and
 * calling ShowPreview. After that, clicks change m_method, m_optionFlags or m_display and pass the
 * new bits on through SetOption. The display bits are kept in the registry between dialogs, while
 * the method comes from the measure's option data.
 */
#include <gaugeengine/CGEOptimumPropertyDialog.h>

#include "facade/CGEManageState.h"

#include <gaugeengine/CGECodecManager.h>
#include <gaugeengine/CGEGaugeEngine.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEOptionBase.h>
#include <gaugeengine/CGEOptionDataBase.h>
#include <gaugeengine/CGEOptionObjectManager.h>
#include <gaugeengine/GEResources.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lqdata/CLQDataCell.h>
#include <lqdata/CLQImage.h>
#include <lqdata/LQImageQt.h>
#include <lqdata/LQPoint3DArray.h>
#include <lqdata/LQSizeF.h>
#include <lqdisplay/CLQGraphicObjectManager.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CDataExchange.h>
#include <mfcwnd/CFileDialog.h>
#include <mfcwnd/MessageBox.h>
#include <mfcwnd/WindowFunctions.h>

#include <gdi/GdiObject.h>

#include <QImage>

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace {

// The print library's item as its "Print" export takes it: the name, the preview, and a second picture
// slot these dialogs leave empty (the preview already holds the drawn candidates).
struct LQPrintItem
{
    // The print library reads these items through a plain pointer, so the order and types of the
    // fields must match what it expects.
    CString name;
    HBITMAP image = nullptr;
    HBITMAP imageWithOverlay = nullptr;
};
using PrintFunction = void (*)(LQPrintItem* items, int count);

constexpr const char* kPrintLibrary = "ReportBook";

} // namespace

CGEOptimumPropertyDialog::CGEOptimumPropertyDialog(UINT templateId, const Controls& controls, int methodCount,
                                                   CGEMeasurePtrArray* measures, CWnd* parent)
    : CGEOptionDisplayDialog(templateId, measures, parent), m_controls(controls), m_methodCount(methodCount)
{
    SetDialogKey(kDialogKey);
    SetLayout({0, controls.group, controls.preview});
    // A method bit is set once a preview chose one; until then OK stays off.
    m_optionFlags = 0;
    CLQRegistry registry;
    if (OpenRegistry(registry)) {
        ReadFlags(registry, kDisplayValue, m_display);
        registry.CloseKey();
    }
    // Method i belongs to the control firstRadio + i, here and throughout the class, so the radios
    // need consecutive IDs in method order.
    for (int i = 0; i < m_methodCount; ++i)
        OnCommand(controls.firstRadio + static_cast<UINT>(i), BN_CLICKED, [this, i] { OnMethodClicked(i); });
    for (UINT id : {controls.form, controls.plus, controls.minus})
        OnCommand(id, BN_CLICKED, [this] { OnDisplayClicked(); });
    OnCommand(controls.save, BN_CLICKED, [this] { OnSave(); });
    OnCommand(controls.print, BN_CLICKED, [this] { OnPrint(); });
}

CGEOptimumPropertyDialog::~CGEOptimumPropertyDialog()
{
    WriteRegistry([this](CLQRegistry& r) { r.SetValue(kDisplayValue, static_cast<DWORD>(m_display)); });
}

int CGEOptimumPropertyDialog::QueryCanConstruct() { return Measure(0) ? 1 : 0; }

// Returns a reference into m_captions, which OnInitDialog clears and refills. An index out of
// range, or any index before that fill, gives the shared empty string.
const CString& CGEOptimumPropertyDialog::GetMethodCaption(int index) const
{
    static const CString none;
    return index >= 0 && index < static_cast<int>(m_captions.size()) ? m_captions[static_cast<size_t>(index)]
                                                                     : none;
}

void CGEOptimumPropertyDialog::DoDataExchange(CDataExchange* dx)
{
    CGEOptionDisplayDialog::DoDataExchange(dx);
    // The method radios alone: the check boxes that follow them in the template are no part of the group.
    if (dx->m_bSaveAndValidate) {
        // The first checked radio wins; if none is checked, m_method keeps its value.
        for (int i = 0; i < m_methodCount; ++i)
            if (IsChecked(m_controls.firstRadio + static_cast<UINT>(i))) {
                m_method = i;
                break;
            }
    } else {
        for (int i = 0; i < m_methodCount; ++i)
            SetChecked(m_controls.firstRadio + static_cast<UINT>(i), i == m_method);
    }
}

BOOL CGEOptimumPropertyDialog::OnInitDialog()
{
    CGEOptionDisplayDialog::OnInitDialog();
    SetResize(m_controls.group, 0, 0, 1, 1);
    SetResize(m_controls.preview, 0, 0, 1, 1);
    std::vector<UINT> right = {m_controls.typeGroup, m_controls.displayGroup, m_controls.form,
                               m_controls.plus, m_controls.minus};
    for (int i = 0; i < m_methodCount; ++i)
        right.push_back(m_controls.firstRadio + static_cast<UINT>(i));
    for (UINT id : right)
        SetResize(id, 1, 0, 1, 0);
    for (UINT id : {m_controls.save, m_controls.print, static_cast<UINT>(IDOK), static_cast<UINT>(IDCANCEL)})
        SetResize(id, 1, 1, 1, 1);
    RestorePlacement();
    // Each box has its own hexadecimal digit in m_display, in the same layout that
    // OnDisplayClicked packs.
    SetChecked(m_controls.form, (m_display & 0x1) != 0);
    SetChecked(m_controls.plus, (m_display & 0x10) != 0);
    SetChecked(m_controls.minus, (m_display & 0x100) != 0);
    m_captions.clear();
    for (int i = 0; i < m_methodCount; ++i) {
        CWnd* radio = GetDlgItem(static_cast<int>(m_controls.firstRadio) + i);
        m_captions.push_back(radio ? GetWindowTextString(radio->GetSafeHwnd()) : CString());
    }
    // Comes last because CreatePreview checks and may disable radios, and draws with the display
    // bits read in the constructor.
    return CreatePreview() ? TRUE : FALSE;
}

// Adds the points of all measure steps to the preview as one sequence; a step without a point
// array is skipped.
void CGEOptimumPropertyDialog::AddDevicePoints(CGEOptionBase& preview, CGEMeasureBase* measure)
{
    if (!measure)
        return;
    for (int g = 0; g < measure->GetMeasureStep(); ++g)
        if (LQPoint3DArray* points = measure->GetDevicePointArray(g))
            for (INT_PTR i = 0; i < points->GetSize(); ++i)
                AddPoint(preview, points->GetAt(i));
}

// Gives -1 when there is no measure or it has no option data, which the derived dialogs take as a
// reason to show no preview.
int CGEOptimumPropertyDialog::StoredMethod() const
{
    CGEMeasureBase* measure = Measure(0);
    CGEOptionDataBase* option = measure ? measure->GetOptionData() : nullptr;
    return option ? option->GetCalcMethod() : -1;
}

// Expects m_optionFlags to hold the chosen method's bit already. Both options are set before the
// preview is fitted and arranged.
void CGEOptimumPropertyDialog::ShowPreview(CGEOptionBase& preview)
{
    CLQDataCell display(static_cast<int>(m_display));
    preview.SetOption(kDisplayOption, display);
    CLQDataCell method(static_cast<int>(m_optionFlags));
    preview.SetOption(kMethodOption, method);
    FitPreview();
    ArrangePreview();
}

void CGEOptimumPropertyDialog::EnableMethod(int index, BOOL enable)
{
    EnableControl(m_controls.firstRadio + static_cast<UINT>(index), enable);
}

// Chooses a method from code, keeping the radios, m_method, the flags and the drawn preview in
// step. An index out of range changes nothing. OnPrint uses it to step through the methods.
void CGEOptimumPropertyDialog::SelectMethod(int index)
{
    if (index < 0 || index >= m_methodCount)
        return;
    m_method = index;
    UpdateData(FALSE);
    m_optionFlags = MethodBit(index);
    CLQDataCell bit(static_cast<int>(m_optionFlags));
    SetOption(kMethodOption, bit);
}

void CGEOptimumPropertyDialog::OnMethodClicked(int index)
{
    // The clicked radio is the choice; showing it again clears the others of the group.
    m_method = index;
    UpdateData(FALSE);
    m_optionFlags = MethodBit(m_method);
    CLQDataCell bit(static_cast<int>(m_optionFlags));
    SetOption(kMethodOption, bit);
}

void CGEOptimumPropertyDialog::OnDisplayClicked()
{
    UpdateData(TRUE);
    // Packs the boxes into bits 0, 4 and 8. With form and minus checked and plus clear, the result
    // is 0x1 | 0x100 = 0x101.
    m_display = static_cast<unsigned long>(IsChecked(m_controls.form)) |
                static_cast<unsigned long>(IsChecked(m_controls.plus)) << 4 |
                static_cast<unsigned long>(IsChecked(m_controls.minus)) << 8;
    WriteRegistry([this](CLQRegistry& r) { r.SetValue(kDisplayValue, static_cast<DWORD>(m_display)); });
    CLQDataCell bits(static_cast<int>(m_display));
    SetOption(kDisplayOption, bits);
}

// Returns 1 once the picture is at the given path, otherwise 0. The picture is written under a
// temporary name and then renamed, so a failed write leaves an existing file at the target as it
// was. A missing canvas picture or an extension without a codec ends the call before anything is
// written.
int CGEOptimumPropertyDialog::SaveImage(const CString& path)
{
    CLQGraphicObjectManager* manager = m_displayWnd.GetActiveGraphicManager();
    CLQImage image;
    if (path.IsEmpty() || !manager || !manager->GetCanvasImage(image, LQSizeF(kImageSize, kImageSize)))
        return 0;
    CLQCodecLibrary* codecs = GetGECodecManager()->GetCodecLibrary();
    if (!codecs || !codecs->FindCodec(path))
        return 0;
    namespace fs = std::filesystem;
    const fs::path target(path.GetString());
    // The temporary name keeps the extension, which chooses the codec.
    const fs::path temporary = target.parent_path() / (".~" + target.filename().string());
    std::error_code error;
    if (!codecs->Save(CString(temporary.c_str()), LQF_GetQImageView(image).copy())) {
        fs::remove(temporary, error);
        return 0;
    }
    // The rename replaces an existing target without asking; the question was already put by the
    // file dialog in OnSave.
    fs::rename(temporary, target, error);
    if (error) {
        fs::remove(temporary, error);
        return 0;
    }
    return 1;
}

void CGEOptimumPropertyDialog::OnSave()
{
    CLQGraphicObjectManager* manager = m_displayWnd.GetActiveGraphicManager();
    // Only tests that a picture can be made before the user is asked for a name. SaveImage takes
    // its own copy later.
    CLQImage probe;
    if (!manager || !manager->GetCanvasImage(probe, LQSizeF(kImageSize, kImageSize)))
        return;
    CLQCodecLibrary* codecs = GetGECodecManager()->GetCodecLibrary();
    const CString filter = codecs->GetSaveFilter();
    CFileDialog dialog(FALSE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter.GetString(),
                       this);
    // The dialog structure stores just the pointer to this text, so the string has to outlive
    // DoModal.
    const CString title = codecs->GetSaveTitle();
    if (!title.IsEmpty())
        dialog.m_ofn.lpstrTitle = title.GetString();
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    if (SaveImage(path))
        return;
    CGEManageState state;
    CString text = GELoadString(IDS_SAVE_FAILED);
    text.Replace("%s", path.GetString());
    AfxMessageBox(text.GetString(), MB_ICONEXCLAMATION);
}

// Prints one picture per method. Each method is selected in turn so that the preview draws it, the
// canvas is captured, and the user's choice is then put back.
void CGEOptimumPropertyDialog::OnPrint()
{
    CGEGaugeEngine* engine = GetGEGaugeEngine();
    CString path;
    HMODULE library =
        CLQAppInfo::LoadLanguageLibrary(kPrintLibrary, engine ? engine->GetLanguage() : 9, path);
    CLQGraphicObjectManager* manager = m_displayWnd.GetActiveGraphicManager();
    if (!library || !manager) {
        if (library)
            dlclose(library);
        CGEManageState state;
        CString text = GELoadString(IDS_PRINT_LIBRARY_MISSING);
        text.Replace("%s", path.GetString());
        AfxMessageBox(text.GetString(), MB_ICONEXCLAMATION);
        return;
    }
    std::vector<LQPrintItem> items(static_cast<size_t>(m_methodCount));
    // Saved first because SelectMethod overwrites m_method on every pass of the loop.
    const int chosen = m_method;
    for (int i = 0; i < m_methodCount; ++i) {
        LQPrintItem& item = items[static_cast<size_t>(i)];
        item.name = GetMethodCaption(i);
        SelectMethod(i);
        manager->GetCanvasHBITMAP(item.image, LQSizeF(kImageSize, kImageSize));
    }
    SelectMethod(chosen);
    // The items and their bitmaps belong to this method and are released as soon as the call
    // returns. The cleanup below also runs when the library has no "Print" export.
    if (auto print = reinterpret_cast<PrintFunction>(dlsym(library, "Print")))
        print(items.data(), m_methodCount);
    for (LQPrintItem& item : items)
        if (item.image)
            ::DeleteObject(item.image);
    // The library is unloaded last, after its function has returned.
    dlclose(library);
}
