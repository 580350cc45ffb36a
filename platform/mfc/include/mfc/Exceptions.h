#pragma once
// The framework's exceptions. Thrown by value (the framework throws pointers); catch by reference.

#include <mfc/mfclayer_export.h>

#include <win32/Types.h>

#include <exception>

class MFCLAYER_EXPORT CException : public std::exception
{
public:
    const char* what() const noexcept override { return "CException"; }
};

// An index or argument outside what the operation accepts.
class MFCLAYER_EXPORT CInvalidArgException : public CException
{
public:
    const char* what() const noexcept override { return "invalid argument"; }
};

// A failed allocation.
class MFCLAYER_EXPORT CMemoryException : public CException
{
public:
    const char* what() const noexcept override { return "out of memory"; }
};

// An OLE error with its status code (E_INVALIDARG and the like).
class MFCLAYER_EXPORT COleException : public CException
{
public:
    explicit COleException(HRESULT sc) : m_sc(sc) {}
    const char* what() const noexcept override { return "OLE exception"; }
    HRESULT m_sc;
};

[[noreturn]] MFCLAYER_EXPORT void AfxThrowInvalidArgException();
[[noreturn]] MFCLAYER_EXPORT void AfxThrowMemoryException();
[[noreturn]] MFCLAYER_EXPORT void AfxThrowOleException(HRESULT sc);
