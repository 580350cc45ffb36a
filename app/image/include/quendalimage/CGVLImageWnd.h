#pragma once
// The measurement view of the program: one image (or the live camera image) in a display window with the
// window's annotations over it and, while it is the video window, the engine's input objects. The
// image-window container places it in its child frame and tells it its container.

#include <lqdisplay/CLQDisplayWnd.h>

#include <lqdata/CLQGUID.h>
#include <lqdata/CLQImage.h>

#include <mfc/CString.h>

class CGEInputObjectManager;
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
    // Answer to the annotation manager's objects-moved notification: re-measures linked live copies.
    LRESULT OnObjectsMoved(WPARAM movedObjects, LPARAM);
    // Run after the base left-button handling: copies of derived elements do not stay selected.
    void ApplyLabelSelectionRule();
    // Deletes the link records of the window's linked copies (the destructor calls it).
    void DeleteLabelLinks();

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

    // Image and file state (CGVLImageWndFiles.cpp).
};
