#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include "base/LargePages.h"

/// A growable array of plain values (trivially copyable) for the large
/// tables a file read builds: index slots, name tables, lists of a hundred
/// thousand entries. Small arrays live on the heap; from a quarter megabyte
/// on, on huge pages (see base/LargePages.h), so that filling a large table
/// costs one page fault per two megabytes instead of one per four kilobytes.
/// The subset of std::vector the tables use, with the same meaning.
template <typename T>
class LargeArray {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    LargeArray() = default;
    LargeArray(size_t count, const T& value) { assign(count, value); }
    LargeArray(const LargeArray& other) { *this = other; }
    LargeArray(LargeArray&& other) noexcept { swap(other); }
    LargeArray& operator=(const LargeArray& other) {
        if (this != &other) {
            clear();
            reserve(other.size_);
            if (other.size_) std::memcpy(data_, other.data_, other.size_ * sizeof(T));
            size_ = other.size_;
        }
        return *this;
    }
    LargeArray& operator=(LargeArray&& other) noexcept {
        LargeArray(std::move(other)).swap(*this);
        return *this;
    }
    ~LargeArray() { Release(data_, capacity_); }

    size_t size() const { return size_; }
    size_t capacity() const { return capacity_; }
    bool empty() const { return size_ == 0; }
    T* data() { return data_; }
    const T* data() const { return data_; }
    T& operator[](size_t i) { return data_[i]; }
    const T& operator[](size_t i) const { return data_[i]; }
    T& back() { return data_[size_ - 1]; }
    const T& back() const { return data_[size_ - 1]; }
    T* begin() { return data_; }
    T* end() { return data_ + size_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }

    void reserve(size_t count) {
        if (count <= capacity_) return;
        if (count > SIZE_MAX / 2 / sizeof(T)) throw std::bad_alloc();
        T* fresh = Obtain(count);
        const size_t keep = std::min(size_, count);  // always size_; the compiler cannot tell
        if (keep) std::memcpy(static_cast<void*>(fresh), data_, keep * sizeof(T));
        Release(data_, capacity_);
        data_ = fresh;
        capacity_ = count;
    }
    void push_back(const T& value) {
        if (size_ == capacity_) {
            const T copy = value;  // the value may lie in the array itself
            reserve(capacity_ ? capacity_ * 2 : 16);
            data_[size_++] = copy;
            return;
        }
        data_[size_++] = value;
    }
    void pop_back() { --size_; }
    void resize(size_t count, const T& value = T()) {
        if (count > capacity_) reserve(std::max(count, capacity_ + capacity_ / 2));
        for (size_t i = size_; i < count; ++i) data_[i] = value;
        size_ = count;
    }
    /// `count` copies of the value; the old contents are dropped first, so a
    /// table rebuilt at a new size never holds its old and new memory at once.
    void assign(size_t count, const T& value) {
        if (count > capacity_) {
            Release(data_, capacity_);
            data_ = nullptr;
            capacity_ = 0;
            size_ = 0;
            reserve(count);
        }
        for (size_t i = 0; i < count; ++i) data_[i] = value;
        size_ = count;
    }
    void clear() { size_ = 0; }
    void swap(LargeArray& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
    }

private:
    static constexpr size_t kLargeFrom = size_t{256} << 10;
    static T* Obtain(size_t count) {
        const size_t bytes = count * sizeof(T);
        if (bytes >= kLargeFrom) return static_cast<T*>(AllocateLargeBuffer(bytes));
        void* memory = std::malloc(bytes);
        if (!memory) throw std::bad_alloc();
        return static_cast<T*>(memory);
    }
    static void Release(T* data, size_t count) {
        if (!data) return;
        const size_t bytes = count * sizeof(T);
        if (bytes >= kLargeFrom)
            FreeLargeBuffer(data, bytes);
        else
            std::free(data);
    }

    T* data_ = nullptr;
    size_t size_ = 0;
    size_t capacity_ = 0;
};
