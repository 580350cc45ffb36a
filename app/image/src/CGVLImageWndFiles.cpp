/*
 * Moves pictures between files, bitmaps and the layers of an image window. Open reads a file into
 * local layers and a local object manager, and only a complete read goes on to TakeLayers, which
 * swaps the window's content. Output runs the other way: RenderToBitmap combines canvas and
 * annotations, RenderImage turns that bitmap into an image, and RenderBurntImage adds the
 * calibration for SaveImage and BurnInAnnotations. The window's layers and their pixels are
 * replaced under the paint critical section.
 */
#include <quendalimage/CGVLImageWnd.h>

#include <quendalimage/CGVLImageWndContainer.h>

#include <quendalservices/CGVLFileDialogManager.h>
#include <quendalservices/CGVLStageMonitor.h>
#include <quendalsettings/CGVLConfig.h>

#include <gaugeengine/CGEInputObjectManager.h>

#include <lqstagemanager/CLQStageBase.h>
#include <lqstagemanager/CLQStageManager.h>

#include <lqcalibrationmanager/CLQCalibrationManager.h>
#include <lqcalibrationmanager/CLQImageCalibrationInfo.h>

#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/CLQLayer.h>
#include <lqdisplay/CLQQVICodecFilter.h>

#include <lqcodec/CLQCodecLibrary.h>

#include <lqdata/CLQArchiveManager.h>

#include <lqbase/CLQPathName.h>

#include <gdi/Bitmap.h>
#include <gdi/GdiplusGraphics.h>

#include <mfc/CSingleLock.h>
#include <mfcwnd/MessageBox.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// "Save..."
constexpr UINT kSaveTitleString = 451;
// "The image could not be saved to %s."
constexpr UINT kSaveFailedString = 470;
// WriteImageFile stores the calibration under this name and Open looks it up by the same one. With
// a different name, files already saved would open without their calibration.
constexpr const char* kCalibrationElement = "Calibration";

CLQCodecLibrary& imageCodecs() { return *GetGVLFileDialogManager().GetImageCodecLibrary(); }

// The calibration block goes over whole: it holds the image's calibration info.
void copyCalibration(const CLQImage& from, CLQImage& to)
{
    // The block comes from malloc and is not freed here, so the receiving image has to own it. If
    // the source has no calibration, the target gets null and 0, which replaces whatever it held
    // before.
    const int size = from.GetImageCalibrationSize();
    void* block =
        size > 0 && from.GetImageCalibrationInfo() ? std::malloc(static_cast<size_t>(size)) : nullptr;
    if (block)
        std::memcpy(block, from.GetImageCalibrationInfo(), static_cast<size_t>(size));
    to.SetImageCalibrationInfo(block, block ? size : 0);
}

// For layers that no window has taken over. The array holds bare pointers, so each layer is
// deleted before the array is emptied; layers already passed through TakeLayers belong to the
// window and must not come here.
void deleteLayers(CLQLayerArray& layers)
{
    for (INT_PTR i = 0; i < layers.GetSize(); ++i)
        delete layers[i];
    layers.RemoveAll();
}

} // namespace

BOOL CGVLImageWnd::SetImage(const CLQImage& image, BOOL replaceLayers)
{
    if (!image.IsCreated())
        return FALSE;
    // Where the stage stood when the image came: measures copied onto it later are placed from there.
    m_ptStagePosition = GetGVLStageMonitor().GetPosition();
    // Copied before the lock is taken, so that painting waits only while the layers change.
    CLQImage copy(image);
    {
        CSingleLock lock(&GetPaintCriticalSection(), TRUE);
        if (replaceLayers)
            DeleteAllLayers();
        AddLayer(copy);
    }
    // The canvas gets its new size before it is redrawn, and the window is fitted only after both.
    SetCanvasSize(LQSize(image.Width(), image.Height()));
    UpdateCanvas(LQRect());
    CanvasReplaced();
    SetWindowFit(1);
    FitFocusBox();
    SetModified(1);
    // A window that already has a title keeps its name, so a later Save can go to the same file.
    if (GetTitle().IsEmpty())
        m_strPathName = CGVLConfig::MainUIOption.GetNewImageName();
    UpdateTitle();
    if (CWnd* parent = GetParent())
        parent->Invalidate(TRUE);
    return TRUE;
}

