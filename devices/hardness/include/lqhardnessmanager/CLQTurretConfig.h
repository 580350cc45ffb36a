#pragma once
// The turret of a hardness tester: the active turret position, the test forces, four objective slots
// with the active one, two indenter slots with the active one, and the camera the objectives'
// calibrations belong to. The Brinell accessors work on indenter slot IA.

#include <lqhardnessmanager/CLQIndents.h>
#include <lqhardnessmanager/CLQLens.h>
#include <lqhardnessmanager/CLQTestForce.h>
#include <lqhardnessmanager/LQHardnessTypes.h>
#include <lqhardnessmanager/lqhardnessmanager_export.h>

#include <lqdata/CLQGUID.h>

#include <array>

class CLQArchiveElement;

class LQHARDNESSMANAGER_EXPORT CLQTurretConfig
{
public:
    LQTurretPos GetActiveTurretPos() const { return m_nTurretPos; }
    void SetActiveTurretPos(LQTurretPos pos) { m_nTurretPos = pos; }
    LQLensType GetActiveLens() const { return m_nActiveLens; }
    void SetActiveLens(LQLensType lens) { m_nActiveLens = lens; }
    LQIndent GetActiveIndent() const { return m_nActiveIndent; }
    void SetActiveIndent(LQIndent indent) { m_nActiveIndent = indent; }
    const CLQGUID& GetCalibrationCamera() const { return m_camera; }
    void SetCalibrationCamera(const CLQGUID& id) { m_camera = id; }

    // Null outside the slots.
    CLQLens* GetLens(LQLensType lens);
    // The active objective slot.
    CLQLens* GetAvailLens() { return GetLens(m_nActiveLens); }
    // The active objective's active scale.
    int GetActiveLensSclae() const;
    void SetActiveLensSclae(int index);
    int GetLensScaleCount() const;
    CString GetLensScale(LQLensType lens, int index) const;

    CLQIndents* GetIndent(LQIndent indent);
    // Kind of the active indenter slot.
    LQIndentType GetIndentType() const;
    void SetIndentType(LQIndentType type);

    CLQTestForce& GetTestForce() { return m_testForce; }
    LQTestForceType GetTestForceType() const { return m_testForce.GetTestForceType(); }
    void SetTestForceType(LQTestForceType type) { m_testForce.SetTestForceType(type); }
    int GetTestForceCount() const { return m_testForce.GetCount(); }
    double GetTestForceValue() const { return m_testForce.GetTestForceValue(); }
    double GetTestForceValue(int index) const { return m_testForce.GetTestForceValue(index); }
    int GetActiveTestForce() const { return m_testForce.GetActiveIndex(); }
    void SetActiveTestForce(int index) { m_testForce.SetActiveIndex(index); }

    int GetActiveBrinellBall() const { return m_indents[LQINDENT_IA].GetActiveBrinellBall(); }
    void SetActiveBrinellBall(int ball) { m_indents[LQINDENT_IA].SetActiveBrinellBall(ball); }
    int GetBrinellDiameterCount() const { return m_indents[LQINDENT_IA].GetDiameterCount(); }
    double GetDiameterValue(int index) const { return m_indents[LQINDENT_IA].GetBrinellDiameterValue(index); }
    int GetActiveDiameter() const { return m_indents[LQINDENT_IA].GetActiveDiameter(); }
    void SetActiveBrienllDiameter(int index) { m_indents[LQINDENT_IA].SetActiveBrienllDiameter(index); }
    // The entry at the active diameter index; 0 outside the list.
    double GetActiveDiameterValue() const { return GetDiameterValue(GetActiveDiameter()); }

    // Missing children and attributes keep their values; more children than slots are not read.
    int Read(const CLQArchiveElement* element);
    int Write(CLQArchiveElement* element) const;

private:
    LQTurretPos m_nTurretPos = LQTURRET_OA;
    CLQTestForce m_testForce;
    std::array<CLQLens, LQLENS_COUNT> m_lenses;
    LQLensType m_nActiveLens = LQLENS_OA;
    LQIndent m_nActiveIndent = LQINDENT_IA;
    std::array<CLQIndents, LQINDENT_COUNT> m_indents;
    CLQGUID m_camera;
};
