#pragma once
// The kit's record items: one cell of a record, shown in the column whose item index addresses it.
// The base item draws its caption; text, number, date and preview items hold a typed value.

#include <lqui/LQUiReportDefs.h>
#include <lqui/lquilayer_export.h>

#include <mfc/COleDateTime.h>
#include <mfc/CObject.h>
#include <mfc/CString.h>

#include <memory>
#include <vector>

class LQUiReportRecord;

// What editing an item offers: the text edit and the in-place buttons, by id (LQUI_REPORT_COMBOBUTTON...).
struct LQUILAYER_EXPORT LQUiReportRecordItemEditOptions
{
    BOOL m_bAllowEdit = TRUE;
    std::vector<UINT> m_buttons;

    void AddComboButton() { m_buttons.push_back(LQUI_REPORT_COMBOBUTTON); }
    void AddExpandButton() { m_buttons.push_back(LQUI_REPORT_EXPANDBUTTON); }
};

class LQUILAYER_EXPORT LQUiReportRecordItem : public CObject
{
    DECLARE_DYNAMIC(LQUiReportRecordItem)

public:
    LQUiReportRecordItem() = default;
    ~LQUiReportRecordItem() override;

    // The text shown in the column: the caption when one was set.
    virtual CString GetCaption(LQUiReportColumn* column);
    // Draws the cell; the width of the caption drawn.
    virtual int Draw(LQUI_REPORTRECORDITEM_DRAWARGS* args);
    // Draws the check box at the cell's left and moves rcItem's left edge past it.
    virtual void DrawCheckBox(LQUI_REPORTRECORDITEM_DRAWARGS* args, CRect& rcItem);
    // A click on the cell: toggles the check box when it hits it.
    virtual void OnClick(LQUI_REPORTRECORDITEM_CLICKARGS* args);
    // A double click: begins editing.
    virtual void OnDblClick(LQUI_REPORTRECORDITEM_CLICKARGS* args);
    // Opens the control's in-place edit over the item.
    virtual void OnBeginEdit(LQUI_REPORTRECORDITEM_ARGS* args);
    // The edit ended with this text.
    virtual void OnEditChanged(LQUI_REPORTRECORDITEM_ARGS* args, const char* text);
    virtual void OnInplaceButtonDown(LQUiReportInplaceButton* button);
    // <0, 0 or >0 as this item sorts before, with or after the other (the captions' byte order).
    virtual int Compare(LQUiReportColumn* column, LQUiReportRecordItem* other);
    // The part of the cell the caption takes: right of the check box and the icon.
    virtual void GetCaptionRect(LQUI_REPORTRECORDITEM_ARGS* args, CRect& rcItem);

    void SetCaption(const CString& caption) { m_strCaption = caption; }
    const CString& GetCaptionText() const { return m_strCaption; }
    void SetFormatString(const CString& format) { m_strFormat = format; }
    const CString& GetFormatString() const { return m_strFormat; }
    int GetIconIndex() const { return m_nIconIndex; }
    void SetIconIndex(int icon) { m_nIconIndex = icon; }
    BOOL HasCheckbox() const { return m_bHasCheckbox; }
    void HasCheckbox(BOOL has) { m_bHasCheckbox = has ? TRUE : FALSE; }
    BOOL IsChecked() const { return m_bChecked; }
    void SetChecked(BOOL checked) { m_bChecked = checked ? TRUE : FALSE; }
    BOOL IsEditable() const { return m_bEditable; }
    void SetEditable(BOOL editable) { m_bEditable = editable ? TRUE : FALSE; }
    // The cell's own background; LQUI_REPORT_COLOR_NONE leaves the row's.
    void SetBackgroundColor(COLORREF color) { m_clrBackground = color; }
    COLORREF GetBackgroundColor() const { return m_clrBackground; }
    DWORD_PTR GetItemData() const { return m_dwData; }
    void SetItemData(DWORD_PTR data) { m_dwData = data; }
    // The item's own options, made on first use.
    LQUiReportRecordItemEditOptions* GetEditOptions(LQUiReportColumn* column);
    LQUiReportRecord* GetRecord() const { return m_pRecord; }

protected:
    friend class LQUiReportRecord;
    // The check glyph's area: 14 pixels from the cell's left edge.
    virtual CRect GetCheckRect(const CRect& rcItem) const;

    LQUiReportRecord* m_pRecord = nullptr;
    CString m_strCaption;
    CString m_strFormat;
    std::unique_ptr<LQUiReportRecordItemEditOptions> m_pEditOptions;
    DWORD_PTR m_dwData = 0;
    int m_nIconIndex = -1;
    BOOL m_bHasCheckbox = FALSE;
    BOOL m_bChecked = FALSE;
    BOOL m_bEditable = TRUE;
    COLORREF m_clrBackground = LQUI_REPORT_COLOR_NONE;
};

class LQUILAYER_EXPORT LQUiReportRecordItemText : public LQUiReportRecordItem
{
    DECLARE_DYNAMIC(LQUiReportRecordItemText)

public:
    explicit LQUiReportRecordItemText(const CString& value = CString()) : m_strValue(value) {}

    CString GetCaption(LQUiReportColumn* column) override;
    void OnEditChanged(LQUI_REPORTRECORDITEM_ARGS* args, const char* text) override;
    int Compare(LQUiReportColumn* column, LQUiReportRecordItem* other) override;

    void SetValue(const CString& value) { m_strValue = value; }
    const CString& GetValue() const { return m_strValue; }

protected:
    CString m_strValue;
};

class LQUILAYER_EXPORT LQUiReportRecordItemNumber : public LQUiReportRecordItem
{
    DECLARE_DYNAMIC(LQUiReportRecordItemNumber)

public:
    // The value is shown through the format ("%g" unless given).
    explicit LQUiReportRecordItemNumber(double value = 0.0, const CString& format = CString("%g"));

    CString GetCaption(LQUiReportColumn* column) override;
    void OnEditChanged(LQUI_REPORTRECORDITEM_ARGS* args, const char* text) override;
    // By value; items of other kinds by caption.
    int Compare(LQUiReportColumn* column, LQUiReportRecordItem* other) override;

    void SetValue(double value) { m_dValue = value; }
    double GetValue() const { return m_dValue; }

protected:
    double m_dValue = 0.0;
};

class LQUILAYER_EXPORT LQUiReportRecordItemDateTime : public LQUiReportRecordItem
{
    DECLARE_DYNAMIC(LQUiReportRecordItemDateTime)

public:
    // Offers a drop-down button while edited; the caption is the date through the format.
    explicit LQUiReportRecordItemDateTime(const COleDateTime& value = COleDateTime());

    CString GetCaption(LQUiReportColumn* column) override;
    int Compare(LQUiReportColumn* column, LQUiReportRecordItem* other) override;

    void SetValue(const COleDateTime& value) { m_odtValue = value; }
    const COleDateTime& GetValue() const { return m_odtValue; }

protected:
    COleDateTime m_odtValue;
};

class LQUILAYER_EXPORT LQUiReportRecordItemPreview : public LQUiReportRecordItem
{
    DECLARE_DYNAMIC(LQUiReportRecordItemPreview)

public:
    explicit LQUiReportRecordItemPreview(const CString& text = CString()) : m_strPreviewText(text) {}

    CString GetCaption(LQUiReportColumn*) override { return m_strPreviewText; }
    void SetPreviewText(const CString& text) { m_strPreviewText = text; }

protected:
    CString m_strPreviewText;
};
