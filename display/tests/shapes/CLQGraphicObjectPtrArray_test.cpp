/*
 * Compares the pointer array with a plain vector that receives the same changes. After a change
 * the two must agree on size, elements, the first position of an object and the object found for
 * an ID. The difficult cases are nulls, one object held several times, objects that share an ID,
 * and IDs changed while the object is held. One test walks a fixed list of steps, one makes calls
 * that must be refused, and one makes random changes.
 */
#include <lqdisplay/CLQGraphicObjectPtrArray.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

#include <mfc/Exceptions.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using Objects = std::vector<CLQGraphicObjectBase*>;

// What Find must answer: the first non-null object with the ID, by a plain walk.
CLQGraphicObjectBase* plainFind(const Objects& reference, const CLQGUID& id)
{
    for (CLQGraphicObjectBase* object : reference)
        if (object && object->GetID() == id)
            return object;
    return nullptr;
}

// The pool owns the six objects, while the arrays and the reference hold bare pointers. It belongs
// to the fixture and so outlives the arrays, which are locals of the tests.
class PtrArrayIndex : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 6; ++i)
            m_pool.push_back(std::make_unique<CLQGraphicObjectBase>());
        m_ids.push_back(CLQGUID(1)); // never held
    }

    CLQGraphicObjectBase* obj(int i) { return m_pool[static_cast<size_t>(i)].get(); }

    // Every ID of the pool (current and earlier ones) and a stranger give the reference's answer.
    void expectSame(const CLQGraphicObjectPtrArray& array, const Objects& reference, const std::string& step)
    {
        // A failed ASSERT leaves this method but not the test. The size check comes first so that
        // the loop below stays within both containers.
        ASSERT_EQ(array.GetSize(), static_cast<INT_PTR>(reference.size())) << step;
        for (size_t i = 0; i < reference.size(); ++i)
            ASSERT_EQ(array[static_cast<INT_PTR>(i)], reference[i]) << step << " at " << i;
        for (const auto& object : m_pool) {
            // The IDs pile up from call to call, six at a time. After a rename the old ID is
            // therefore still asked for, and it must give null unless a held object has it.
            m_ids.push_back(object->GetID());
            const auto at = std::find(reference.begin(), reference.end(), object.get());
            // For an object held more than once the first position counts; one that is not held
            // gives -1.
            EXPECT_EQ(array.IndexOf(object.get()), at == reference.end() ? -1 : at - reference.begin())
                << step;
        }
        for (const CLQGUID& id : m_ids)
            EXPECT_EQ(array.Find(id), plainFind(reference, id)) << step << " " << id.ToString().GetString();
    }

    std::vector<std::unique_ptr<CLQGraphicObjectBase>> m_pool;
    std::vector<CLQGUID> m_ids;
};

// The function must make the same change to the array and to the vector; the name labels a
// failure.
struct Step
{
    const char* name;
    std::function<void(CLQGraphicObjectPtrArray&, Objects&)> apply;
};

