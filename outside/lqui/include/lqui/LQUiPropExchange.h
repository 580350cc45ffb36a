#pragma once
// Named properties of a command-bar control, written when the bars are saved and read back when they
// are loaded: a value missing when loading takes its default.

#include <lqui/lquilayer_export.h>

#include <mfc/CString.h>

#include <map>
#include <string>
#include <variant>

class LQUILAYER_EXPORT LQUiPropExchange
{
public:
    virtual ~LQUiPropExchange() = default;
    virtual bool IsLoading() const = 0;
    virtual void ExchangeInt(const char* name, int* value, int defaultValue) = 0;
    virtual void ExchangeString(const char* name, CString* value, const char* defaultValue) = 0;
};

// Properties kept in memory by name (a saved layout, or what a test reads).
class LQUILAYER_EXPORT LQUiMemoryPropExchange : public LQUiPropExchange
{
public:
    using Value = std::variant<int, CString>;

    explicit LQUiMemoryPropExchange(bool loading) : m_loading(loading) {}
    bool IsLoading() const override { return m_loading; }
    void SetLoading(bool loading) { m_loading = loading; }
    void ExchangeInt(const char* name, int* value, int defaultValue) override;
    void ExchangeString(const char* name, CString* value, const char* defaultValue) override;
    std::map<std::string, Value>& Values() { return m_values; }

private:
    bool m_loading;
    std::map<std::string, Value> m_values;
};
