#pragma once
// The calibrations of one camera or device, one per lens magnification, with the active lens and the
// base lens against which lens offsets are measured. Whenever the group holds calibrations both indexes
// name one of them; in an empty group both are -1.

#include <lqcalibrationmanager/CLQCalibration.h>
#include <lqcalibrationmanager/lqcalibrationmanager_export.h>

#include <lqdata/CLQGUID.h>
#include <lqdata/LQPointD.h>

#include <mfc/CString.h>

#include <memory>
#include <vector>

class CLQArchiveElement;

class LQCALIBRATIONMANAGER_EXPORT CLQCalibrationGroup
{
public:
    // A new identifier, no calibrations.
    CLQCalibrationGroup();
    // Deep copies; each copied calibration points to its new group.
    CLQCalibrationGroup(const CLQCalibrationGroup& other);
    CLQCalibrationGroup& operator=(const CLQCalibrationGroup& other);
    ~CLQCalibrationGroup();

    // Appends a copy that takes the group's orientation and identity; the copy becomes active when
    // `makeActive` is nonzero or nothing is active, and base when nothing is base. Returns 1.
    int Add(const CLQCalibration& calibration, int makeActive);
    // Removes the calibration at a valid index (else CInvalidArgException). A removed active calibration
    // passes to the one before it (the last when it was the first); indexes behind it move down with
    // their calibrations; a removed base calibration passes to the one that takes its place (or the
    // last). Returns 1.
    int Delete(int index);
    // Removes every calibration and the reserved block, clears the temporary flag. Returns 1.
    int RemoveAll();

    int GetCount() const { return static_cast<int>(m_calibrations.size()); }
    // Valid index required (else CInvalidArgException).
    CLQCalibration& GetCalibration(int index);
    const CLQCalibration& GetCalibration(int index) const;
    // Null when absent.
    CLQCalibration* GetCalibration(const CLQGUID& id);
    // First calibration whose magnification equals the text (case-sensitive); -1 when absent.
    int FindCalibrationIndex(const char* magnification) const;

    // Both require a calibration (else CInvalidArgException).
    CLQCalibration& GetActiveCalibration();
    CLQCalibration& GetBaseCalibration();
    int GetActiveCalibrationIndex() const { return m_activeIndex; }
    int GetBaseCalibrationIndex() const { return m_baseIndex; }
    // An index that names no calibration is refused (0); 1 when stored.
    int SetActiveCalibration(int index);
    int SetBaseCalibration(int index);
    // No change when no calibration has the identifier.
    void SetActiveCalibration(const CLQGUID& id);
    void SetBaseCalibration(const CLQGUID& id);

    // Also sets the orientation of every calibration of the group.
    void SetOrientationRAD(double radians);
    double GetOrientationRAD() const { return m_orientation; }
    double GetOrientationReverseRAD() const { return -m_orientation; }

    CLQGUID GetGUID() const { return m_id; }
    void SetGUID(const CLQGUID& id) { m_id = id; }
    CString GetName() const { return m_name; }
    void SetName(const char* name) { m_name = name; }
    LQPointD GetOffset() const { return m_offset; }
    void SetOffset(const LQPointD& offset) { m_offset = offset; }
    int IsTemporary() const { return m_temporary; }
    void SetTemporary(int temporary) { m_temporary = temporary; }
    const std::vector<unsigned char>& GetReserved() const { return m_reserved; }
    void SetReserved(const std::vector<unsigned char>& block) { m_reserved = block; }

    // The group record. Read: 0 and nothing read when the element is not a group record; else the
    // calibrations read are appended, the indexes then made to name existing calibrations, and 1.
    int Read(CLQArchiveElement* element);
    int Write(CLQArchiveElement* element) const;
    // A group file of one root "Calibration Group": the archive write's result.
    int Write(const char* path) const;
    // 0 when the file cannot be read; else the first root (if any) is read as above and 1.
    int Read(const char* path);

private:
    void CopyFrom(const CLQCalibrationGroup& other);
    void ClampIndexes();

    CLQGUID m_id;
    CString m_name;
    std::vector<std::unique_ptr<CLQCalibration>> m_calibrations;
    int m_activeIndex = -1;
    int m_baseIndex = -1;
    double m_orientation = 0.0;
    LQPointD m_offset;
    int m_temporary = 0;
    std::vector<unsigned char> m_reserved;
};
