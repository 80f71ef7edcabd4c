#pragma once

#include <atomic>
#include <type_traits>

// A value that one thread writes while another reads it (progress, states, limits), usable like
// the plain value it holds. Unlike std::atomic it can be copied, so records that carry such
// fields stay copyable by value.
template <typename T>
class EkAtomic
{
public:
    EkAtomic(T value = T{}) noexcept : m_value(value) {}
    EkAtomic(const EkAtomic &other) noexcept : m_value(other.load()) {}
    EkAtomic &operator=(const EkAtomic &other) noexcept
    {
        store(other.load());
        return *this;
    }
    EkAtomic &operator=(T value) noexcept
    {
        store(value);
        return *this;
    }

    operator T() const noexcept { return load(); }
    T load() const noexcept { return m_value.load(); }
    void store(T value) noexcept { m_value.store(value); }
    T exchange(T value) noexcept { return m_value.exchange(value); }
    bool compareExchange(T &expected, T desired) noexcept { return m_value.compare_exchange_strong(expected, desired); }

    T operator->() const noexcept
        requires std::is_pointer_v<T>
    {
        return load();
    }

    T operator+=(T delta) noexcept
        requires std::is_integral_v<T>
    {
        return m_value.fetch_add(delta) + delta;
    }
    T operator-=(T delta) noexcept
        requires std::is_integral_v<T>
    {
        return m_value.fetch_sub(delta) - delta;
    }
    T operator++() noexcept
        requires std::is_integral_v<T>
    {
        return m_value.fetch_add(1) + 1;
    }
    T operator--() noexcept
        requires std::is_integral_v<T>
    {
        return m_value.fetch_sub(1) - 1;
    }
    T operator++(int) noexcept
        requires std::is_integral_v<T>
    {
        return m_value.fetch_add(1);
    }
    T operator--(int) noexcept
        requires std::is_integral_v<T>
    {
        return m_value.fetch_sub(1);
    }

private:
    std::atomic<T> m_value;
};
