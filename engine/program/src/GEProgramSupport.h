#pragma once
// Steps the actions and programs share: copies of measures and tools, freeing a measure the measure-object
// manager may still list, the replay's message boxes.

#include <lqdata/CLQArchiveElement.h>

#include <gdi/GdiObject.h>
#include <mfc/CString.h>
#include <win32/Types.h>

#include <memory>
#include <vector>

class CGEMeasureBase;
class CGEMeasurePtrArray;
class CGETool;

namespace geprogram {

// The measure part of the measure's clone; null (nothing left over) for a measure without class.
CGEMeasureBase* CloneMeasure(CGEMeasureBase* measure);
// The measure-object manager forgets it when it lists it, then RemoveAll and delete.
void FreeMeasure(CGEMeasureBase* measure);
void FreeMeasures(CGEMeasurePtrArray& measures);
CGETool* CloneTool(const CGETool* tool);
void FreeTool(CGETool*& tool);
// Replaces `tool` by a clone of the tool read from the child; nothing without the child.
void ReadToolChild(CLQArchiveElement* element, const char* name, CGETool*& tool);
void WriteToolChild(CLQArchiveElement* element, const char* name, CGETool* tool);
// The engine text in a box with an empty caption and the exclamation style.
void ShowBox(UINT id);
void ShowText(const CString& text);
// The tool's name, else the fallback.
CString NameOr(const CGETool* tool, const CString& fallback);
HBITMAP BitmapOf(const CGETool* tool, int large);

// A step's list of measures as stored, with the records of kinds this build has no class for kept as read
// in their places, so a program from a newer build loses none of its results when it is saved here.
class MeasureRecords
{
public:
    MeasureRecords() = default;
    MeasureRecords(const MeasureRecords&) = delete;
    MeasureRecords& operator=(const MeasureRecords& other);

    // Frees `measures`, then reads each child into a new measure, or keeps it when no class makes it.
    void Read(CLQArchiveElement* element, CGEMeasurePtrArray& measures);
    // The measures and the kept records, each in its place, as children named by their positions.
    void Write(CLQArchiveElement* element, CGEMeasurePtrArray& measures) const;
    void Clear() { m_kept.clear(); }

private:
    struct Kept
    {
        int position;
        std::unique_ptr<CLQArchiveElement> record;
    };
    std::vector<Kept> m_kept;
};

} // namespace geprogram
