/*
 * Keeps a list of calibration groups with one active index, and converts between pixels and units
 * through the active calibration of the active group. Initialize sets the folder and loads the
 * file there; Save writes it back, and Release, which the destructor also calls while groups
 * remain, writes and then empties the store. Adding and deleting groups keep m_activeGroup in step
 * with m_groups. The conversions take base points as arguments or from m_pixelBase and m_unitBase,
 * and use a scale of one when no calibration is active.
 */
#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include "CalibrationArchive.h"
#include "LQSelectionIndex.h"
#include "LQUnitTable.h"

#include <lqbase/CLQFileOperation.h>
#include <lqdata/CLQArchiveManager.h>

#include <mfc/Exceptions.h>

#include <utility>

namespace {

constexpr const char* kManagerHeader = "Calibration Total Manager File";
constexpr const char* kManagerRoot = "Calibration Manager";

LQPointD XY(const LQPoint3D& p) { return LQPointD(p.X, p.Y); }

} // namespace

// Converts in place by way of nanometres and returns 1, or returns 0 with value untouched. For
// 2.54 cm to inch this gives 2.54 * 1e7 / 25400000 = 1. Equal units succeed before the length
// check, so pixel to pixel returns 1 as well.
int CLQCalibrationManager::ChangeUnit(double& value, LQCalibrationUnit from, LQCalibrationUnit to)
{
    if (!LQF_IsCalibrationUnit(from) || !LQF_IsCalibrationUnit(to))
        return 0;
    if (from == to)
        return 1;
    // A pixel count is no length, and a length has no pixel count without a calibration.
    if (!LQF_IsLengthUnit(from) || !LQF_IsLengthUnit(to))
        return 0;
    value = value * lqcal::NanometresPerUnit(from) / lqcal::NanometresPerUnit(to);
    return 1;
}

int CLQCalibrationManager::ChangeUnit(float& value, LQCalibrationUnit from, LQCalibrationUnit to)
{
    double v = value;
    const int done = ChangeUnit(v, from, to);
    if (done)
        value = static_cast<float>(v);
    return done;
}

CLQCalibrationManager::CLQCalibrationManager() = default;

CLQCalibrationManager::CLQCalibrationManager(const CLQCalibrationManager& other) { CopyFrom(other); }

CLQCalibrationManager& CLQCalibrationManager::operator=(const CLQCalibrationManager& other)
{
    // CopyFrom empties m_groups before it reads the other store, so assigning a store to itself
    // would lose its groups without this test.
    if (this != &other)
        CopyFrom(other);
    return *this;
}

CLQCalibrationManager::~CLQCalibrationManager()
{
    if (!m_groups.empty())
        Release();
}

// Clones each group, so the two stores share no group objects. m_folder is not taken over: a
// copy-constructed store starts without a folder, and while that is so neither Save nor its
// destructor writes a file.
void CLQCalibrationManager::CopyFrom(const CLQCalibrationManager& other)
{
    m_groups.clear();
    m_activeGroup = other.m_activeGroup;
    m_sync = other.m_sync;
    m_method = other.m_method;
    m_circleMethod = other.m_circleMethod;
    m_useProfileDefined = other.m_useProfileDefined;
    for (const auto& group : other.m_groups)
        m_groups.push_back(std::make_unique<CLQCalibrationGroup>(*group));
}

// The folder is stored before the read and stays set when the read fails, so a first run with no
// file returns 0 yet can still Save there. A missing closing slash is added, "cal" becoming
// "cal/".
int CLQCalibrationManager::Initialize(const char* folder, LQCalibrationSync sync)
{
    m_sync = sync;
    m_folder = folder ? folder : "";
    if (!m_folder.IsEmpty() && m_folder.Right(1) != "/")
        m_folder += "/";
    if (m_folder.IsEmpty())
        return 0;
    return Read(m_folder + kFileName);
}

int CLQCalibrationManager::Save()
{
    // Without a folder the file would land wherever the process happens to run.
    if (m_folder.IsEmpty())
        return 0;
    return Write(m_folder + kFileName);
}

// Returns the result of the write, or 0 without a folder or groups. An empty store returns before
// writing, so a file already in the folder stays as it is.
int CLQCalibrationManager::Release()
{
    if (m_groups.empty())
        return 0;
    int written = 0;
    if (!m_folder.IsEmpty()) {
        if (CLQFileOperation::Existence(m_folder) != 1)
            CLQFileOperation::Create(m_folder);
        written = Write(m_folder + kFileName);
    }
    RemoveAll();
    return written;
}

