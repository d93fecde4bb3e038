#pragma once
// Weak references to scene objects and components. Every engine object holds
// a life token; a Ref reads as null once its target has been destroyed.
#include <memory>

namespace engine {

class LifeTracked {
public:
    LifeTracked() : life_(std::make_shared<char>(0)) {}
    LifeTracked(const LifeTracked&) = delete;
    LifeTracked& operator=(const LifeTracked&) = delete;
    virtual ~LifeTracked() = default;

    std::weak_ptr<char> LifeToken() const { return life_; }

protected:
    // Called by the engine when the object is destroyed: every Ref goes null at once.
    void EndLife() { life_.reset(); }
    bool Alive() const { return life_ != nullptr; }

private:
    std::shared_ptr<char> life_;
};

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }

    void Reset(T* target = nullptr) {
        ptr_ = target;
        life_ = target ? static_cast<const LifeTracked*>(target)->LifeToken() : std::weak_ptr<char>{};
    }
    T* Get() const { return (ptr_ && !life_.expired()) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const T* other) const { return Get() == other; }
    Ref& operator=(T* target) {
        Reset(target);
        return *this;
    }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> life_;
};

}  // namespace engine