void CGVLImageWnd::ClearImage()
{
    {
        CSingleLock lock(&GetPaintCriticalSection(), TRUE);
        DeleteAllLayers();
    }
    m_strPathName.Empty();
    SetCanvasSize(LQSize(0, 0));
    CanvasReplaced();
    if (m_pAnnotationManager)
        m_pAnnotationManager->DeleteAllObjects();
    SetModified(0);
    UpdateTitle();
    if (m_pContainer && m_pContainer->GetMultiViewMode() == 0)
        m_pContainer->SetMultiViewMode(1);
    if (CWnd* parent = GetParent())
        parent->Invalidate(TRUE);
}

// Tells Save whether it can write without asking. "C:\a.png" passes by its drive and "/a.png" by
// its leading slash; a bare "a.png" has neither drive nor folder, so Save opens the dialog.
BOOL CGVLImageWnd::HasFilePath() const
{
    const CLQPathName path(m_strPathName.GetString());
    // Paths here start at the root: "/a.png" names its folder though the folder text is one character.
    return !path.GetDrive().IsEmpty() || path.GetPath(0).GetLength() >= 2 ||
           (!m_strPathName.IsEmpty() && m_strPathName.GetString()[0] == '/');
}

// On success the caller owns the bitmap and must free it with DeleteObject. If there is no image
// or no section can be made, the handle is null, so callers test the handle and not a return
// value.
void CGVLImageWnd::RenderToBitmap(HBITMAP* bitmap, UINT flags)
{
    if (!bitmap)
        return;
    *bitmap = nullptr;
    CLQLayer* first = HasImage() ? GetLayer(0) : nullptr;
    const int width = first ? first->GetImage().Width() : 0;
    const int height = first ? first->GetImage().Height() : 0;
    if (width <= 0 || height <= 0)
        return;
    BITMAPINFO info{};
    // The negative height makes the section top-down, so row 0 is the top line. At 32 bits a row
    // needs no padding: 640 pixels take exactly 2560 bytes.
    info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP section = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!section || !bits) {
        if (section)
            ::DeleteObject(section);
        return;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    auto* rows = static_cast<BYTE*>(bits);
    std::memset(rows, 0, rowBytes * static_cast<std::size_t>(height));

    // Held until the function returns, so the canvas cannot be swapped while its rows are copied
    // or while the scale is changed for drawing.
    CSingleLock lock(&GetPaintCriticalSection(), TRUE);
    const BITMAPINFOHEADER* canvas = GetCanvasBIH();
    if ((flags & kRenderImage) && canvas) {
        // The canvas keeps its first stored row at the top, as the section does.
        const BYTE* source = reinterpret_cast<const BYTE*>(canvas) + sizeof(BITMAPINFOHEADER);
        const std::size_t sourceRow = static_cast<std::size_t>(canvas->biWidth) * 4;
        // Only the area common to both is copied. With a 640 x 480 image and a canvas of 600 x
        // 500, 480 rows get 2400 bytes each, and the last 160 bytes of a row stay zero from the
        // memset.
        const std::size_t copied = std::min(rowBytes, sourceRow);
        const int count = std::min(height, static_cast<int>(std::abs(canvas->biHeight)));
        for (int y = 0; y < count; ++y)
            std::memcpy(rows + rowBytes * y, source + sourceRow * y, copied);
    }
    if ((flags & kRenderAnnotations) && m_pAnnotationManager) {
        const float scale = GetScale();
        // The bitmap has one pixel per image pixel, so the annotations are drawn at scale 1
        // whatever the window's zoom. The draw paths are prepared again after each change of
        // scale, the second time so that the window goes on with paths for its own zoom.
        SetScale(1.0F);
        m_pAnnotationManager->PrepareDrawPath();
        HDC dc = ::CreateCompatibleDC(nullptr);
        HGDIOBJ old = ::SelectObject(dc, section);
        {
            // The Graphics object draws through the DC, so this block ends its life before the
            // bitmap is selected out and the DC deleted.
            Gdiplus::Graphics graphics(dc);
            m_pAnnotationManager->Draw(graphics, 1.0F);
        }
        ::SelectObject(dc, old);
        ::DeleteDC(dc);
        SetScale(scale);
        m_pAnnotationManager->PrepareDrawPath();
    }
    *bitmap = section;
}

