#include <quendalservices/CGVLFootSwitch.h>

int CGVLFootSwitch::Open() { return 0; }

int CGVLFootSwitch::Close() { return 1; }

int CGVLFootSwitch::Register(const GVLFootSwitchClient& client)
{
    for (const GVLFootSwitchClient& c : m_clients)
        if (c.id == client.id)
            return 0;
    m_clients.push_back(client);
    return 1;
}

int CGVLFootSwitch::SetActiveClient(const CLQGUID& id)
{
    for (std::size_t i = 0; i < m_clients.size(); ++i)
        if (m_clients[i].id == id) {
            m_active = static_cast<int>(i);
            return 1;
        }
    return 0;
}

const GVLFootSwitchClient* CGVLFootSwitch::GetActiveClient() const
{
    return m_active >= 0 ? &m_clients[static_cast<std::size_t>(m_active)] : nullptr;
}

CGVLFootSwitch& GetGVLFootSwitch()
{
    static CGVLFootSwitch footSwitch;
    return footSwitch;
}
