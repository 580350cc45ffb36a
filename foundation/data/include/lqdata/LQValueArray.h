#pragma once
// Growable arrays of the point, size and rectangle types and of the matching GDI+ structures, on the
// framework's CArray (elements passed by value). Construction and assignment accept any array of the same
// family (points, sizes or rectangles) and convert element by element:
//   - into the LQ element types through the element's constructor (nearest rounding, normalised
//     rectangles, a missing third component 0, a surplus one dropped);
//   - into Gdiplus::Point/Size/Rect by truncating toward zero, without normalising;
//   - into Gdiplus::PointF/SizeF/RectF to the nearest float, without normalising.
// The arrays' own GetAt and [] do not check the index (the caller keeps it in 0..count-1); the base's do.

#include <lqdata/LQNumeric.h>

#include <mfc/CArray.h>

#include <gdi/GdiplusTypes.h>

#include <cassert>
#include <type_traits>

namespace lq {

enum class ArrayFamily
{
    Points,
    Sizes,
    Rects
};

template <class A>
concept AnyValueArray = requires
{
    typename A::LQArrayElement;
    A::kFamily;
};

template <class E, class Src> E ConvertElement(const Src& s)
{
    if constexpr (std::is_same_v<E, Gdiplus::Point>)
        return E(ConvertTruncating<int>(s.X), ConvertTruncating<int>(s.Y));
    else if constexpr (std::is_same_v<E, Gdiplus::PointF>)
        return E(static_cast<float>(s.X), static_cast<float>(s.Y));
    else if constexpr (std::is_same_v<E, Gdiplus::Size>)
        return E(ConvertTruncating<int>(s.Width), ConvertTruncating<int>(s.Height));
    else if constexpr (std::is_same_v<E, Gdiplus::SizeF>)
        return E(static_cast<float>(s.Width), static_cast<float>(s.Height));
    else if constexpr (std::is_same_v<E, Gdiplus::Rect>)
        return E(ConvertTruncating<int>(s.X), ConvertTruncating<int>(s.Y), ConvertTruncating<int>(s.Width),
                 ConvertTruncating<int>(s.Height));
    else if constexpr (std::is_same_v<E, Gdiplus::RectF>)
        return E(static_cast<float>(s.X), static_cast<float>(s.Y), static_cast<float>(s.Width),
                 static_cast<float>(s.Height));
    else
        return E(s);
}

// Exact component comparison; NaN never equal.
template <class E> bool SameElement(const E& a, const E& b)
{
    if constexpr (std::is_same_v<E, Gdiplus::Point> || std::is_same_v<E, Gdiplus::PointF>)
        return a.X == b.X && a.Y == b.Y;
    else if constexpr (std::is_same_v<E, Gdiplus::Size> || std::is_same_v<E, Gdiplus::SizeF>)
        return a.Width == b.Width && a.Height == b.Height;
    else if constexpr (std::is_same_v<E, Gdiplus::Rect> || std::is_same_v<E, Gdiplus::RectF>)
        return a.X == b.X && a.Y == b.Y && a.Width == b.Width && a.Height == b.Height;
    else
        return a == b;
}

template <class E, ArrayFamily F> class ValueArray : public CArray<E, E>
{
public:
    using LQArrayElement = E;
    static constexpr ArrayFamily kFamily = F;

    ValueArray() = default;
    ValueArray(const ValueArray& other) : CArray<E, E>() { assign(other); }
    ValueArray(ValueArray&&) noexcept = default;
    template <AnyValueArray A>
    requires(A::kFamily == F && !std::is_base_of_v<ValueArray, A>) ValueArray(const A& other)
    {
        assign(other);
    }
    ~ValueArray() override { this->RemoveAll(); }

    // Assigning an array to itself leaves it as it is.
    ValueArray& operator=(const ValueArray& other)
    {
        if (this != &other)
            assign(other);
        return *this;
    }
    ValueArray& operator=(ValueArray&&) noexcept = default;
    template <AnyValueArray A>
    requires(A::kFamily == F && !std::is_base_of_v<ValueArray, A>) void operator=(const A& other)
    {
        assign(other);
    }

    // Same count and every element pair exactly equal.
    int operator==(const ValueArray& other) const
    {
        const INT_PTR n = this->GetSize();
        if (n != other.GetSize())
            return 0;
        for (INT_PTR i = 0; i < n; ++i)
            if (!SameElement((*this)[i], other[i]))
                return 0;
        return 1;
    }
    int operator!=(const ValueArray& other) const { return !(*this == other); }

    E& GetAt(INT_PTR i)
    {
        assert(i >= 0 && i < this->GetSize());
        return this->GetData()[i];
    }
    const E& GetAt(INT_PTR i) const
    {
        assert(i >= 0 && i < this->GetSize());
        return this->GetData()[i];
    }
    E& operator[](INT_PTR i) { return GetAt(i); }
    const E& operator[](INT_PTR i) const { return GetAt(i); }

private:
    // Releases the buffer, then appends each converted element with the base's growth rule.
    template <class A> void assign(const A& other)
    {
        this->RemoveAll();
        this->FreeExtra();
        const INT_PTR n = other.GetSize();
        for (INT_PTR i = 0; i < n; ++i)
            this->Add(ConvertElement<E>(other.GetData()[i]));
    }
};

} // namespace lq
