/*
 * Adds a set of profile manager settings to the common input object property, and resets,
 * compares, stores and copies it together with the inherited part.
 */
#include <gaugeengine/CGEInputObjectProfileBaseProperty.h>

#include <gaugeengine/GEArchive.h>

namespace {
// Read and Write look up the child element by this text, so changing it cuts off settings stored
// under the old name.
constexpr const char* kElement = "Input Object Profile Base Property Ver.2";
}

CGEInputObjectProfileBaseProperty::CGEInputObjectProfileBaseProperty()
{
    CGEInputObjectProfileBaseProperty::Initialize();
}

CGEInputObjectProfileBaseProperty::CGEInputObjectProfileBaseProperty(CGEInputObjectProfileBaseProperty& other)
    : CGEInputObjectProfileBaseProperty()
{
    operator=(static_cast<CLQGraphicObjectBaseProperty&>(other));
}

void CGEInputObjectProfileBaseProperty::Initialize()
{
    CGEInputObjectBaseProperty::Initialize();
    // Set after the base reset, so that the reset cannot overwrite the weight of 2.
    SetLineWeight(2.0f);
    m_profile = CLQProfileManagerInfo();
}

int CGEInputObjectProfileBaseProperty::IsSameLevels(const CGEInputObjectBaseProperty& other) const
{
    // The static_cast checks nothing, so other must really be a profile property by the time
    // IsSame runs.
    return CGEInputObjectBaseProperty::IsSameLevels(other) &&
           IsSame(static_cast<const CGEInputObjectProfileBaseProperty&>(other));
}

int CGEInputObjectProfileBaseProperty::Read(CLQArchiveElement* element)
{
    CGEInputObjectBaseProperty::Read(element);
    ReadArchiveChild(element ? element->GetChild(kElement) : nullptr, "Profile Manager", m_profile);
    return 1;
}

int CGEInputObjectProfileBaseProperty::Write(CLQArchiveElement* element)
{
    CGEInputObjectBaseProperty::Write(element);
    WriteArchiveChild(element ? element->AddChild(kElement) : nullptr, "Profile Manager", m_profile);
    return 1;
}

CLQGraphicObjectBaseProperty&
CGEInputObjectProfileBaseProperty::operator=(CLQGraphicObjectBaseProperty& other)
{
    if (this == &other)
        return *this;
    CGEInputObjectBaseProperty::operator=(other);
    // A source of another property class still passes on its common part; m_profile then keeps its
    // value.
    if (auto* profile = dynamic_cast<CGEInputObjectProfileBaseProperty*>(&other))
        m_profile = profile->m_profile;
    return *this;
}

CLQGraphicObjectBaseProperty* CGEInputObjectProfileBaseProperty::GetClone()
{
    return new CGEInputObjectProfileBaseProperty(*this);
}
