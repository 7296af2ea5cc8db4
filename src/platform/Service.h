#pragma once

namespace Platform {

/// The base of an outside service's interface. An implementation serves the game for as long as it lives.
template <class Interface>
class Service {
public:
    /// Null on a device that lacks the service.
    static Interface* Installed() { return static_cast<Interface*>(installed); }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() { installed = this; }
    virtual ~Service() {
        if (installed == this) installed = nullptr;
    }

private:
    static inline Service* installed = nullptr;
};

}  // namespace Platform
