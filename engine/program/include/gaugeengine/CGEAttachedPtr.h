#pragma once
// The object a recorded step holds: owned (freed with the step) or attached (only referred to, forgotten
// on release). The free function is the owner's way to give back what it owns.

template <class T> class CGEAttachedPtr
{
public:
    using Free = void (*)(T*);

    explicit CGEAttachedPtr(Free free) : m_free(free) {}
    ~CGEAttachedPtr() { Release(); }
    CGEAttachedPtr(const CGEAttachedPtr&) = delete;
    CGEAttachedPtr& operator=(const CGEAttachedPtr&) = delete;

    T* Get() const { return m_object; }
    int IsAttached() const { return m_attached; }

    // Releases the old object, then owns this one.
    void Own(T* object)
    {
        Release();
        m_object = object;
    }
    // Releases the old object, then refers to this one.
    void Attach(T* object)
    {
        Release();
        m_object = object;
        m_attached = object ? 1 : 0;
    }
    // Gives the object up without freeing it.
    T* Detach()
    {
        T* object = m_object;
        m_object = nullptr;
        m_attached = 0;
        return object;
    }
    // Frees an owned object, forgets an attached one.
    void Release()
    {
        const int attached = m_attached;
        if (T* object = Detach(); object && !attached)
            m_free(object);
    }

private:
    T* m_object = nullptr;
    int m_attached = 0;
    Free m_free;
};
