#pragma once
// The test forces of a tester: the unit they are shown in, the list of forces (gf) and the active one.

#include <lqhardnessmanager/LQHardnessTypes.h>
#include <lqhardnessmanager/lqhardnessmanager_export.h>

#include <vector>

class CLQArchiveElement;

class LQHARDNESSMANAGER_EXPORT CLQTestForce
{
public:
    LQTestForceType GetTestForceType() const { return m_nType; }
    void SetTestForceType(LQTestForceType type) { m_nType = type; }
    int GetActiveIndex() const { return m_nActiveIndex; }
    // Stores the index and copies that entry into the active value; an index outside the list is stored
    // and the active value kept.
    void SetActiveIndex(int index);
    // The active value (gf).
    double GetTestForceValue() const { return m_dActiveValue; }
    // Entry i (gf); 0 outside the list.
    double GetTestForceValue(int index) const;
    int GetCount() const { return static_cast<int>(m_values.size()); }
    void Add(double gf) { m_values.push_back(gf); }
    void RemoveAll() { m_values.clear(); }
    // Empty list, unit kgf, index 0.
    void Initialize();

    int Read(const CLQArchiveElement* element);
    int Write(CLQArchiveElement* element) const;

private:
    LQTestForceType m_nType = LQTF_KGF;
    int m_nActiveIndex = 0;
    double m_dActiveValue = 0;
    std::vector<double> m_values;
};