// Takes the picture from a temporary bitmap, which is freed whether or not the conversion works.
// The image passed in is assigned only once the new one is complete, so on failure it keeps its
// content.
BOOL CGVLImageWnd::RenderImage(CLQImage& image, UINT flags)
{
    HBITMAP bitmap = nullptr;
    RenderToBitmap(&bitmap, flags);
    if (!bitmap)
        return FALSE;
    BITMAP shape{};
    // These bits belong to the section: they must be copied out before DeleteObject below.
    const BYTE* bits = static_cast<const BYTE*>(::GetDIBSectionBits(bitmap));
    CLQImage rendered;
    const bool made = bits && ::GetObject(bitmap, sizeof shape, &shape) &&
                      rendered.Create(155, shape.bmWidth, std::abs(shape.bmHeight), 0);
    if (made) {
        const std::size_t rowBytes = static_cast<std::size_t>(rendered.Width()) * 4;
        for (int y = 0; y < rendered.Height(); ++y) {
            BYTE* row = rendered.GetLine(y);
            std::memcpy(row, bits + rowBytes * y, rowBytes);
            // A bitmap's fourth byte means nothing; the image's is its opacity.
            for (std::size_t x = 3; x < rowBytes; x += 4)
                row[x] = 0xFF;
        }
        image = rendered;
    }
    ::DeleteObject(bitmap);
    return made ? TRUE : FALSE;
}

// Failure is not reported: the image then stays as it was passed in. Objects of each graphic
// manager are unselected first, so that none is drawn in its selected state.
void CGVLImageWnd::GetRenderedImage(CLQImage& image, BOOL withAnnotations)
{
    for (int i = 0; i < GetGraphicManagerCount(); ++i)
        if (CLQGraphicObjectManager* manager = GetGraphicManager(i))
            manager->UnSelectObjects();
    RenderImage(image, withAnnotations ? kRenderImage | kRenderAnnotations : kRenderImage);
}

// Leaves the window's layers and annotations in place and clears only the selection. SaveImage
// depends on this, since it may still have to drop the result when the file cannot be written.
BOOL CGVLImageWnd::RenderBurntImage(CLQImage& image)
{
    CLQLayer* first = HasImage() ? GetLayer(0) : nullptr;
    if (!first)
        return FALSE;
    if (m_pAnnotationManager)
        m_pAnnotationManager->UnSelectObjects();
    CLQImage rendered;
    if (!RenderImage(rendered, kRenderImage | kRenderAnnotations))
        return FALSE;
    // The pixels change, not what they measure.
    copyCalibration(first->GetImage(), rendered);
    image = rendered;
    return TRUE;
}

// Replaces the first layer's pixels with the rendered view. Without annotations the objects stay
// editable on top; with them they are drawn into the pixels and then deleted. If rendering fails,
// pixels and objects stay as they are.
void CGVLImageWnd::BurnInAnnotations(BOOL withAnnotations)
{
    CLQLayer* first = HasImage() ? GetLayer(0) : nullptr;
    if (!first)
        return;
    CLQImage rendered;
    if (withAnnotations) {
        if (!RenderBurntImage(rendered))
            return;
    } else {
        if (!RenderImage(rendered, kRenderImage))
            return;
        // A rendered image starts without calibration. RenderBurntImage copies it itself, so only
        // this branch has to.
        copyCalibration(first->GetImage(), rendered);
    }
    {
        CSingleLock lock(&GetPaintCriticalSection(), TRUE);
        first->GetImage() = rendered;
    }
    // The objects are now part of the pixels; left in place they would be drawn over their own
    // burnt-in copies.
    if (withAnnotations && m_pAnnotationManager)
        m_pAnnotationManager->DeleteAllObjects();
    first->GetImage().SetModified(1);
    UpdateCanvas(LQRect());
}

