/*
 * Checks that the archive helpers give back attributes and children unchanged and leave the
 * caller's variable alone when a read fails. Sample<T> supplies two values per type: A is the one
 * expected back, B the one the variable holds beforehand. forEachType() runs one generic body for
 * each type in Types, and same() compares the results. Starting from B shows both a read that did
 * nothing and a failed read that wrote something.
 */
#include <gaugeengine/GEArchive.h>

#include <gaugeengine/CGEDevicePoint.h>

#include <lqdata/CLQArchiveManager.h>

#include <gtest/gtest.h>

#include <tuple>

namespace {

// Declared without a body, so a type added to Types without its own Sample fails to compile. A and
// B must differ, or the checks on the first name and on failed reads would prove nothing.
template <class T> struct Sample;
template <> struct Sample<int>
{
    static int A() { return -123456; }
    static int B() { return 7; }
};
template <> struct Sample<unsigned long>
{
    static unsigned long A() { return 0xFEDCBA98ul; }
    static unsigned long B() { return 1; }
};
template <> struct Sample<float>
{
    static float A() { return 3.25f; }
    static float B() { return -1.0f; }
};
template <> struct Sample<double>
{
    // One third has no exact float or short decimal form, so a detour through either would fail
    // the exact comparison.
    static double A() { return 1.0 / 3.0; }
    static double B() { return 2.0; }
};
template <> struct Sample<CLQGUID>
{
    static CLQGUID A()
    {
        return CLQGUID(GUID{0x8D911F43, 0x5341, 0x45A8, {0xB2, 0x2D, 0xC5, 0xCD, 0x8B, 0xDA, 0x1A, 0x4E}});
    }
    static CLQGUID B() { return CLQGUID(); }
};
template <> struct Sample<CString>
{
    static CString A() { return "Profile -"; }
    static CString B() { return "kept"; }
};
template <> struct Sample<LQPoint3D>
{
    static LQPoint3D A() { return LQPoint3D(1.5, -2.25, 1e9); }
    static LQPoint3D B() { return LQPoint3D(9.0, 9.0, 9.0); }
};
template <> struct Sample<LQPoint3DArray>
{
    static LQPoint3DArray A()
    {
        LQPoint3DArray a;
        a.Add(LQPoint3D(1.0, 2.0, 3.0));
        a.Add(LQPoint3D(-4.0, 5.5, 0.0));
        return a;
    }
    static LQPoint3DArray B() { return LQPoint3DArray(); }
};
template <> struct Sample<LQPointFArray>
{
    static LQPointFArray A()
    {
        LQPointFArray a;
        a.Add(LQPointF(0.5f, 1.5f));
        return a;
    }
    // Longer than A, so a read that appended to the old points or only overwrote the front ones
    // would show as a wrong size.
    static LQPointFArray B()
    {
        LQPointFArray b;
        b.Add(LQPointF(7.f, 7.f));
        b.Add(LQPointF(8.f, 8.f));
        return b;
    }
};
template <> struct Sample<CLQIntArray>
{
    static CLQIntArray A()
    {
        CLQIntArray a;
        for (int v : {3, -1, 2})
            a.Add(v);
        return a;
    }
    static CLQIntArray B()
    {
        CLQIntArray b;
        b.Add(42);
        return b;
    }
};

template <> struct Sample<CUIntArray>
{
    static CUIntArray A()
    {
        CUIntArray a;
        for (UINT v : {7u, 0u, 0xFFFFFFFFu})
            a.Add(v);
        return a;
    }
    static CUIntArray B()
    {
        CUIntArray b;
        b.Add(5u);
        return b;
    }
};

template <class T> bool same(const T& a, const T& b) { return a == b; }
// CUIntArray has no operator==. Comparing the sizes first also keeps the index within both arrays.
template <> bool same(const CUIntArray& a, const CUIntArray& b)
{
    if (a.GetSize() != b.GetSize())
        return false;
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}
// Compares without a tolerance, since storage must not change a coordinate; a sample holding NaN
// would never match itself.
template <> bool same(const LQPoint3D& a, const LQPoint3D& b)
{
    return a.X == b.X && a.Y == b.Y && a.Z == b.Z;
}

using Types = std::tuple<int, unsigned long, float, double, CLQGUID, CString, LQPoint3D, LQPoint3DArray,
                         LQPointFArray, CLQIntArray, CUIntArray>;

template <class F> void forEachType(F f)
{
    // The tuple's default-made values only carry their types into f, and the comma fold calls f in
    // the order of Types. Each type therefore has to be default-constructible and copyable.
    std::apply([&](auto... t) { (f(t), ...); }, Types{});
}

// Every value type: the stored value comes back exactly; a second attribute of the same name is stored
// but the first is read; a missing name or a null element answers 0 and leaves the variable.
TEST(GEArchive, EveryValueTypeRoundTripsAndTheFirstNameWins)
{
    forEachType([](auto t) {
        using T = decltype(t);
        CLQArchiveManager archive;
        CLQArchiveElement* e = archive.AddRootElement("Record");
        ASSERT_EQ(WriteArchiveAttribute(e, "Value", Sample<T>::A()), 1);
        ASSERT_EQ(WriteArchiveAttribute(e, "Value", Sample<T>::B()), 1);
        EXPECT_EQ(e->GetAttributeCount(), 2);

        T read = Sample<T>::B();
        // The variable holds B and B was also stored last, so only reading the first attribute can
        // turn it into A.
        EXPECT_EQ(ReadArchiveAttribute(e, "Value", read), 1);
        EXPECT_TRUE(same(read, Sample<T>::A())) << typeid(T).name();

        T kept = Sample<T>::B();
        EXPECT_EQ(ReadArchiveAttribute(e, "value", kept), 0); // case-sensitive
        EXPECT_EQ(ReadArchiveAttribute(nullptr, "Value", kept), 0);
        EXPECT_EQ(WriteArchiveAttribute(nullptr, "Value", Sample<T>::A()), 0);
        EXPECT_TRUE(same(kept, Sample<T>::B())) << typeid(T).name();
    });
}

// A value too short for the asked type, or an array of another kind: 0, and the variable stays.
TEST(GEArchive, ValueThatCannotGiveTheTypeLeavesTheVariable)
{
    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("Record");
    const unsigned char twoBytes[] = {0x12, 0x34};
    // Two bytes are fewer than even the smallest fixed-size types here, the 4-byte int and float,
    // need.
    e->AddAttribute(CLQDataCell(twoBytes, 2), "Short");
    forEachType([&](auto t) {
        using T = decltype(t);
        T kept = Sample<T>::B();
        const int answer = ReadArchiveAttribute(e, "Short", kept);
        if (!std::is_same_v<T, CString>) { // a text takes any bytes
            EXPECT_EQ(answer, 0) << typeid(T).name();
            EXPECT_TRUE(same(kept, Sample<T>::B())) << typeid(T).name();
        }
    });
    WriteArchiveAttribute(e, "Ints", Sample<CLQIntArray>::A());
    // Filled with two points beforehand, so a size still at 2 shows that the refused read did not
    // clear the array.
    LQPointFArray points = Sample<LQPointFArray>::B();
    EXPECT_EQ(ReadArchiveAttribute(e, "Ints", points), 0);
    EXPECT_EQ(points.GetSize(), 2);
}

TEST(GEArchive, EmptyArrayReadsBackEmpty)
{
    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("Record");
    ASSERT_EQ(WriteArchiveAttribute(e, "Empty", CLQIntArray()), 1);
    CLQIntArray read = Sample<CLQIntArray>::B();
    // An empty array counts as a stored value: the read answers 1 and drops the old 42, where a
    // missing name would answer 0 and keep it.
    EXPECT_EQ(ReadArchiveAttribute(e, "Empty", read), 1);
    EXPECT_EQ(read.GetSize(), 0);
}

TEST(GEArchive, IndexedAttributesAndChildren)
{
    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("Record");
    EXPECT_EQ(WriteArchiveIndexedAttribute(e, 0, 5), 1);
    EXPECT_EQ(WriteArchiveIndexedAttribute(e, 12, Sample<CLQIntArray>::A()), 1);
    EXPECT_EQ(WriteArchiveIndexedAttribute(nullptr, 1, 5), 0);
    ASSERT_EQ(e->GetAttributeCount(), 2);
    // The index becomes the name as plain decimal text and is not a position: index 12 is the
    // second attribute.
    EXPECT_EQ(e->GetAttribute(0)->GetName(), "0");
    EXPECT_EQ(e->GetAttribute(1)->GetName(), "12");

    CGEDevicePoint first(LQPoint3D(1.0, 2.0, 3.0), 1);
    CGEDevicePoint second(LQPoint3D(4.0, 5.0, 6.0), 0);
    EXPECT_EQ(WriteArchiveChild(e, "Point", first), 1);
    EXPECT_EQ(WriteArchiveChild(e, "Point", second), 1);
    EXPECT_EQ(WriteArchiveChild(nullptr, "Point", first), 0);
    EXPECT_EQ(e->GetChildCount(), 2);

    CGEDevicePoint read;
    // Both children are called Point; X 1.0 and include 1 belong to the first, while the second
    // would give 4.0 and 0.
    EXPECT_EQ(ReadArchiveChild(e, "Point", read), 1);
    EXPECT_EQ(read.GetPoint().X, 1.0);
    EXPECT_EQ(read.IsInclude(), 1);
    CGEDevicePoint kept(LQPoint3D(9.0, 9.0, 9.0), 1);
    EXPECT_EQ(ReadArchiveChild(e, "Missing", kept), 0);
    EXPECT_EQ(ReadArchiveChild(nullptr, "Point", kept), 0);
    EXPECT_EQ(kept.GetPoint().X, 9.0);
}

} // namespace