int CLQCalibrationManager::Read(const char* path)
{
    CLQArchiveManager archive;
    if (!path || !archive.ReadWhole(path))
        return 0;
    CLQArchiveElement* root = archive.GetRootElement("");
    return root ? Read(root) : 0;
}

int CLQCalibrationManager::Write(const char* path)
{
    CLQArchiveManager archive;
    Write(archive.AddRootElement(kManagerRoot));
    return path ? archive.Write(path) : 0;
}

int CLQCalibrationManager::Read(CLQArchiveElement* element)
{
    CString header;
    if (!lqcal::ReadText(element, "File Header", header) || header != kManagerHeader)
        return 0;
    // Everything is read aside first, so a store is only ever replaced by a whole one.
    int method = 0;
    // These defaults, not the present members, stand in for missing attributes, since ReadInt then
    // leaves its argument alone.
    int circleMethod = 0;
    int useProfileDefined = 1;
    lqcal::ReadInt(element, "Calibration Method", method);
    lqcal::ReadInt(element, "Circle Method", circleMethod);
    lqcal::ReadInt(element, "Use Profile Defined", useProfileDefined);
    std::vector<std::unique_ptr<CLQCalibrationGroup>> groups;
    if (CLQArchiveElement* list = element->GetChild("Calibration Group")) {
        for (int i = 0; i < list->GetChildCount(); ++i) {
            auto group = std::make_unique<CLQCalibrationGroup>();
            // A group that is no group record stays in as the empty group just made.
            group->Read(list->GetChild(i));
            groups.push_back(std::move(group));
        }
    }
    // Unlike the settings above, a missing index falls back to the present selection, which the
    // clamp below fits to the new list.
    int active = m_activeGroup;
    lqcal::ReadInt(element, "Current Group", active);

    m_method = static_cast<LQCalibrationMethod>(method);
    m_circleMethod = static_cast<LQCalibrationCircleMethod>(circleMethod);
    m_useProfileDefined = useProfileDefined;
    m_groups = std::move(groups);
    // GetCount must already see the new list, so the move comes first. A stored 7 with three
    // groups becomes 2, and an empty list gives -1.
    m_activeGroup = lqcal::ClampIndex(active, GetCount());
    return 1;
}

int CLQCalibrationManager::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    // Temporary groups never reach a file, and leave the store when it is written.
    for (int i = 0; i < GetCount();) {
        // After a deletion the next group slides into place i, so i advances only past groups that
        // stay. DeleteGroup also moves m_activeGroup: with a temporary group at 1 and the active
        // one at 2, the active index becomes 1, matching the list written below.
        if (m_groups[i]->IsTemporary())
            DeleteGroup(i);
        else
            ++i;
    }
    lqcal::WriteText(element, "File Header", kManagerHeader);
    lqcal::WriteDouble(element, "File Version", 3.0);
    lqcal::WriteInt(element, "Calibration Method", m_method);
    lqcal::WriteInt(element, "Circle Method", m_circleMethod);
    lqcal::WriteInt(element, "Use Profile Defined", m_useProfileDefined);
    CLQArchiveElement* list = element->AddChild("Calibration Group");
    for (int i = 0; i < GetCount(); ++i)
        m_groups[i]->Write(list->AddChild(lqcal::IndexName(i)));
    lqcal::WriteInt(element, "Current Group", m_activeGroup);
    return 1;
}

// Raises an invalid-argument exception for a bad index. The groups sit behind unique_ptr, so the
// reference survives later additions, but not the deletion of its group or a read or assignment
// that replaces the list.
CLQCalibrationGroup& CLQCalibrationManager::GetCalibrationGroup(int index)
{
    if (index < 0 || index >= GetCount())
        AfxThrowInvalidArgException();
    return *m_groups[index];
}

// An unknown or null name becomes index -1 and so raises, whereas the lookup by identifier below
// returns null.
CLQCalibrationGroup& CLQCalibrationManager::GetCalibrationGroup(const char* name)
{
    return GetCalibrationGroup(FindCalibrationGroupIndex(name));
}

CLQCalibrationGroup* CLQCalibrationManager::GetCalibrationGroup(const CLQGUID& id)
{
    const int index = FindCalibrationGroupIndex(id);
    return index < 0 ? nullptr : m_groups[index].get();
}

