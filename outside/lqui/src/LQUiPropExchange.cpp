/*
 * Keeps named integers and strings in a map and copies them one way or the other: a call stores
 * the caller's value while m_loading is false, and otherwise fills it from the map, or with the
 * default when the name is missing.
 */
#include <lqui/LQUiPropExchange.h>

void LQUiMemoryPropExchange::ExchangeInt(const char* name, int* value, int defaultValue)
{
    if (!value)
        return;
    if (!m_loading) {
        m_values[name] = *value;
        return;
    }
    const auto it = m_values.find(name);
    // A value of another type is as good as missing.
    *value = it != m_values.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second)
                                                                             : defaultValue;
}

void LQUiMemoryPropExchange::ExchangeString(const char* name, CString* value, const char* defaultValue)
{
    if (!value)
        return;
    if (!m_loading) {
        m_values[name] = *value;
        return;
    }
    const auto it = m_values.find(name);
    *value = it != m_values.end() && std::holds_alternative<CString>(it->second)
                 ? std::get<CString>(it->second)
                 : CString(defaultValue);
}
