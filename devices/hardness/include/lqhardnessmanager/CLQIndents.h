#pragma once
// One indenter slot of the turret: the indenter kind and, for a Brinell indenter, the ball and the list
// of diameters with the active one.

#include <lqhardnessmanager/LQHardnessTypes.h>
#include <lqhardnessmanager/lqhardnessmanager_export.h>

#include <vector>

class CLQArchiveElement;

class LQHARDNESSMANAGER_EXPORT CLQIndents
{
public:
    LQIndentType GetIndentType() const { return m_nType; }
    void SetIndentType(LQIndentType type) { m_nType = type; }
    int GetActiveBrinellBall() const { return m_nBall; }
    void SetActiveBrinellBall(int ball) { m_nBall = ball; }
    int GetActiveDiameter() const { return m_nActiveDiameter; }
    // Stores the index and copies that entry into the active value (kept outside the list).
    void SetActiveBrienllDiameter(int index);
    double GetBrinellDiameterValue() const { return m_dActiveDiameter; }
    // Entry i; 0 outside the list.
    double GetBrinellDiameterValue(int index) const;
    int GetDiameterCount() const { return static_cast<int>(m_diameters.size()); }
    void AddBrinellDiameter(double diameter) { m_diameters.push_back(diameter); }
    void RemoveAll() { m_diameters.clear(); }
    // Empty list, Vickers, ball 0, diameter 0.
    void Initialize();

    // Only a Brinell slot stores more than its kind.
    int Read(const CLQArchiveElement* element);
    int Write(CLQArchiveElement* element) const;

private:
    LQIndentType m_nType = LQINDENTTYPE_VICKERS;
    int m_nBall = 0;
    int m_nActiveDiameter = 0;
    std::vector<double> m_diameters;
    double m_dActiveDiameter = 0;
};
