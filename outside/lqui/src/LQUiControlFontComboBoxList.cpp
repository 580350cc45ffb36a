#include <lqui/LQUiControlFontComboBoxList.h>

#include <gdi/Text.h>

#include <QFontDatabase>

#include <algorithm>

IMPLEMENT_DYNCREATE(LQUiControlFontComboBoxList, CListBox)

LQUiControlFontComboBoxList::LQUiControlFontComboBoxList() = default;
LQUiControlFontComboBoxList::~LQUiControlFontComboBoxList() = default;

LQUiControlFontComboBoxList* LQUiControlFontComboBoxList::Clone() const
{
    return dynamic_cast<LQUiControlFontComboBoxList*>(GetRuntimeClass()->CreateObject());
}

BOOL LQUiControlFontComboBoxList::CreateListBox(CWnd* parent)
{
    return Create(WS_CHILD | WS_BORDER | WS_VSCROLL | LBS_HASSTRINGS | LBS_NOTIFY, RECT{0, 0, 0, 0}, parent,
                  0);
}

void LQUiControlFontComboBoxList::MakePopup(CWnd* owner)
{
    SetParent(nullptr);
    ModifyStyle(WS_CHILD, WS_POPUP);
    m_pOwner = owner;
    // A top-level widget with a parent is a window that parent owns.
    setParent(owner, Qt::Popup);
}

int LQUiControlFontComboBoxList::EnumFontFamiliesEx(BYTE)
{
    if (!GetSafeHwnd())
        return 0;
    QStringList families = QFontDatabase::families();
    // Vertical faces ("@name") are no choice for horizontal text.
    families.erase(std::remove_if(families.begin(), families.end(),
                                  [](const QString& f) { return f.isEmpty() || f.startsWith('@'); }),
                   families.end());
    families.sort(Qt::CaseInsensitive);
    families.removeDuplicates();
    ResetContent();
    for (const QString& family : families)
        AddString(family.toUtf8().constData());
    return static_cast<int>(families.size());
}

void LQUiControlFontComboBoxList::DrawItem(LPDRAWITEMSTRUCT drawItem) { CListBox::DrawItem(drawItem); }
