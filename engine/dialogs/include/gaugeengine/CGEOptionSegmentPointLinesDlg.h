#pragma once
// "Setup Construct Segment Point" on lines: one point at a position (0x1, percent of the line, 0 to 100)
// or a count of uniformly spaced points (0x10, 2 to 99), one preview per line. Kept as "SegmentPoint
// Option", "Segment Ratio" and "Uniform Ratio".

#include <gaugeengine/CGEOptionDisplayDialog.h>

#include <lquiex/CLQGroupRadioBox.h>
#include <lquiex/CLQMaskEdit.h>

class CGEOptionDataPtrArray;

class GAUGEENGINE_EXPORT CGEOptionSegmentPointLinesDlg : public CGEOptionDisplayDialog
{
public:
    static constexpr UINT kTemplate = 18940;
    enum : UINT
    {
        IDC_SEGMENT = 18944,
        IDC_UNIFORM = 18945,
        IDC_SLIDER = 18946,
        IDC_RATIO_LABEL = 18947,
        IDC_MIDPOINT = 18948,
        IDC_COUNT = 18950,
        IDC_COUNT_SPIN = 18951,
    };

    CGEOptionSegmentPointLinesDlg(CGEMeasurePtrArray* measures, CWnd* parent = nullptr);
    ~CGEOptionSegmentPointLinesDlg() override;

    int QueryCanConstruct() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // One record, or the uniform count of records, each with its ratio (0 to 1) and option | 0x100.
    void GetOptionDatas(CGEOptionDataPtrArray& records);

    // Outside 0 ... 100: clamped, and 0 (nothing else changes).
    int SetSegmentRatio(int percent);
    // 1 or less becomes 2 and 100 or more 99, and 0 (nothing else changes).
    int SetUniformCount(int count);
    int GetSegmentRatio() const { return m_ratio; }
    int GetUniformCount() const { return m_count; }
    unsigned long GetSegmentOption() const { return m_option; }
    CLQMaskEdit& GetCountEdit() { return m_countEdit; }
    void SelectMode(unsigned long option);

protected:
    int CreatePreview();
    void PassInt(unsigned long option, int value);

    unsigned long m_option = 0x1;
    int m_ratio = 50;
    int m_count = 2;
    CLQGroupRadioBox m_segmentGroup;
    CLQGroupRadioBox m_uniformGroup;
    CLQMaskEdit m_countEdit;
};
