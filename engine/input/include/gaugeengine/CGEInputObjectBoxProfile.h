#pragma once
// The box profile: a rotated box drawn across a straight edge. Every scan takes parallel profiles across
// the box, one every scan interval along it, keeps one edge point per profile as a device point, fits a
// line to them, marks the outliers and builds the on-image menu. The line of the best-fit record is
// given by its points 0 and 1 (device units). Archive: the shape's part, then the child "Input Object
// Box Profile" with the input base's part.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEInputBoxBase.h>

class GAUGEENGINE_EXPORT CGEInputObjectBoxProfile : public CGEInputBoxBase
{
public:
    CGEInputObjectBoxProfile();
    explicit CGEInputObjectBoxProfile(CLQGraphicObjectManager* manager);
    CGEInputObjectBoxProfile(CGEInputObjectBoxProfile& other);

    // Input side.
    // The marks of included and excluded points, and the fitted line (the centre line while no
    // included point has a fit).
    void PrepareResultPath() override;
    // 1 when the scan ran (also without points); 0 with no result point when it could not: incomplete
    // box, no record, no image, a profile length under 5 pixels.
    int Process() override;
    // The line through all (0) or the included (1) device points by the settings' fitting method: 1
    // the robust Hough fit (720 angles, 1600 raster cells at GetLineFitPixelSize()), any other least
    // squares. 1 and found on success; 0 and not found otherwise, or without a record.
    int UpdateBestFit(int includedOnly) override;
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    CLQGraphicObjectBase* GetClone() override;
    CGEInputBase& operator=(CGEInputBase& other) override;
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    CGEInputObjectBoxProfile& operator=(CGEInputObjectBoxProfile& other);

    // The pixel size of the robust fit's raster in device units: 1 without a calibration, else the
    // active calibration's units per pixel in x in the stage's output unit.
    static double GetLineFitPixelSize();

protected:
    int Initialize() override;
    GEBestFitElement GetBestFitElement() const override { return GEBFE_LINE; }
    unsigned int GetCreationCursor() const override;
    // The guide pen.
    Gdiplus::Pen* GetResultPathPen(CGEInputObjectLineProfileProperty& property) override;
};
