/*
 * Takes one capture device from binding to teardown. The steps in between fail without a bound
 * device; Connect needs the grabber connected, as that format sizes the core's buffer, and Run
 * then streams samples into it.
 */
#include <capturecore/CCaptureGraph.h>

bool CCaptureGraph::Bind(const std::function<bool(const CString& name)>& accept)
{
    ReleaseDevice();
    m_device = LqBindVideoInput(accept);
    return m_device != nullptr;
}

HRESULT CCaptureGraph::Render(const std::vector<CaptureRenderTry>& tries, int* which)
{
    HRESULT hr = E_FAIL;
    if (!m_device)
        return hr;
    // An empty list leaves E_FAIL as the result.
    for (std::size_t i = 0; i < tries.size(); ++i) {
        hr = m_device->Render(tries[i].category, tries[i].majorType);
        if (LqSucceeded(hr)) {
            if (which)
                *which = static_cast<int>(i);
            return hr;
        }
    }
    return hr;
}

bool CCaptureGraph::ApplyFormat(int width, int height, const GUID& subtype, LONGLONG interval)
{
    if (!m_device)
        return false;
    LqMediaFormat format;
    format.subtype = subtype;
    format.width = width;
    format.height = height;
    format.interval = interval;
    return LqSucceeded(m_device->SetFormat(format));
}

HRESULT CCaptureGraph::Connect()
{
    int width = 0, height = 0, bits = 0;
    if (!m_device)
        return E_FAIL;
    const HRESULT hr = m_device->GetConnectedFormat(width, height, bits);
    if (!LqSucceeded(hr))
        return hr;
    m_core.ReplaceBuffer(width, height, bits);
    // ReplaceBuffer reports a refusal only through the width of -1, so a 24-bit connection, for
    // example, ends here as an invalid media type.
    return m_core.GetWidth() > 0 ? S_OK : VFW_E_INVALIDMEDIATYPE;
}

void CCaptureGraph::RemoveDownstream()
{
    if (m_device)
        m_device->Disconnect();
}

void CCaptureGraph::ReleaseDevice()
{
    RemoveDownstream();
    m_device.reset();
}
