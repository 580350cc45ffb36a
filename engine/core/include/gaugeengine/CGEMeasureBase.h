#pragma once
// The engine half of every measured element, constructed element and relation: the object is a display
// shape that also derives from this class (the shape class first). It keeps the device points in groups
// (steps), decides when a group and the whole measure are complete and calculates then, keeps the result
// points and the results with their nominals, builds the dimension annotations and stores itself.
// Derived classes override its virtual operations in place, so their order is fixed.
//
// Group arguments: -1 means the current step; ResetDevicePoints also takes -2, all groups. The per-group
// arrays exist once SetMeasureStep has run (a derived class calls it in its initialisation); until then
// every group operation answers as for an invalid group.
// Archive form: "Measure Version" (int, 1), a child "Measure Tool" and a child "Option" when there is a
// tool copy or option data, children "Finish Step", "Device Point Min Count" and "Device Point Group" with
// one attribute per group named by its index, "Align ID" (GUID), "Current Step" (int), "Result Point List"
// (point array), "Show Result", "DXF Color" (int), a child "Results".

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEResultPtrArray.h>
#include <gaugeengine/GENominalTypes.h>

#include <lqdata/CLQGUID.h>
#include <lqdata/LQPoint3D.h>
#include <lqdata/LQPoint3DArray.h>
#include <lqdata/LQPointD.h>
#include <lqdata/LQRectF.h>
#include <lqdata/LQSize3D.h>
#include <lqdata/LQSizeD.h>

#include <mfc/CString.h>
#include <gdi/GdiObject.h>
#include <win32/Types.h>

#include <vector>

class CGEMeasurePtrArray;
class CGENominal;
class CGENominalGeometry;
class CGENominalSize;
class CGEOptionDataBase;
class CGEProgramBase;
class CGEResultBase;
class CGEResultElement;
class CGETool;
class CLQArchiveElement;
class CLQDIMBaseData;
class CLQDIMObjectBase;
class CLQGraphicObjectBase;
class CLQGraphicObjectManager;
class CLQGUIDArray;
class CLQStringArray;

// Bits of Calculate: 1 checks the point counts and the result minimum, 2 also fits.
enum GEMeasureCalculate : int
{
    GEMCALC_CHECK = 1,
    GEMCALC_FIT = 2,
    GEMCALC_ALL = 3,
};

// Bits of Reset; 0 means steps, device points, result points and not finished.
enum GEMeasureReset : int
{
    GEMR_ALL = 0,
    GEMR_STEP = 0x01,
    GEMR_DEVICE_POINTS = 0x02,
    GEMR_RESULT_POINTS = 0x04,
    GEMR_SHAPE_POINTS = 0x08,
    GEMR_MULTI_MODES = 0x10,
    GEMR_NOT_FINISHED = 0x20,
};

class GAUGEENGINE_EXPORT CGEMeasureBase
{
public:
    // No tool, one step (arrays not yet made), a default option data, show result on, DXF colour 7.
    CGEMeasureBase();
    // A default base, then the virtual operator=.
    CGEMeasureBase(CGEMeasureBase& other);

