#pragma once

namespace AFramework {

/// A plain object, outside the scene, that is made on first use and never replaced. Any thread may be the first.
template <class T>
class Singleton {
public:
    static T& instance() {
        static T singleton;
        return singleton;
    }
    static T& I() { return instance(); }
};

}  // namespace AFramework
