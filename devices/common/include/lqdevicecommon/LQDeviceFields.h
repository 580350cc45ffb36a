#pragma once
// Reading and writing a record's stored fields through its visitor (a callable taking the record and a
// visit(key, field) function), so that the keys and their order are written down once per record.

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/LQArchiveFields.h>

namespace LQDeviceFields {

// Missing attributes keep their values; 0 for a null element.
template <class Self, class Fields> int Read(const CLQArchiveElement* e, Self& self, Fields fields)
{
    if (!e)
        return 0;
    fields(self, [e](const char* key, auto& field) { LQArchiveFields::Read(e, key, field); });
    return 1;
}

template <class Self, class Fields> int Write(CLQArchiveElement* e, const Self& self, Fields fields)
{
    if (!e)
        return 0;
    fields(self, [e](const char* key, const auto& field) { LQArchiveFields::Write(e, key, field); });
    return 1;
}

} // namespace LQDeviceFields
