#pragma once
// What a frame of the engine drew, call by call: enough to draw the same picture again without the
// engine. Pictures are named by their asset path; texts keep their whole style.

#include "engine/Renderer.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace roadlet::bench {

struct DrawCall {
    enum class Kind { Texture, Triangles, Fill, Text, PushClip, PopClip };
    Kind kind = Kind::Fill;
    // Texture and Triangles: the picture's asset path, or "memory/ID" for pixels made in memory
    // (empty for flat-coloured triangles).
    std::string picture;
    engine::ScreenRect src;
    engine::ScreenRect dst; // also the clip and the filled rectangle
    float degrees = 0.0f;
    engine::Color color;
    bool grayscale = false;
    bool flipX = false;
    bool flipY = false;
    std::vector<engine::Vertex> vertices;
    std::string text;
    engine::TextStyle style;
};

// A picture the engine made in memory (no file to load it from): its pixels, taken once.
struct MemoryPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // rows from the top
};

struct RecordedFrame {
    engine::Color clear;
    std::vector<DrawCall> calls;
};

using MemoryPictures = std::map<std::string, MemoryPicture>;

} // namespace roadlet::bench
