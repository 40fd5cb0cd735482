#pragma once

#include "engine/Component.h"

#include <string>

namespace roadlet::engine {

class Text;

// Sizes its rectangle's width to a label's text plus padding (within minWidth..maxWidth), so a pill
// or a tag hugs whatever it says. Measured when the text changes, while the UI is drawn.
class FitWidthToText : public Component {
public:
    Text* text = nullptr;
    float padding = 40.0f;
    float minWidth = 0.0f;
    float maxWidth = 100000.0f;

protected:
    void onAttach() override;
    void onDetach() override;

private:
    friend struct UiWalker;
    std::string m_MeasuredText;
    int m_MeasuredSize = -1;
};

} // namespace roadlet::engine
