#pragma once
// The measurement view of the program: one image (or the live camera image) in a display window with the
// window's annotations over it and, while it is the video window, the engine's input objects. The
// image-window container places it in its child frame and tells it its container.

#include <quendalimage/CGVLLinkList.h>

#include <lqdisplay/CLQDisplayWnd.h>
#include <lqdisplay/LQGraphicObjectStyles.h>

#include <lqdata/CLQGUID.h>
#include <lqdata/CLQImage.h>

#include <mfc/CString.h>

#include <win32/RichEditFormat.h>

class CGEInputObjectManager;
class CLQDIMBaseData;
class CLQGraphicObjectBase;
class CLQGraphicObjectBaseProperty;
class CLQImageCalibrationInfo;
class CLQStringArray;
class CGVLImageWndContainer;
class CLQGraphicObjectManager;

class CGVLImageWnd : public CLQDisplayWnd
{
    DECLARE_DYNCREATE(CGVLImageWnd)

public:
    // Object kinds the mouse works on.
    static constexpr int kKindAnnotation = 1;
    static constexpr int kKindReticle = 3;
    static constexpr int kKindCalibration = 4;

    CGVLImageWnd();
    ~CGVLImageWnd() override;
    using CLQDisplayWnd::Create;

    const CLQGUID& GetID() const { return m_ID; }
    void SetContainer(CGVLImageWndContainer* container) { m_pContainer = container; }
    CGVLImageWndContainer* GetContainer() const { return m_pContainer; }

    // The image file's path, "Live Image" for the video window, or a generated name.
    CString GetPathName() const { return m_strPathName; }
    void SetPathName(const CString& path);
    // The name part of the path; empty for an empty path.
    CString GetTitle() const;
    // The parent child frame's caption follows the title (the live window's while the container shows it).
    void UpdateTitle();

    // At least one image layer.
    BOOL HasImage() const { return GetLayerCount() > 0; }
    // A copy of the image becomes the window's only layer; the canvas takes its size and the image is
    // fitted into the window. FALSE for an empty image (the window unchanged).
    BOOL SetImage(const CLQImage& image);
    // Reads an image file into the window (SetImage) and takes its path; FALSE, the window unchanged,
    // when the file does not read.
    BOOL Open(const CString& path);
    // Writes the first layer to the path of the window; the window is no longer modified. FALSE without
    // an image or a path, or when the file cannot be written.
    virtual BOOL Save();

    void SetModified(int modified) override;
    // The image or the annotations changed.
    int IsModified() override;

    // The video window shows the camera; one at most in the program.
    void SetVideoWindow(BOOL video);
    static CGVLImageWnd* GetVideoWnd();

    // The engine's input-object manager is attached to this window (shown and given the mouse), so
    // probes are placed on its image; detaching empties it.
    void AttachInputManager();
    void DetachInputManager();
    CGEInputObjectManager* GetInputManager() const { return m_pInputManager; }
    CLQGraphicObjectManager* GetAnnotationManager() const { return m_pAnnotationManager; }

    int GetKind() const { return m_nKind; }
    void SetKind(int kind) { m_nKind = kind; }
    int GetMode() const { return m_nMode; }
    void SetMode(int mode) { m_nMode = mode; }
    // The reticle or the calibration workflow has the mouse: most frame commands are off then.
    BOOL IsReticleOrCalibrationKind() const { return m_nKind == kKindReticle || m_nKind == kKindCalibration; }

    // Measure annotations, linked live copies and the selection's annotation style
    // (CGVLImageWndAnnotations.cpp).
    // Copies the engine's finished measures (all or the selected ones) with their dimensions onto the
    // image, in image pixels. With "ObjectSyncLive" on (the default) measures already linked here are
    // skipped and, in the video window, every copy is linked to its measure. Nothing without an image
    // or a calibration context (message 546 without an active calibration).
    void AddMeasureAnnotations(BOOL selectedOnly);
    // Answer to the annotation manager's objects-moved notification (wParam: the moved objects): in the
    // video window with "ObjectSyncLive" on, a dragged copy re-measures its measure and a dragged
    // dimension moves the measure's dimension. Returns 0.
    LRESULT OnObjectsMoved(WPARAM movedObjects, LPARAM);
    // Run after the base left-button handling: copies of derived elements do not stay selected.
    void ApplyLabelSelectionRule();
    // Deletes the link records of the window's linked copies (the destructor calls it).
    void DeleteLabelLinks();
    const CGVLLinkList& GetLabelLinks() const { return m_labelLinks; }
    // The text lines of a dimension of the measure: symbol and value of each listed result shown in the
    // diagram; no lines for a style the measure's kind does not list.
    static void GetDIMInfoTexts(CLQStringArray& lines, const CLQDIMBaseData& dimension,
                                CLQGraphicObjectBase* measure);
    // The dimension style that shows the result for the measure's kind; 0 when none does.
    static int GetDIMStyleOfResult(const CLQGUID& result, CLQGraphicObjectBase* measure);
    // "ObjectSyncLive" below the product's registry root; 1 when missing.
    static int GetObjectSyncLive();

