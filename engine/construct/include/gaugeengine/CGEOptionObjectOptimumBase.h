#pragma once
// What the optimum-fit previews share: the fitting methods compared (method k is option bit 1 << 4k),
// whether each fit succeeded, its three printed values, the display bits that choose which of them print
// (0x1 the form value, 0x10 "Profile +", 0x100 "Profile -"), and the drawing of the first chosen
// method: band with the guide pen, input with the third input pen, fitted figure with the result pen and
// its contact points filled with the selected brush, then the printed values in a corner of the view.

#include <gaugeengine/CGEOptionObjectShape.h>

#include <mfc/CString.h>

#include <vector>

class GAUGEENGINE_EXPORT CGEOptionObjectOptimumBase : public CGEOptionObjectShape
{
public:
    // A kind with bit 0x1000 sets the method bits, one with a bit of 0x111 the display bits; others are
    // ignored.
    void SetOption(unsigned long kind, CLQDataCell& value) override;
    void SetDisplayOption(unsigned long display) { m_display = display; }
    unsigned long GetDisplayOption() const { return m_display; }
    void PrepareDrawPath() override;
    void Draw(Gdiplus::Graphics& graphics, float scale) override;

    // 1 when the method's fit succeeded; 0 for an index outside.
    int HasFit(int method) const;
    // The method's three texts; empty for a failed method or an index outside.
    std::vector<CString> GetTexts(int method) const;
    // The chosen method's lines as printed, bottom up; none without a method or display bit.
    std::vector<CString> GetPrintedLines() const;
    // The first method whose bit is set, -1 for none.
    int GetChosenMethod() const;
    // The text-box alignment of the printed values.
    virtual int GetTextAlign() const = 0;

protected:
    CGEOptionObjectOptimumBase(CLQGraphicObjectManager* manager, const CLQGUID& kind, int methods);
    CGEOptionObjectOptimumBase(CGEOptionObjectOptimumBase& other);

    // No fit, no texts; the first method chosen, nothing printed.
    int Initialize() override;
    void ResetFits();
    void SetFit(int method, std::vector<CString> texts);
    // A stored preview holds its figures but not which fits succeeded.
    void SetFound(int method, int found);
    void PrepareTextPath() override;
    void DrawGuide(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property) override;
    void DrawInput(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property) override;
    void DrawResult(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property) override;
    void AssignFields(CGEOptionObjectShape& other) override;
    int MethodCount() const { return static_cast<int>(m_found.size()); }

    unsigned long m_methods = 0x1;

private:
    unsigned long m_display = 0;
    std::vector<int> m_found;
    std::vector<std::vector<CString>> m_texts;
};
