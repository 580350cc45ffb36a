// The frame's MES link on the module host of the export manager.
#include <quendalframe/CGVLMESLink.h>

#include <quendalexport/CGVLMESHostLink.h>
#include <quendalexport/CGVLResultExportManager.h>

namespace {

class HostMESLink : public CGVLMESLink
{
public:
    explicit HostMESLink(const CString& programFolder) : m_host(programFolder) {}
    ~HostMESLink() override
    {
        // Only while handed over: at exit the export manager may be gone already.
        if (m_handedOver)
            HandOver(false);
    }

    Answer Start() override
    {
        Answer answer = kNotConfigured;
        switch (m_host.Start()) {
        case CGVLMESHostLink::kMissing:
            answer = kMissing;
            break;
        case CGVLMESHostLink::kDamaged:
            answer = kDamaged;
            break;
        case CGVLMESHostLink::kStarted:
            answer = kStarted;
            break;
        case CGVLMESHostLink::kFailed:
            // The host link has said why.
            break;
        }
        HandOver(m_host.IsRunning());
        return answer;
    }
    // The module has a dialog of its own in its host; the program's messages stay here.
    void OfferMessage(const MSG&) override {}
    void End() override
    {
        HandOver(false);
        m_host.End();
    }

private:
    void HandOver(bool on)
    {
        m_handedOver = on;
        GetGVLResultExportManager().SetMESHandOver(
            on ? std::function<void(CGEMeasureBase*, CGEProgramBase*)>(
                     [this](CGEMeasureBase* measure, CGEProgramBase* program) {
                         if (measure)
                             m_host.SendValues(measure);
                         if (program)
                             m_host.SendProgramValues(program);
                     })
               : nullptr);
    }

    CGVLMESHostLink m_host;
    bool m_handedOver = false;
};

} // namespace

std::shared_ptr<CGVLMESLink> CreateGVLMESHostLink(const CString& programFolder)
{
    return std::make_shared<HostMESLink>(programFolder);
}
