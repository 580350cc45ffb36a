/*
 * Owns a list of calibrations and two indexes into it, the active one and the base one.
 * Calibrations enter as copies or are read from an archive, and each gets this group as its
 * parent, because CLQCalibration::GetPixelOffset asks the parent for the orientation. Whatever
 * changes the list also has to bring both indexes back in line with it, with -1 standing for an
 * empty group. The path versions of Read and Write wrap the element versions in an archive.
 */
#include <lqcalibrationmanager/CLQCalibrationGroup.h>

#include "CalibrationArchive.h"
#include "LQSelectionIndex.h"

#include <lqdata/CLQArchiveManager.h>

#include <mfc/Exceptions.h>

#include <algorithm>

namespace {

constexpr const char* kGroupHeader = "Calibration Group File";

} // namespace

CLQCalibrationGroup::CLQCalibrationGroup() : m_id(1) {}

CLQCalibrationGroup::CLQCalibrationGroup(const CLQCalibrationGroup& other) { CopyFrom(other); }

CLQCalibrationGroup& CLQCalibrationGroup::operator=(const CLQCalibrationGroup& other)
{
    // CopyFrom empties its own list before it reads the source, so assigning a group to itself
    // would lose every calibration.
    if (this != &other)
        CopyFrom(other);
    return *this;
}

CLQCalibrationGroup::~CLQCalibrationGroup() = default;

// Makes a deep copy that keeps the identifier, so the store's FindGroup takes copy and source for
// the same group. The indexes stay right because the calibrations keep their order.
void CLQCalibrationGroup::CopyFrom(const CLQCalibrationGroup& other)
{
    m_id = other.m_id;
    m_name = other.m_name;
    m_temporary = other.m_temporary;
    m_orientation = other.m_orientation;
    m_offset = other.m_offset;
    m_reserved = other.m_reserved;
    m_calibrations.clear();
    for (const auto& calibration : other.m_calibrations) {
        m_calibrations.push_back(std::make_unique<CLQCalibration>(*calibration));
        // Copying a calibration does not carry the parent pointer over, so each copy must be
        // pointed at this group.
        m_calibrations.back()->SetParentGroup(this);
    }
    m_activeIndex = other.m_activeIndex;
    m_baseIndex = other.m_baseIndex;
}

int CLQCalibrationGroup::Add(const CLQCalibration& calibration, int makeActive)
{
    auto copy = std::make_unique<CLQCalibration>(calibration);
    // The copy takes on the group's orientation and identifier in place of its own; the caller's
    // object is not changed.
    copy->SetOrientationRAD(m_orientation);
    copy->SetParentGroup(this);
    copy->SetParentGroupID(m_id);
    m_calibrations.push_back(std::move(copy));
    const int index = GetCount() - 1;
    // The first calibration becomes active and base even with `makeActive` 0: both indexes are -1
    // in an empty group and turn into 0.
    if (makeActive || m_activeIndex < 0 || m_activeIndex >= GetCount())
        m_activeIndex = index;
    if (m_baseIndex < 0 || m_baseIndex >= GetCount())
        m_baseIndex = index;
    return 1;
}

// An index out of range throws, unlike in the setters by index, which return 0.
int CLQCalibrationGroup::Delete(int index)
{
    if (index < 0 || index >= GetCount())
        AfxThrowInvalidArgException();
    m_calibrations.erase(m_calibrations.begin() + index);
    // Counted after the erase, as both index updates expect. With three lenses and base 1 removed,
    // min(1, 1) keeps 1, the former third lens; with base 2 removed it gives 1; removing the only
    // lens gives min(0, -1) = -1.
    const int remaining = GetCount();
    m_activeIndex = lqcal::IndexAfterRemoval(m_activeIndex, index, remaining);
    // The base lens that leaves hands over to the lens that takes its place.
    m_baseIndex = m_baseIndex == index ? std::min(index, remaining - 1)
                                       : lqcal::IndexAfterRemoval(m_baseIndex, index, remaining);
    return 1;
}

// Empties the contents but keeps the identifier, name and orientation, so calibrations added later
// still take that orientation.
int CLQCalibrationGroup::RemoveAll()
{
    m_calibrations.clear();
    m_reserved.clear();
    m_activeIndex = -1;
    m_baseIndex = -1;
    m_temporary = 0;
    return 1;
}

CLQCalibration& CLQCalibrationGroup::GetCalibration(int index)
{
    if (index < 0 || index >= GetCount())
        AfxThrowInvalidArgException();
    // Each calibration is a heap object of its own, so this reference survives additions to the
    // list and ends when its calibration is deleted or the group is cleared or assigned to.
    return *m_calibrations[index];
}

const CLQCalibration& CLQCalibrationGroup::GetCalibration(int index) const
{
    // Shares the range check of the other overload; the cast changes nothing, and the caller still
    // gets a const reference.
    return const_cast<CLQCalibrationGroup*>(this)->GetCalibration(index);
}

CLQCalibration* CLQCalibrationGroup::GetCalibration(const CLQGUID& id)
{
    for (const auto& calibration : m_calibrations)
        if (calibration->GetID() == id)
            return calibration.get();
    return nullptr;
}

