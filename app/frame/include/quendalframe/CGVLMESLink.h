#pragma once
// The link to the site's MES module. The module runs outside the program; the link loads and starts it,
// offers it the messages the main frame pretranslates and ends it. A link that cannot reach a module
// says why, once, from Start.

#include <mfcwnd/DialogMessages.h>

#include <mfc/CString.h>

#include <memory>

class CGVLMESLink
{
public:
    enum Answer
    {
        // No module is set up for this site: nothing is shown.
        kNotConfigured,
        // The module's library is not there.
        kMissing,
        // The library is there but does not start; what it has still runs.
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

// The link through the module host in the program folder: the exchange of every finished measurement or
// user program goes to it while it runs. The module never sees the program's messages.
std::shared_ptr<CGVLMESLink> CreateGVLMESHostLink(const CString& programFolder);
