#pragma once

#include <mutex>
#include <utility>

// A value of more than one word (a list, a date-time) that one thread changes while another reads
// it. Readers take a copy; writers replace it or change it in place under the lock. Copyable, so
// records that carry such fields stay copyable by value.
template <typename T>
class EkLocked
{
public:
    EkLocked() = default;
    EkLocked(T value) : m_value(std::move(value)) {}
    EkLocked(const EkLocked &other) : m_value(other.get()) {}
    EkLocked &operator=(const EkLocked &other)
    {
        if (this != &other)
            set(other.get());
        return *this;
    }
    EkLocked &operator=(T value)
    {
        set(std::move(value));
        return *this;
    }

    T get() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_value;
    }
    void set(T value)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_value = std::move(value);
    }
    // Runs f(value) under the lock and returns its result: for changes in place and for reads
    // that must see one consistent state. f must not touch this object again.
    template <typename F>
    auto update(F &&f)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::forward<F>(f)(m_value);
    }
    template <typename F>
    auto read(F &&f) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::forward<F>(f)(std::as_const(m_value));
    }

private:
    mutable std::mutex m_mutex;
    T m_value{};
};
