#pragma once
// What every kind of option data record with fields of its own shares: the archive forms run the
// parent's part first and then the kind's own fields (ReadFields and WriteFields of Kind); assigning a
// record of the same kind copies it whole, one of another kind only the part both have; the clone is a
// new record of the kind. The kinds' fields are plain values and arrays, copied member by member.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEOptionDataBase.h>

class CLQArchiveElement;

template <class Kind, class Parent = CGEOptionDataBase>
class GAUGEENGINE_EXPORT CGEOptionDataKind : public Parent
{
public:
    int Read(CLQArchiveElement* element) override
    {
        if (!Parent::Read(element))
            return 0;
        static_cast<Kind*>(this)->ReadFields(element);
        return 1;
    }
    int Write(CLQArchiveElement* element) override
    {
        if (!Parent::Write(element))
            return 0;
        static_cast<Kind*>(this)->WriteFields(element);
        return 1;
    }
    CGEOptionDataBase& operator=(const CGEOptionDataBase& other) override
    {
        if (this == &other)
            return *this;
        if (auto* same = dynamic_cast<const Kind*>(&other))
            static_cast<Kind&>(*this) = *same;
        else
            Parent::operator=(other);
        return *this;
    }
    CGEOptionDataBase* GetClone() const override { return new Kind(static_cast<const Kind&>(*this)); }

protected:
    CGEOptionDataKind() = default;
    CGEOptionDataKind(const CGEOptionDataKind&) = default;
    CGEOptionDataKind& operator=(const CGEOptionDataKind&) = default;
};
