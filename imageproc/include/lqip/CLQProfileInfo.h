#pragma once
// Edge-step settings of a line profile. General group: find type, line width, min gap ratio and
// find-step-detail ratio; custom group: auto line width.

#include <lqip/lqip_export.h>

#include <lqip/LQProfileTypes.h>

class CLQArchiveElement;

class LQIP_EXPORT CLQProfileInfo
{
public:
    CLQProfileInfo();
    CLQProfileInfo(const CLQProfileInfo& other);
    CLQProfileInfo& operator=(const CLQProfileInfo& other);
    virtual ~CLQProfileInfo();

    // Attributes "Find Type", "Auto Line width", "Line width", "Min Gap Ratio", "Find StepD Ratio".
    // Both return 1 even for a null element; an absent or mistyped attribute keeps its field.
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);
    virtual void Set_General(const CLQProfileInfo& other);
    virtual void Set_Custom(const CLQProfileInfo& other);
    virtual int operator==(const CLQProfileInfo& other) const;
    virtual int operator!=(const CLQProfileInfo& other) const;
    // Floats compare exactly.
    virtual int IsSame_General(const CLQProfileInfo& other) const;
    virtual int IsSame_Custom(const CLQProfileInfo& other) const;

    void Initialize();

    int GetFindType() const { return m_findType; }
    void SetFindType(int findType) { m_findType = findType; }
    int GetAutoLineWidth() const { return m_autoLineWidth; }
    void SetAutoLineWidth(int autoLineWidth) { m_autoLineWidth = autoLineWidth; }
    int GetLineWidth() const { return m_lineWidth; }
    void SetLineWidth(int lineWidth) { m_lineWidth = lineWidth; }
    float GetMinGapRatio() const { return m_minGapRatio; }
    void SetMinGapRatio(float ratio) { m_minGapRatio = ratio; }
    float GetFindStepDRatio() const { return m_findStepDRatio; }
    void SetFindStepDRatio(float ratio) { m_findStepDRatio = ratio; }

private:
    int m_findType = LQPF_CENTER_EDGE;
    int m_autoLineWidth = 0;
    int m_lineWidth = 3;
    float m_minGapRatio = 0.3f;
    float m_findStepDRatio = 0.8f;
};
