#pragma once
// The link to the site's MES module. The module runs outside the program; the link loads and starts it,
// offers it the messages the main frame pretranslates and ends it. A link that cannot reach a module
// says why, once, from Start.

#include <mfcwnd/DialogMessages.h>

class CGVLMESLink
{
public:
    enum Answer
    {
        // No module is set up for this site: nothing is shown.
        kNotConfigured,
        // The module's library is not there.
        kMissing,
        // The library is there but does not start.
        kDamaged,
        kStarted
    };

    virtual ~CGVLMESLink() = default;
    virtual Answer Start() = 0;
    // Called only after kStarted, until End.
    virtual void OfferMessage(const MSG& msg) = 0;
    virtual void End() = 0;
};

// The link until the module host exists.
class CGVLUnconfiguredMESLink : public CGVLMESLink
{
public:
    Answer Start() override { return kNotConfigured; }
    void OfferMessage(const MSG&) override {}
    void End() override {}
};