    virtual ~CGEMeasureBase();
    // Appends to the group; when the group reaches its minimum (never in multi mode) the next group
    // receives points, and after the last one the measure calculates and its shape is finished. Answers
    // the group that receives the next point (the step count once complete); the group unchanged when it
    // is invalid.
    virtual int AddDevicePoint(LQPoint3D point, int group);
    // Each point through AddDevicePoint, stopping once the shape is finished; the last answer.
    virtual int AddDevicePoints(LQPoint3DArray& points, int group);
    virtual void InsertDevicePoint(LQPoint3D point, int index, int group);
    // The origin for an invalid group or index.
    virtual LQPoint3D GetDevicePoint(int index, int group);
    // -1 for an invalid group.
    virtual int GetDevicePointCount(int group);
    virtual int DeleteDevicePoint(int index, int group);
    virtual int ResetDevicePoints(int group);
    // 1 when the group takes any number of points (negative minimum or multi mode).
    virtual int GetDevicePointState(int& count, int& minimum, int group);
    // -1 is not resolved here; a negative minimum switches the group's multi mode on, any other off.
    virtual void SetDeviceMinCount(int minimum, int group);
    virtual int GetDeviceMinCount(int group);
    // The smallest count the group allows: the first positive count set since its groups were made
    // (the figure's own), else the current count (at least 1); 0 for an invalid group.
    virtual int GetDefaultMinCount(int group);
    // The canvas rectangle of all device points in the measure view; 0 without points, shape or manager.
    virtual int GetDeviceBoundRect(LQRectF& rect);
    virtual void AddResultPoint(LQPoint3D point);
    virtual void InsertResultPoint(LQPoint3D point, int index);
    virtual LQPoint3D GetResultPoint();
    virtual LQPoint3D GetResultPoint(int index);
    virtual int GetResultPointCount();
    virtual int DeleteResultPoint(int index);
    virtual int ResetResultPoints();
    virtual int GetResultMinCount();
    virtual void GetResultPoints(LQPoint3DArray&) {}
    virtual void SetDevicePoints(int, LQPoint3DArray&) {}
    virtual void SetDevicePoints(LQPoint3DArray&) {}
    // Keeps a clone of the record.
    virtual void SetOptionData(CGEOptionDataBase& option);
    virtual CGEOptionDataBase* GetOptionData();
    // Finishes the current multi-mode group (fails the measure when it lacks points).
    virtual void FinishMultiMode();
    virtual int CanFinishMultiMode();
    virtual int HasProfileOption() { return 0; }
    // GEMeasureCalculate bits; 0 when a group lacks points, the fit fails or too few result points come.
    virtual int Calculate(int flags);

protected:
    // The fit: empties the result points in the base.
    virtual int Calculate();

public:
    virtual void ResetDrawPoints() {}
    virtual void AddMeasures(CGEMeasurePtrArray&) {}
    virtual int GetConstructPoint(LQPoint3D*) { return 0; }
    virtual int GetConstructMidPoint(LQPoint3D*) { return 0; }
    virtual int GetConstructSegmentPoint(LQPoint3D*, double) { return 0; }
    virtual int GetConstructCenterPoint(LQPoint3D*) { return 0; }
    virtual int GetConstructLine(LQPoint3DArray*) { return 0; }
    virtual int GetConstructRectangle(LQPoint3DArray*) { return 0; }
    virtual int GetConstructFocusPoints(LQPoint3DArray*) { return 0; }
    virtual int GetConstructPolyPoints(LQPoint3DArray*) { return 0; }

protected:
    // The texts of the listed rows shown in the diagram: the row's symbol and its measured value. 1 when
    // there is any.
    virtual int GetDIMInfos(CLQGUIDArray& resultIds, CLQStringArray& texts);
    virtual void AddDIMObject(CLQGUIDArray& resultIds, const CLQGUID& dimKind, CLQDIMBaseData& data,
                              CLQGraphicObjectBase* target, CString name);
    virtual void ResetDIMObject(CLQGUIDArray& resultIds, CLQDIMObjectBase* dim);

public:
    virtual void AddDIMObjects(CLQGraphicObjectBase*) {}
    virtual void ResetDIMObjects() {}
    virtual void ShowDIMObject(const CLQGUID&) {}
    virtual void HideDIMObject(const CLQGUID&, const CLQGUID&) {}
    virtual void SetResultPoint(const LQPoint3D&) {}
    virtual void SetResultPolar(const LQPoint3D&) {}
    virtual LQPoint3D GetResultPolar() { return LQPoint3D(); }
    virtual void SetResultMidPoint(const LQPoint3D&) {}
    virtual LQPoint3D GetResultMidPoint() { return LQPoint3D(); }
    virtual void SetResultMidPolar(const LQPoint3D&) {}
    virtual LQPoint3D GetResultMidPolar() { return LQPoint3D(); }
    virtual void SetResultCenterPoint(const LQPoint3D&) {}
    virtual LQPoint3D GetResultCenterPoint() { return LQPoint3D(); }
    virtual void SetResultCenterPolar(const LQPoint3D&) {}
    virtual LQPoint3D GetResultCenterPolar() { return LQPoint3D(); }
    virtual void SetResultFocusPoint1(const LQPoint3D&) {}
    virtual LQPoint3D GetResultFocusPoint1() { return LQPoint3D(); }
    virtual void SetResultFocusPoint2(const LQPoint3D&) {}
    virtual LQPoint3D GetResultFocusPoint2() { return LQPoint3D(); }
    virtual void SetResultDistance(const double&) {}
    virtual double GetResultDistance() { return double(); }
    virtual void SetResultFocusDistance(const double&) {}
    virtual double GetResultFocusDistance() { return double(); }
    virtual void SetResultDistanceDiff(const LQSize3D&) {}
    virtual LQSize3D GetResultDistanceDiff() { return LQSize3D(); }
    virtual void SetResultAngle(const double&) {}
    virtual double GetResultAngle() { return double(); }
    virtual void SetResultStartAngle(const double&) {}
    virtual double GetResultStartAngle() { return double(); }
    virtual void SetResultEndAngle(const double&) {}
    virtual double GetResultEndAngle() { return double(); }
    virtual void SetResultSweepAngle(const double&) {}
    virtual double GetResultSweepAngle() { return double(); }
    virtual void SetResultWidth(const double&) {}
    virtual double GetResultWidth() { return double(); }
    virtual void SetResultHeight(const double&) {}
    virtual double GetResultHeight() { return double(); }
    virtual void SetResultArea(const double&) {}
    virtual double GetResultArea() { return double(); }
    virtual void SetResultCMILArea(const double&) {}
    virtual double GetResultCMILArea() { return double(); }
    virtual void SetResultRadius(const double&) {}
    virtual double GetResultRadius() { return double(); }
    virtual void SetResultMajorRadius(const double&) {}
    virtual double GetResultMajorRadius() { return double(); }
    virtual void SetResultMinorRadius(const double&) {}
    virtual double GetResultMinorRadius() { return double(); }
    virtual void SetResultDiameter(const double&) {}
    virtual double GetResultDiameter() { return double(); }
    virtual void SetResultMajorDiameter(const double&) {}
    virtual double GetResultMajorDiameter() { return double(); }
    virtual void SetResultMinorDiameter(const double&) {}
    virtual double GetResultMinorDiameter() { return double(); }
    virtual void SetResultCircumference(const double&) {}
    virtual double GetResultCircumference() { return double(); }
    virtual void SetResultLength(const double&) {}
    virtual double GetResultLength() { return double(); }
    virtual void SetResultZDiff(const double&) {}
    virtual double GetResultZDiff() { return double(); }
    virtual void SetResultPosition(const double&) {}
    virtual double GetResultPosition() { return double(); }
    virtual void SetResultStraightness(const double&) {}
    virtual double GetResultStraightness() { return double(); }
    virtual void SetResultCircularity(const double&) {}
    virtual double GetResultCircularity() { return double(); }
    virtual void SetResultFlatness(const double&) {}
    virtual double GetResultFlatness() { return double(); }
    virtual void SetResultParallelism(const double&) {}
    virtual double GetResultParallelism() { return double(); }
    virtual void SetResultPropendicularity(const double&) {}
    virtual double GetResultPropendicularity() { return double(); }
    virtual void SetResultAngularity(const double&) {}
    virtual double GetResultAngularity() { return double(); }
    virtual void SetResultConcentricity(const double&) {}
    virtual double GetResultConcentricity() { return double(); }
    virtual void SetResultLineProfile(const LQSizeD&) {}
    virtual LQSizeD GetResultLineProfile() { return LQSizeD(); }
    virtual void SetResultCircleProfile(const LQSizeD&) {}
    virtual LQSizeD GetResultCircleProfile() { return LQSizeD(); }
    virtual double GetAngle() { return 0.0; }
    virtual double GetStartAngle() { return 0.0; }
    virtual double GetEndAngle() { return 0.0; }
    virtual void ChangedPointNominal(LQPointD) {}
    virtual void ChangedPolarNominal(LQPointD) {}
    virtual void ChangedRadiusNominal(double) {}
    virtual void ChangedRadiusUpperTolerance(double) {}
    virtual void ChangedRadiusLowerTolerance(double) {}
    virtual void ChangedDiameterNominal(double) {}
    virtual void ChangedDiameterUpperTolerance(double) {}
    virtual void ChangedDiameterLowerTolerance(double) {}
    virtual void ChangedAreaNominal(double) {}
    virtual void ChangedAreaUpperTolerance(double) {}
    virtual void ChangedAreaLowerTolerance(double) {}
    virtual void ChangedCircumferenceNominal(double) {}
    virtual void ChangedCircumferenceUpperTolerance(double) {}
    virtual void ChangedCircumferenceLowerTolerance(double) {}
    virtual void ChangedMajorRadiusNominal(double) {}
    virtual void ChangedMajorRadiusUpperTolerance(double) {}
    virtual void ChangedMajorRadiusLowerTolerance(double) {}
    virtual void ChangedMinorRadiusNominal(double) {}
    virtual void ChangedMinorRadiusUpperTolerance(double) {}
    virtual void ChangedMinorRadiusLowerTolerance(double) {}
    virtual void ChangedMajorDiameterNominal(double) {}
    virtual void ChangedMajorDiameterUpperTolerance(double) {}
    virtual void ChangedMajorDiameterLowerTolerance(double) {}
    virtual void ChangedMinorDiameterNominal(double) {}
    virtual void ChangedMinorDiameterUpperTolerance(double) {}
    virtual void ChangedMinorDiameterLowerTolerance(double) {}
    virtual void ChangedWidthNominal(double) {}
    virtual void ChangedWidthUpperTolerance(double) {}
    virtual void ChangedWidthLowerTolerance(double) {}
    virtual void ChangedHeightNominal(double) {}
    virtual void ChangedHeightUpperTolerance(double) {}
    virtual void ChangedHeightLowerTolerance(double) {}
    virtual void ChangedLengthNominal(double) {}
    virtual void ChangedLengthUpperTolerance(double) {}
    virtual void ChangedLengthLowerTolerance(double) {}
    virtual void ChangedMMCBonus(double) {}
    virtual void ChangedLMCBonus(double) {}
    // The other's result settings, result by result; 0 for another object type or when a result refuses,
    // and also (nothing copied) for another number of results.
    virtual int CopyResultProperty(CGEMeasureBase* other);
    // 0 and nothing changed without "Measure Version" (or below 1).
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);
    // Everything but the display shape and the calc-failed flag.
    virtual CGEMeasureBase& operator=(CGEMeasureBase& other);
    // The display shape of a new copy of the whole object; null in the base.
    virtual CLQGraphicObjectBase* GetClone() { return nullptr; }
    virtual CLQGraphicObjectBase* GetGraphicClone(CLQGraphicObjectManager*) { return nullptr; }

    // Identity: the display shape's id; the tool copy's kind.
    void SetID(const CLQGUID& id);
    CLQGUID GetID() const;
    CLQGUID GetMeasureID() const;
    void SetGraphicObject(CLQGraphicObjectBase* shape) { m_shape = shape; }
    CLQGraphicObjectBase* GetGraphicObject() const { return m_shape; }
    void SetProgramBase(CGEProgramBase* program) { m_program = program; }
    CGEProgramBase* GetProgramBase() const { return m_program; }
    void SetAlignID(const CLQGUID& id) { m_alignId = id; }
    const CLQGUID& GetAlignID() const { return m_alignId; }

    // Keeps a clone (none for null).
    void SetMeasureTool(const CGETool* tool);
    CGETool* GetMeasureTool() const { return m_tool; }
    // The tool copy's name and bitmaps; nothing (empty, null) without one.
    void SetMeasureName(const CString& name);
    CString GetMeasureName() const;
    void SetMeasureBitmap(HBITMAP bitmap, int large);
    HBITMAP GetMeasureBitmap(int large) const;

    // Makes `count` empty groups with minimum 0 and finish flag 0 (no more than kMaxMeasureSteps).
    void SetMeasureStep(int count);
    int GetMeasureStep() const { return m_stepCount; }
    void SetCurrentStep(int step) { m_currentStep = step; }
    int GetCurrentStep() const { return m_currentStep; }
    // The current step, then increments it.
    int AddCurrentStep() { return m_currentStep++; }
    void SetFinishStep(int flag);
    int IsFinishStep() const;
    // Null for an invalid group.
    LQPoint3DArray* GetDevicePointArray(int group);

    void SetMultiMode(int on, int group);
    int IsMultiMode(int group) const;
    void SetMultiModes(int on);
    int IsMultiModes() const;
    void ResetMultiMode();
    void SetCalcMethod(int method);
    int GetCalcMethod() const;

    // A nonzero flag also empties the result points.
    void SetCalcFailed(int failed);
    int IsCalcFailed() const { return m_calcFailed; }
    void SetShowResult(int show) { m_showResult = show; }
    int IsShowResult() const { return m_showResult; }
    void SetDXFColor(int color) { m_dxfColor = color; }
    int GetDXFColor() const { return m_dxfColor; }
    // The show flag of the display shape's property; 1 without shape or property.
    void SetShowDiagram(int show);
    int IsShowDiagram() const;

    int GetMeasureResultCount() const { return static_cast<int>(m_results.GetSize()); }
    // Null outside the results (or rows).
    CGEResultBase* GetMeasureResult(int i) const;
    CGEResultElement* GetMeasureResultElement(int i, int j) const;
    // The first row with the id, results in order.
    CGEResultElement* GetMeasureResultElement(const CLQGUID& resultId) const;
    // The row's nominal when the row exists and is supported; the typed forms only for that type.
    CGENominal* GetNominal(int i, int j) const;
    CGENominalSize* GetNominalSize(int i, int j) const;
    CGENominalGeometry* GetNominalGeometry(int i, int j) const;
    // -1 when a result is out, else 1 when one is within, else 0.
    int IsValid() const;
    CGEResultPtrArray& GetResults() { return m_results; }

    // Deletes tool copy, groups, result points, option data and results; the step count stays.
    void RemoveAll();
    void Reset(int flags);

    // Bounds what a stored group count may allocate.
    static constexpr int kMaxMeasureSteps = 1024;

protected:
    void Initialize();
    void SetResultParent();
    int IsValidStep() const { return m_currentStep >= 0 && m_currentStep < m_stepCount; }
    // Resolves -1 to the current step; true when the groups exist, the group is below the step count and
    // an index of 0 or more is below the group's count.
    int IsValidDevicePoints(int& group, int index) const;

private:
    int IsValidResultPoints(int index) const;
    void FreeGroups();
    void SetShapeFinished(int finished);

    CGETool* m_tool = nullptr;
    CLQGUID m_alignId;
    CLQGraphicObjectBase* m_shape = nullptr;
    CGEProgramBase* m_program = nullptr;
    int m_stepCount = 1;
    int m_currentStep = 0;
    std::vector<int> m_finishSteps;
    std::vector<int> m_minCounts;
    std::vector<int> m_defaultMinCounts;
    std::vector<LQPoint3DArray> m_groups;
    bool m_hasGroups = false;
    LQPoint3DArray m_resultPoints;
    CGEOptionDataBase* m_option = nullptr;
    int m_calcFailed = 0;
    int m_showResult = 1;
    int m_dxfColor = 7;
    CGEResultPtrArray m_results;
};
