/*
 * Gives typed access to a measure's results by index. Each setter or getter names a result class
 * and one of its member functions and passes them to a shared helper, which looks the result up
 * and casts it. A result that is absent or of another class makes a setter do nothing and a getter
 * return an empty value, so callers get no error. Result points are handled apart, with a bounds
 * check and a success flag.
 */
#include <gaugeengine/CGEMeasureResults.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEResultAngle.h>
#include <gaugeengine/CGEResultArea.h>
#include <gaugeengine/CGEResultCMILArea.h>
#include <gaugeengine/CGEResultDiff.h>
#include <gaugeengine/CGEResultLength.h>
#include <gaugeengine/CGEResultPoint.h>
#include <gaugeengine/CGEResultPolar.h>
#include <gaugeengine/CGEResultProfile.h>
#include <gaugeengine/CGEResultTolerance.h>

namespace {

// The cast yields null both for a null result and for one of a different class, so the helpers
// need a single test. The index is passed on unchecked.
template <class T> T* at(const CGEMeasureBase& measure, int index)
{
    return dynamic_cast<T*>(measure.GetMeasureResult(index));
}

// Callers spell out T alone; the value and member pointer types are deduced. The measure is const,
// yet the result it points to is modified.
template <class T, class V, class Set>
void put(const CGEMeasureBase& measure, int index, const V& value, Set set)
{
    if (T* result = at<T>(measure, index))
        (result->*set)(value);
}

// V has to be named by the caller because it appears only as the return type. V() is 0.0 for
// double, so a missing result cannot be told from a measured zero.
template <class T, class V, class Get> V take(const CGEMeasureBase& measure, int index, Get get)
{
    const T* result = at<T>(measure, index);
    return result ? (result->*get)() : V();
}

} // namespace

void CGEMeasureResults::SetPoint(const CGEMeasureBase& m, int i, const LQPoint3D& v)
{
    put<CGEResultPoint>(m, i, v, &CGEResultPoint::SetPoint);
}

LQPoint3D CGEMeasureResults::GetPoint(const CGEMeasureBase& m, int i)
{
    return take<CGEResultPoint, LQPoint3D>(m, i, &CGEResultPoint::GetPoint);
}

double CGEMeasureResults::GetPosition(const CGEMeasureBase& m, int i)
{
    return take<CGEResultPoint, double>(m, i, &CGEResultPoint::GetPosition);
}

void CGEMeasureResults::SetPolar(const CGEMeasureBase& m, int i, const LQPoint3D& v)
{
    put<CGEResultPolar>(m, i, v, &CGEResultPolar::SetPolar);
}

LQPoint3D CGEMeasureResults::GetPolar(const CGEMeasureBase& m, int i)
{
    return take<CGEResultPolar, LQPoint3D>(m, i, &CGEResultPolar::GetPolar);
}

void CGEMeasureResults::SetLength(const CGEMeasureBase& m, int i, double v)
{
    put<CGEResultLength>(m, i, v, &CGEResultLength::SetLength);
}

double CGEMeasureResults::GetLength(const CGEMeasureBase& m, int i)
{
    return take<CGEResultLength, double>(m, i, &CGEResultLength::GetLength);
}

void CGEMeasureResults::SetArea(const CGEMeasureBase& m, int i, double v)
{
    put<CGEResultArea>(m, i, v, &CGEResultArea::SetArea);
}

double CGEMeasureResults::GetArea(const CGEMeasureBase& m, int i)
{
    return take<CGEResultArea, double>(m, i, &CGEResultArea::GetArea);
}

void CGEMeasureResults::SetCMILArea(const CGEMeasureBase& m, int i, double v)
{
    put<CGEResultCMILArea>(m, i, v, &CGEResultCMILArea::SetCMILArea);
}

double CGEMeasureResults::GetCMILArea(const CGEMeasureBase& m, int i)
{
    return take<CGEResultCMILArea, double>(m, i, &CGEResultCMILArea::GetCMILArea);
}

void CGEMeasureResults::SetAngle(const CGEMeasureBase& m, int i, double v)
{
    put<CGEResultAngle>(m, i, v, &CGEResultAngle::SetAngle);
}

double CGEMeasureResults::GetAngle(const CGEMeasureBase& m, int i)
{
    return take<CGEResultAngle, double>(m, i, &CGEResultAngle::GetAngle);
}

// This is the value held by a tolerance result, not the upper or lower limit that
// CGEMeasureNominalForms::SetTolerance writes.
void CGEMeasureResults::SetTolerance(const CGEMeasureBase& m, int i, double v)
{
    put<CGEResultTolerance>(m, i, v, &CGEResultTolerance::SetTolerance);
}

double CGEMeasureResults::GetTolerance(const CGEMeasureBase& m, int i)
{
    return take<CGEResultTolerance, double>(m, i, &CGEResultTolerance::GetTolerance);
}

void CGEMeasureResults::SetProfile(const CGEMeasureBase& m, int i, const LQSizeD& v)
{
    put<CGEResultProfile>(m, i, v, &CGEResultProfile::SetProfile);
}

LQSizeD CGEMeasureResults::GetProfile(const CGEMeasureBase& m, int i)
{
    return take<CGEResultProfile, LQSizeD>(m, i, &CGEResultProfile::GetProfile);
}

void CGEMeasureResults::SetDiff(const CGEMeasureBase& m, int i, const LQSize3D& v)
{
    put<CGEResultDiff>(m, i, v, &CGEResultDiff::SetDiff);
}

LQSize3D CGEMeasureResults::GetDiff(const CGEMeasureBase& m, int i)
{
    return take<CGEResultDiff, LQSize3D>(m, i, &CGEResultDiff::GetDiff);
}

// Returns 1 when the index exists and 0 otherwise. With three points, indices 0 to 2 are accepted
// and 3 is refused. A null point merely asks whether the index exists, and on refusal the caller's
// point keeps its old value.
int CGEMeasureResults::OfferResultPoint(CGEMeasureBase& measure, int index, LQPoint3D* point)
{
    if (index < 0 || measure.GetResultPointCount() <= index)
        return 0;
    if (point)
        *point = measure.GetResultPoint(index);
    return 1;
}
