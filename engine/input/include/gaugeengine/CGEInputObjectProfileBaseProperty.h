#pragma once
// The common record of the profile inputs: the profile scan settings (the child "Profile Manager" of
// "Input Object Profile Base Property Ver.2"); lines 2 pixels wide.

#include <gaugeengine/CGEInputObjectBaseProperty.h>

#include <lqip/CLQProfileManagerInfo.h>

class GAUGEENGINE_EXPORT CGEInputObjectProfileBaseProperty : public CGEInputObjectBaseProperty
{
public:
    CGEInputObjectProfileBaseProperty();
    CGEInputObjectProfileBaseProperty(CGEInputObjectProfileBaseProperty& other);

    CLQProfileManagerInfo& GetProfileManagerInfo() { return m_profile; }
    int IsSame(const CGEInputObjectProfileBaseProperty& other) const { return m_profile == other.m_profile; }

protected:
    void Initialize() override;
    int IsSameLevels(const CGEInputObjectBaseProperty& other) const override;

public:
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    CLQGraphicObjectBaseProperty& operator=(CLQGraphicObjectBaseProperty& other) override;
    CLQGraphicObjectBaseProperty* GetClone() override;
    using CGEInputObjectBaseProperty::operator=;

private:
    CLQProfileManagerInfo m_profile;
};
