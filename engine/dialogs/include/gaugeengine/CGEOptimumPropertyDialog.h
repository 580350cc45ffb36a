#pragma once
// Base of the fitting-method dialogs: every candidate fit of the first measure's device points drawn in
// the preview, one radio per method (the index is what the measure stores as its method), the display
// bits (0x1 the form value, 0x10 "Profile +", 0x100 "Profile -") kept as "Display Option V.2" under
// "OptimumProperty\Optimum Dialog", Save of the preview as an image file and Print of one preview per
// method through the program's print library.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEOptionDisplayDialog.h>

#include <mfc/CString.h>

#include <vector>

class GAUGEENGINE_EXPORT CGEOptimumPropertyDialog : public CGEOptionDisplayDialog
{
public:
    // The controls of one dialog's template.
    struct Controls
    {
        UINT group;        // "Optimum Option"
        UINT preview;      // the preview's place
        UINT typeGroup;    // "Line Type" / "Circle Type"
        UINT firstRadio;   // the method radios follow in order
        UINT displayGroup; // "Display"
        UINT form;         // "Straightness" / "Circularity"
        UINT plus;         // "Profile +"
        UINT minus;        // "Profile -"
        UINT save;
        UINT print;
    };
    static constexpr const char* kDialogKey = "OptimumProperty\\Optimum Dialog";
    static constexpr const char* kDisplayValue = "Display Option V.2";
    static constexpr UINT kDisplayOption = 0x111;
    static constexpr UINT kMethodOption = 0x1000;
    // The canvas size of a saved or printed preview.
    static constexpr int kImageSize = 800;
    static constexpr UINT IDS_PRINT_LIBRARY_MISSING = 18877;
    static constexpr UINT IDS_SAVE_FAILED = 18878;

    CGEOptimumPropertyDialog(UINT templateId, const Controls& controls, int methodCount,
                             CGEMeasurePtrArray* measures, CWnd* parent);
    ~CGEOptimumPropertyDialog() override;

    // The method index chosen (0-based radio index).
    int GetCalculateMethod() const { return m_method; }
    // Selects the method: the radios show it and the previews draw it.
    virtual void SelectMethod(int index);

    int QueryCanConstruct() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

    unsigned long GetDisplayBits() const { return m_display; }
    int GetMethodCount() const { return m_methodCount; }
    const CString& GetMethodCaption(int index) const;
    static unsigned long MethodBit(int index) { return 1ul << (4 * index); }

    // Writes the preview at 800 x 800 to the path through a temporary file beside it, so an old file
    // survives a failed write; 0 when nothing could be written.
    int SaveImage(const CString& path);
    // Save and Print as their buttons run them.
    void OnSave();
    void OnPrint();

protected:
    // Makes the preview of the first measure; 0 when there is none or it does not calculate.
    virtual int CreatePreview() = 0;
    // Every device point of the measure (all groups), in the active system, to the preview.
    static void AddDevicePoints(CGEOptionBase& preview, CGEMeasureBase* measure);
    // The stored method of the first measure; -1 without one or without option data.
    int StoredMethod() const;
    // The display bits and the method bit to the preview, fitted and arranged.
    void ShowPreview(CGEOptionBase& preview);
    void EnableMethod(int index, BOOL enable);
    void OnMethodClicked(int index);
    void OnDisplayClicked();

    Controls m_controls;
    int m_methodCount = 0;
    int m_method = 0;
    unsigned long m_display = 0;
    std::vector<CString> m_captions;
};
