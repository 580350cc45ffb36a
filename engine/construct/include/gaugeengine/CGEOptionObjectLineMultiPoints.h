#pragma once
// Preview of the best-fit lines through many points: the least-squares line and the Hough-transform
// line of the image library.

#include <gaugeengine/CGEOptionObjectShape.h>

#include <lqcalibrationmanager/LQCalibrationUnit.h>

class CLQCalibration;
class CGEMeasurePtrArray;

class GAUGEENGINE_EXPORT CGEOptionObjectLineMultiPoints : public CGEOptionObjectShape
{
public:
    explicit CGEOptionObjectLineMultiPoints(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectLineMultiPoints(CGEOptionObjectLineMultiPoints& other);

    // More than two points, or one to three elements of which the first is a polyline or polygon.
    static int QueryCanConstruct(CGEMeasurePtrArray& selected);
    // Units per pixel of the active calibration in the stage's output unit; 1 without a calibration.
    static double GetPixelSize();
    // The same of the given calibration (1 for none, or for a size that is not a positive number).
    static double GetPixelSize(const CLQCalibration* calibration, LQCalibrationUnit output);

    void SetOption(unsigned long id, CLQDataCell& value) override;
    int Calculate() override;
    CLQGraphicObjectBase* GetClone() override;
    const char* GetArchiveName() const override { return "Option Object Line MultiPoints"; }

    unsigned long GetOption() const { return m_option; }

    static constexpr unsigned long kLeastSquares = 0x1, kHough = 0x10;

protected:
    int Initialize() override;
    void PrepareInputPath(float scale) override;
    void PrepareResultPath(float scale) override;
    void DrawResult(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property) override;
    int IsInputComplete() override { return GetInputPointCount(0) > 2; }
    int IsResultComplete() override { return GetResultPointCount(0) > 3; }
    int GetInputBoundRect(LQRectF& rect) override;
    int GetResultBoundRect(LQRectF& rect) override;
    int ReadKeys(CLQArchiveElement* element) override;
    void WriteKeys(CLQArchiveElement* element) override;
    void AssignFields(CGEOptionObjectShape& other) override;

private:
    unsigned long m_option = kLeastSquares;
};
