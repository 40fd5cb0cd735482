#pragma once
// Sets the process's time zone (TZ) for one test and puts the previous one back afterwards.

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace roadlet::testing {

class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            m_Previous = old;
        }
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ScopedTimeZone() {
        if (m_Previous) {
            ::setenv("TZ", m_Previous->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> m_Previous;
};

} // namespace roadlet::testing
