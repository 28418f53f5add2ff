#pragma once

#include <QAtomicPointer>
#include <QMutex>
#include <QMutexLocker>

namespace aptui {

// Base of the process-wide objects: the instance is created on first use, under a
// mutex with double-checked creation so that any thread may ask first, and it is
// deleted when the process exits. A derived class befriends UiSingleton<Derived>
// and keeps its constructor private.
template <typename T>
class UiSingleton
{
public:
    static T* instance()
    {
        T* object = s_instance.loadAcquire();
        if (object)
            return object;
        QMutexLocker locker(&s_mutex);
        object = s_instance.loadRelaxed();
        if (!object) {
            static ExitDeleter deleter;
            object = new T;
            s_instance.storeRelease(object);
        }
        return object;
    }

    virtual ~UiSingleton() = default;

protected:
    UiSingleton() = default;

private:
    struct ExitDeleter
    {
        ~ExitDeleter() { delete s_instance.fetchAndStoreOrdered(nullptr); }
    };

    UiSingleton(const UiSingleton&) = delete;
    UiSingleton& operator=(const UiSingleton&) = delete;

    static QAtomicPointer<T> s_instance;
    static QMutex s_mutex;
};

template <typename T>
QAtomicPointer<T> UiSingleton<T>::s_instance;
template <typename T>
QMutex UiSingleton<T>::s_mutex;

} // namespace aptui
