#include <lquiex/CLQControlFontComboBox.h>

#include <lquiex/CLQControlFontComboBoxList.h>

#include <mfcwnd/AfxModuleState.h>

IMPLEMENT_DYNCREATE(CLQControlFontComboBox, LQUiControlFontComboBox)

CLQControlFontComboBox::CLQControlFontComboBox() : LQUiControlFontComboBox(1) { Init(AfxGetMainWnd()); }

CLQControlFontComboBox::CLQControlFontComboBox(CWnd* parent) : LQUiControlFontComboBox(1) { Init(parent); }

void CLQControlFontComboBox::Init(CWnd* parent)
{
    auto list = std::make_unique<CLQControlFontComboBoxList>();
    CLQControlFontComboBoxList* made = list.get();
    SetCommandBarList(std::move(list));
    if (made->CreateListBox(parent))
        made->EnumFontFamiliesEx(1);
}

LQUiControl* CLQControlFontComboBox::Clone(BOOL recursive) const { return LQUiControl::Clone(recursive); }
