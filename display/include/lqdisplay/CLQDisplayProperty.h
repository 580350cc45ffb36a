/*
 * Holds view settings as plain values that callers set and read one by one, and that are copied,
 * compared and archived as a whole record. The inline setters store what they are given without a
 * range check or a notification, so a caller keeps the zoom limits in order and applies a change
 * to its window itself. The outside colour is the exception: its setter also derives a flag from
 * the default outside colour. The record operations are virtual, so a derived record can extend
 * them with fields of its own.
 */
#pragma once
// View settings of one display window: zoom limits and step, canvas size, colours and behaviour
// flags. Stored as the children "Image Window Property" and "Video Window Property".

#include <lqdisplay/lqdisplay_export.h>

#include <lqdata/LQSize.h>

#include <win32/Types.h>

class CLQArchiveElement;

class LQDISPLAY_EXPORT CLQDisplayProperty
{
public:
    enum VIDEO_DOCKING_SITE
    {
        VIDEO_DOCKING_NONE = 0,
    };

    CLQDisplayProperty();
    CLQDisplayProperty(const CLQDisplayProperty& other);
    virtual ~CLQDisplayProperty();

    virtual void Initialize();
    // Empty because the fields here are plain values with nothing to free; a derived record that
    // owns data can override it.
    virtual void RemoveAll() {}
    // 1 also when a child is absent (nothing is read from it).
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);
    virtual const CLQDisplayProperty& operator=(const CLQDisplayProperty& other);
    virtual int operator==(const CLQDisplayProperty& other) const;
    // Negates the virtual operator==, so a derived class that overrides the comparison gets a
    // matching != from this body.
    virtual int operator!=(const CLQDisplayProperty& other) const { return !(*this == other); }
    // A new record equal to this one; the caller owns it.
    virtual CLQDisplayProperty* GetClone();

    void SetZoomScale(float v) { m_zoomScale = v; }
    float GetZoomScale() const { return m_zoomScale; }
    void SetZoomMax(float v) { m_zoomMax = v; }
    float GetZoomMax() const { return m_zoomMax; }
    void SetZoomMin(float v) { m_zoomMin = v; }
    float GetZoomMin() const { return m_zoomMin; }
    void SetZoomStep(float v) { m_zoomStep = v; }
    float GetZoomStep() const { return m_zoomStep; }
    void SetWindowFit(int v) { m_windowFit = v; }
    int IsWindowFit() const { return m_windowFit; }
    void SetCanvasSize(const LQSize& v) { m_canvasSize = v; }
    // The reference points into this record: it shows later SetCanvasSize calls and must not
    // outlive the record.
    const LQSize& GetCanvasSize() const { return m_canvasSize; }
    void SetBKTransparent(int v) { m_bkTransparent = v; }
    int IsBKTrasparent() const { return m_bkTransparent; }
    void SetBKColor(COLORREF v) { m_bkColor = v; }
    COLORREF GetBKColor() const { return m_bkColor; }
    // Also sets the outside-is-default flag: 1 when the colour is the default outside colour.
    void SetBKOutsideColor(COLORREF v);
    COLORREF GetBKOutsideColor() const { return m_bkOutsideColor; }
    void SetBKDefaultOutside(int v) { m_bkDefaultOutside = v; }
    int IsBKDefaultOutside() const { return m_bkDefaultOutside; }
    // Stores the colour only. The flag is derived in SetBKOutsideColor, so set the default first,
    // then the outside colour.
    void SetBKDefaultOutsideColor(COLORREF v) { m_bkDefaultOutsideColor = v; }
    COLORREF GetBKDefaultOutsideColor() const { return m_bkDefaultOutsideColor; }
    void SetGraphicWndOnly(int v) { m_graphicWndOnly = v; }
    int IsGraphicWndOnly() const { return m_graphicWndOnly; }
    void SetAutoSelectGraphicManager(int v) { m_autoSelectGraphicManager = v; }
    int IsAutoSelectGraphicManager() const { return m_autoSelectGraphicManager; }
    void SetDockingSite(VIDEO_DOCKING_SITE v) { m_dockingSite = v; }
    VIDEO_DOCKING_SITE GetDockingSite() const { return m_dockingSite; }
    void SetFocusImage(int v) { m_focusImage = v; }
    int IsFocusImage() const { return m_focusImage; }
    void SetAutoSave(int v) { m_autoSave = v; }
    int IsAutoSave() const { return m_autoSave; }

private:
    void CopyFrom(const CLQDisplayProperty& other);

    // No field has an initialiser here, so a new one is indeterminate until a constructor or
    // Initialize sets it.
    float m_zoomScale;
    float m_zoomMax;
    float m_zoomMin;
    float m_zoomStep;
    int m_windowFit;
    LQSize m_canvasSize;
    int m_bkTransparent;
    COLORREF m_bkColor;
    COLORREF m_bkOutsideColor;
    int m_bkDefaultOutside;
    COLORREF m_bkDefaultOutsideColor;
    int m_graphicWndOnly;
    int m_autoSelectGraphicManager;
    VIDEO_DOCKING_SITE m_dockingSite;
    int m_focusImage;
    int m_autoSave;
};