    // Style of the selected annotations. Setters: TRUE when an object changed. Getters: a default first
    // (0; colours -1; arrow flat at both ends), then the latest selected qualifying object's value and
    // TRUE; FALSE when none qualifies. Colours are Windows colours (no alpha).
    BOOL SetSelectionFont(const CHARFORMAT2A& format);
    BOOL GetSelectionFont(CHARFORMAT2A& format);
    BOOL SetSelectionFontSize(const CHARFORMAT2A& format);
    BOOL GetSelectionFontSize(CHARFORMAT2A& format);
    BOOL SetSelectionFontBold(BOOL bold);
    BOOL GetSelectionFontBold(BOOL* bold);
    BOOL SetSelectionFontItalic(BOOL italic);
    BOOL GetSelectionFontItalic(BOOL* italic);
    BOOL SetSelectionFontUnderline(BOOL underline);
    BOOL GetSelectionFontUnderline(BOOL* underline);
    BOOL SetSelectionTextAlign(LQAlignStyle align);
    BOOL GetSelectionTextAlign(LQAlignStyle* align);
    BOOL SetSelectionFontColor(COLORREF color);
    BOOL GetSelectionFontColor(COLORREF* color);
    BOOL SetSelectionFontXOR(BOOL xorFont);
    BOOL SetSelectionLineColor(COLORREF color);
    BOOL GetSelectionLineColor(COLORREF* color);
    BOOL SetSelectionNoLine(BOOL noLine);
    BOOL GetSelectionNoLine(BOOL* noLine);
    BOOL SetSelectionFillColor(COLORREF color);
    BOOL GetSelectionFillColor(COLORREF* color);
    BOOL SetSelectionNoFill(BOOL noFill);
    BOOL GetSelectionNoFill(BOOL* noFill);
    BOOL SetSelectionLineWeight(float weight);
    BOOL GetSelectionLineWeight(float* weight);
    BOOL SetSelectionDashStyle(LQDashStyle style);
    BOOL GetSelectionDashStyle(LQDashStyle* style);
    BOOL SetSelectionArrowStyle(LQArrowStyle style);
    BOOL GetSelectionArrowStyle(LQArrowStyle* style);

    // Images, files and rendering (CGVLImageWndFiles.cpp).

protected:
    int OnCreate(CREATESTRUCT* createStruct) override;
    void OnDestroy() override;
    void OnSetFocus(CWnd* oldWnd) override;

private:
    CLQGUID m_ID;
    CGVLImageWndContainer* m_pContainer = nullptr;
    CString m_strPathName;
    int m_nMode = 3;
    int m_nKind = kKindAnnotation;
    CLQGraphicObjectManager* m_pAnnotationManager = nullptr;
    CGEInputObjectManager* m_pInputManager = nullptr;

    // Annotation state (CGVLImageWndAnnotations.cpp).
    // Which style properties a selection-style operation works on.
    enum class StyleTarget
    {
        Text,
        Fill,
        Line,
        PlainLine,
        Any
    };
    static bool IsStyleTarget(CLQGraphicObjectBaseProperty* property, StyleTarget target);
    // Applies `change` to every selected object's qualifying property, first to last.
    template <class Property, class Change> BOOL ChangeSelectionStyle(StyleTarget target, Change change);
    // The latest selected object's qualifying property, or null.
    template <class Property> Property* LatestSelectionStyle(StyleTarget target);
    // Stores the fallback, then the value `read` gives of the latest qualifying property.
    template <class Property, class Value, class Reader>
    BOOL ReadSelectionStyle(StyleTarget target, Value* value, Value fallback, Reader read);
    // The calibration the copies are converted with; FALSE when there is none to be had.
    BOOL MakeAnnotationContext(CLQImageCalibrationInfo& context);
    // Drops the records whose copy or measure no longer exists.
    void PruneLabelLinks();

    CGVLLinkList m_labelLinks;

    // Image and file state (CGVLImageWndFiles.cpp).
};
