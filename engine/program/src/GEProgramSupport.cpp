/*
 * Gives actions and programs shared helpers to copy, free, read and write the measures and tools
 * they own. Measures need their own steps because a measure is tied to a graphic object that the
 * measure-object manager may list too: cloning goes through that object, and freeing first takes
 * it off the manager's list. MeasureRecords stores a step's measures together with records for
 * which no measure could be created, and puts those back in place on writing.
 */
#include "GEProgramSupport.h"

#include <gaugeengine/CGETool.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/GEResources.h>

#include <lqbase/CLQMessageBoxEx.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

#include <lqframework/CLQAction.h>

#include <gaugeengine/GEArchive.h>

#include <lqbase/CLQString.h>

namespace geprogram {

constexpr UINT kExclamation = 0x30;

CGEMeasureBase* CloneMeasure(CGEMeasureBase* measure)
{
    if (!measure)
        return nullptr;
    CLQGraphicObjectBase* shape = measure->GetClone();
    if (!shape)
        return nullptr;
    CGEMeasureBase* clone = GetGEMeasureObjectManager().GetMeasure(shape);
    // The copy was made as a shape. When the manager finds no measure for it, nobody else would
    // hold it, so it is deleted here.
    if (!clone)
        delete shape;
    return clone;
}

void FreeMeasure(CGEMeasureBase* measure)
{
    if (!measure)
        return;
    CGEMeasureObjectManager& manager = GetGEMeasureObjectManager();
    // Compares the pointer and not just the identifier: the manager may list a different object
    // under the same identifier, and that one must stay listed.
    if (CLQGraphicObjectBase* shape = measure->GetGraphicObject();
        shape && manager.FindObject(shape->GetID()) == shape) {
        // Only forgotten there: this owner deletes it.
        shape->SetExternalDelete(1);
        manager.DeleteObject(shape->GetID());
    }
    measure->RemoveAll();
    delete measure;
}

void FreeMeasures(CGEMeasurePtrArray& measures)
{
    for (INT_PTR i = 0; i < measures.GetSize(); ++i)
        FreeMeasure(measures[i]);
    // Drops the pointers, which are invalid after the loop.
    measures.RemoveAll();
}

CGETool* CloneTool(const CGETool* tool) { return tool ? tool->GetClone() : nullptr; }

// Takes the pointer by reference and nulls it, so freeing twice does no harm.
void FreeTool(CGETool*& tool)
{
    delete tool;
    tool = nullptr;
}

void ReadToolChild(CLQArchiveElement* element, const char* name, CGETool*& tool)
{
    CLQArchiveElement* child = element ? element->GetChild(name) : nullptr;
    if (!child)
        return;
    // The old tool is deleted after the stored one has been read. The local is destroyed on
    // return, so the caller's pointer gets a clone of it.
    CGETool read;
    read.Read(child);
    FreeTool(tool);
    tool = read.GetClone();
}

// A null tool writes no child, and ReadToolChild in turn leaves its tool alone when the child is
// missing.
void WriteToolChild(CLQArchiveElement* element, const char* name, CGETool* tool)
{
    if (element && tool)
        if (CLQArchiveElement* child = element->AddChild(name))
            tool->Write(child);
}

void ShowBox(UINT id) { ShowText(GELoadString(id)); }

void ShowText(const CString& text) { CLQMessageBoxEx::Show(text, "", kExclamation); }

CString NameOr(const CGETool* tool, const CString& fallback)
{
    if (tool) {
        CString name = tool->GetName();
        // A tool with an empty name is treated like no tool, so the user sees the fallback rather
        // than a blank.
        if (!name.IsEmpty())
            return name;
    }
    return fallback;
}

HBITMAP BitmapOf(const CGETool* tool, int large) { return tool ? tool->GetBitmap(large) : nullptr; }

// Each record is copied into an element of its own, as the entries hold theirs through unique_ptr.
// The measures are not part of this copy.
MeasureRecords& MeasureRecords::operator=(const MeasureRecords& other)
{
    if (this == &other)
        return *this;
    m_kept.clear();
    for (const Kept& kept : other.m_kept) {
        auto record = std::make_unique<CLQArchiveElement>();
        LQF_CopyArchiveContent(*kept.record, *record);
        m_kept.push_back({kept.position, std::move(record)});
    }
    return *this;
}

void MeasureRecords::Read(CLQArchiveElement* element, CGEMeasurePtrArray& measures)
{
    FreeMeasures(measures);
    m_kept.clear();
    if (!element)
        return;
    for (int i = 0; i < element->GetChildCount(); ++i) {
        CLQArchiveElement* child = element->GetChild(i);
        // Read just to learn the kind of the stored shape, from which the manager creates the
        // matching measure; that measure then reads the same child in full.
        CLQGraphicObjectBase shape;
        shape.Read(child);
        if (CGEMeasureBase* measure = GetGEMeasureObjectManager().CreateMeasure(shape.GetShape())) {
            measure->Read(child);
            measures.Add(measure);
        } else {
            auto record = std::make_unique<CLQArchiveElement>();
            LQF_CopyArchiveContent(*child, *record);
            // Stores the child's position among all children. The loop runs upwards, so the kept
            // records are sorted by position, as Write needs.
            m_kept.push_back({i, std::move(record)});
        }
    }
}

void MeasureRecords::Write(CLQArchiveElement* element, CGEMeasurePtrArray& measures) const
{
    if (!element)
        return;
    INT_PTR next = 0;
    std::size_t kept = 0;
    // With kept positions 1 and 4 and measures A, B, C the order is A, kept, B, C, kept. If just A
    // is left, the second record moves up to position 2, so the numbering has no hole.
    for (int position = 0; next < measures.GetSize() || kept < m_kept.size(); ++position) {
        const CString name = CLQString::IntToString(position);
        // A kept record goes back to its place; past the measures left, the rest follow in order.
        if (kept < m_kept.size() && (m_kept[kept].position <= position || next >= measures.GetSize())) {
            if (CLQArchiveElement* child = element->AddChild(name))
                LQF_CopyArchiveContent(*m_kept[kept].record, *child);
            ++kept;
        } else if (CGEMeasureBase* measure = measures[next++]) {
            WriteArchiveChild(element, name, *measure);
        }
    }
}

} // namespace geprogram
