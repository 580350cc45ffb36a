/*
 * Hands out running numbers per element kind and writes them into program names as "name number".
 * NextNumber and ReleaseNumber work on one entry per kind in m_entries, holding the last number
 * given and how many elements still have one; GiveName appends a number to a program's name.
 * RenumberElements gives back the numbers of released elements, then lets Rename rewrite the names
 * of the measures that remain. GetGVLRunningNames returns one shared instance, so the counters
 * last until ClearNumbers.
 */
#include <quendalhub/CGVLRunningNames.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEProgramBase.h>

#include <lqdata/CLQGUIDArray.h>

#include <algorithm>

int CGVLRunningNames::NextNumber(const CLQGUID& kind)
{
    auto found =
        std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.kind == kind; });
    if (found == m_entries.end()) {
        m_entries.push_back({kind, 1, 1});
        return 1;
    }
    // Once every element of the kind is gone, counting starts again.
    if (found->live < 1)
        found->last = 0;
    // After three calls live and last are both 3; one release makes them 2 and 2, and the next
    // call gives 3 again.
    ++found->live;
    return ++found->last;
}

void CGVLRunningNames::ReleaseNumber(const CLQGUID& kind)
{
    for (Entry& e : m_entries) {
        if (e.kind == kind) {
            --e.last;
            --e.live;
        }
    }
}

void CGVLRunningNames::ClearNumbers() { m_entries.clear(); }

// The list holds one kind per released element, so a kind listed twice gives back two numbers. A
// null list clears the counters and renames nothing.
int CGVLRunningNames::RenumberElements(const CLQGUIDArray* released)
{
    if (!released) {
        ClearNumbers();
        return 1;
    }
    for (int i = 0; i < released->GetCount(); ++i)
        ReleaseNumber(released->GetAt(i));
    CGEMeasurePtrArray measures;
    GetGEMeasureObjectManager().GetMeasures(measures);
    Rename(measures);
    return 1;
}

void CGVLRunningNames::Rename(const CGEMeasurePtrArray& measures)
{
    // Counted apart from the counters: the names restart at 1 while the counters keep what the releases
    // left.
    std::vector<std::pair<CLQGUID, int>> counts;
    std::vector<CGEProgramBase*> done;
    for (int i = 0; i < measures.GetCount(); ++i) {
        CGEMeasureBase* measure = measures.GetAt(i);
        CGEProgramBase* program = measure ? measure->GetProgramBase() : nullptr;
        // A program shared by several measures is renamed once, under the kind of its first
        // measure; a second pass would use up another number.
        if (!program || std::find(done.begin(), done.end(), program) != done.end())
            continue;
        const CLQGUID kind = measure->GetMeasureID();
        auto found =
            std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == kind; });
        if (found == counts.end()) {
            counts.emplace_back(kind, 0);
            // emplace_back may move the vector's storage, so the iterator is taken anew.
            found = counts.end() - 1;
        }
        const CString base = BaseName(program->GetProgramName());
        CString name;
        name.Format("%s %d", base.GetString(), ++found->second);
        program->SetProgramName(name);
        done.push_back(program);
    }
}

void CGVLRunningNames::GiveName(CGEProgramBase* program, int number)
{
    if (!program)
        return;
    CString name;
    name.Format("%s %d", program->GetProgramName().GetString(), number);
    program->SetProgramName(name);
}

// Strips trailing digits and blanks, so "Circle 12" gives "Circle" and renaming does not pile up
// numbers. A name of digits only becomes empty.
CString CGVLRunningNames::BaseName(const CString& name)
{
    CString base = name;
    base.TrimRight();
    int length = base.GetLength();
    while (length > 0 && (base[length - 1] == ' ' || (base[length - 1] >= '0' && base[length - 1] <= '9')))
        --length;
    return base.Left(length);
}

CGVLRunningNames& GetGVLRunningNames()
{
    static CGVLRunningNames names;
    return names;
}
