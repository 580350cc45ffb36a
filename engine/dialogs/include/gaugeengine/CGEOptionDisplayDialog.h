#pragma once
// Base of the construction-option dialogs with a live preview: the selected measures (not owned) in the
// active coordinate system, fed to previews of the option-object manager the dialog owns, fitted so that
// the short side of all previews is 100 units long with y growing downwards and the bound starting at
// (0, 0). The choice is the option flags, one bit per variant on nibble boundaries. The dialog's
// registry key (below the product's root) is read by the derived constructor and written by the derived
// destructor, also after Cancel; the window placement is kept under the same name. OK is enabled while
// a preview calculated and the flags are nonzero.

#include <gaugeengine/gaugeengine_export.h>

#include <lquiex/CLQDisplayDialog.h>

#include <lqbase/CLQRegistry.h>
#include <lqdata/LQPoint3D.h>

#include <functional>
#include <initializer_list>
#include <vector>

class CGEMeasureBase;
class CGEMeasurePtrArray;
class CGEOptionBase;
class CGEOptionDataPtrArray;
class CGEOptionObjectManager;
class CLQDataCell;
class CLQGeometryDatum;
struct GUID;

class GAUGEENGINE_EXPORT CGEOptionDisplayDialog : public CLQDisplayDialog
{
public:
    CGEOptionDisplayDialog(UINT templateId, CGEMeasurePtrArray* measures, CWnd* parent);
    ~CGEOptionDisplayDialog() override;

    // Nonzero when the selected measures suit the dialog; the base answers 0.
    virtual int QueryCanConstruct();
    // Passes the value to every preview, then arranges the view again.
    virtual void SetOption(unsigned long option, CLQDataCell& value);

    unsigned long GetOptionFlags() const { return m_optionFlags; }
    CGEOptionObjectManager* GetPreviewManager() const { return m_previewManager; }
    CGEMeasurePtrArray* GetMeasures() const { return m_measures; }
    const CString& GetDialogKey() const { return m_dialogKey; }
    const CString& GetRegistryPath() const { return m_registryPath; }
    // The OK rule: a preview calculated and the flags are nonzero.
    int IsConstructable();

    // Scales every preview by 100 over the short side of their bound (the long side when the short one
    // is 0, 1 for a single point), y turned; radii scale alike.
    void FitPreview();
    // Moves the previews' bound to (0, 0), sizes the canvas to it (rounded up) and fits the window.
    void ArrangePreview();
    void UpdateCanvasSize();

    int OnCreate(CREATESTRUCT* createStruct) override;
    // Runs with the engine's resources (its templates and texts in the current language).
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    // Ids of the controls the family's templates share.
    struct Layout
    {
        UINT text = 0;        // the explanatory text
        UINT group = 0;       // "Construct Option"
        UINT placeholder = 0; // where the display window goes
    };

protected:
    // Sets the key and builds the registry path; the placement is kept under the key.
    void SetDialogKey(const CString& key);
    void SetLayout(const Layout& layout);
    // Opens the key without creating it (0 when it does not exist).
    int OpenRegistry(CLQRegistry& registry) const;
    // Creates the key and hands it to write.
    void WriteRegistry(const std::function<void(CLQRegistry&)>& write) const;
    // A stored DWORD, masked; missing keeps value.
    static void ReadFlags(CLQRegistry& registry, const char* name, unsigned long& value,
                          unsigned long mask = 0xFFFFFFFFul);

    // Anchors of the shared controls and of the option controls given; restores the placement.
    void SetResizeAnchors(std::initializer_list<UINT> optionControls);
    void RestorePlacement();

    // The preview of the kind, or null.
    CGEOptionBase* CreatePreviewObject(const GUID& kind);
    // A stage point in the active coordinate system, as a preview point.
    static LQPoint3D ToActiveSystem(const LQPoint3D& point);
    static const CLQGeometryDatum& ActiveDatum();
    // Every result point of the measure, transformed, to the preview.
    static void AddResultPoints(CGEOptionBase& preview, CGEMeasureBase* measure);
    static void AddPoint(CGEOptionBase& preview, const LQPoint3D& stagePoint);
    // With more than `moreThan` measures the result point of each, else the construct polygon points of
    // the first (a polyline or polygon).
    void AddPointsOrPolygon(CGEOptionBase& preview, int moreThan) const;
    CGEMeasureBase* Measure(int index) const;
    int MeasureCount() const;
    // The flags to every preview as option 0.
    void ApplyFlags(unsigned long flags);
    // Passes the value to every preview; refit: fit and arrange anew, else only repaint.
    void PassToPreviews(unsigned long option, CLQDataCell& value, bool refit);
    // Calculates, hands over the flags as option 0, fits and arranges: 1, or 0 when it does not calculate.
    int FinishPreview(CGEOptionBase* preview);
    // The key, the layout of the family (template + 1 to + 3) and the flags kept as `value`, masked to
    // the shown bits; the default when there is none.
    void InitFlagsKey(UINT templateId, const CString& key, const char* value, unsigned long defaultFlags,
                      unsigned long shown);
    void WriteFlags(const char* value) const;
    // 360 minus the arc's start angle in the active system, as the arc previews take it; result: the
    // result start angle, else the construct's.
    static double ArcStartInfo(CGEMeasureBase* arc, bool result);
    static void SetFloatInfo(CGEOptionBase& preview, unsigned long id, double value);
    // At least one measure, each a circle or an arc.
    int AllCirclesOrArcs() const;
    // The window takes the placeholder's place, which hides.
    void MoveOnto(CWnd& window, UINT placeholder);
    // The family's steps of OnInitDialog before the preview: anchors, placement, boxes from the flags.
    void InitOptionControls(std::initializer_list<UINT> optionControls);
    // One new base record per set bit of the flags, in the order given.
    void AppendBaseRecords(CGEOptionDataPtrArray& records, std::initializer_list<unsigned long> order) const;

    // Check boxes bound to bits: a click recomputes the flags as the sum of the ticked bits.
    struct CheckBit
    {
        UINT id;
        unsigned long bit;
    };
    void BindCheckBoxes(std::vector<CheckBit> table);
    void SetChecksFromFlags();
    unsigned long FlagsFromChecks() const;
    // Called by a check-box click: the dialog's own rule for the flags.
    virtual void OnCheckChanged();
    int IsChecked(UINT id) const;
    void SetChecked(UINT id, int checked);
    void EnableControl(UINT id, BOOL enable);

    CGEMeasurePtrArray* m_measures = nullptr;
    CGEOptionObjectManager* m_previewManager = nullptr;
    unsigned long m_optionFlags = 0x11111111ul;
    CString m_dialogKey;
    CString m_registryPath;
    Layout m_layout;
    std::vector<CheckBit> m_checks;

private:
    void PlaceDisplay();
};