int CLQCalibrationManager::FindCalibrationGroupIndex(const char* name) const
{
    if (!name)
        return -1;
    for (int i = 0; i < GetCount(); ++i)
        if (m_groups[i]->GetName() == name)
            return i;
    return -1;
}

int CLQCalibrationManager::FindCalibrationGroupIndex(const CLQGUID& id) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_groups[i]->GetGUID() == id)
            return i;
    return -1;
}

int CLQCalibrationManager::FindGroup(const CLQCalibrationGroup& group) const
{
    return FindCalibrationGroupIndex(group.GetGUID()) >= 0 ? 1 : 0;
}

// Stores a copy, which keeps the identifier, so adding the same group twice returns 0 the second
// time. A valid selection stays unless makeActive is set; with -1 in an empty store, the new group
// at 0 becomes active.
int CLQCalibrationManager::AddGroup(const CLQCalibrationGroup& group, int makeActive)
{
    if (FindGroup(group))
        return 0;
    m_groups.push_back(std::make_unique<CLQCalibrationGroup>(group));
    if (makeActive || m_activeGroup < 0 || m_activeGroup >= GetCount())
        m_activeGroup = GetCount() - 1;
    return 1;
}

int CLQCalibrationManager::DeleteGroup(int index)
{
    if (index < 0 || index >= GetCount())
        return 0;
    m_groups.erase(m_groups.begin() + index);
    // The count passed here must be the one after the erase. With three groups and the first one
    // active, deleting it selects index 1, the last of the two left.
    m_activeGroup = lqcal::IndexAfterRemoval(m_activeGroup, index, GetCount());
    return 1;
}

int CLQCalibrationManager::RemoveAll()
{
    m_groups.clear();
    m_activeGroup = -1;
    return 1;
}

// Removes at most one group per call, the first temporary one, and returns 1 as well when there is
// none.
int CLQCalibrationManager::RemoveTemporary()
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_groups[i]->IsTemporary())
            return DeleteGroup(i);
    return 1;
}

int CLQCalibrationManager::SetActiveCalibrationGroup(int index)
{
    if (index < 0 || index >= GetCount())
        return 0;
    m_activeGroup = index;
    return 1;
}

int CLQCalibrationManager::SetActiveCalibrationGroup(const CLQGUID& id)
{
    return SetActiveCalibrationGroup(FindCalibrationGroupIndex(id));
}

CLQCalibrationGroup& CLQCalibrationManager::GetActiveCalibrationGroup()
{
    return GetCalibrationGroup(m_activeGroup);
}

CLQCalibration& CLQCalibrationManager::GetActiveCalibration()
{
    return GetActiveCalibrationGroup().GetActiveCalibration();
}

int CLQCalibrationManager::CheckActiveCalibration() const
{
    if (m_activeGroup < 0 || m_activeGroup >= GetCount())
        return 0;
    return m_groups[m_activeGroup]->GetCount() > 0 ? 1 : 0;
}

// The non-raising way to the active calibration, used by the conversions. It relies on a non-empty
// group keeping an active index that names one of its calibrations.
const CLQCalibration* CLQCalibrationManager::ActiveCalibrationOrNull() const
{
    if (!CheckActiveCalibration())
        return nullptr;
    const CLQCalibrationGroup& group = *m_groups[m_activeGroup];
    return &group.GetCalibration(group.GetActiveCalibrationIndex());
}

int CLQCalibrationManager::SetActiveCalibration(const CLQGUID& id)
{
    // The group that holds the calibration, so the two selections always agree.
    for (int i = 0; i < GetCount(); ++i) {
        if (m_groups[i]->GetCalibration(id)) {
            m_activeGroup = i;
            m_groups[i]->SetActiveCalibration(id);
            return 1;
        }
    }
    return 0;
}

CLQCalibration* CLQCalibrationManager::GetCalibration(const CLQGUID& id)
{
    for (const auto& group : m_groups)
        if (CLQCalibration* calibration = group->GetCalibration(id))
            return calibration;
    return nullptr;
}

int CLQCalibrationManager::GetCalibration(const CLQGUID& id, CLQCalibrationGroup*, CLQCalibration*)
{
    return GetCalibration(id) ? 1 : 0;
}

CString CLQCalibrationManager::GetCalibrationName(const CLQGUID& id) const
{
    const CLQCalibration* calibration = const_cast<CLQCalibrationManager*>(this)->GetCalibration(id);
    return calibration ? calibration->GetMagnification() : CString();
}

