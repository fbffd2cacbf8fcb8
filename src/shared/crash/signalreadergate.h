#pragma once

#include <atomic>
#include <vector>

namespace shared {

// Lets a signal handler read data that other threads replace, without a lock: the handler
// enters the gate before it loads any published pointer, and a writer frees what it retired
// only while the gate is clear. Seen from a writer that finds the gate clear after publishing,
// a handler entering later can only load the new data.
class TSignalReaderGate
{
public:
    void enter() { m_readers.fetch_add(1); }
    void leave() { m_readers.fetch_sub(1); }
    bool isClear() const { return m_readers.load() == 0; }

private:
    std::atomic<int> m_readers{0};
};

// Retired objects of one type, freed as soon as the gate is clear.
template <typename T>
class TRetiredList
{
public:
    ~TRetiredList() { freeAll(); }

    void retire(T* pObject)
    {
        if (pObject)
            m_objects.push_back(pObject);
    }
    void freeIfClear(const TSignalReaderGate& gate)
    {
        if (gate.isClear())
            freeAll();
    }

private:
    void freeAll()
    {
        for (T* pObject : m_objects)
            delete pObject;
        m_objects.clear();
    }

    std::vector<T*> m_objects;
};

}  // namespace shared