int CLQCalibrationGroup::FindCalibrationIndex(const char* magnification) const
{
    if (!magnification)
        return -1;
    for (int i = 0; i < GetCount(); ++i)
        if (m_calibrations[i]->GetMagnification() == magnification)
            return i;
    return -1;
}

// In an empty group the index is -1, so this throws CInvalidArgException, as GetBaseCalibration
// does.
CLQCalibration& CLQCalibrationGroup::GetActiveCalibration() { return GetCalibration(m_activeIndex); }

CLQCalibration& CLQCalibrationGroup::GetBaseCalibration() { return GetCalibration(m_baseIndex); }

int CLQCalibrationGroup::SetActiveCalibration(int index)
{
    if (index < 0 || index >= GetCount())
        return 0;
    m_activeIndex = index;
    return 1;
}

int CLQCalibrationGroup::SetBaseCalibration(int index)
{
    if (index < 0 || index >= GetCount())
        return 0;
    m_baseIndex = index;
    return 1;
}

// An identifier that is not in the list leaves the active index as it was, and the caller is not
// told.
void CLQCalibrationGroup::SetActiveCalibration(const CLQGUID& id)
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_calibrations[i]->GetID() == id)
            m_activeIndex = i;
}

void CLQCalibrationGroup::SetBaseCalibration(const CLQGUID& id)
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_calibrations[i]->GetID() == id)
            m_baseIndex = i;
}

// Each calibration converts points with its own m_orientation, so a new angle has to reach them
// all.
void CLQCalibrationGroup::SetOrientationRAD(double radians)
{
    m_orientation = radians;
    for (const auto& calibration : m_calibrations)
        calibration->SetOrientationRAD(radians);
}

// Stored indexes need not fit the number of calibrations that were read, so this has to run once
// the list is filled.
void CLQCalibrationGroup::ClampIndexes()
{
    m_activeIndex = lqcal::ClampIndex(m_activeIndex, GetCount());
    m_baseIndex = lqcal::ClampIndex(m_baseIndex, GetCount());
}

int CLQCalibrationGroup::Read(CLQArchiveElement* element)
{
    CString header;
    // Checked before anything is stored, so a record of another kind leaves the group untouched.
    if (!lqcal::ReadText(element, "File Header", header) || header != kGroupHeader)
        return 0;
    lqcal::ReadGuid(element, "File ID", m_id);
    lqcal::ReadText(element, "Name", m_name);
    if (CLQArchiveElement* magnifications = element->GetChild("Magnification")) {
        for (int i = 0; i < magnifications->GetChildCount(); ++i) {
            auto calibration = std::make_unique<CLQCalibration>();
            calibration->Read(magnifications->GetChild(i));
            // Must follow the calibration's Read, which resets the parent pointer to null.
            calibration->SetParentGroup(this);
            m_calibrations.push_back(std::move(calibration));
        }
    }
    if (const CLQArchiveAttribute* reserved = element->GetAttribute("Reserved");
        reserved && reserved->GetData().GetDataType() == LQDT_RAW) {
        const CLQDataCell& cell = reserved->GetData();
        std::vector<unsigned char> block(static_cast<std::size_t>(cell.GetDataSize()));
        int size = static_cast<int>(block.size());
        // The block is taken only when the cell delivers exactly the announced number of bytes;
        // otherwise m_reserved stays as it was. Write puts the bytes back unchanged.
        if (size > 0 && cell.GetData(block.data(), size) && size == static_cast<int>(block.size()))
            m_reserved = std::move(block);
    }
    lqcal::ReadInt(element, "Current Magnification", m_activeIndex);
    lqcal::ReadInt(element, "Device Base Magnification", m_baseIndex);
    lqcal::ReadDouble(element, "Device Orientation", m_orientation);
    ClampIndexes();
    return 1;
}

int CLQCalibrationGroup::Write(CLQArchiveElement* element) const
{
    if (!element)
        return 0;
    lqcal::WriteText(element, "File Header", kGroupHeader);
    // Read does not look at this version; it recognises a group by the header text alone.
    lqcal::WriteDouble(element, "File Version", 3.0);
    lqcal::WriteGuid(element, "File ID", m_id);
    lqcal::WriteText(element, "Name", m_name);
    CLQArchiveElement* magnifications = element->AddChild("Magnification");
    for (int i = 0; i < GetCount(); ++i)
        m_calibrations[i]->Write(magnifications->AddChild(lqcal::IndexName(i)));
    // An empty block gets no attribute, which Read accepts as a group without one.
    if (!m_reserved.empty())
        element->AddAttribute(CLQDataCell(m_reserved.data(), static_cast<int>(m_reserved.size())),
                              "Reserved");
    lqcal::WriteInt(element, "Current Magnification", m_activeIndex);
    lqcal::WriteInt(element, "Device Base Magnification", m_baseIndex);
    lqcal::WriteDouble(element, "Device Orientation", m_orientation);
    return 1;
}

int CLQCalibrationGroup::Write(const char* path) const
{
    CLQArchiveManager archive;
    Write(archive.AddRootElement("Calibration Group"));
    return archive.Write(path);
}

int CLQCalibrationGroup::Read(const char* path)
{
    CLQArchiveManager archive;
    // A file that cannot be read ends here, before the group is changed.
    if (!archive.ReadWhole(path))
        return 0;
    Read(archive.GetRootElement(""));
    return 1;
}
