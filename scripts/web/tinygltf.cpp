// tinygltf's implementation for the browser build (the desktop links Debian's shared library):
// the loader with stb_image for embedded pictures and nlohmann-json as its parser, as Debian builds it.
#define TINYGLTF_IMPLEMENTATION
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <tiny_gltf.h>
