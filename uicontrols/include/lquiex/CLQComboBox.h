#pragma once
// A drop-down combo box whose items each have a text colour of their own. Items are added with their
// colour; the plain AddString and InsertString add nothing.

#include <lquiex/lquiex_export.h>

#include <lqdata/CLQCOLORREFArray.h>

#include <mfcwnd/CComboBox.h>

class LQUIEX_EXPORT CLQComboBox : public CComboBox
{
    DECLARE_DYNAMIC(CLQComboBox)

public:
    CLQComboBox();
    ~CLQComboBox() override;

    // The new index, or CB_ERR / CB_ERRSPACE (the colour list unchanged).
    int AddString(LPCSTR text, COLORREF colour);
    // index -1 appends the colour as well.
    int InsertString(int index, LPCSTR text, COLORREF colour);
    // Without a colour: CB_ERR, nothing added.
    int AddString(LPCSTR text);
    int InsertString(int index, LPCSTR text);
    int DeleteString(UINT index);
    void ResetContent();
    // CLR_INVALID for an index outside the list.
    COLORREF GetItemColor(int index) const;

    void DrawItem(LPDRAWITEMSTRUCT drawItem) override;
    void MeasureItem(LPMEASUREITEMSTRUCT measureItem) override;

protected:
    void PreSubclassWindow() override;
    int OnCreate(CREATESTRUCT* createStruct) override;

private:
    CLQCOLORREFArray m_colors;
};