TEST_F(PtrArrayIndex, StaysExactThroughEveryChange)
{
    CLQGraphicObjectBase *a = obj(0), *b = obj(1), *c = obj(2), *d = obj(3), *e = obj(4), *f = obj(5);
    const CLQGUID sharedId = CLQGUID(1);
    // The order matters, since a step works on what the previous ones left. After the insert at 1
    // the list is a, d, d, b, null, c. The insert at 9 then fills positions 6 to 8 with null and
    // puts e at 9, and setting position 12 with growth fills 10 and 11 the same way. RemoveAt
    // takes a count where the vector takes an end, so RemoveAt(3, 10) matches erasing positions 3
    // to 12.
    const std::vector<Step> steps = {
        {"add", [&](auto& x, auto& r) { x.Add(a), r.push_back(a), x.Add(b), r.push_back(b); }},
        {"add null", [&](auto& x, auto& r) { x.Add(nullptr), r.push_back(nullptr); }},
        {"add twice", [&](auto& x, auto& r) { x.Add(c), r.push_back(c), x.Add(c), r.push_back(c); }},
        {"remove one copy", [&](auto& x, auto& r) { x.RemoveAt(3), r.erase(r.begin() + 3); }},
        {"insert many", [&](auto& x, auto& r) { x.InsertAt(1, d, 2), r.insert(r.begin() + 1, 2, d); }},
        {"insert past end", [&](auto& x, auto& r) { x.InsertAt(9, e), r.resize(9), r.push_back(e); }},
        {"set over", [&](auto& x, auto& r) { x.SetAt(0, f), r[0] = f; }},
        {"set same", [&](auto& x, auto& r) { x.SetAt(0, f), r[0] = f; }},
        {"set null", [&](auto& x, auto& r) { x.SetAt(1, nullptr), r[1] = nullptr; }},
        {"set grow", [&](auto& x, auto& r) { x.SetAtGrow(12, a), r.resize(13), r[12] = a; }},
        {"rename held", [&](auto&, auto&) { c->SetID(CLQGUID(1)); }},
        {"rename to another's", [&](auto&, auto&) { b->SetID(a->GetID()); }},
        {"share an id", [&](auto&, auto&) { a->SetID(sharedId), e->SetID(sharedId); }},
        {"remove first sharer", [&](auto& x, auto& r) { x.RemoveAt(0), r.erase(r.begin()); }},
        {"assign over held", [&](auto&, auto&) { *f = *d; }},
        {"append self",
         [&](auto& x, auto& r) {
             x.Append(x);
             // A vector must not be given a range of its own elements to insert, so the reference
             // goes through a copy.
             const Objects copy = r;
             r.insert(r.end(), copy.begin(), copy.end());
         }},
        {"insert self",
         [&](auto& x, auto& r) {
             x.InsertAt(2, &x);
             const Objects copy = r;
             r.insert(r.begin() + 2, copy.begin(), copy.end());
         }},
        {"remove range",
         [&](auto& x, auto& r) { x.RemoveAt(3, 10), r.erase(r.begin() + 3, r.begin() + 13); }},
        {"remove object", [&](auto& x, auto& r) { x.RemoveObject(e), std::erase(r, e); }},
        {"remove nulls", [&](auto& x, auto& r) { x.RemoveObject(nullptr), std::erase(r, nullptr); }},
        {"shrink", [&](auto& x, auto& r) { x.SetSize(4), r.resize(4); }},
        {"grow", [&](auto& x, auto& r) { x.SetSize(6), r.resize(6); }},
        {"copy from other",
         [&](auto& x, auto& r) {
             CLQGraphicObjectPtrArray other;
             other.Add(d), other.Add(a);
             x.Copy(other), r = {d, a};
         }},
        {"assign then add",
         [&](auto& x, auto& r) {
             CLQGraphicObjectPtrArray other = x;
             other.Add(b);
             x = other, r.push_back(b);
         }},
        {"move in",
         [&](auto& x, auto& r) {
             CLQGraphicObjectPtrArray other;
             // The source is searched before the move, so the move starts from an array that has
             // already answered a lookup. Afterwards the target must find c and no longer d, a or
             // b.
             other.Add(c), other.Find(c->GetID());
             x = std::move(other), r = {c};
         }},
        {"remove all", [&](auto& x, auto& r) { x.RemoveAll(), r.clear(); }},
        {"refill", [&](auto& x, auto& r) { x.Add(e), r.push_back(e), x.Add(f), r.push_back(f); }},
    };
    CLQGraphicObjectPtrArray array;
    Objects reference;
    for (const Step& step : steps) {
        step.apply(array, reference);
        expectSame(array, reference, step.name);
    }
}

TEST_F(PtrArrayIndex, RefusedChangesLeaveArrayAndIndexAlone)
{
    CLQGraphicObjectPtrArray array;
    Objects reference = {obj(0), obj(1)};
    array.Add(obj(0));
    array.Add(obj(1));
    array.Find(obj(0)->GetID());
    // The array holds two elements, so 2 is the first position out of range, and removing two
    // elements from position 1 would run one past the end.
    EXPECT_THROW(array.SetAt(2, obj(2)), CInvalidArgException);
    EXPECT_THROW(array.RemoveAt(1, 2), CInvalidArgException);
    EXPECT_THROW(array.RemoveAt(-1), CInvalidArgException);
    EXPECT_THROW(array.SetSize(-1), CInvalidArgException);
    EXPECT_THROW(array.InsertAt(-1, obj(2)), CInvalidArgException);
    EXPECT_THROW(array.GetAt(2), CInvalidArgException);
    expectSame(array, reference, "refused");
}

// Many random changes on a few objects, so that duplicates, nulls and renames meet.
TEST_F(PtrArrayIndex, RandomChangesMatchPlainWalk)
{
    // With a fixed seed mt19937 gives the same sequence in each run, so a failing round can be
    // repeated.
    std::mt19937 random(104);
    CLQGraphicObjectPtrArray array;
    Objects reference;
    for (int round = 0; round < 3000; ++round) {
        const int pick = static_cast<int>(random() % 7);
        CLQGraphicObjectBase* object = pick == 6 ? nullptr : obj(pick);
        const auto size = static_cast<INT_PTR>(reference.size());
        // The position is 0 for an empty array and otherwise below the size. An insert thus never
        // lands behind the last element of a filled array; that place is left to Add.
        const INT_PTR at = size ? static_cast<INT_PTR>(random() % static_cast<unsigned>(size)) : 0;
        switch (random() % 8) {
        case 0:
        case 1:
            array.Add(object), reference.push_back(object);
            break;
        case 2:
            array.InsertAt(at, object), reference.insert(reference.begin() + at, object);
            break;
        case 3:
            if (size)
                array.RemoveAt(at), reference.erase(reference.begin() + at);
            break;
        case 4:
            if (size)
                array.SetAt(at, object), reference[static_cast<size_t>(at)] = object;
            break;
        case 5:
            // About half of the renames borrow an ID from the pool, possibly the object's own, and
            // so produce objects that share one.
            if (object)
                object->SetID(random() % 2 ? CLQGUID(1) : obj(static_cast<int>(random() % 6))->GetID());
            break;
        case 6:
            array.RemoveObject(object), std::erase(reference, object);
            break;
        default:
            if (size > 20)
                array.SetSize(at), reference.resize(static_cast<size_t>(at));
            break;
        }
        if (round % 10 == 0)
            expectSame(array, reference, "round " + std::to_string(round));
    }
}

} // namespace