// Returns 1 for success, the value the codecs use too. The image passed in stands for layer 0, so
// that SaveImage can write burnt pixels the window does not have yet. A QVI file also takes the
// other layers, while other codecs get this one image.
int CGVLImageWnd::WriteImageFile(const CString& path, const CLQImage& first)
{
    CLQCodecLibrary& codecs = imageCodecs();
    const int codec = codecs.FindCodec(path);
    // Saved objects would come back over the pixels they were burnt into.
    CLQGraphicObjectManager noObjects;
    if (codec != LQCODEC_QVI)
        return codecs.Save(codec, path, first, &noObjects, nullptr);
    CLQLayer* layer = GetLayer(0);
    // A copy of layer 0 carries the new pixels, which leaves the window's own layer alone while
    // the file is written. The array only borrows its pointers: this layer lives on the stack and
    // the rest belong to the window.
    CLQLayer stand(*layer);
    stand.GetImage() = first;
    CLQLayerArray layers;
    layers.Add(&stand);
    for (int i = 1; i < GetLayerCount(); ++i)
        layers.Add(GetLayer(i));
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement(CLQQVICodecFilter::kRootName);
    if (codecs.Save(codec, root, layers, &noObjects, nullptr) != 1)
        return 0;
    // The calibration goes beside the layers under the root, where Open looks for it. An image
    // without one gets no such element.
    CLQImageCalibrationInfo calibration;
    if (calibration.ReadFrom(first))
        calibration.Write(root->AddChild(kCalibrationElement));
    return archive.Write(path.GetString()) ? 1 : 0;
}

