#pragma once
// A box with a text laid out inside it in the style of its text box property; the text turns with the
// frame. Derived classes let the user enter the text in ShowInputTextControl.

#include <lqdisplay/CLQGraphicObjectBox.h>

#include <mfc/CString.h>

#include <lqdata/LQSizeF.h>

class LQDISPLAY_EXPORT CLQGraphicObjectTextBox : public CLQGraphicObjectBox
{
public:
    CLQGraphicObjectTextBox();
    CLQGraphicObjectTextBox(CLQGraphicObjectTextBox& other);
    explicit CLQGraphicObjectTextBox(CLQGraphicObjectManager* manager);

    // Stores the text and repaints the manager's canvas.
    void SetText(CString& text);
    CString& GetText() { return m_text; }
    // Size of the text laid out in the style's font; (0, 0) without a text property.
    LQSizeF GetTextBound();

protected:
    int Initialize() override;

public:
    // The box's two corners; a finished creation asks for the text unless it comes from the clipboard.
    void AddPoint(const LQPointF& point) override;
    void PrepareDrawPath() override;
    // The frame, then the text when there is one.
    void Draw(Gdiplus::Graphics& g, float scale) override;
    // The base keys and the child "Text Box" with "String"; 0 without that child.
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    CLQGraphicObjectBase* GetClone() override;
    int OnSetCursor(const LQPointF& point) override;
    int OnLButtonDblClk(UINT flags, LQPointF point) override;

    // Lets the user enter or edit the text; nonzero when it was accepted. None here: 0.
    virtual int ShowInputTextControl() { return 0; }

protected:
    CString m_text;
};
