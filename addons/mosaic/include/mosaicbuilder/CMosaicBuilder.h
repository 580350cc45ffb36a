#pragma once
// The image tiling add-on for its host: the modal tiling dialog that builds a mosaic from image files
// (and camera fields), its result cut to the AOI with the two base points, its part in the host's message
// loop and its display language.

#include <mosaicbuilder/mosaicbuilder_export.h>

#include <lqdata/LQPointF.h>

#include <mfcwnd/DialogMessages.h>

#include <win32/Types.h>

#include <memory>

class CLQImage;
class CMosaicBuilderDlg;

class MOSAICBUILDER_EXPORT CMosaicBuilder
{
public:
    using StitchCommand = void (*)();

    // Creates the dialog object only; it becomes the one the stitch command reaches.
    CMosaicBuilder();
    ~CMosaicBuilder();
    // Copies share the dialog object; it goes with the last of them.
    CMosaicBuilder(const CMosaicBuilder& other);
    CMosaicBuilder& operator=(const CMosaicBuilder& other);

    // Runs the tiling dialog modally on a new canvas. Finish with covered pixels: `image` becomes the
    // AOI (the MER of the covered pixels when none was set) in colour model 155, bytes blue, green, red,
    // coverage (1 stitched, 0 background); the base points are set; 1. Otherwise (an empty canvas or
    // Cancel) 0 with `image` and the base points left alone.
    int Execute(CLQImage& image);
    // Mosaic pixel relative to the AOI's top-left corner at which the reference stage position lies.
    const LQPointF& GetBasePoint1() const { return m_ptBase1; }
    // The reference stage position (stage output unit); (0, 0) without stage placement.
    const LQPointF& GetBasePoint2() const { return m_ptBase2; }
    // Runs Auto Stitch on the dialog of the last constructed builder while its window is open.
    StitchCommand GetStitchCommand() const { return m_pfnStitch; }

    // The add-on has no idle work and takes no message of the host's loop: both return at once.
    static void OnIdle();
    static int PretranslateMessage(MSG* msg);
    // Loads the add-on's resource library of the language from the "UI" folder: 1; 0 keeps the current
    // one and its language.
    static int UpdateLanguage(UINT language);
    // 9 (English, built in) until a language module is loaded.
    static UINT GetLanguage();

private:
    std::shared_ptr<CMosaicBuilderDlg> m_pDlg;
    StitchCommand m_pfnStitch = nullptr;
    LQPointF m_ptBase1;
    LQPointF m_ptBase2;
};
