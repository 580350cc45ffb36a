#pragma once
// One objective slot of the turret: whether it is fitted, its magnification names with the active one,
// and the calibration (of the calibration store) that belongs to it.

#include <lqhardnessmanager/lqhardnessmanager_export.h>

#include <lqdata/CLQGUID.h>

#include <mfc/CString.h>

#include <vector>

class CLQArchiveElement;

class LQHARDNESSMANAGER_EXPORT CLQLens
{
public:
    int GetAvail() const { return m_nAvail; }
    void SetAvail(int flag) { m_nAvail = flag; }
    int GetActiveLensSclae() const { return m_nActiveScale; }
    void SetActiveLensSclae(int index) { m_nActiveScale = index; }
    // The active scale's name; empty outside the list.
    CString GetLensScale() const { return GetLensScale(m_nActiveScale); }
    CString GetLensScale(int index) const;
    int GetCount() const { return static_cast<int>(m_scales.size()); }
    void Add(const CString& scale) { m_scales.push_back(scale); }
    void RemoveAll() { m_scales.clear(); }
    const CLQGUID& GetCalibration() const { return m_calibration; }
    void SetCalibration(const CLQGUID& id) { m_calibration = id; }
    // Empty list, not fitted, scale 0.
    void Initialize();

    int Read(const CLQArchiveElement* element);
    int Write(CLQArchiveElement* element) const;

private:
    int m_nAvail = 0;
    int m_nActiveScale = 0;
    std::vector<CString> m_scales;
    CLQGUID m_calibration;
};
