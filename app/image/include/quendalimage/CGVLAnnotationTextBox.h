#pragma once
// A text annotation whose text is typed in the modal text dialog instead of the in-place edit, and that
// dialog: a multi-line edit shown in the text box's own font and colour.

#include <lquiex/CLQResizeDialog.h>

#include <lqdisplay/CLQGraphicObjectTextBox.h>

#include <gdi/GdiObjects.h>
#include <gdi/GdiplusColor.h>

#include <win32/RichEditFormat.h>

class CLQGraphicObjectManager;

class CGVLAnnotationTextBox : public CLQGraphicObjectTextBox
{
public:
    explicit CGVLAnnotationTextBox(CLQGraphicObjectManager* manager);
    ~CGVLAnnotationTextBox() override;

    // Runs the text dialog without a parent; 1 when OK took the typed text over, else 0 (text unchanged).
    int ShowInputTextControl() override;
};

class CGVLAnnotationTextBoxDlg : public CLQResizeDialog
{
public:
    static constexpr UINT IDD = 930;
    static constexpr UINT kTextEdit = 931;
    static constexpr const char* kPositionName = "AnnotationTextBox Dialog";
    static constexpr UINT kIconId = 304;

    explicit CGVLAnnotationTextBoxDlg(CGVLAnnotationTextBox* textBox, CWnd* parent = nullptr);

    // The edit's default format for a style's font: size in twips = |height| x 1440 / dpi, bold from a
    // weight of 700, the colour without its alpha.
    static CHARFORMAT2A MakeCharFormat(const LOGFONTA& font, Gdiplus::Color color, int dpi);
    const CHARFORMAT2A& GetCharFormat() const { return m_format; }

    CString m_strText;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    CGVLAnnotationTextBox* m_pTextBox;
    CHARFORMAT2A m_format{};
};