// The file is written first, and only then does the window take over the burnt pixels and lose its
// annotations. A failed write therefore leaves the objects editable and the modified flag as it
// was.
BOOL CGVLImageWnd::SaveImage(const CString& path)
{
    CLQLayer* first = HasImage() ? GetLayer(0) : nullptr;
    if (!first)
        return FALSE;
    // Without annotations nothing is burnt in and the image keeps its colour model.
    const bool annotated = m_pAnnotationManager && m_pAnnotationManager->GetObjectCount(1) > 0;
    CLQImage burnt;
    const bool rendered = annotated && RenderBurntImage(burnt);
    // If there are annotations but rendering failed, nothing is written, and the 0 leads to the
    // same message as a failed write. The file is never saved silently without its annotations.
    const int written =
        !annotated || rendered ? WriteImageFile(path, rendered ? burnt : first->GetImage()) : 0;
    if (written != 1) {
        CString text;
        text.LoadString(kSaveFailedString);
        text.Replace("%s", path.GetString());
        AfxMessageBox(text.GetString(), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    if (rendered) {
        {
            CSingleLock lock(&GetPaintCriticalSection(), TRUE);
            first->GetImage() = burnt;
        }
        m_pAnnotationManager->DeleteAllObjects();
        first->GetImage().SetModified(1);
        UpdateCanvas(LQRect());
    }
    SetModified(0);
    UpdateTitle();
    return TRUE;
}

BOOL CGVLImageWnd::Save()
{
    if (!HasImage() || IsVideoWindow())
        return FALSE;
    if (HasFilePath())
        return SaveImage(m_strPathName);
    CGVLFileDialogManager& dialogs = GetGVLFileDialogManager();
    CLQCodecLibrary* codecs =
        GetLayerCount() > 1 ? dialogs.GetTiffCodecLibrary() : dialogs.GetImageCodecLibrary();
    CLQCodecFileDialog* dialog = codecs->GetFileDialog(LQCODEC_DIALOG_SAVE);
    CString title;
    title.LoadString(kSaveTitleString);
    dialog->SetTitle(title);
    dialog->SetInitFile(CString());
    if (dialog->OpenDialog() != 1)
        return FALSE;
    const CString previous = m_strPathName;
    // The name is set before the write because SaveImage refreshes the title as soon as it
    // succeeds.
    m_strPathName = dialog->GetPathName();
    if (SaveImage(m_strPathName))
        return TRUE;
    // Not saved: the image keeps its name and asks again next time.
    m_strPathName = previous;
    return FALSE;
}

BOOL CGVLImageWnd::SaveAs()
{
    if (!HasImage() || IsVideoWindow())
        return FALSE;
    CLQCodecFileDialog* dialog = imageCodecs().GetFileDialog(LQCODEC_DIALOG_SAVE_AS);
    dialog->SetInitFile(GetTitle());
    if (dialog->OpenDialog() != 1)
        return FALSE;
    const CString previous = m_strPathName;
    m_strPathName = dialog->GetPathName();
    if (SaveImage(m_strPathName))
        return TRUE;
    m_strPathName = previous;
    UpdateTitle();
    return FALSE;
}

// Takes ownership of the layers and needs at least one, since the first gives the canvas its size.
// The overlay's objects are cloned into the window's annotation manager, and the overlay is then
// emptied.
void CGVLImageWnd::TakeLayers(CLQLayerArray& layers, CLQGraphicObjectManager& overlay)
{
    {
        CSingleLock lock(&GetPaintCriticalSection(), TRUE);
        DeleteAllLayers();
        for (INT_PTR i = 0; i < layers.GetSize(); ++i)
            AddLayer(layers[i]);
        // The window owns these layers now, so the array is emptied without deleting them.
        layers.RemoveAll();
    }
    if (m_pAnnotationManager) {
        m_pAnnotationManager->DeleteAllObjects();
        overlay.CloneObjects(m_pAnnotationManager);
        m_pAnnotationManager->PrepareDrawPath();
    }
    overlay.RemoveAll();
    CLQImage& first = GetLayer(0)->GetImage();
    SetCanvasSize(LQSize(first.Width(), first.Height()));
    UpdateCanvas(LQRect());
    CanvasReplaced();
    SetWindowFit(1);
}

// Returns FALSE without touching the window if no codec fits or the read fails. Name, modified
// flag and content change only after the whole file has been read.
BOOL CGVLImageWnd::Open(const CString& path)
{
    CLQCodecLibrary& codecs = imageCodecs();
    const int codec = codecs.FindCodec(path);
    if (codec == LQCODEC_NONE)
        return FALSE;
    CLQLayerArray layers;
    // Read beside the window, so a file that fails half-way leaves the window's own objects.
    CLQGraphicObjectManager overlay;
    if (codec == LQCODEC_QVI) {
        CLQArchiveManager archive;
        // A cut-off file is refused whole rather than shown in part.
        if (!archive.Read(path.GetString()) || archive.IsDamaged())
            return FALSE;
        CLQArchiveElement* root = archive.GetRootElement(CLQQVICodecFilter::kRootName);
        if (!root || codecs.Read(codec, root, layers, &overlay, nullptr, 0, -1, -1) != 1 ||
            layers.GetSize() < 1) {
            // A read can fail after some layers were added, so those are freed here.
            deleteLayers(layers);
            overlay.RemoveAll();
            return FALSE;
        }
        // The first image measures with the calibration stored beside the layers, or with none.
        CLQImage& first = layers[0]->GetImage();
        first.SetImageCalibrationInfo(nullptr, 0);
        CLQImageCalibrationInfo calibration;
        if (CLQArchiveElement* stored = root->GetChild(kCalibrationElement);
            stored && calibration.Read(stored))
            calibration.AttachTo(first);
    } else {
        // Read straight into the new layer: a frame-sized copy less on every open.
        auto layer = std::make_unique<CLQLayer>();
        // Until release() the unique_ptr owns the layer, so the early return frees it.
        if (codecs.Read(codec, path, layer->GetImage(), &overlay, nullptr, 0, -1, -1) != 1 ||
            !layer->GetImage().IsCreated()) {
            overlay.RemoveAll();
            return FALSE;
        }
        layers.Add(layer.release());
    }
    TakeLayers(layers, overlay);
    SetModified(0);
    SetPathName(path);
    if (CWnd* parent = GetParent())
        parent->Invalidate(TRUE);
    return TRUE;
}

// Gives a new image the active calibration; without one it returns FALSE and leaves the image
// alone. With an active stage it also ties a pixel to a stage position, so that places in the
// image can be related to the stage.
BOOL CGVLImageWnd::AttachNewImageCalibration(CLQImage& image)
{
    CLQCalibrationManager& calibrations = LQF_GetCalibrationManager();
    if (!calibrations.CheckActiveCalibration())
        return FALSE;
    CLQImageCalibrationInfo info;
    info.m_calibration = calibrations.GetActiveCalibration();
    if (CLQStageBase* stage = LQF_GetStageManager().GetActiveStage()) {
        // The cross hair is taken from the live window's own input manager if it has one,
        // otherwise from the global one.
        const CGVLImageWnd* live = GetVideoWnd();
        const CGEInputObjectManager& inputs =
            live && live->m_pInputManager ? *live->m_pInputManager : GetGEInputObjectManager();
        const LQPoint3D cross = inputs.GetCrossHairPosition(1);
        // These two belong together: the pixel under the cross hair and the stage position read at
        // the same moment.
        info.m_pixelBase = LQPointD(cross.X, cross.Y);
        info.m_unitBase = stage->Get2DPos(1);
    }
    return info.AttachTo(image) ? TRUE : FALSE;
}