CString CLQCalibrationManager::GetGroupName(const CLQGUID& id) const
{
    const int index = FindCalibrationGroupIndex(id);
    return index < 0 ? CString() : m_groups[index]->GetName();
}

void CLQCalibrationManager::SetBasePoints(const LQPoint3D& pixelBase, const LQPoint3D& unitBase)
{
    m_pixelBase = pixelBase;
    m_unitBase = unitBase;
}

// Returns the point it replaces, so a caller can set a base for a while and put the old one back.
LQPoint3D CLQCalibrationManager::SetPixelBasePoint(const LQPoint3D& pixelBase)
{
    return std::exchange(m_pixelBase, pixelBase);
}

LQPoint3D CLQCalibrationManager::SetUnitBasePoint(const LQPoint3D& unitBase)
{
    return std::exchange(m_unitBase, unitBase);
}

LQPointD CLQCalibrationManager::GetUnitPoint(const LQPointD& p, const LQPointD& pixelBase,
                                             const LQPointD& unitBase, LQCalibrationUnit unit) const
{
    if (const CLQCalibration* calibration = ActiveCalibrationOrNull())
        return calibration->GetUnitPoint(p, pixelBase, unitBase, unit);
    // One pixel counts as one unit here, whatever unit is asked for, and y changes direction. With
    // pixel base (100, 100) and unit base (0, 0), pixel (110, 80) becomes (10, 20).
    return LQPointD(unitBase.X + (p.X - pixelBase.X), unitBase.Y - (p.Y - pixelBase.Y));
}

// Only x and y are converted; the z of p is dropped and the result carries that of the target
// base.
LQPoint3D CLQCalibrationManager::GetUnitPoint(const LQPoint3D& p, const LQPoint3D& pixelBase,
                                              const LQPoint3D& unitBase, LQCalibrationUnit unit) const
{
    const LQPointD q = GetUnitPoint(XY(p), XY(pixelBase), XY(unitBase), unit);
    return LQPoint3D(q.X, q.Y, unitBase.Z);
}

LQPointD CLQCalibrationManager::GetPixelPoint(const LQPointD& p, const LQPointD& pixelBase,
                                              const LQPointD& unitBase, LQCalibrationUnit unit) const
{
    if (const CLQCalibration* calibration = ActiveCalibrationOrNull())
        return calibration->GetPixelPoint(p, pixelBase, unitBase, unit);
    // The inverse of the fallback in GetUnitPoint: with pixel base (100, 100) and unit base (0,
    // 0), (10, 20) goes back to (110, 80).
    return LQPointD(pixelBase.X + (p.X - unitBase.X), pixelBase.Y - (p.Y - unitBase.Y));
}

LQPoint3D CLQCalibrationManager::GetPixelPoint(const LQPoint3D& p, const LQPoint3D& pixelBase,
                                               const LQPoint3D& unitBase, LQCalibrationUnit unit) const
{
    const LQPointD q = GetPixelPoint(XY(p), XY(pixelBase), XY(unitBase), unit);
    return LQPoint3D(q.X, q.Y, pixelBase.Z);
}

LQPointD CLQCalibrationManager::GetUnitPoint(const LQPointD& p, LQCalibrationUnit unit) const
{
    return GetUnitPoint(p, XY(m_pixelBase), XY(m_unitBase), unit);
}

LQPoint3D CLQCalibrationManager::GetUnitPoint(const LQPoint3D& p, LQCalibrationUnit unit) const
{
    return GetUnitPoint(p, m_pixelBase, m_unitBase, unit);
}

LQPointD CLQCalibrationManager::GetPixelPoint(const LQPointD& p, LQCalibrationUnit unit) const
{
    return GetPixelPoint(p, XY(m_pixelBase), XY(m_unitBase), unit);
}

LQPoint3D CLQCalibrationManager::GetPixelPoint(const LQPoint3D& p, LQCalibrationUnit unit) const
{
    return GetPixelPoint(p, m_pixelBase, m_unitBase, unit);
}

double CLQCalibrationManager::GetPixelLength(double length, LQCalibrationUnit unit) const
{
    const CLQCalibration* calibration = ActiveCalibrationOrNull();
    return calibration ? calibration->GetPixelLength(length, unit) : length;
}

// The shared store, built on the first call. It is destroyed at normal exit, where its destructor
// saves the groups if a folder was set, so code that runs after that must not use it.
CLQCalibrationManager& LQF_GetCalibrationManager()
{
    static CLQCalibrationManager manager;
    return manager;
}
