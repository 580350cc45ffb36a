#pragma once
// "Optimum Circle Property" of a circle (object type 3) or an arc (7, with the arc preview): least-square,
// maximum inscribed, minimum circumscribed or minimum zone circle (indexes 0 to 3). A method the points
// cannot give is disabled; a stored one that is missing gives way to the first available.

#include <gaugeengine/CGEOptimumPropertyDialog.h>

class CGEOptionObjectOptimumCircle;

class GAUGEENGINE_EXPORT CGEOptimumCirclePropertyDlg : public CGEOptimumPropertyDialog
{
public:
    static constexpr UINT kTemplate = 19430;

    CGEOptimumCirclePropertyDlg(CGEMeasurePtrArray* measures, int objectType, CWnd* parent = nullptr);

    int GetObjectType() const { return m_objectType; }

protected:
    int CreatePreview() override;
    // Whether the preview has a candidate of the method.
    virtual int IsMethodAvailable(CGEOptionObjectOptimumCircle& preview, int method);

    int m_objectType = 3;
};
