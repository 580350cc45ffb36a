#pragma once
// Option data of a gage construction: the gage width entered.
// Archive form: the base form, then "Gage Distance" (double).

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEOptionDataKind.h>

class GAUGEENGINE_EXPORT CGEOptionDataGage : public CGEOptionDataKind<CGEOptionDataGage>
{
public:
    CGEOptionDataGage();

protected:
    void Initialize() override;

public:
    void SetGageDistance(double distance) { m_gageDistance = distance; }
    double GetGageDistance() const { return m_gageDistance; }

private:
    friend class CGEOptionDataKind<CGEOptionDataGage>;
    void ReadFields(CLQArchiveElement* element);
    void WriteFields(CLQArchiveElement* element);

    double m_gageDistance = 0.0;
};
