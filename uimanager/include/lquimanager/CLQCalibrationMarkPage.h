#pragma once
// Base of the pages of the camera-skew and lens-offset wizards: the user marks one feature on the image
// with a point or a circle (three points, a search ring with its fitted ellipse, or that ellipse), and
// the page keeps the feature's pixel position with what the wizard needs beside it.

#include <lquimanager/CLQCalibrationWizardPage.h>

#include <lqdata/CLQGUID.h>
#include <lqdata/LQPointD.h>

class LQUIMANAGER_EXPORT CLQCalibrationMarkPage : public CLQCalibrationWizardPage
{
public:
    enum Accepts
    {
        LQMARK_POINTS = 1,
        LQMARK_CIRCLES = 2,
    };

    // accepts: LQMARK_ bits; keepDrawn: the drawn circle or ring stays on the image.
    CLQCalibrationMarkPage(UINT templateId, UINT pictureId, int pictureKind, int accepts, BOOL keepDrawn);

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnWizardFinish() override;
    void OnCancel() override;
    LRESULT OnWizardNext() override { return 0; }
    LRESULT OnWizardBack() override { return 0; }
    int OnGOCreate(CLQGraphicObjectBase* object) override;

    int CheckAcquired() const { return m_nAcquired; }
    LQPointD GetPixelPosition() const { return m_pixel; }

protected:
    // The kind the page arms the graphic object manager for.
    virtual GUID ArmedKind() const = 0;
    // The feature was found at `pixel`: 1 when the page took it (and set its flag), 0 refused.
    virtual int Acquire(LQPointD pixel) = 0;
    // The ring's search found no edge.
    virtual void OnFitFailed() {}
    void SetAcquired(LQPointD pixel);
    void ClearAcquired() { m_nAcquired = 0; }

private:
    void ForgetEllipse() { m_ellipse = CLQGUID(); }

    int m_nAccepts;
    BOOL m_bKeepDrawn;
    int m_nAcquired = 0;
    LQPointD m_pixel;
    // The ellipse this page added last, by identifier: it may have gone with the image's objects.
    CLQGUID m_ellipse;
};
