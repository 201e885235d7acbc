// Sole owner of one Matrix made by the matrix library: released with
// delMatrix when the owner goes or is given another. Move-only.
#pragma once
#include <utility>

#include "values/Matrix.h"

class OwnedMatrix {
public:
    OwnedMatrix() = default;
    explicit OwnedMatrix(Matrix* m) : m_(m) {}
    ~OwnedMatrix() { delMatrix(m_); }
    OwnedMatrix(OwnedMatrix&& other) noexcept : m_(std::exchange(other.m_, nullptr)) {}
    OwnedMatrix& operator=(OwnedMatrix&& other) noexcept {
        if (this != &other) reset(std::exchange(other.m_, nullptr));
        return *this;
    }
    OwnedMatrix(const OwnedMatrix&) = delete;
    OwnedMatrix& operator=(const OwnedMatrix&) = delete;

    Matrix* get() const { return m_; }
    Matrix* operator->() const { return m_; }
    Matrix& operator*() const { return *m_; }
    explicit operator bool() const { return m_ != nullptr; }
    // Gives the record up; the caller then owns it.
    Matrix* release() { return std::exchange(m_, nullptr); }
    void reset(Matrix* m = nullptr) {
        if (m != m_) delMatrix(std::exchange(m_, m));
    }

private:
    Matrix* m_ = nullptr;
};
