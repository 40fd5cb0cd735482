/*
 * Builds one JSON object per event as text, from a common head, the event's fields and a closing
 * brace, and appends it to the file as a line of its own.
 */
#include "bridge/desktop/DesktopGABridge.h"

#include "engine/Log.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace roadlet {

namespace {
std::string number(float value) {
    if (!std::isfinite(value)) {
        return "null"; // JSON has no infinities
    }
    std::ostringstream out;
    // Nine significant digits are enough to tell any two floats apart.
    out.precision(9);
    out << value;
    std::string text = out.str();
    // Keeps a whole score recognisable as a float: 3 prints as "3" and becomes "3.0", while
    // "1e+10" stays as it is.
    if (text.find_first_of(".e") == std::string::npos) {
        text += ".0";
    }
    return text;
}
// Leaves the object open for the caller to finish. The name is not escaped, so it must need no
// escaping in JSON.
std::string event(const char* name) {
    return std::string("{\"event\":\"") + name + "\"";
}
} // namespace

void DesktopGABridge::write(const std::string& line) {
    if (!m_Enabled) {
        return;
    }
    std::ofstream out(m_File, std::ios::app);
    out << line << '\n';
    out.flush();
    if (!out && !m_Warned) {
        m_Warned = true;
        engine::logWarning("analytics: cannot write to " + m_File.string() + "; events are not recorded");
    }
}

void DesktopGABridge::Init() {
    write(event("init") + "}");
}
void DesktopGABridge::HighestLevel(int level) {
    write(event("highestLevel") + ",\"level\":" + std::to_string(level) + "}");
}
void DesktopGABridge::LevelStart(int level) {
    write(event("levelStart") + ",\"level\":" + std::to_string(level) + "}");
}
void DesktopGABridge::HighestScore(float score) {
    write(event("highestScore") + ",\"score\":" + number(score) + "}");
}
void DesktopGABridge::LevelFail(int level, float score) {
    write(event("levelFail") + ",\"level\":" + std::to_string(level) + ",\"score\":" + number(score) + "}");
}
void DesktopGABridge::LevelComplete(int level, float score) {
    write(event("levelComplete") + ",\"level\":" + std::to_string(level) + ",\"score\":" + number(score) +
          "}");
}

} // namespace roadlet
