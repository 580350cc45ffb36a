#pragma once
// Scan settings of the profile scans: the profile settings of every scan line, the scan interval, length
// and direction, and the outlier-removal and fitting choices that the probes store with them.
// Groups: general = the profile settings' general group; custom = the profile settings' custom group and
// every scan and outlier field; optimum = the optimum method.

#include <lqip/lqip_export.h>

#include <lqip/CLQProfileInfo.h>

class CLQArchiveElement;

// Scan directions ("Black -> White", "White -> Black").
enum LQScanDirection : int
{
    LQSD_BLACK_TO_WHITE = 0,
    LQSD_WHITE_TO_BLACK = 1,
};

class LQIP_EXPORT CLQProfileManagerInfo
{
public:
    CLQProfileManagerInfo();
    CLQProfileManagerInfo(const CLQProfileManagerInfo& other);
    CLQProfileManagerInfo& operator=(const CLQProfileManagerInfo& other);
    virtual ~CLQProfileManagerInfo();

    // "Profile Manager-..." attributes and a child "Profile Info"; 1 in every case, absent values stay.
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);
    // A new record owned by the caller.
    virtual CLQProfileManagerInfo* GetClone();
    virtual void Set_General(const CLQProfileManagerInfo& other);
    virtual void Set_Custom(const CLQProfileManagerInfo& other);
    virtual void Set_Optimum(const CLQProfileManagerInfo& other);
    virtual int operator==(const CLQProfileManagerInfo& other) const;
    virtual int operator!=(const CLQProfileManagerInfo& other) const;
    virtual int IsSame_General(const CLQProfileManagerInfo& other) const;
    virtual int IsSame_Custom(const CLQProfileManagerInfo& other) const;
    virtual int IsSame_Optimum(const CLQProfileManagerInfo& other) const;

    void Initialize();

    CLQProfileInfo& GetProfileInfo() { return m_profileInfo; }
    const CLQProfileInfo& GetProfileInfo() const { return m_profileInfo; }
    // Pixels between scan lines; a scan refuses values below 1.
    int GetScanInterval() const { return m_scanInterval; }
    void SetScanInterval(int interval) { m_scanInterval = interval; }
    int GetScanLDUse() const { return m_scanLDUse; }
    void SetScanLDUse(int use) { m_scanLDUse = use; }
    int GetScanLength() const { return m_scanLength; }
    void SetScanLength(int length) { m_scanLength = length; }
    // An LQScanDirection.
    int GetScanDirection() const { return m_scanDirection; }
    void SetScanDirection(int direction) { m_scanDirection = direction; }
    int GetScanAutoRange() const { return m_scanAutoRange; }
    void SetScanAutoRange(int autoRange) { m_scanAutoRange = autoRange; }
    int GetORUseSigma() const { return m_orUseSigma; }
    void SetORUseSigma(int useSigma) { m_orUseSigma = useSigma; }
    int GetORDistancePercent() const { return m_orPercent; }
    void SetORDistancePercent(int percent) { m_orPercent = percent; }
    int GetORDistanceSigma() const { return m_orSigma; }
    void SetORDistanceSigma(int sigma) { m_orSigma = sigma; }
    int GetOptimumMethod() const { return m_optimumMethod; }
    void SetOptimumMethod(int method) { m_optimumMethod = method; }

private:
    CLQProfileInfo m_profileInfo;
    int m_scanInterval = 5;
    int m_scanLDUse = 1;
    int m_scanLength = 20;
    int m_scanDirection = 0;
    int m_scanAutoRange = 0;
    int m_orUseSigma = 1;
    int m_orPercent = 50;
    int m_orSigma = 3;
    int m_optimumMethod = 0;
};
