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
    // What RenderToBitmap draws: the canvas as shown, the annotations.
    static constexpr UINT kRenderImage = 1;
    static constexpr UINT kRenderAnnotations = 2;
    // A copy of the image becomes a new layer (with replaceLayers the only one); the canvas takes the
    // image's size, the image is fitted into the window and the window is modified. A window without a
    // title takes the program's name for a new image. FALSE for an empty image, the window unchanged.
    BOOL SetImage(const CLQImage& image, BOOL replaceLayers = TRUE);
    // No layer, no path, no annotation, an empty canvas; not modified.
    void ClearImage();
    // The path names its folder; a bare name is an image that was never saved.
    BOOL HasFilePath() const;
    // A new 32-bit DIB section (top-down rows) of the first layer's size holding the canvas
    // (kRenderImage; black without it) and the annotations drawn at scale 1.0 (kRenderAnnotations); the
    // caller deletes it. Null without a layer or when no bitmap can be made.
    void RenderToBitmap(HBITMAP* bitmap, UINT flags);
    // That rendering as an image of colour model 155; every manager loses its selection first, so no
    // selection mark is drawn. The image is unchanged when there is nothing to render.
    void GetRenderedImage(CLQImage& image, BOOL withAnnotations);
    // The rendering replaces the first layer's image (which keeps its calibration) and, withAnnotations,
    // the annotations are deleted. Nothing without a layer.
    void BurnInAnnotations(BOOL withAnnotations);
    // Saves the image with its annotations burnt in: the own format (codec LQCODEC_QVI) keeps every layer
    // and the calibration, another format the first layer. The burnt-in copy is saved first; only once the
    // file is whole does it replace the first layer and the annotations go. A failed save changes nothing
    // (the window stays modified, an old file stays whole) and a message names the file. TRUE when saved.
    BOOL SaveImage(const CString& path);
    // To the window's path; an image never saved asks for one first (the TIFF dialog for more than one
    // layer, else the one of every format). FALSE when cancelled, failed, or for the live image or a
    // window without an image.
    virtual BOOL Save();
    // Asks for a path (the name offered is the title) and saves there. FALSE when cancelled or failed;
    // the window keeps its path then.
    BOOL SaveAs();
    // Reads an image file through the program's codec library: a file of the own format with every layer,
    // its annotations and its calibration. The window takes the path and is not modified. FALSE, the window
    // unchanged, for a file that does not read whole.
    BOOL Open(const CString& path);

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
    // RenderToBitmap's picture as an image of colour model 155 (opaque); FALSE when there is none.
    BOOL RenderImage(CLQImage& image, UINT flags);
    // The first layer's image with the annotations burnt in, keeping its calibration; FALSE when none.
    BOOL RenderBurntImage(CLQImage& image);
    // Writes the image, in place of the first layer's, to the path; 1 when the file is whole.
    int WriteImageFile(const CString& path, const CLQImage& first);
    // The window takes the layers (every one or none) and the overlay read with them.
    void TakeLayers(CLQLayerArray& layers, CLQGraphicObjectManager& overlay);
};
